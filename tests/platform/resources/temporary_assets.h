#pragma once
// Assets folders for tests: the repository's, and throw-away ones removed with everything in them.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "support/temporary_folder.h"

namespace TestSupport {

/// The repository's assets folder, which CTest names in RUNNER_ASSETS.
inline std::filesystem::path RunnerAssetsFolder() {
    const char* folder = std::getenv("RUNNER_ASSETS");
    if (folder == nullptr)
        throw std::runtime_error("RUNNER_ASSETS is not set: run the tests through ctest.");
    return folder;
}

/// An empty assets folder, with room beside it for files that lie outside the assets.
class TemporaryAssets {
public:
    TemporaryAssets() { std::filesystem::create_directories(Assets()); }

    /// The assets folder itself.
    std::filesystem::path Assets() const { return _root / "assets"; }
    /// A folder beside the assets folder, outside it.
    std::filesystem::path Outside() const { return _root / "outside"; }

    /// Writes `text` to `relative` below the assets folder, making the folders on the way.
    void Write(const std::filesystem::path& relative, std::string_view text) const {
        _root.Write(std::filesystem::path("assets") / relative, text);
    }
    /// Writes `text` to `relative` below the folder outside the assets.
    void WriteOutside(const std::filesystem::path& relative, std::string_view text) const {
        _root.Write(std::filesystem::path("outside") / relative, text);
    }

private:
    TemporaryFolder _root{"runner-assets"};
};

} // namespace TestSupport
