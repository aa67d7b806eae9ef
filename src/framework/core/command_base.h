#pragma once
// Commands: short-lived one-shot operations with an awaitable result. A controller obtains one
// with CreateCommand<T>() from a type bound with BindCommand<T>() (a new command per request),
// runs it, and awaits what Run returns:
//
//     class LoadRecordCommand : public Command<std::string, bool> {
//         void OnCommandRun(std::string key) override { StartCoroutine(Load(std::move(key))); }
//         Routine Load(std::string key) { ...; Resolve(found); }
//     };
//     bool found = co_await CreateCommand<LoadRecordCommand>()->Run("PlayerState");
//
// Resolve completes the result and disposes the command: it is the command's last act. The
// awaiter receives the result even though the command is disposed by then. A command stays alive
// while its result is awaited and while sequences it started run; nothing else keeps it.
// Main thread only.

#include <memory>
#include <type_traits>
#include <utility>

#include "framework/core/deferred_lookup.h"
#include "framework/core/tavix_event.h"
#include "framework/core/tavix_exception.h"
#include "platform/sequences/routine.h"
#include "platform/sequences/sequence_handle.h"
#include "platform/sequences/task.h"
#include "platform/sequences/task_completion_source.h"

namespace Tavix::Essence {

class ContextBase;
template <class T>
class Controller;

class CommandBase {
public:
    CommandBase() = default;
    virtual ~CommandBase() = default;
    CommandBase(const CommandBase&) = delete;
    CommandBase& operator=(const CommandBase&) = delete;

    /// Gives the command the context it raises events and runs sequences in.
    void InitContext(ContextBase& context) { _context = &context; }
    /// OnDispose, then the context is forgotten. A second call does nothing.
    void Dispose();
    /// The context given by InitContext; null before and after disposal.
    ContextBase* Context() const { return _context; }
    bool IsDisposed() const { return _isDisposed; }

protected:
    virtual void OnDispose() {}

    /// Runs the routine on the context's sequence runner, untracked; the command stays alive
    /// until the routine ends.
    Platform::SequenceHandle StartCoroutine(Platform::Routine routine);
    /// Stops a sequence started with StartCoroutine.
    void StopCoroutine(const Platform::SequenceHandle& handle);
    /// Raises the event through the context.
    template <typename... T>
    void DispatchEvent(const TavixEvent<T...>& event, const std::type_identity_t<T>&... value);

    /// Shares the ownership of this command when it was made by CreateCommand.
    std::shared_ptr<void> KeepAlive() const { return _self.lock(); }

private:
    friend class Controller<void>;

    ContextBase& RequireContext(const char* operation) const;
    static Platform::Routine RunKeepingAlive(std::shared_ptr<void> keepAlive, Platform::Routine routine);

    ContextBase* _context = nullptr;
    std::weak_ptr<void> _self;
    bool _isDisposed = false;
};

template <class... Types>
class Command;

namespace Detail {

template <class TResult>
Platform::Task<TResult> AwaitCommandResult([[maybe_unused]] std::shared_ptr<void> keepAlive,
                                           Platform::TaskCompletionSource<TResult> source) {
    if constexpr (std::is_void_v<TResult>)
        co_await source;
    else
        co_return co_await source;
}

/// What both command forms share: the result and its completion.
template <class TResult>
class CommandResult : public CommandBase {
protected:
    /// Completes the result and disposes the command; the command's last act.
    template <class U = TResult>
        requires(!std::is_void_v<U>)
    void Resolve(std::type_identity_t<U> result) {
        _source.SetResult(std::move(result));
        Dispose();
    }
    /// Completes the result of a command without a value and disposes it; its last act.
    void Resolve()
        requires std::is_void_v<TResult>
    {
        _source.SetResult();
        Dispose();
    }

    /// Calls `run` and returns the awaitable result, which keeps the command alive until then.
    template <class Run>
    Platform::Task<TResult> Start(Run&& run) {
        std::shared_ptr<void> keepAlive = KeepAlive();
        Platform::TaskCompletionSource<TResult> source = _source;
        run();
        return AwaitCommandResult<TResult>(std::move(keepAlive), std::move(source));
    }

private:
    Platform::TaskCompletionSource<TResult> _source;
};

} // namespace Detail

/// A command without an argument.
template <class TResult>
class Command<TResult> : public Detail::CommandResult<TResult> {
public:
    /// Runs OnCommandRun and returns the result to await.
    Platform::Task<TResult> Run() {
        return this->Start([this] { OnCommandRun(); });
    }

protected:
    virtual void OnCommandRun() = 0;
};

/// A command taking an argument.
template <class TArgument, class TResult>
class Command<TArgument, TResult> : public Detail::CommandResult<TResult> {
public:
    /// Runs OnCommandRun(argument) and returns the result to await.
    Platform::Task<TResult> Run(TArgument argument) {
        return this->Start([this, &argument] { OnCommandRun(std::move(argument)); });
    }

protected:
    virtual void OnCommandRun(TArgument argument) = 0;
};

template <typename... T>
void CommandBase::DispatchEvent(const TavixEvent<T...>& event, const std::type_identity_t<T>&... value) {
    ContextBase& context = RequireContext("dispatch events");
    Detail::Deferred<TavixEvent<T...>>(context).DispatchEvent(event, value...);
}

} // namespace Tavix::Essence
