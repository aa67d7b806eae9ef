#pragma once
// Observer lists owned by one object: Signal<> for notifications without a value, Signal<T>
// for notifications carrying one T.
//
// Call order and re-entrancy, within one Invoke:
// - listeners run in the order they were added; a callback is present at most once, adding it
//   again changes nothing (a permanent listener stays permanent when added again with AddOnce);
// - a listener removed before its turn (by itself, an earlier listener or a nested raise) is
//   not called, and removing a listener never makes another one miss its call;
// - a listener added during the invocation is called in that same invocation, unless its
//   callback already ran in the invocation still in progress (it removed and re-added itself,
//   or a once-listener re-armed itself): then it waits for the next Invoke, so re-arming never
//   loops within one raise;
// - a once-listener leaves the signal before it is called, so a raise from inside its own call
//   does not call it again, and a once-listener that removes itself is harmless;
// - an exception from a callback propagates out of Invoke; the listeners after it are not called
//   for that raise and the signal stays usable. InvokeGuarded instead hands each exception to a
//   handler and goes on with the next listener.
// Removal during an invocation only marks the entry; entries are freed when the outermost
// Invoke returns, so a running callback is never destroyed or moved under its own feet. A
// signal must not be destroyed while it is being invoked. Main thread only.
//
// Membership is a linear scan: signals hold a handful of listeners each. Listeners bound with
// BindMethod to one method, added one after another, are called from one loop with the method
// inlined (Callback::RunInvoker), under the same rules: the loop stops after a call that
// removed a listener, and the raise goes on from there one by one.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "framework/core/callback.h"
#include "framework/core/listener.h"

namespace Tavix::Signals {

class ISignal {
public:
    virtual ~ISignal() = default;
    /// Drops every listener.
    virtual void Clear() = 0;
    /// Same as Clear().
    virtual void Dispose() = 0;
};

template <typename... T>
class Signal final : public ISignal {
    static_assert(sizeof...(T) <= 1, "a signal carries at most one value");

public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() override { assert(_invocationDepth == 0 && "a signal was destroyed while it was being invoked"); }

    /// Appends the callback unless it is present already; returns it, so a lambda listener can be
    /// removed later with the returned copy.
    Callback<T...> AddListener(Callback<T...> callback, bool once = false);
    /// AddListener(callback, true).
    Callback<T...> AddOnce(Callback<T...> callback) { return AddListener(std::move(callback), true); }
    /// Removes the callback if it is present; absent callbacks are ignored.
    void RemoveListener(const Callback<T...>& callback);
    /// Whether the callback is present.
    bool Has(const Callback<T...>& callback) const { return FindLive(*this, callback) != nullptr; }
    /// Calls the listeners in order (see the rules above).
    void Invoke(const T&... values) { InvokeWith(Unguarded{}, values...); }
    /// As Invoke, but an exception thrown by a listener is handed to `onException`, which is
    /// called inside the catch block (so it may rethrow it with `throw;`), and the raise goes on
    /// with the next listener.
    template <typename Handler>
    void InvokeGuarded(Handler&& onException, const T&... values) {
        InvokeWith(Guarded<Handler>{onException}, values...);
    }
    /// Number of listeners present.
    std::size_t Count() const;
    void Clear() override;
    void Dispose() override { Clear(); }

private:
    // Invocation serials count Invoke calls; an entry is called by every invocation whose serial
    // is at least its activeFrom.
    static constexpr std::uint64_t Removed = std::numeric_limits<std::uint64_t>::max();

    struct Entry {
        Listener<T...> listener;
        std::uint64_t activeFrom = 0;
        std::uint64_t lastCalledIn = 0;
    };

    struct Unguarded {
        template <typename Call>
        void operator()(Call&& call) const {
            call();
        }
    };
    template <typename Handler>
    struct Guarded {
        Handler& onException;
        template <typename Call>
        void operator()(Call&& call) const {
            try {
                call();
            } catch (...) {
                onException();
            }
        }
    };

    class InvocationScope {
    public:
        explicit InvocationScope(Signal& signal) : _signal(signal) {
            if (_signal._invocationDepth++ == 0) _signal._outermostSerial = _signal._lastSerial + 1;
        }
        ~InvocationScope() {
            if (--_signal._invocationDepth == 0) _signal.Settle();
        }
        InvocationScope(const InvocationScope&) = delete;
        InvocationScope& operator=(const InvocationScope&) = delete;

    private:
        Signal& _signal;
    };

    // Visits the entries in call order until visit returns true; Self is Signal or const Signal.
    template <typename Self, typename Visit>
    static void ForEachEntry(Self& self, Visit&& visit);
    template <typename Self>
    static auto* FindLive(Self& self, const Callback<T...>& callback);
    bool RanInThisInvocation(const Callback<T...>& callback) const;
    template <typename Guard>
    void InvokeWith(const Guard& guard, const T&... values);
    template <bool MayBeOnce>
    void Call(Entry& entry, std::uint64_t serial, const T&... values);
    template <bool MayBeOnce, typename Guard>
    void CallEntries(std::uint64_t serial, const Guard& guard, const T&... values);
    template <typename Guard>
    void CallEntriesWithRuns(std::uint64_t serial, const Guard& guard, const T&... values);
    void MarkRemoved(Entry& entry) noexcept;
    void Settle() noexcept;
    void JoinAdded() noexcept;

    // The call list is _entries followed by _added. _entries is contiguous and never changes
    // size while an invocation runs, so a running callback stays put; listeners added meanwhile
    // go to _added, whose nodes never move, and join _entries when the outermost Invoke returns.
    std::vector<Entry> _entries;
    std::vector<std::unique_ptr<Entry>> _added;
    std::uint64_t _lastSerial = 0;
    std::uint64_t _outermostSerial = 0;
    int _invocationDepth = 0;
    bool _hasRemovedEntries = false;
    // Counts removals, so that a run of calls knows when to hand back to the one-by-one walk.
    std::uint64_t _removals = 0;
    // Whether _entries may hold once-listeners; without any, a raise skips the once test, which
    // is a large share of the cost of a call. Once-listeners only join _entries between raises.
    bool _entriesMayHaveOnce = false;
    // Whether two entries in a row of _entries share a run invoker; kept like the flag above.
    bool _entriesHaveRuns = false;
};

template <typename... T>
Callback<T...> Signal<T...>::AddListener(Callback<T...> callback, bool once) {
    if (FindLive(*this, callback) != nullptr) return callback;
    Entry entry{Listener<T...>{callback, once}};
    if (_invocationDepth == 0 && _added.empty()) {
        _entries.push_back(std::move(entry));
        _entriesMayHaveOnce |= once;
        const std::size_t last = _entries.size() - 1;
        if (last > 0 && _entries[last].listener.action.runInvoker() != nullptr &&
            _entries[last].listener.action.runInvoker() == _entries[last - 1].listener.action.runInvoker())
            _entriesHaveRuns = true;
        return callback;
    }
    if (_invocationDepth > 0 && RanInThisInvocation(callback)) entry.activeFrom = _lastSerial + 1;
    _added.push_back(std::make_unique<Entry>(std::move(entry)));
    return callback;
}

template <typename... T>
void Signal<T...>::RemoveListener(const Callback<T...>& callback) {
    Entry* entry = FindLive(*this, callback);
    if (entry == nullptr) return;
    MarkRemoved(*entry);
    if (_invocationDepth == 0) Settle();
}

template <typename... T>
template <typename Guard>
void Signal<T...>::InvokeWith(const Guard& guard, const T&... values) {
    InvocationScope scope(*this);
    const std::uint64_t serial = ++_lastSerial;
    if (_entriesMayHaveOnce)
        CallEntries<true>(serial, guard, values...);
    else if (_entriesHaveRuns)
        CallEntriesWithRuns(serial, guard, values...);
    else
        CallEntries<false>(serial, guard, values...);
    // The count is re-read at every step: listeners appended meanwhile are called too.
    for (std::size_t index = 0; index < _added.size(); ++index)
        guard([&] { Call<true>(*_added[index], serial, values...); });
}

template <typename... T>
template <bool MayBeOnce, typename Guard>
void Signal<T...>::CallEntries(std::uint64_t serial, const Guard& guard, const T&... values) {
    // _entries keeps its size and place during any invocation (see the members).
    for (Entry *entry = _entries.data(), *end = entry + _entries.size(); entry != end; ++entry)
        guard([&] { Call<MayBeOnce>(*entry, serial, values...); });
}

// As CallEntries<false>, with runs: live entries in a row whose callbacks share a run invoker.
template <typename... T>
template <typename Guard>
void Signal<T...>::CallEntriesWithRuns(std::uint64_t serial, const Guard& guard, const T&... values) {
    Entry* const end = _entries.data() + _entries.size();
    for (Entry* entry = _entries.data(); entry != end;) {
        const typename Callback<T...>::RunInvoker run = entry->listener.action.runInvoker();
        Entry* runEnd = entry;
        if (run != nullptr)
            while (runEnd != end && runEnd->activeFrom <= serial && runEnd->listener.action.runInvoker() == run)
                ++runEnd;
        if (runEnd - entry > 1) {
            std::size_t called = 0;
            guard([&] {
                run(entry->listener.action.storage(), &entry->lastCalledIn, sizeof(Entry),
                    static_cast<std::size_t>(runEnd - entry), serial, _removals, called, values...);
            });
            entry += called;
            continue;
        }
        guard([&] { Call<false>(*entry, serial, values...); });
        ++entry;
    }
}

template <typename... T>
template <bool MayBeOnce>
void Signal<T...>::Call(Entry& entry, std::uint64_t serial, const T&... values) {
    if (entry.activeFrom > serial) return;
    entry.lastCalledIn = serial;
    if constexpr (MayBeOnce)
        if (entry.listener.once) MarkRemoved(entry);
    entry.listener.action(values...);
}

template <typename... T>
std::size_t Signal<T...>::Count() const {
    std::size_t count = 0;
    ForEachEntry(*this, [&count](const Entry& entry) {
        if (entry.activeFrom != Removed) ++count;
        return false;
    });
    return count;
}

template <typename... T>
void Signal<T...>::Clear() {
    if (_invocationDepth > 0) {
        ForEachEntry(*this, [this](Entry& entry) {
            MarkRemoved(entry);
            return false;
        });
    } else {
        _entries.clear();
        _added.clear();
        _entriesMayHaveOnce = false;
        _entriesHaveRuns = false;
    }
}

template <typename... T>
template <typename Self, typename Visit>
void Signal<T...>::ForEachEntry(Self& self, Visit&& visit) {
    for (auto& entry : self._entries)
        if (visit(entry)) return;
    for (auto& entry : self._added)
        if (visit(*entry)) return;
}

template <typename... T>
template <typename Self>
auto* Signal<T...>::FindLive(Self& self, const Callback<T...>& callback) {
    decltype(&self._entries.front()) found = nullptr;
    ForEachEntry(self, [&](auto& entry) {
        if (entry.activeFrom != Removed && entry.listener.action == callback) found = &entry;
        return found != nullptr;
    });
    return found;
}

template <typename... T>
bool Signal<T...>::RanInThisInvocation(const Callback<T...>& callback) const {
    bool ran = false;
    ForEachEntry(*this, [&](const Entry& entry) {
        ran = entry.activeFrom == Removed && entry.lastCalledIn >= _outermostSerial && entry.listener.action == callback;
        return ran;
    });
    return ran;
}

template <typename... T>
void Signal<T...>::MarkRemoved(Entry& entry) noexcept {
    entry.activeFrom = Removed;
    _hasRemovedEntries = true;
    ++_removals;
}

template <typename... T>
void Signal<T...>::Settle() noexcept {
    if (!_hasRemovedEntries && _added.empty()) return;
    if (_hasRemovedEntries) {
        const auto removed = [](const Entry& entry) { return entry.activeFrom == Removed; };
        std::erase_if(_entries, removed);
        std::erase_if(_added, [&](const std::unique_ptr<Entry>& entry) { return removed(*entry); });
        _hasRemovedEntries = false;
    }
    JoinAdded();
    _entriesMayHaveOnce =
        std::any_of(_entries.begin(), _entries.end(), [](const Entry& entry) { return entry.listener.once; });
    _entriesHaveRuns = std::adjacent_find(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
                           return a.listener.action.runInvoker() != nullptr &&
                                  a.listener.action.runInvoker() == b.listener.action.runInvoker();
                       }) != _entries.end();
}

template <typename... T>
void Signal<T...>::JoinAdded() noexcept {
    if (_added.empty()) return;
    // Joining is only an optimisation: when memory runs out the added entries simply stay apart.
    try {
        _entries.reserve(_entries.size() + _added.size());
    } catch (const std::bad_alloc&) {
        return;
    }
    for (auto& entry : _added) _entries.push_back(std::move(*entry));
    _added.clear();
}

} // namespace Tavix::Signals
