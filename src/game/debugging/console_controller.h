#pragma once
// The console of development versions: every engine log message is appended to the console view
// ("message\n"; errors "message\n<stack trace>\n", and they open the console); Close hides it.
// The log hands messages written on other threads to the main loop before they reach this
// controller's hook (Platform::Log::DeliverPending), so the view is only touched there; the hook
// never logs. Inside the authoring tool (the editor host) messages are not collected: the editor
// shows its own log. "Save replay" writes the run's recording so far (run_replay.h). The hook is removed when the controller is disposed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/controller.h"
#include "game/debugging/console_view.h"
#include "platform/log.h"

namespace Game::Controllers::Debugging {

class ConsoleController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(ConsoleController, Tavix::Essence::Controller<>)

public:
    explicit ConsoleController(Views::Canvas::ConsoleView& view);
    ~ConsoleController() override;

    /// The text one message adds to the console.
    static std::string Format(const Platform::LogEntry& entry);

protected:
    void OnDispose() override;

private:
    void OnMessage(const Platform::LogEntry& entry);
    void OnCloseClicked();
    void RemoveHook();

    Views::Canvas::ConsoleView& _view;
    std::optional<std::uint32_t> _hook;
};

} // namespace Game::Controllers::Debugging
