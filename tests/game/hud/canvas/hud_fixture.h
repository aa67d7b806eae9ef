#pragma once
// The game started headless up to the loaded player record, with the HUD canvas's pointers
// routed and every ScreenClicked heard by a listener on the context's root controller.

#include <string>
#include <vector>

#include "game/composition/game_start_fixture.h"
#include "game/foundation/constants/events.h"
#include "game/hud/canvas/canvas_view.h"
#include "platform/ui/event_system.h"

namespace TestSupport {

class HudFixture : public GameStartFixture {
protected:
    void StartHud() {
        StartAndLoad();
        view = &scenes->Context()->Container().GetInstance<Game::Views::Canvas::CanvasView>();
        events.AddCanvas(*view->Canvas());
        scenes->Context()->RootController()->AddListener(Game::Constants::Events::ScreenClicked,
                                                         [this] { heard.push_back("ScreenClicked"); });
    }
    /// A finger down and up in the middle of the screen.
    void Tap() {
        const Platform::Vector2 centre = view->Canvas()->screenSize() * 0.5f;
        events.PointerDown(0, centre);
        events.PointerUp(0, centre);
    }
    void Dispatch(const Tavix::Essence::TavixEvent<>& event) { scenes->Context()->DispatchEvent(event); }

    Game::Views::Canvas::CanvasView* view = nullptr;
    Platform::Ui::EventSystem events;
    std::vector<std::string> heard;
};

} // namespace TestSupport
