#pragma once
// The handle of a timed sequence that a controller tracks: it is stopped when the controller is
// disposed. Ids are unique in the process (one counter for every handle made), never reused.

#include <cstdint>
#include <utility>

#include "platform/sequences/sequence_handle.h"

namespace Tavix::Essence {

template <class T>
class Controller;

class TavixCoroutine {
public:
    /// A handle of no sequence (id 0), which counts as ended.
    TavixCoroutine() = default;
    /// A handle with the next id of the process, for the given sequence.
    explicit TavixCoroutine(Platform::SequenceHandle routine);

    /// Unique among the handles of the process; 0 only for the empty handle.
    std::int32_t Id() const { return _id; }
    /// The running sequence; it reads as ended once the sequence has finished or was stopped.
    const Platform::SequenceHandle& Routine() const { return _routine; }
    /// True once the sequence has finished, failed or been stopped.
    bool HasEnded() const { return _routine.HasEnded(); }

private:
    friend class Controller<void>;
    void SetRoutine(Platform::SequenceHandle routine) { _routine = std::move(routine); }

    std::int32_t _id = 0;
    Platform::SequenceHandle _routine;
};

} // namespace Tavix::Essence
