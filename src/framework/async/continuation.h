#pragma once
// How a completed wait hands control back to the code that awaits it.

#include <coroutine>
#include <memory>
#include <utility>

namespace Tavix::Async::Detail {

/// One started awaiting method with the awaiting methods it awaits, nested: they run as one
/// and are destroyed as one, through the outermost frame.
struct MethodChain {
    explicit MethodChain(std::coroutine_handle<> outermostFrame) : outermost(outermostFrame) {}
    MethodChain(const MethodChain&) = delete;
    MethodChain& operator=(const MethodChain&) = delete;

    std::coroutine_handle<> outermost;
    int resuming = 0;       // resumptions of the chain in progress
    bool released = false;  // its owner let go while it ran: destroyed once the resumption returns
};

/// The suspended coroutine a wait resumes and, for an awaiting method, its chain.
struct Continuation {
    std::shared_ptr<MethodChain> chain;  // null for coroutines of other kinds
    std::coroutine_handle<> handle;

    explicit operator bool() const { return static_cast<bool>(handle); }
    /// Resumes the coroutine and empties this continuation first, so it runs once. An awaiting
    /// method whose owner let go during the resumption is destroyed when it suspends again.
    void Resume();
};

/// The continuation for a coroutine suspended at `handle`; awaiting methods carry their chain.
template <class Promise>
Continuation ContinuationOf(std::coroutine_handle<Promise> handle) {
    if constexpr (requires { handle.promise().chain; }) return {handle.promise().chain, handle};
    else return {nullptr, handle};
}

} // namespace Tavix::Async::Detail
