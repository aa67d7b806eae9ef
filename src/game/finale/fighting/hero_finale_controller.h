#pragma once
// What the hero's two finales have in common, the boss fight (HeroFightingController) and the
// gem rush (HeroGemRushController): the player taps, a tap in the Attack stance throws a punch,
// and the punch animation's hit lands it.
//
//   Punch()      HeroState Punch and "Punch_Left" when the punch counter is even, "Punch_Right"
//                when it is odd; the counter counts the punch
//   LandPunch()  the hit of a punch animation (the view's PunchDamage): unless the hero is Hurt
//                or Locked, HeroPunch and the hero's punch effect
//
// Both finales hear the hero view's signals only while they are switched on (the level flow
// switches the controllers of the other kind of level off): a derived controller names them
// once, in its constructor, with ListenToViewWhileOn. The view's signals count only while the
// hero is neither Idle nor Running (IsInFight): an animation event of a finale before a
// restart, raised in the frame the reset takes effect, reaches nothing of the new run.

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/core/controller.h"
#include "framework/core/signal.h"
#include "game/foundation/models/game_model.h"
#include "game/gameplay/characters/hero_view.h"
#include "platform/scene/object_ref.h"

namespace Game::Controllers::Gameplay {

class HeroFinaleController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(HeroFinaleController, Tavix::Essence::Controller<>)

public:
    /// Punches thrown: since the last load or restart in the boss fight, ever in the gem rush.
    std::int32_t PunchCounter() const { return _punchCounter; }

protected:
    using ViewSignal = Tavix::Signals::Signal<> Views::Gameplay::CharacterBaseView::*;

    /// The view and the model must outlive the controller (the view may go first when the scene
    /// is torn down).
    HeroFinaleController(Views::Gameplay::HeroView& view, Models::GameModel& model);

    /// `signal` of the hero view calls `callback` while the controller is switched on; named in
    /// the derived constructor.
    void ListenToViewWhileOn(ViewSignal signal, Tavix::Signals::Callback<> callback);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDispose() override;

    /// Neither Idle nor Running: the hero's animations belong to a finale (or to a fall).
    bool IsInFight() const;
    void Punch();
    void LandPunch();
    void ResetPunchCounter() { _punchCounter = 0; }

    Views::Gameplay::HeroView& View() const { return _view; }
    Models::GameModel& Model() const { return _model; }

private:
    void ListenToView(bool listen);

    Views::Gameplay::HeroView& _view;
    Models::GameModel& _model;
    Platform::ObjectRef<Views::Gameplay::HeroView> _viewAlive;
    std::vector<std::pair<ViewSignal, Tavix::Signals::Callback<>>> _viewListeners;
    bool _listening = false;
    std::int32_t _punchCounter = 0;
};

} // namespace Game::Controllers::Gameplay
