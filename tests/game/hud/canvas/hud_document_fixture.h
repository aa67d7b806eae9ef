#pragma once
// The game started headless up to the loaded player record, with the HUD canvas's pointers
// routed, presses on nodes by their place on the screen, and a record of the events a HUD view
// dispatches, heard on the context's root controller in the order they go out.

#include <memory>
#include <string>
#include <vector>

#include "game/composition/game_start_fixture.h"
#include "game/foundation/configs/debug_settings.h"
#include "game/foundation/constants/events.h"
#include "game/hud/canvas/canvas_view.h"
#include "game/hud/canvas/hud_document_view.h"
#include "platform/ui/event_system.h"

namespace TestSupport {

class HudDocumentFixture : public GameStartFixture {
protected:
    using Event = Tavix::Essence::TavixEvent<>;
    using Events = Game::Constants::Events;

    void StartHud(Game::DataTypes::Host host = Game::DataTypes::Host::Device) {
        StartAndLoad(host);
        AttachToContext();
    }

    /// Routes pointers to the live context's canvas and listens on its root controller.
    void AttachToContext() {
        Game::GameplayContext& context = *scenes->Context();
        events.AddCanvas(*context.Container().GetInstance<Game::Views::Canvas::CanvasView>().Canvas());
        for (auto [event, name] : {std::pair{&Events::ButtonClicked, "ButtonClicked"},
                                   std::pair{&Events::LevelRestart, "LevelRestart"},
                                   std::pair{&Events::ScreenClicked, "ScreenClicked"}})
            context.RootController()->AddListener(*event, [this, name] { heard.emplace_back(name); });
    }

    template <class T>
    T& Get() {
        return scenes->Context()->Container().GetInstance<T>();
    }
    /// The node at `path` in a HUD view's document; fails the test when there is none.
    static Platform::Ui::Node& Part(const Game::Views::Canvas::HudDocumentView& view, std::string_view path) {
        Platform::Ui::Node* node = view.DocumentRoot() ? view.DocumentRoot()->Find(path) : nullptr;
        if (!node) throw std::runtime_error("no node at '" + std::string(path) + "' in the view's document");
        return *node;
    }
    /// A finger down and up in the middle of `node` as it stands on the screen.
    void Press(const Platform::Ui::Node& node) { PressAt(node.screenBounds().center()); }
    void PressAt(Platform::Vector2 position) {
        events.PointerDown(0, position);
        events.PointerUp(0, position);
    }
    void Dispatch(const Event& event) { scenes->Context()->DispatchEvent(event); }
    /// Creative mode on or off, through new debug settings (only development builds read them).
    void SetCreativeMode(bool value) {
        auto settings = std::make_shared<Game::Configs::DebugSettings>();
        settings->IsCreativeMode = value;
        Game::DataTypes::GameFlags::Initialize(settings);
    }
    /// Frames of 1/60 s covering `seconds`, and one more.
    void RunFor(float seconds) {
        for (double run = 0.0; run <= seconds; run += Frame) AdvanceFrame(Frame);
    }

    Platform::Ui::EventSystem events;
    std::vector<std::string> heard;
};

} // namespace TestSupport
