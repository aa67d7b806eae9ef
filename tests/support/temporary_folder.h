#pragma once
// A throw-away folder for tests that need real files.

#include <filesystem>
#include <string_view>

namespace TestSupport {

/// A new, empty folder under the system's temporary folder, made on construction and removed with
/// everything in it on destruction. Its name is unique, also between test processes running at once.
class TemporaryFolder {
public:
    /// `prefix` begins the folder's name, so a folder left behind by a killed run tells whose it
    /// is. Throws std::runtime_error naming the path when the folder cannot be made.
    explicit TemporaryFolder(std::string_view prefix = "runner-test");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    /// `relative` inside the folder.
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return _path / relative; }
    /// Writes `text` to `relative` inside the folder, making the folders on the way, and returns
    /// the file's path. Throws std::runtime_error naming the file when it cannot be written.
    std::filesystem::path Write(const std::filesystem::path& relative, std::string_view text) const;

private:
    std::filesystem::path _path;
};

} // namespace TestSupport
