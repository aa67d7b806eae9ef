#pragma once
// Index access, seeded picks and shuffles shared by the list (ListExt) and array
// (ArrayExtension) operations. Any sized random-access range works: std::vector, std::array,
// std::span, C arrays. "Null" lists are null pointers; the reference forms never see one.

#include <cstdint>
#include <optional>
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

/// True when there is no list or it has no elements.
template <IndexedRange R>
bool IsNullOrEmpty(const R& list) {
    return std::ranges::empty(list);
}
template <IndexedRange R>
bool IsNullOrEmpty(const R* list) {
    return list == nullptr || IsNullOrEmpty(*list);
}

/// True when there is a list with at least one element.
template <IndexedRange R>
bool IsNotNullOrEmpty(const R& list) {
    return !IsNullOrEmpty(list);
}
template <IndexedRange R>
bool IsNotNullOrEmpty(const R* list) {
    return !IsNullOrEmpty(list);
}

/// count - 1; -1 for an empty list or no list.
template <IndexedRange R>
std::int32_t GetLastIndex(const R& list) {
    return static_cast<std::int32_t>(Count(list) - 1);
}
template <IndexedRange R>
std::int32_t GetLastIndex(const R* list) {
    return list == nullptr ? -1 : GetLastIndex(*list);
}

/// The element at the first draw of a generator seeded with `seed`, uniform in [0, count).
/// The same seed and length always give the same position. Throws on an empty list.
template <IndexedRange R>
ConstReference<R> GetRandom(const R& list, std::int32_t seed) {
    if (IsNullOrEmpty(list)) throw EmptyListError("GetRandom");
    Platform::Random random(static_cast<std::uint64_t>(seed));
    return At(list, random.NextInt(0, static_cast<std::int32_t>(Count(list))));
}

/// `fallback` for no list or an empty one, otherwise GetRandom(list, seed).
template <IndexedRange R>
Element<R> SafeGetRandom(const R& list, Element<R> fallback, std::int32_t seed) {
    return IsNullOrEmpty(list) ? fallback : GetRandom(list, seed);
}
template <IndexedRange R>
Element<R> SafeGetRandom(const R* list, Element<R> fallback, std::int32_t seed) {
    return IsNullOrEmpty(list) ? fallback : GetRandom(*list, seed);
}

/// Looped access: index modulo count, negative indices counted back from the end (-1 is the
/// last element); an empty list gives the default value.
template <IndexedRange R>
Element<R> GetLooped(const R& list, std::int32_t index) {
    const std::int64_t count = Count(list);
    if (count == 0) return Element<R>{};
    if (count == 1) return At(list, 0);
    const std::int64_t wide = index;
    if (wide >= 0) return At(list, wide % count);
    return At(list, (count - (-wide) % count) % count);
}

/// The element at `index` clamped to 0 ... count - 1. Throws on an empty list.
template <IndexedRange R>
ConstReference<R> GetClamped(const R& list, std::int32_t index) {
    if (IsNullOrEmpty(list)) throw EmptyListError("GetClamped");
    const std::int64_t last = Count(list) - 1;
    return At(list, index < 0 ? 0 : (index > last ? last : index));
}

/// The element at `index`, or `fallback` for no list or an index outside 0 ... count - 1.
template <IndexedRange R>
Element<R> SafeGet(const R& list, std::int32_t index, Element<R> fallback) {
    if (index < 0 || index >= Count(list)) return fallback;
    return At(list, index);
}
template <IndexedRange R>
Element<R> SafeGet(const R* list, std::int32_t index, Element<R> fallback) {
    return list == nullptr ? fallback : SafeGet(*list, index, std::move(fallback));
}

/// `fallback` for no list or an empty one, otherwise GetClamped(list, index).
template <IndexedRange R>
Element<R> SafeGetClamped(const R& list, std::int32_t index, Element<R> fallback) {
    return IsNullOrEmpty(list) ? fallback : GetClamped(list, index);
}
template <IndexedRange R>
Element<R> SafeGetClamped(const R* list, std::int32_t index, Element<R> fallback) {
    return IsNullOrEmpty(list) ? fallback : GetClamped(*list, index);
}

/// Shuffles in place: for n = count down to 2, swap element n - 1 with element k, k drawn
/// uniformly from [0, n) (n - 1 itself included). The order depends only on the generator's
/// sequence and the length.
template <IndexedRange R>
R& Shuffle(R& list, Platform::Random& random) {
    auto n = static_cast<std::int32_t>(Count(list));
    while (n > 1) {
        const std::int32_t k = random.NextInt(0, n);
        --n;
        using std::swap;
        swap(std::ranges::begin(list)[k], std::ranges::begin(list)[n]);
    }
    return list;
}

/// Shuffle with a generator seeded with `seed`, or from the clock when none is given.
template <IndexedRange R>
R& Shuffle(R& list, std::optional<std::int32_t> seed = std::nullopt) {
    Platform::Random random =
        seed ? Platform::Random(static_cast<std::uint64_t>(*seed)) : Platform::Random::FromClock();
    return Shuffle(list, random);
}

} // namespace Tavix::Basics::Extensions::Detail
