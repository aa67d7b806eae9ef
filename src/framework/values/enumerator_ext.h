#pragma once
// A forward cursor over a range in the manner of an enumerator: it starts before the first
// element, MoveNext steps onto the next one, Reset goes back before the first. The range must
// outlive the cursor and keep its iterators valid.

#include <iterator>
#include <optional>
#include <ranges>

namespace Plugins::Tavix::Extensions {

template <std::ranges::forward_range R>
class Enumerator {
public:
    explicit Enumerator(R& range) : _range(&range) {}

    /// Steps onto the next element; false once the range is exhausted.
    bool MoveNext() {
        if (!_current)
            _current = std::ranges::begin(*_range);
        else if (*_current != std::ranges::end(*_range))
            ++*_current;
        return *_current != std::ranges::end(*_range);
    }

    /// The element stepped onto by the last MoveNext that returned true.
    std::ranges::range_reference_t<R> Current() const { return **_current; }

    /// Goes back before the first element.
    void Reset() { _current.reset(); }

private:
    R* _range;
    std::optional<std::ranges::iterator_t<R>> _current;
};

namespace EnumeratorExt {

/// Advances; the element stepped onto, or the default value once exhausted.
template <typename R>
std::ranges::range_value_t<R> GetNextValue(Enumerator<R>& enumerator) {
    if (enumerator.MoveNext()) return enumerator.Current();
    return {};
}

/// Advances, restarting at the first element once exhausted; an empty range gives the default.
template <typename R>
std::ranges::range_value_t<R> GetNextValueLooped(Enumerator<R>& enumerator) {
    if (enumerator.MoveNext()) return enumerator.Current();
    enumerator.Reset();
    if (enumerator.MoveNext()) return enumerator.Current();
    return {};
}

} // namespace EnumeratorExt

} // namespace Plugins::Tavix::Extensions
