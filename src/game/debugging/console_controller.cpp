/*
 * Passes log entries from a platform hook to the console view and answers the view's Close and
 * "Save replay" buttons. The constructor connects the signals and keeps the hook's id; disposal
 * and destruction both end in RemoveHook, which does nothing once the id is cleared.
 */
#include "game/debugging/console_controller.h"

#include "game/debugging/run_replay.h"
#include "game/foundation/data/game_flags.h"

namespace Game::Controllers::Debugging {

ConsoleController::ConsoleController(Views::Canvas::ConsoleView& view) : _view(view) {
    _view.CloseClicked.AddListener(Tavix::Signals::BindMethod<&ConsoleController::OnCloseClicked>(this));
    _view.SaveReplayClicked.AddListener(&Services::SaveRunReplay);
    _view.SetReplayAvailable(Services::IsRunReplayAvailable());
    // The lambda captures this, so the hook must be removed before the controller is gone.
    _hook = Platform::Log::AddEntryHook([this](const Platform::LogEntry& entry) { OnMessage(entry); });
}

ConsoleController::~ConsoleController() { RemoveHook(); }

void ConsoleController::OnDispose() { RemoveHook(); }

void ConsoleController::RemoveHook() {
    if (_hook) Platform::Log::RemoveHook(*_hook);
    _hook.reset();
}

std::string ConsoleController::Format(const Platform::LogEntry& entry) {
    std::string text(entry.message);
    text += '\n';
    if (entry.level == Platform::LogLevel::Error) {
        text += entry.stackTrace;
        text += '\n';
    }
    return text;
}

void ConsoleController::OnMessage(const Platform::LogEntry& entry) {
    // Returning before the level is tested means an error does not open the console here either.
    if (DataTypes::GameFlags::IsEditorHost()) return;
    _view.AddMessage(Format(entry));
    if (entry.level == Platform::LogLevel::Error) _view.Show();
}

void ConsoleController::OnCloseClicked() { _view.Hide(); }

} // namespace Game::Controllers::Debugging
