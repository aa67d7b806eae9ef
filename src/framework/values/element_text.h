#pragma once
// The text of collection elements as the ElementsToString operations show them.

#include <ranges>
#include <sstream>
#include <string>
#include <string_view>

#include "framework/core/type_name.h"

namespace Tavix::Basics::Extensions::Detail {

template <typename T>
concept Printable = requires(std::ostream& out, const T& value) { out << value; };

/// The elements' texts joined with `separator` (booleans as true/false).
template <std::ranges::input_range R>
    requires Printable<std::ranges::range_value_t<R>>
std::string JoinElements(const R& elements, std::string_view separator) {
    std::ostringstream out;
    out << std::boolalpha;
    bool first = true;
    for (const auto& element : elements) {
        if (!first) out << separator;
        out << element;
        first = false;
    }
    return out.str();
}

} // namespace Tavix::Basics::Extensions::Detail
