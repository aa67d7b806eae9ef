/*
 * Holds a single static pointer to the list in use; each scope object restores the pointer it
 * replaced, so nested scopes must end in reverse order of creation.
 */
#include "platform/ui/tool_windows.h"

#include <utility>

namespace Platform::Ui {

namespace {

HandlerList<>*& Installed() {
    static HandlerList<>* windows = nullptr;
    return windows;
}

} // namespace

LoopConnection AddToolWindow(std::function<void()> draw) {
    HandlerList<>* windows = Installed();
    return windows ? windows->Add(std::move(draw)) : LoopConnection();
}

ScopedToolWindows::ScopedToolWindows(HandlerList<>& windows) : _previous(std::exchange(Installed(), &windows)) {}

ScopedToolWindows::~ScopedToolWindows() { Installed() = _previous; }

} // namespace Platform::Ui
