#pragma once
// The awaiter of one wait condition. GetAwaiter(condition) stores the condition, makes a step
// sequence that waits on it and starts that sequence at once on the AwaiterCoroutineer, whose
// first step runs within the call. When the step sequence sees the condition over it marks the
// awaiter completed and resumes the awaiting code right there, inside its step: on the main loop,
// at the point of the frame where the condition completed. A condition over at once (a routine
// that ends in its first step, a predicate already true) completes the awaiter before the
// awaiting code suspends, so that code goes on without suspending.
//
// Conditions: everything a timed sequence can co_await (a Routine, a Task, NextFrame,
// WaitForSeconds, WaitForSecondsRealtime, WaitForEndOfFrame, WaitForFixedUpdate, WaitUntil,
// WaitWhile, a shared_ptr to an AsyncOperation, a SequenceHandle or TaskHandle, a
// TaskCompletionSource), WaitForNextFrame, a scene load or unload (shared_ptr<SceneOperation>),
// and any CustomYieldInstruction (TaskYieldInstruction among them).
//
// The await yields the condition itself. Conditions that carry a result yield that result
// instead: a Task<T>, TaskHandle<T> or TaskCompletionSource<T> yields its T, a Routine nothing.
// An exception thrown by the condition (a routine that fails, a keepWaiting that throws) comes
// out of the await in the awaiting code.
//
// Destroying an awaiter that has not completed stops its step sequence and forgets the awaiting
// code, so a wait never resumes a coroutine that is gone.

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include "framework/async/awaiter_coroutineer.h"
#include "framework/async/continuation.h"
#include "framework/async/custom_yield_instruction.h"
#include "framework/async/wait_for_main_thread.h"
#include "framework/async/wait_markers.h"
#include "framework/core/tavix_exception.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/scene_operation.h"
#include "platform/sequences/async_operation.h"
#include "platform/sequences/routine.h"
#include "platform/sequences/sequence_handle.h"
#include "platform/sequences/sequence_runner.h"
#include "platform/sequences/task.h"
#include "platform/sequences/task_completion_source.h"
#include "platform/sequences/wait_conditions.h"

namespace Tavix::Async {

namespace Detail {

/// What awaiting a condition yields: the condition, or the result it carries.
template <class Instruction>
struct AwaitResult {
    using Type = Instruction;
    static constexpr bool CarriesResult = false;
};
template <>
struct AwaitResult<Platform::Routine> {
    using Type = void;
    static constexpr bool CarriesResult = true;
};
template <class T>
struct AwaitResult<Platform::Task<T>> {
    using Type = T;
    static constexpr bool CarriesResult = true;
};
template <class T>
struct AwaitResult<Platform::TaskHandle<T>> {
    using Type = T;
    static constexpr bool CarriesResult = true;
};
template <class T>
struct AwaitResult<Platform::TaskCompletionSource<T>> {
    using Type = T;
    static constexpr bool CarriesResult = true;
};

/// Routines and tasks are handed to the step sequence, which runs them nested.
template <class Instruction>
inline constexpr bool RunsNested = false;
template <>
inline constexpr bool RunsNested<Platform::Routine> = true;
template <class T>
inline constexpr bool RunsNested<Platform::Task<T>> = true;

/// What the step sequence co_awaits for the condition.
template <class Instruction>
decltype(auto) WaitOn(Instruction& instruction) {
    if constexpr (std::is_same_v<Instruction, WaitForNextFrame>) {
        return Platform::NextFrame{};
    } else if constexpr (std::is_same_v<Instruction, std::shared_ptr<Platform::SceneOperation>>) {
        // The awaiter's state keeps the operation alive for the whole wait, so the predicate
        // holds a plain pointer (an owning capture is refused in an inline co_await operand).
        return Platform::WaitUntil{[operation = instruction.get()] { return operation->isDone(); }};
    } else if constexpr (RunsNested<Instruction>) {
        return std::move(instruction);
    } else {
        return (instruction);
    }
}

/// A missing condition fails when it is awaited, before anything starts.
template <class Instruction>
void RequirePresent(const Instruction& instruction) {
    if constexpr (requires { static_cast<bool>(instruction); }) {
        if (!static_cast<bool>(instruction))
            throw TavixException("GetAwaiter: the awaited wait condition is empty (a null operation, or a routine "
                                 "or task moved from or already started).");
    }
}

struct AwaiterStateBase {
    bool isCompleted = false;
    std::exception_ptr error;
    Continuation continuation;
    Platform::SequenceHandle step;
    Platform::ObjectRef<AwaiterCoroutineer> runner;

    /// Marks the wait over and runs the stored continuation, once.
    void Complete() {
        isCompleted = true;
        if (continuation) continuation.Resume();
    }
};

template <class Instruction>
struct AwaiterState : AwaiterStateBase {
    using Result = typename AwaitResult<Instruction>::Type;
    using Stored = std::conditional_t<std::is_void_v<Result> || !AwaitResult<Instruction>::CarriesResult,
                                      std::monostate, Result>;

    explicit AwaiterState(Instruction condition) : instruction(std::move(condition)) {}

    Instruction instruction;
    std::optional<Stored> result;
};

/// The step sequence: waits on the condition (nested, for a routine), then completes the awaiter.
template <class Instruction>
Platform::Routine Step(std::shared_ptr<AwaiterState<Instruction>> state) {
    using Result = typename AwaitResult<Instruction>::Type;
    try {
        if constexpr (AwaitResult<Instruction>::CarriesResult && !std::is_void_v<Result>)
            state->result.emplace(co_await WaitOn(state->instruction));
        else
            co_await WaitOn(state->instruction);
    } catch (...) {
        state->error = std::current_exception();
    }
    state->Complete();
}

} // namespace Detail

template <class TInstruction>
class AwaiterCoroutine {
    using State = Detail::AwaiterState<TInstruction>;

public:
    using Result = typename Detail::AwaitResult<TInstruction>::Type;

    /// An awaiter of the condition whose step sequence has not been started; GetAwaiter starts it.
    explicit AwaiterCoroutine(TInstruction instruction)
        : _state(std::make_shared<State>(std::move(instruction))), _coroutine(Detail::Step(_state)) {}
    AwaiterCoroutine(AwaiterCoroutine&&) noexcept = default;
    AwaiterCoroutine& operator=(AwaiterCoroutine&&) = delete;
    AwaiterCoroutine(const AwaiterCoroutine&) = delete;
    AwaiterCoroutine& operator=(const AwaiterCoroutine&) = delete;
    ~AwaiterCoroutine() {
        if (!_state) return;
        _state->continuation = {};
        if (_state->isCompleted) return;
        if (AwaiterCoroutineer* runner = _state->runner.get()) runner->StopAwaiterCoroutine(*this);
    }

    /// True once the condition is over.
    bool IsCompleted() const { return _state->isCompleted; }
    /// Stores what to run when the condition is over; runs it at once when it is over already.
    /// An awaiter holds one continuation: a second throws TavixException.
    void OnCompleted(Detail::Continuation continuation) {
        if (_state->continuation) throw TavixException("AwaiterCoroutine: the wait is already awaited; await it once.");
        if (_state->isCompleted) {
            continuation.Resume();
            return;
        }
        _state->continuation = std::move(continuation);
    }
    /// The result of the await: rethrows what the condition threw; otherwise yields the condition
    /// (moved out) or the result it carries.
    Result GetResult() {
        if (_state->error) std::rethrow_exception(_state->error);
        if constexpr (std::is_void_v<Result>) return;
        else if constexpr (Detail::AwaitResult<TInstruction>::CarriesResult) return std::move(*_state->result);
        else return std::move(_state->instruction);
    }
    /// The condition being awaited.
    TInstruction& Instruction() const { return _state->instruction; }

    bool await_ready() const { return IsCompleted(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        OnCompleted(Detail::ContinuationOf(awaiting));
    }
    Result await_resume() { return GetResult(); }

private:
    friend class AwaiterCoroutineer;

    void StartOn(Platform::SequenceRunner& runner, AwaiterCoroutineer& owner) {
        if (!_coroutine) throw TavixException("AwaiterCoroutine: its step sequence was started already.");
        _state->runner = owner;
        _state->step = runner.Start(std::move(_coroutine));
    }
    const Platform::SequenceHandle& StepHandle() const { return _state->step; }

    std::shared_ptr<State> _state;
    Platform::Routine _coroutine;
};

namespace AwaiterCoroutineExtension {

/// A started awaiter of the condition (see the top of this file).
template <class Condition>
    requires(!std::is_same_v<std::remove_cvref_t<Condition>, WaitForMainThread>)
AwaiterCoroutine<std::remove_cvref_t<Condition>> GetAwaiter(Condition&& condition) {
    Detail::RequirePresent(condition);
    AwaiterCoroutine<std::remove_cvref_t<Condition>> awaiter(std::forward<Condition>(condition));
    AwaiterCoroutineer::Instance().StartAwaiterCoroutine(awaiter);
    return awaiter;
}

/// The hop to the main thread (wait_for_main_thread.h).
AwaiterCoroutineWaitForMainThread GetAwaiter(WaitForMainThread condition);

} // namespace AwaiterCoroutineExtension
} // namespace Tavix::Async
