#pragma once
// Turns the set of (trigger, body) overlaps found after each step into enter and exit events
// by comparing it with the previous step's set.

#include <span>
#include <vector>

#include "platform/physics/physics_types.h"

namespace Platform {

class TriggerOverlaps {
public:
    /// Starts collecting the overlaps of the step just simulated.
    void Begin();
    /// Records one overlap of the current step; duplicates are allowed.
    void Add(TriggerId trigger, BodyId body, PhysicsTag bodyTag);
    /// Compares the current set with the previous one and replaces `events` with the result:
    /// one event per pair that appeared (Enter) or disappeared (Exit), ordered by trigger id,
    /// then body id. The current set becomes the previous one.
    void Finish(std::vector<TriggerEvent>& events);
    /// Number of pairs overlapping after the last Finish.
    std::size_t Count() const { return _previous.size(); }
    /// Makes room for `pairs` overlaps in a step, so that collecting them allocates nothing.
    void Reserve(std::size_t pairs);

private:
    struct Overlap {
        TriggerId trigger;
        BodyId body;
        PhysicsTag tag;
    };

    std::vector<Overlap> _previous;
    std::vector<Overlap> _current;
};

} // namespace Platform
