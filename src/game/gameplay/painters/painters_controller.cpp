/*
 * Relays a gate's trigger as a game-wide event carrying only the colour, so whoever hears it needs
 * no access to the gate. Listening lasts from level load to level clear.
 */
#include "game/gameplay/painters/painters_controller.h"

#include "game/foundation/constants/events.h"

namespace Game::Controllers::Gameplay {

using Constants::Events;
using Tavix::Signals::BindMethod;
using Views::Gameplay::PainterView;

PaintersController::PaintersController(std::vector<PainterView*>& painters) : _painters(painters) {
    AddListener(Events::LevelLoaded, BindMethod<&PaintersController::OnLevelLoaded>(this));
    AddListener(Events::LevelClear, BindMethod<&PaintersController::OnLevelClear>(this));
}

void PaintersController::OnLevelLoaded() {
    for (PainterView* painter : _painters) {
        painter->TriggerEnter.AddListener(BindMethod<&PaintersController::OnPainterTriggerEnter>(this));
        painter->PlayFX();
    }
}

// The list must still hold the painters of the load, or their listeners would stay attached.
void PaintersController::OnLevelClear() {
    for (PainterView* painter : _painters)
        painter->TriggerEnter.RemoveListener(BindMethod<&PaintersController::OnPainterTriggerEnter>(this));
}

void PaintersController::OnPainterTriggerEnter(PainterView* const& painter) {
    // The colour is read on entry, so a gate recoloured after the load reports its current one.
    if (painter) DispatchEvent(Events::PainterReached, painter->Color());
}

} // namespace Game::Controllers::Gameplay
