#pragma once
// Awaiting a Routine or a Task from inside a sequence: the child runs at once in the same
// sequence, its waits become the sequence's waits, and the parent goes on when it ends, with its
// result or its exception.

#include <coroutine>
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
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        auto& promise = _child.Frame().GetPromise();
        promise.sequence = _sequence;
        promise.continuation = parent;
        return _child.Frame().Handle();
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
