#pragma once
// The whole game started headless on the gem-rush level that follows Level 3, with the gem
// rush's events recorded in the order they are dispatched ("CameraShake(0.5)" with its force),
// the gem-rush controllers at hand and taps as TouchBegan. ReachChest puts the hero into the
// chest's trigger volume, as if he had run there, so the finale starts at once.

#include <gtest/gtest.h>

#include <string>

#include "finale_fixture.h"
#include "game/finale/chest/chest_controller.h"
#include "game/finale/chest/chest_view.h"
#include "game/finale/gem_rush/gem_rush_controller.h"
#include "game/finale/gem_rush/gem_rush_view.h"
#include "game/finale/gem_rush/hero_gem_rush_controller.h"
#include "game/foundation/configs/gem_rush_settings.h"
#include "game/foundation/constants/triggers.h"
#include "game/progression/upgrades/upgrade_util.h"

namespace TestSupport {

class GemRushFixture : public FinaleFixture {
protected:
    /// The regular level (from 0) the bonus level follows.
    static constexpr std::int32_t BonusAfterLevel = 2;

    /// Starts the game on the bonus level and runs until it is built, listening to its events.
    void StartBonusLevel() {
        start.Level = BonusAfterLevel;
        start.IsGemRushMode = true;
        StartAndLoad();
        RunUntil([this] { return Model().IsGemRushMode && !Model().RoadPositions.empty(); });
        Record(GemRushEvents);
    }
    /// Loads the level again, as the level flow does for a new level.
    void LoadLevelAgain() {
        FindController<Game::Controllers::Gameplay::LevelController>()->LoadLevel();
        RunUntil([this] { return !Model().RoadPositions.empty(); });
    }

    Game::Controllers::Gameplay::GemRushController& GemRush() {
        return Mode<Game::Controllers::Gameplay::GemRushController>();
    }
    Game::Controllers::Gameplay::HeroGemRushController& HeroGemRush() {
        return Mode<Game::Controllers::Gameplay::HeroGemRushController>();
    }
    Game::Views::Gameplay::ChestView& Chest() { return Get<Game::Views::Gameplay::ChestView>(); }
    Game::Views::Canvas::GemRushView& Gauge() { return Get<Game::Views::Canvas::GemRushView>(); }
    Game::Configs::GemRushSettings& Settings() { return Get<Game::Configs::GemRushSettings>(); }
    /// What a landed punch adds on the loaded level.
    float Step() { return GemRush().IncrementStep(); }
    Platform::Animator& HeroAnimator() { return HeroView().AnimatorComponent()->animator(); }

    /// The hero steps into the chest's volume and walks to his place before it; runs until
    /// StartFighting. One frame first: a reset puts the hero's body back at the start in the
    /// physics world at the next step.
    void ReachChest() {
        const int fights = Count("StartFighting");
        NextFrame();
        HeroView().SetPositionZ(Model().ChestPosition.z);
        for (double run = 0.0; run <= 2.0 && Count("StartFighting") == fights; run += Frame) NextFrame();
        ASSERT_EQ(Count("StartFighting"), fights + 1);
        ASSERT_EQ(Model().HeroState, HeroState::Attack);
    }
    /// Runs until the hero stands ready in Attack, then taps.
    void TapWhenReady() {
        RunUntil([this] { return Model().HeroState == HeroState::Attack; });
        Tap();
    }
    /// Runs until the countdown is over; whether it ended within a second past its length.
    bool RunUntilTimeout() {
        for (double run = 0.0; run <= Settings().Timeout + 1.0; run += Frame) {
            if (Model().IsChestTimeout) return true;
            NextFrame();
        }
        return Model().IsChestTimeout;
    }

private:
    static constexpr NamedEvent GemRushEvents[] = {{&Events::ChestReached, "ChestReached"},
                                                   {&Events::StartFighting, "StartFighting"},
                                                   {&Events::HeroPunch, "HeroPunch"},
                                                   {&Events::ChestDamage, "ChestDamage"},
                                                   {&Events::HeroKick, "HeroKick"},
                                                   {&Events::HeroKickCompleted, "HeroKickCompleted"},
                                                   {&Events::ChestOpen, "ChestOpen"},
                                                   {&Events::GemRushCompleted, "GemRushCompleted"},
                                                   {&Events::LevelCompleted, "LevelCompleted"},
                                                   {&Events::HeroLevelChanged, "HeroLevelChanged"},
                                                   {&Events::LevelRestart, "LevelRestart"}};
};

} // namespace TestSupport
