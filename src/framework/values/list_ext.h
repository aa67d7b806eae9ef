#pragma once
// Operations on lists (std::vector); the read-only ones also take any sized random-access range.
// Functions whose first argument may be "no list" also take a pointer, null meaning no list.

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/values/collection_access.h"
#include "framework/values/element_text.h"
#include "platform/random.h"

namespace Tavix::Basics::Extensions::Detail {

template <typename T>
concept DisposableObject = requires(T& element) { element.Dispose(); };

template <typename T>
concept DisposableHandle = requires(T& element) {
    element->Dispose();
    static_cast<bool>(element);
};

template <typename T>
concept Disposable = DisposableObject<T> || DisposableHandle<T>;

/// Disposes one element; a null handle has nothing to dispose.
template <Disposable T>
void DisposeElement(T& element) {
    if constexpr (DisposableObject<T>) {
        element.Dispose();
    } else if (element) {
        element->Dispose();
    }
}

} // namespace Tavix::Basics::Extensions::Detail

namespace Tavix::Basics::Extensions::ListExt {

inline constexpr std::string_view CommaSeparator = ", ";

using namespace IndexedAccess;

/// Shuffles in place: for n = count down to 2, swap element n - 1 with element k, k drawn
/// uniformly from [0, n) (n - 1 itself included). The order depends only on the generator's
/// sequence and the length.
template <Detail::IndexedRange R>
R& Shuffle(R& list, Platform::Random& random) {
    auto n = static_cast<std::int32_t>(Detail::Count(list));
    while (n > 1) {
        const std::int32_t k = random.NextInt(0, n);
        --n;
        using std::swap;
        swap(std::ranges::begin(list)[k], std::ranges::begin(list)[n]);
    }
    return list;
}

/// Shuffle with a generator seeded with `seed`, or from the clock when none is given.
template <Detail::IndexedRange R>
R& Shuffle(R& list, std::optional<std::int32_t> seed = std::nullopt) {
    Platform::Random random =
        seed ? Platform::Random(static_cast<std::uint64_t>(*seed)) : Platform::Random::FromClock();
    return Shuffle(list, random);
}

/// "List<" + the element type's short name + "> : " + the elements joined with ", ".
template <typename T>
std::string ElementsToString(const std::vector<T>& list) {
    return "List<" + ShortTypeName<T>() + "> : " + Detail::JoinElements(list, CommaSeparator);
}

/// Inserts `item` at position 0.
template <typename T>
void AddFirst(std::vector<T>& list, T item) {
    list.insert(list.begin(), std::move(item));
}

/// Removes and returns the last element; an empty list gives the default value.
template <typename T>
T Pop(std::vector<T>& list) {
    if (list.empty()) return T{};
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

/// Removes and returns the first element; an empty list gives the default value.
template <typename T>
T Shift(std::vector<T>& list) {
    if (list.empty()) return T{};
    T first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

/// Removes and returns the element at `index`. Throws when index is outside the list.
template <typename T>
T Extract(std::vector<T>& list, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw std::out_of_range("ListExt.Extract: index " + std::to_string(index) +
                                " is outside the list of " + std::to_string(list.size()) +
                                " elements");
    T element = std::move(list[static_cast<std::size_t>(index)]);
    list.erase(list.begin() + index);
    return element;
}

/// Disposes every element in order, then empties the list. A disposal that changes the length
/// of this list stops the walk with an error (use SafeDisposeAndClear for such elements).
template <Detail::Disposable T>
void DisposeAndClear(std::vector<T>& list) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if constexpr (Detail::DisposableHandle<T> && std::copy_constructible<T>) {
            // Hold the handle: its disposal may drop the list's own reference to it.
            T element = list[i];
            Detail::DisposeElement(element);
        } else {
            Detail::DisposeElement(list[i]);
        }
        if (list.size() != count)
            throw std::logic_error("ListExt.DisposeAndClear: disposing element " +
                                   std::to_string(i) + " changed the list from " +
                                   std::to_string(count) + " to " + std::to_string(list.size()) +
                                   " elements; use SafeDisposeAndClear");
    }
    list.clear();
}

/// Empties the list first, then disposes the former elements in their former order; safe when
/// a disposal changes the list.
template <Detail::Disposable T>
void SafeDisposeAndClear(std::vector<T>& list) {
    std::vector<T> elements;
    elements.swap(list);
    for (T& element : elements) Detail::DisposeElement(element);
}

} // namespace Tavix::Basics::Extensions::ListExt
