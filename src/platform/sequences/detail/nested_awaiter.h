#pragma once
// Awaiting a Routine or a Task from inside a sequence: the child runs at once in the same
// sequence, its waits become the sequence's waits, and the parent goes on when it ends, with its
// result or its exception.

#include <stdexcept>
#include <utility>

#include "platform/sequences/detail/promise_base.h"

namespace Platform::Detail {

template <class Child>
class NestedAwaiter {
public:
    NestedAwaiter(SequenceState* sequence, Child child) : _sequence(sequence), _child(std::move(child)) {
        if (!_child) throw std::invalid_argument("A timed sequence awaited an empty Routine or Task (moved from or already started).");
    }

    bool await_ready() const noexcept { return false; }
    // Runs the child up to its first wait; the parent suspends only if the child did.
    bool await_suspend(std::coroutine_handle<> parent) noexcept {
        auto& promise = _child.Frame().GetPromise();
        promise.sequence = _sequence;
        promise.continuation = parent;
        promise.startingInParent = true;
        _child.Frame().Handle().resume();
        promise.startingInParent = false;
        return !_child.Frame().Handle().done();
    }
    decltype(auto) await_resume() {
        auto& promise = _child.Frame().GetPromise();
        if (promise.exception) std::rethrow_exception(promise.exception);
        return promise.TakeResult();
    }

private:
    SequenceState* _sequence;
    Child _child;
};

} // namespace Platform::Detail
