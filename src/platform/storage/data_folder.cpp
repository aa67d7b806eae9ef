/*
 * Picks the data folder from three sources in falling priority: command line, environment value,
 * default. The overload that reads the environment only fetches the variable and hands over to the
 * other one.
 */
#include "platform/storage/data_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Platform {
namespace {

constexpr std::string_view OptionPrefix = "--";

std::invalid_argument MissingFolder() {
    return std::invalid_argument(std::string(DataDirOption) + " needs a folder: " +
                                 std::string(DataDirOption) + " PATH");
}

std::optional<std::string_view> FindOption(std::span<const std::string_view> arguments) {
    std::optional<std::string_view> found;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == DataDirOption) {
            // The folder must be a separate argument that does not look like an option:
            // "--data-dir --x" throws instead of using "--x".
            if (i + 1 >= arguments.size() || arguments[i + 1].empty() ||
                arguments[i + 1].starts_with(OptionPrefix))
                throw MissingFolder();
            // The increment skips the folder, so it is not examined as an option itself. A later
            // option overwrites this result.
            found = arguments[++i];
        } else if (argument.starts_with(DataDirOption) &&
                   argument.substr(DataDirOption.size()).starts_with('=')) {
            // The "=" directly after the name keeps a longer option such as "--data-dirs" from
            // matching. Here the folder may begin with dashes.
            found = argument.substr(DataDirOption.size() + 1);
            if (found->empty()) throw MissingFolder();
        }
    }
    return found;
}

} // namespace

std::filesystem::path ResolveDataFolder(std::span<const std::string_view> arguments,
                                        std::optional<std::string_view> environmentValue,
                                        const std::filesystem::path& defaultFolder) {
    if (auto option = FindOption(arguments)) return std::filesystem::path(*option);
    if (environmentValue && !environmentValue->empty())
        return std::filesystem::path(*environmentValue);
    return defaultFolder;
}

std::filesystem::path ResolveDataFolder(std::span<const std::string_view> arguments,
                                        const std::filesystem::path& defaultFolder) {
    std::optional<std::string_view> environmentValue;
    // getenv needs a terminated string, which a string_view does not promise, hence the copy.
    if (const char* value = std::getenv(std::string(DataDirVariable).c_str()))
        environmentValue = value;
    return ResolveDataFolder(arguments, environmentValue, defaultFolder);
}

} // namespace Platform
