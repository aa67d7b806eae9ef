#pragma once
// The running host's tool windows, for scene components that draw development tools (the debug
// panel, the console, the FPS counter) with ToolGui. The host installs its list for its lifetime;
// without a host (headless tests of the engine alone) AddToolWindow returns an empty connection
// and nothing is drawn, while the components keep their state. Main thread only.

#include <functional>

#include "platform/loop/handler_list.h"
#include "platform/loop/loop_connection.h"

namespace Platform::Ui {

/// Adds `draw` to the running host's tool windows (called inside the UI phase's ImGui frame)
/// until the connection is dropped; an empty connection when no host is running.
[[nodiscard]] LoopConnection AddToolWindow(std::function<void()> draw);

/// Makes `windows` the list AddToolWindow adds to, for the lifetime of the object.
class ScopedToolWindows {
public:
    explicit ScopedToolWindows(HandlerList<>& windows);
    ~ScopedToolWindows();
    ScopedToolWindows(const ScopedToolWindows&) = delete;
    ScopedToolWindows& operator=(const ScopedToolWindows&) = delete;

private:
    HandlerList<>* _previous;
};

} // namespace Platform::Ui
