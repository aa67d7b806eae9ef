/*
 * Checks resource paths in two ways. ValidateLogicalPath() judges only the text of a name and
 * throws ResourceError through Refuse(), while LiesInside() resolves a path on disk and answers
 * whether it is under a root.
 */
#include "platform/resources/resource_path.h"

#include <algorithm>
#include <string>

#include "platform/resources/resource_error.h"

namespace Platform {
namespace {

[[noreturn]] void Refuse(std::string_view what, std::string_view logicalPath, std::string_view rule) {
    throw ResourceError(std::string(what) + " \"" + std::string(logicalPath) + "\" is refused: " +
                        std::string(rule) + ". Use '/'-separated names relative to the assets folder.");
}

} // namespace

void ValidateLogicalPath(std::string_view logicalPath, std::string_view what) {
    if (logicalPath.empty()) Refuse(what, logicalPath, "it is empty");
    if (logicalPath.front() == '/') Refuse(what, logicalPath, "it is absolute");
    // The explicit length 3 keeps the NUL in the searched set; a view made from the literal alone
    // would end before it.
    if (logicalPath.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos)
        Refuse(what, logicalPath, "it holds '\\', ':' or a NUL character");
    std::size_t start = 0;
    while (true) {
        std::size_t end = logicalPath.find('/', start);
        std::string_view segment =
            logicalPath.substr(start, end == std::string_view::npos ? end : end - start);
        // Catches "a//b" and also a trailing '/', which leaves an empty last segment.
        if (segment.empty()) Refuse(what, logicalPath, "it has an empty name between '/'");
        if (segment == "..") Refuse(what, logicalPath, "\"..\" would leave the assets folder");
        if (segment == ".") Refuse(what, logicalPath, "it has a \".\" name");
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

// The root must already be canonical, since only the file is resolved. Comparing whole path
// elements keeps /assets2 from passing as inside /assets; the root itself counts as inside.
bool LiesInside(const std::filesystem::path& file, const std::filesystem::path& confinedRoot) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(file, error);
    // A path that can't be resolved counts as outside.
    if (error) return false;
    auto rootEnd =
        std::mismatch(confinedRoot.begin(), confinedRoot.end(), resolved.begin(), resolved.end()).first;
    return rootEnd == confinedRoot.end();
}

} // namespace Platform
