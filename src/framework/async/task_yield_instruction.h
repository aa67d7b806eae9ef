#pragma once
// A started awaiting method as a wait condition, so that timed sequences can wait for it:
//
//     co_await AsCoroutine(claim);           // in a Routine; claim is an AsyncHandle<bool>
//
// The wait is over when the method has returned. When it failed, its exception comes out of the
// wait; when it was destroyed with its owner before returning, the wait throws
// Platform::TaskStoppedError. TaskYieldInstruction<> (for AsyncHandle<>) has no result.

#include <type_traits>
#include <utility>

#include "framework/async/async_task.h"
#include "framework/async/custom_yield_instruction.h"
#include "framework/core/tavix_exception.h"
#include "platform/sequences/sequence_handle.h"

namespace Tavix::Async {

template <class T = void>
class TaskYieldInstruction : public CustomYieldInstruction {
public:
    /// Throws TavixException for a handle of no method.
    explicit TaskYieldInstruction(AsyncHandle<T> task) : _task(std::move(task)) {
        if (!_task) throw TavixException("AsCoroutine: the task is missing (a handle of no awaiting method).");
    }

    /// True while the method runs; rethrows its exception, or throws TaskStoppedError when it
    /// ended without returning.
    bool keepWaiting() override {
        if (!_task.HasEnded()) return true;
        if (const std::exception_ptr error = _task.Exception()) std::rethrow_exception(error);
        if (!_task.IsCompleted()) throw Platform::TaskStoppedError();
        return false;
    }

    /// The method waited for.
    const AsyncHandle<T>& Task() const { return _task; }
    /// Its result; throws TavixException until it has returned.
    template <class U = T>
        requires(!std::is_void_v<U>)
    const U& Result() const {
        return _task.Result();
    }

private:
    AsyncHandle<T> _task;
};

namespace TaskYieldInstructionExtension {

/// The started method as a wait condition.
template <class T>
TaskYieldInstruction<T> AsCoroutine(AsyncHandle<T> task) {
    return TaskYieldInstruction<T>(std::move(task));
}

} // namespace TaskYieldInstructionExtension
} // namespace Tavix::Async
