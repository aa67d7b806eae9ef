#pragma once
// The painter gates of a level: running through one dispatches PainterReached with its colour
// (the hero takes it). Events heard, in this order:
//
//   LevelLoaded  every painter of the shared list: listened to, its particles played
//   LevelClear   every painter no longer listened to
//
// A restart changes nothing here: painters keep their colours and listeners for the replay.

#include <vector>

#include "framework/core/controller.h"
#include "game/gameplay/painters/painter_view.h"

namespace Game::Controllers::Gameplay {

class PaintersController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(PaintersController, Tavix::Essence::Controller<>)

public:
    /// The list must outlive the controller.
    explicit PaintersController(std::vector<Views::Gameplay::PainterView*>& painters);

private:
    void OnLevelLoaded();
    void OnLevelClear();
    void OnPainterTriggerEnter(Views::Gameplay::PainterView* const& painter);

    std::vector<Views::Gameplay::PainterView*>& _painters;
};

} // namespace Game::Controllers::Gameplay
