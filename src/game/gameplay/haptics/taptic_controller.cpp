/*
 * Connects game events to vibration patterns. The constructor walks a fixed table and registers
 * one listener per row, plus a separate one for the event that carries a payload. All of them end
 * in the same playing method, which tests the player's switch and then calls the haptic bridge.
 */
#include "game/gameplay/haptics/taptic_controller.h"

#include "game/foundation/constants/events.h"
#include "game/gameplay/haptics/taptic_engine.h"

namespace Game::Controllers::Gameplay {

using Constants::Events;
using Services::TapticEngine;
using Feedback = TapticController::FeedbackType;

const std::array<std::pair<const Tavix::Essence::TavixEvent<>*, Feedback>, 18>& TapticController::Dictionary() {
    // Built on the first call and shared afterwards. The size is written out here and in the
    // header and must match the rows: an extra row does not compile, while a missing one leaves a
    // null event that the constructor would dereference.
    static const std::array<std::pair<const Tavix::Essence::TavixEvent<>*, Feedback>, 18> dictionary{{
        {&Events::BalanceCounting, Feedback::Medium},
        {&Events::GemCollected, Feedback::Medium},
        {&Events::HeroPunch, Feedback::Heavy},
        {&Events::BossPunch, Feedback::Heavy},
        {&Events::BossFall, Feedback::Heavy},
        {&Events::LavaFeedback, Feedback::Heavy},
        {&Events::FinishWallReached, Feedback::Heavy},
        {&Events::BossCompleteFlying, Feedback::Double},
        {&Events::HeroFall, Feedback::Double},
        {&Events::ButtonClicked, Feedback::Double},
        {&Events::Upgrade, Feedback::Double},
        {&Events::GemRushCompleted, Feedback::Double},
        {&Events::ColorChanged, Feedback::Tripple},
        {&Events::ObstacleClosed, Feedback::Tripple},
        {&Events::BossFatalityCompleted, Feedback::HeavyTripple},
        {&Events::HeroFatalityCompleted, Feedback::HeavyTripple},
        {&Events::HeroKickCompleted, Feedback::HeavyTripple},
        {&Events::WallFeedback, Feedback::HeavyTripple},
    }};
    return dictionary;
}

TapticController::TapticController(Models::GameModel& model) : _model(model) {
    // This event passes a colour, so it does not fit the table's payload-free event type; the
    // colour is ignored.
    AddListener(Events::MobCollected, [this](Constants::ColorType) { PlayFeedback(Feedback::Medium); });
    // The pattern is copied into each lambda, since the loop variable is gone by the time the
    // event fires. The lambdas also hold this controller's address.
    for (const auto& [event, type] : Dictionary()) AddListener(*event, [this, type = type] { PlayFeedback(type); });
}

void TapticController::PlayFeedback(FeedbackType type) const {
    // Tested on every call, so changing the switch takes effect at the next event without
    // registering again.
    if (_model.IsVibroDisabled) return;
    switch (type) {
    case Feedback::Medium: TapticEngine::TriggerMedium(); break;
    case Feedback::Heavy: TapticEngine::TriggerHeavy(); break;
    case Feedback::Double: TapticEngine::TriggerShortDouble(); break;
    case Feedback::Tripple: TapticEngine::TriggerTriple(); break;
    case Feedback::HeavyTripple:
        // The two calls follow each other with no wait between them.
        TapticEngine::TriggerHeavy();
        TapticEngine::TriggerTriple();
        break;
    case Feedback::Normal: break;
    }
}

} // namespace Game::Controllers::Gameplay
