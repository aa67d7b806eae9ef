#pragma once
// Index access and seeded picks shared by the list (ListExt) and array
// (ArrayExtension) operations. Any sized random-access range works: std::vector, std::array,
// std::span, C arrays. "Null" lists are null pointers; the reference forms never see one.

#include <cstdint>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/random.h"

namespace Tavix::Basics::Extensions::Detail {

template <typename R>
concept IndexedRange = std::ranges::random_access_range<R> && std::ranges::sized_range<R>;

template <typename R>
using Element = std::ranges::range_value_t<R>;

template <typename R>
using ConstReference = std::ranges::range_reference_t<const R>;

template <IndexedRange R>
std::int64_t Count(const R& list) {
    return static_cast<std::int64_t>(std::ranges::size(list));
}

template <IndexedRange R>
ConstReference<R> At(const R& list, std::int64_t index) {
    return std::ranges::begin(list)[static_cast<std::ranges::range_difference_t<const R>>(index)];
}

inline std::out_of_range EmptyListError(const char* operation) {
    return std::out_of_range(std::string(operation) +
                             ": the list is empty; use the Safe form when it may be");
}

} // namespace Tavix::Basics::Extensions::Detail

// The operations that lists and arrays share; ListExt and ArrayExtension make them their own.
namespace Tavix::Basics::Extensions::IndexedAccess {

/// True when there is no list or it has no elements.
template <Detail::IndexedRange R>
bool IsNullOrEmpty(const R& list) {
    return std::ranges::empty(list);
}
template <Detail::IndexedRange R>
bool IsNullOrEmpty(const R* list) {
    return list == nullptr || IsNullOrEmpty(*list);
}

/// True when there is a list with at least one element.
template <Detail::IndexedRange R>
bool IsNotNullOrEmpty(const R& list) {
    return !IsNullOrEmpty(list);
}
template <Detail::IndexedRange R>
bool IsNotNullOrEmpty(const R* list) {
    return !IsNullOrEmpty(list);
}

/// count - 1; -1 for an empty list or no list.
template <Detail::IndexedRange R>
std::int32_t GetLastIndex(const R& list) {
    return static_cast<std::int32_t>(Detail::Count(list) - 1);
}
template <Detail::IndexedRange R>
std::int32_t GetLastIndex(const R* list) {
    return list == nullptr ? -1 : GetLastIndex(*list);
}

/// The element at the first draw of a generator seeded with `seed`, uniform in [0, count).
/// The same seed and length always give the same position. Throws on an empty list.
template <Detail::IndexedRange R>
Detail::ConstReference<R> GetRandom(const R& list, std::int32_t seed) {
    if (IsNullOrEmpty(list)) throw Detail::EmptyListError("GetRandom");
    Platform::Random random(static_cast<std::uint64_t>(seed));
    return Detail::At(list, random.NextInt(0, static_cast<std::int32_t>(Detail::Count(list))));
}

/// `fallback` for no list or an empty one, otherwise GetRandom(list, seed).
template <Detail::IndexedRange R>
Detail::Element<R> SafeGetRandom(const R& list, Detail::Element<R> fallback, std::int32_t seed) {
    return IsNullOrEmpty(list) ? fallback : GetRandom(list, seed);
}
template <Detail::IndexedRange R>
Detail::Element<R> SafeGetRandom(const R* list, Detail::Element<R> fallback, std::int32_t seed) {
    return IsNullOrEmpty(list) ? fallback : GetRandom(*list, seed);
}

/// Looped access: index modulo count, negative indices counted back from the end (-1 is the
/// last element); an empty list gives the default value.
template <Detail::IndexedRange R>
Detail::Element<R> GetLooped(const R& list, std::int32_t index) {
    const std::int64_t count = Detail::Count(list);
    if (count == 0) return Detail::Element<R>{};
    if (count == 1) return Detail::At(list, 0);
    const std::int64_t wide = index;
    if (wide >= 0) return Detail::At(list, wide % count);
    return Detail::At(list, (count - (-wide) % count) % count);
}

/// The element at `index` clamped to 0 ... count - 1. Throws on an empty list.
template <Detail::IndexedRange R>
Detail::ConstReference<R> GetClamped(const R& list, std::int32_t index) {
    if (IsNullOrEmpty(list)) throw Detail::EmptyListError("GetClamped");
    const std::int64_t last = Detail::Count(list) - 1;
    return Detail::At(list, index < 0 ? 0 : (index > last ? last : index));
}

/// The element at `index`, or `fallback` for no list or an index outside 0 ... count - 1.
template <Detail::IndexedRange R>
Detail::Element<R> SafeGet(const R& list, std::int32_t index, Detail::Element<R> fallback) {
    if (index < 0 || index >= Detail::Count(list)) return fallback;
    return Detail::At(list, index);
}
template <Detail::IndexedRange R>
Detail::Element<R> SafeGet(const R* list, std::int32_t index, Detail::Element<R> fallback) {
    return list == nullptr ? fallback : SafeGet(*list, index, std::move(fallback));
}

/// `fallback` for no list or an empty one, otherwise GetClamped(list, index).
template <Detail::IndexedRange R>
Detail::Element<R> SafeGetClamped(const R& list, std::int32_t index, Detail::Element<R> fallback) {
    return IsNullOrEmpty(list) ? fallback : GetClamped(list, index);
}
template <Detail::IndexedRange R>
Detail::Element<R> SafeGetClamped(const R* list, std::int32_t index, Detail::Element<R> fallback) {
    return IsNullOrEmpty(list) ? fallback : GetClamped(*list, index);
}

} // namespace Tavix::Basics::Extensions::IndexedAccess
