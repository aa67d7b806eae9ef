#pragma once
// Operations on arrays: any sized random-access range (std::array, std::span, C arrays,
// std::vector). Functions whose first argument may be "no array" also take a pointer.

#include <string>
#include <string_view>

#include "framework/values/collection_access.h"
#include "framework/values/element_text.h"

namespace Tavix::Basics::Extensions::ArrayExtension {

inline constexpr std::string_view CommaSeparator = ", ";

using namespace IndexedAccess;

/// The element type's short name + "[] : " + the elements joined with ", ".
template <Detail::IndexedRange R>
std::string ElementsToString(const R& array) {
    return ShortTypeName<Detail::Element<R>>() + "[] : " +
           Detail::JoinElements(array, CommaSeparator);
}

} // namespace Tavix::Basics::Extensions::ArrayExtension
