#pragma once
// Assets folders for tests: the repository's, and throw-away ones removed with everything in them.

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace TestSupport {

/// The repository's assets folder, which CTest names in RUNNER_ASSETS.
inline std::filesystem::path RunnerAssetsFolder() {
    const char* folder = std::getenv("RUNNER_ASSETS");
    if (folder == nullptr)
        throw std::runtime_error("RUNNER_ASSETS is not set: run the tests through ctest.");
    return folder;
}

class TemporaryAssets {
public:
    TemporaryAssets() {
        static std::atomic<int> next = 0;
        _root = std::filesystem::temp_directory_path() /
                ("runner-assets-" + std::to_string(getpid()) + "-" + std::to_string(next++));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "assets");
    }
    ~TemporaryAssets() {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    TemporaryAssets(const TemporaryAssets&) = delete;
    TemporaryAssets& operator=(const TemporaryAssets&) = delete;

    /// The assets folder itself.
    std::filesystem::path Assets() const { return _root / "assets"; }
    /// A folder beside the assets folder, outside it.
    std::filesystem::path Outside() const { return _root / "outside"; }

    /// Writes `text` to `relative` below the assets folder, making the folders on the way.
    void Write(const std::filesystem::path& relative, std::string_view text) const {
        WriteAt(Assets() / relative, text);
    }
    static void WriteAt(const std::filesystem::path& file, std::string_view text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path _root;
};

} // namespace TestSupport
