#pragma once
// An awaiting method: a coroutine with a result that co_awaits the same waits as a Routine.
//
//     Task<bool> ShowAdvert(AdsService& ads) {
//         TaskCompletionSource<bool> shown;
//         ads.Show([shown](bool success) mutable { shown.SetResult(success); });
//         co_return co_await shown;
//     }
//
// Like a Routine it does nothing until it is started or awaited: co_await task runs it nested in
// the awaiting sequence (Routine or Task) and yields its result, or rethrows its exception;
// SequenceRunner::Start(task) runs it as a sequence of its own and returns a TaskHandle.
// Task<> (the same type as Task<void>) has no result.

#include <coroutine>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/sequences/detail/nested_awaiter.h"
#include "platform/sequences/detail/promise_base.h"

namespace Platform {

template <class T = void>
class Task;

namespace Detail {

template <class T>
struct TaskPromise : PromiseBase {
    std::optional<T> value;

    Task<T> get_return_object();
    template <class U>
    void return_value(U&& result) {
        value.emplace(std::forward<U>(result));
    }
    T TakeResult() { return std::move(*value); }
};

template <>
struct TaskPromise<void> : PromiseBase {
    Task<void> get_return_object();
    void return_void() const noexcept {}
    void TakeResult() const noexcept {}
};

} // namespace Detail

template <class T>
class Task : public Detail::UnstartedCoroutine<Detail::TaskPromise<T>> {
public:
    using promise_type = Detail::TaskPromise<T>;
    using ResultType = T;

    /// An empty task, which cannot be started.
    Task() = default;

private:
    friend struct Detail::TaskPromise<T>;
    explicit Task(std::coroutine_handle<promise_type> handle)
        : Detail::UnstartedCoroutine<promise_type>(handle) {}
};

namespace Detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}

inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

template <class T>
struct AwaiterFor<Task<T>> {
    static auto Make(PromiseBase& promise, Task<T> task) {
        return NestedAwaiter<Task<T>>(promise.sequence, std::move(task));
    }
};

} // namespace Detail
} // namespace Platform
