#pragma once
// Checks that a record's Validate() may need beyond the rules of single fields.

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "game/foundation/settings/field_path.h"

namespace Game::Configs {

/// Paired lists, read element by element together: fails at `second` unless it has as many
/// elements as `first`.
template <class First, class Second>
void RequireSameLength(const FieldPath& path, std::string_view firstName, const First& first,
                       std::string_view secondName, const Second& second) {
    const std::size_t expected = std::size(first);
    const std::size_t found = std::size(second);
    if (expected == found) return;
    path.FailAt(secondName, "must have as many elements as " + std::string(firstName) + " (" +
                                std::to_string(expected) + "), not " + std::to_string(found));
}

} // namespace Game::Configs
