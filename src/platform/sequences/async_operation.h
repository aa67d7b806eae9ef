#pragma once
// An operation that completes over several frames (a scene load, for instance). A timed sequence
// that co_awaits one resumes in the first sequence phase at which IsDone() is true; one already
// done does not suspend. Awaited by reference, the operation must outlive the wait; awaited as a
// shared_ptr, the wait keeps it alive.

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "platform/sequences/detail/polled_awaiter.h"
#include "platform/sequences/detail/promise_base.h"

namespace Platform {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    /// True once the operation has completed. Main thread.
    virtual bool IsDone() const = 0;
    /// Progress from 0 to 1.
    virtual float Progress() const = 0;
};

namespace Detail {

template <class Pointer>
class OperationCondition {
public:
    explicit OperationCondition(Pointer operation) : _operation(std::move(operation)) {
        if (!_operation) throw std::invalid_argument("A timed sequence awaited a null AsyncOperation.");
    }
    bool ReadyAtOnce() const { return _operation->IsDone(); }
    void Begin(const FrameClock&) {}
    bool IsReady(const FrameClock&) const { return _operation->IsDone(); }
    void Result() const {}

private:
    Pointer _operation;
};

template <class Operation>
    requires std::is_base_of_v<AsyncOperation, Operation>
struct AwaiterFor<Operation> {
    static auto Make(PromiseBase& promise, const Operation& operation) {
        return MakePolled(promise.sequence, OperationCondition<const AsyncOperation*>(&operation));
    }
};

template <class Operation>
    requires std::is_base_of_v<AsyncOperation, Operation>
struct AwaiterFor<std::shared_ptr<Operation>> {
    static auto Make(PromiseBase& promise, std::shared_ptr<Operation> operation) {
        return MakePolled(promise.sequence,
                          OperationCondition<std::shared_ptr<const AsyncOperation>>(std::move(operation)));
    }
};

} // namespace Detail
} // namespace Platform
