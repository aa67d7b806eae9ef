#pragma once
// The sequences of one resume point that wait for seconds on one timeline, as a binary min-heap
// on their deadlines, so a frame looks only at the sequences whose deadlines have come. Each
// sequence knows its index in the heap (`slot`), so a stopped one leaves in O(log n).

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/sequences/detail/sequence_state.h"

namespace Platform::Detail {

class TimerQueue {
public:
    bool Empty() const { return _heap.empty(); }
    std::size_t Size() const { return _heap.size(); }
    /// Sequences the queue holds without allocating, and making room for more.
    std::size_t capacity() const { return _heap.capacity(); }
    void reserve(std::size_t count) { _heap.reserve(count); }
    /// The sequence with the earliest deadline. Not empty.
    SequenceState& Top() const { return *_heap.front(); }

    /// Adds a sequence not in the queue; sets its slot.
    void Push(SequenceState& sequence) {
        _heap.push_back(&sequence);
        SiftUp(_heap.size() - 1);
    }
    /// Takes out a sequence in the queue, found by its slot.
    void Remove(SequenceState& sequence) {
        const std::size_t at = sequence.slot;
        sequence.slot = SequenceState::NotScheduled;
        SequenceState* last = _heap.back();
        _heap.pop_back();
        if (at == _heap.size()) return;
        Place(at, *last);
        SiftUp(at);
        SiftDown(last->slot);
    }

private:
    static bool Earlier(const SequenceState& a, const SequenceState& b) {
        return a.deadline < b.deadline || (a.deadline == b.deadline && a.order < b.order);
    }
    void Place(std::size_t at, SequenceState& sequence) {
        _heap[at] = &sequence;
        sequence.slot = at;
    }
    void SiftUp(std::size_t at) {
        SequenceState* moving = _heap[at];
        while (at > 0) {
            const std::size_t parent = (at - 1) / 2;
            if (!Earlier(*moving, *_heap[parent])) break;
            Place(at, *_heap[parent]);
            at = parent;
        }
        Place(at, *moving);
    }
    void SiftDown(std::size_t at) {
        SequenceState* moving = _heap[at];
        const std::size_t size = _heap.size();
        for (;;) {
            std::size_t child = 2 * at + 1;
            if (child >= size) break;
            if (child + 1 < size && Earlier(*_heap[child + 1], *_heap[child])) ++child;
            if (!Earlier(*_heap[child], *moving)) break;
            Place(at, *_heap[child]);
            at = child;
        }
        Place(at, *moving);
    }

    std::vector<SequenceState*> _heap;
};

} // namespace Platform::Detail
