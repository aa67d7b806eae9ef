#pragma once
// The quick path of ParseJsonText: a reader for well-formed JSON that builds exactly the document
// nlohmann's parser builds (the same value types, numbers converted by the same C functions),
// several times faster, because it does not keep each token's text for error messages. It gives
// up on anything it does not read as nlohmann would (a fault, a key given twice, a byte order
// mark, a number longer than any designer writes): ParseJsonText then parses the text again with
// nlohmann's parser, whose result or message stands.

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Platform {

/// The document of `text`; none where ParseJsonText must parse it itself.
std::optional<nlohmann::json> ReadWellFormedJson(std::string_view text);

} // namespace Platform
