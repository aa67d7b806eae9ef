#pragma once
// A wait condition of the game's own: the awaiting code waits while keepWaiting() is true.
// Timed sequences co_await one directly; awaiting methods await it through the awaiter runner.
//
// keepWaiting() is called once when the wait begins (a condition already over does not suspend),
// then once per sequence phase. What it throws comes out of the co_await, so a sequence can catch
// it there. The co_await yields the instruction: awaited as an lvalue it must outlive the wait
// and the co_await yields a reference to it; a temporary is moved into the wait and out again.

#include <concepts>
#include <exception>
#include <type_traits>
#include <utility>

#include "platform/sequences/detail/polled_awaiter.h"
#include "platform/sequences/detail/promise_base.h"

namespace Tavix::Async {

class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;

    /// True while the awaiting code must go on waiting.
    virtual bool keepWaiting() = 0;

protected:
    CustomYieldInstruction() = default;
    CustomYieldInstruction(const CustomYieldInstruction&) = default;
    CustomYieldInstruction(CustomYieldInstruction&&) = default;
    CustomYieldInstruction& operator=(const CustomYieldInstruction&) = default;
    CustomYieldInstruction& operator=(CustomYieldInstruction&&) = default;
};

namespace Detail {

/// Holds the instruction by value (a temporary) or by pointer (an lvalue).
template <class Held>
class CustomCondition {
public:
    explicit CustomCondition(Held instruction) : _instruction(std::move(instruction)) {}
    bool ReadyAtOnce() { return IsOver(); }
    void Begin(const Platform::FrameClock&) {}
    bool IsReady(const Platform::FrameClock&) { return IsOver(); }
    decltype(auto) Result() {
        if (_error) std::rethrow_exception(_error);
        if constexpr (std::is_pointer_v<Held>) return *_instruction;
        else return Held(std::move(_instruction));
    }

private:
    CustomYieldInstruction& Instruction() {
        if constexpr (std::is_pointer_v<Held>) return *_instruction;
        else return _instruction;
    }
    bool IsOver() {
        try {
            return !Instruction().keepWaiting();
        } catch (...) {
            _error = std::current_exception();
            return true;
        }
    }

    Held _instruction;
    std::exception_ptr _error;
};

} // namespace Detail
} // namespace Tavix::Async

namespace Platform::Detail {

template <class Instruction>
    requires std::derived_from<Instruction, Tavix::Async::CustomYieldInstruction>
struct AwaiterFor<Instruction> {
    static auto Make(PromiseBase& promise, Instruction& instruction) {
        return MakePolled(promise.sequence, Tavix::Async::Detail::CustomCondition<Instruction*>(&instruction));
    }
    static auto Make(PromiseBase& promise, Instruction&& instruction) {
        return MakePolled(promise.sequence, Tavix::Async::Detail::CustomCondition<Instruction>(std::move(instruction)));
    }
};

} // namespace Platform::Detail
