/*
 * Collects the (trigger, body) pairs of one step and merges them with the previous step's sorted
 * list to report the changes. Each step runs Begin, then Add per overlap, then Finish, which swaps
 * the two lists.
 */
#include "platform/physics/trigger_overlaps.h"

#include <algorithm>

namespace Platform {

namespace {

// The tag takes no part in the order, so pairs that differ only in tag count as the same overlap.
template <typename T>
std::strong_ordering ComparePair(const T& a, const T& b) {
    if (auto order = a.trigger <=> b.trigger; order != 0) return order;
    return a.body <=> b.body;
}

} // namespace

void TriggerOverlaps::Begin() { _current.clear(); }

void TriggerOverlaps::Reserve(std::size_t pairs) {
    // Doubling, so that volumes created one by one do not move the lists each time.
    for (std::vector<Overlap>* list : {&_previous, &_current})
        if (pairs > list->capacity()) list->reserve(std::max(pairs, 2 * list->capacity()));
}

void TriggerOverlaps::Add(TriggerId trigger, BodyId body, PhysicsTag bodyTag) {
    _current.push_back({trigger, body, bodyTag});
}

void TriggerOverlaps::Finish(std::vector<TriggerEvent>& events) {
    auto less = [](const Overlap& a, const Overlap& b) { return ComparePair(a, b) < 0; };
    auto same = [](const Overlap& a, const Overlap& b) { return ComparePair(a, b) == 0; };
    std::sort(_current.begin(), _current.end(), less);
    // unique drops only neighbouring duplicates, so the sort must come first.
    _current.erase(std::unique(_current.begin(), _current.end(), same), _current.end());

    events.clear();
    auto before = _previous.begin();
    auto now = _current.begin();
    // Example: from {(1,2), (1,5)} to {(1,5), (2,3)} gives Exit (1,2), nothing for (1,5), then
    // Enter (2,3).
    while (before != _previous.end() || now != _current.end()) {
        if (now == _current.end() || (before != _previous.end() && less(*before, *now))) {
            events.push_back({TriggerEventType::Exit, before->trigger, before->body, before->tag});
            ++before;
        } else if (before == _previous.end() || less(*now, *before)) {
            events.push_back({TriggerEventType::Enter, now->trigger, now->body, now->tag});
            ++now;
        } else {
            ++before;
            ++now;
        }
    }
    std::swap(_previous, _current);
}

} // namespace Platform
