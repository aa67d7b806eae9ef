/*
 * Drives a command's lifetime around its context: disposal cuts the link, and starting a sequence
 * demands a live one. A second shared pointer to the command travels with each started routine.
 */
#include "framework/core/command_base.h"

#include <string>

#include "framework/core/context_base.h"
#include "framework/core/type_name.h"

namespace Tavix::Essence {

void CommandBase::Dispose() {
    if (_isDisposed) return;
    // Set before the hook runs, so a Dispose call made inside OnDispose returns at once; the hook
    // can still use the context.
    _isDisposed = true;
    OnDispose();
    _context = nullptr;
}

Platform::SequenceHandle CommandBase::StartCoroutine(Platform::Routine routine) {
    ContextBase& context = RequireContext("start timed sequences");
    if (!routine)
        throw TavixException("Can't start an empty routine from command " + ShortTypeName(typeid(*this)) + ".");
    return context.Sequences().Start(RunKeepingAlive(KeepAlive(), std::move(routine)));
}

void CommandBase::StopCoroutine(const Platform::SequenceHandle& handle) {
    if (_context != nullptr) _context->StopSequence(handle);
}

ContextBase& CommandBase::RequireContext(const char* operation) const {
    if (_context == nullptr)
        throw TavixException("Can't " + std::string(operation) + " from command " + ShortTypeName(typeid(*this)) +
                             ": it has no context (create it with CreateCommand, or call InitContext).");
    return *_context;
}

Platform::Routine CommandBase::RunKeepingAlive([[maybe_unused]] std::shared_ptr<void> keepAlive,
                                               Platform::Routine routine) {
    // The coroutine frame holds keepAlive as a parameter until this await finishes, so the routine
    // can use the command's members.
    co_await std::move(routine);
}

} // namespace Tavix::Essence
