#pragma once
// Game moments felt as vibration: each event of the table plays one feedback pattern through
// TapticEngine, unless the player switched vibration off (GameModel.IsVibroDisabled, read at each
// event). Nothing is dispatched.
//
//   Medium        MobCollected (one pulse per mob), BalanceCounting, GemCollected
//   Heavy         HeroPunch, BossPunch, BossFall, LavaFeedback, FinishWallReached
//   Double        BossCompleteFlying, HeroFall, ButtonClicked, Upgrade, GemRushCompleted
//   Tripple       ColorChanged, ObstacleClosed
//   HeavyTripple  BossFatalityCompleted, HeroFatalityCompleted, HeroKickCompleted, WallFeedback

#include <array>
#include <cstdint>
#include <utility>

#include "framework/core/controller.h"
#include "framework/core/tavix_event.h"
#include "game/foundation/models/game_model.h"

namespace Game::Controllers::Gameplay {

class TapticController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(TapticController, Tavix::Essence::Controller<>)

public:
    enum class FeedbackType : std::int32_t { Normal = 0, Medium = 1, Heavy = 2, Double = 3, Tripple = 4, HeavyTripple = 5 };

    /// The events without payload and their patterns, in registration order (MobCollected,
    /// which carries the mob's colour, is registered before them).
    static const std::array<std::pair<const Tavix::Essence::TavixEvent<>*, FeedbackType>, 18>& Dictionary();

    /// The model must outlive the controller.
    explicit TapticController(Models::GameModel& model);

    /// Plays `type` unless vibration is switched off: Medium, Heavy, Double (short double),
    /// Tripple (triple), HeavyTripple (heavy, then triple); Normal plays nothing.
    void PlayFeedback(FeedbackType type) const;

private:
    Models::GameModel& _model;
};

} // namespace Game::Controllers::Gameplay
