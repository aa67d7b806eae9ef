#pragma once
// A timed sequence: a coroutine whose body co_awaits waits (wait_conditions.h), other Routines
// and Tasks, handles of other sequences, completion sources and asynchronous operations.
//
//     Routine Blink(View& view) {
//         for (int i = 0; i < 3; ++i) {
//             view.Hide();
//             co_await WaitForSeconds{0.2};
//             view.Show();
//             co_await NextFrame{};
//         }
//     }
//
// Calling the function only creates the sequence; nothing runs until a SequenceRunner starts it
// (or another sequence co_awaits it, which runs it nested: the caller goes on when it ends, and
// an exception it throws comes out of the co_await). A Routine is move-only; destroying one that
// was never started frees it without running it.

#include <coroutine>

#include "platform/sequences/detail/nested_awaiter.h"
#include "platform/sequences/detail/promise_base.h"

namespace Platform {

namespace Detail {
struct RoutinePromise;
}

class Routine : public Detail::UnstartedCoroutine<Detail::RoutinePromise> {
public:
    using promise_type = Detail::RoutinePromise;

    /// An empty routine, which cannot be started.
    Routine() = default;

private:
    friend struct Detail::RoutinePromise;
    explicit Routine(std::coroutine_handle<Detail::RoutinePromise> handle) : UnstartedCoroutine(handle) {}
};

namespace Detail {

struct RoutinePromise : PromiseBase {
    Routine get_return_object() { return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this)); }
    void return_void() const noexcept {}
    void TakeResult() const noexcept {}
};

template <>
struct AwaiterFor<Routine> {
    static auto Make(PromiseBase& promise, Routine routine) {
        return NestedAwaiter<Routine>(promise.sequence, std::move(routine));
    }
};

} // namespace Detail
} // namespace Platform
