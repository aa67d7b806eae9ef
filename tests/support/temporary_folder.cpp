#include "support/temporary_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace TestSupport {

TemporaryFolder::TemporaryFolder(std::string_view prefix) {
    // mkdtemp replaces the X's and makes the folder in one step, so no other process can take the name.
    std::string name = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (mkdtemp(name.data()) == nullptr)
        throw std::runtime_error("TemporaryFolder: cannot make a folder like " + name + ": " + std::strerror(errno));
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored; // a test may have removed parts itself; nothing to report from a destructor
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& relative, std::string_view text) const {
    std::filesystem::path file = _path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream << text;
    if (!stream.flush()) throw std::runtime_error("TemporaryFolder: cannot write " + file.string());
    return file;
}

} // namespace TestSupport
