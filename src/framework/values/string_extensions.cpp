/*
 * Finds the first regular-expression match in a text and reports a malformed pattern as
 * std::invalid_argument.
 */
#include "framework/values/string_extensions.h"

#include <regex>
#include <stdexcept>

namespace Tavix::Basics::Extensions::StringExtensions {

std::string GetRegexMatch(std::string_view text, std::string_view pattern) {
    std::regex expression;
    try {
        expression.assign(pattern.begin(), pattern.end());
    } catch (const std::regex_error& error) {
        throw std::invalid_argument("GetRegexMatch: the pattern \"" + std::string(pattern) +
                                    "\" is not a valid regular expression: " + error.what());
    }
    // The match holds iterators into text, so str(0) copies the characters out. An empty match
    // looks like none: "a*" on "bbb" gives "".
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_search(text.begin(), text.end(), match, expression)) return "";
    return match.str(0);
}

} // namespace Tavix::Basics::Extensions::StringExtensions
