#pragma once
// The on-screen console of development versions: the engine log as text in a window over the
// right of the screen, with Close, Clear and (when a replay is being recorded) "Save replay".
// Hidden until shown. Drawn as a tool window of the host (ToolGui); without a host it keeps its
// text for tests.
//
// Template type "ConsoleView", no fields.

#include <string>
#include <string_view>

#include "framework/core/signal.h"
#include "platform/loop/loop_connection.h"
#include "platform/scene/component.h"
#include "platform/scene/component_registry.h"

namespace Game::Views::Canvas {

class ConsoleView : public Platform::Cloneable<ConsoleView> {
public:
    static constexpr const char* TemplateTypeName = "ConsoleView";

    ConsoleView() = default;
    ConsoleView(const ConsoleView& other) : Cloneable(other) {}

    Tavix::Signals::Signal<> CloseClicked;
    /// Pressed "Save replay"; offered while SetReplayAvailable(true).
    Tavix::Signals::Signal<> SaveReplayClicked;

    void AddMessage(std::string_view text) { _text += text; }
    void Clear() { _text.clear(); }
    const std::string& Text() const { return _text; }
    void Show() { _isShown = true; }
    void Hide() { _isShown = false; }
    bool IsShown() const { return _isShown; }
    void SetReplayAvailable(bool available) { _isReplayAvailable = available; }

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Draw();

    std::string _text;
    bool _isShown = false;
    bool _isReplayAvailable = false;
    Platform::LoopConnection _drawing;
};

} // namespace Game::Views::Canvas
