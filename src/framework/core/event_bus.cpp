/*
 * Keeps the entries sorted by hash, so that lookup and insertion share one binary search and the
 * table stays a flat vector.
 */
#include "framework/core/event_bus.h"

#include <algorithm>

namespace Tavix::Essence {

namespace {
template <typename Entries>
auto LowerBound(Entries& entries, std::int32_t hash) {
    return std::lower_bound(entries.begin(), entries.end(), hash,
                            [](const auto& entry, std::int32_t key) { return entry.hash < key; });
}
} // namespace

EventBus::~EventBus() { assert(_deliveryDepth == 0 && "an event bus was destroyed while it was delivering"); }

void EventBus::RemoveAllEvents() {
    for (Entry& entry : _signals) {
        // Must precede the move below, which leaves entry.signal null.
        entry.signal->Clear();
        // A signal being invoked further up the stack must outlive its invocation.
        if (_deliveryDepth > 0) _retired.push_back(std::move(entry.signal));
    }
    _signals.clear();
}

const EventBus::Entry* EventBus::FindEntry(std::int32_t hash) const {
    auto it = LowerBound(_signals, hash);
    // The search stops at the first hash not below the key: with 10 and 30 stored, 20 lands on 30,
    // hence the equality test.
    return it != _signals.end() && it->hash == hash ? &*it : nullptr;
}

// Doesn't check for duplicates; SignalFor calls it only after Find fails. The returned reference
// lasts until _signals next changes.
EventBus::Entry& EventBus::Insert(std::int32_t hash, const std::type_info& signalType,
                                  std::unique_ptr<Signals::ISignal> signal) {
    auto it = LowerBound(_signals, hash);
    return *_signals.insert(it, Entry{hash, &signalType, std::move(signal)});
}

} // namespace Tavix::Essence
