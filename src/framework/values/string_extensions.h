#pragma once
// Operations on strings.

#include <string>
#include <string_view>

namespace Tavix::Basics::Extensions::StringExtensions {

/// The text of the first match of the ECMAScript regular expression `pattern` in `text`; ""
/// when there is none. Throws std::invalid_argument naming the pattern when it is malformed.
std::string GetRegexMatch(std::string_view text, std::string_view pattern);

} // namespace Tavix::Basics::Extensions::StringExtensions
