#pragma once
// The whole game started headless on a regular level past the first (Level 2, so the fighting
// mode follows the fighters' levels), with the fight's events recorded in the order they are
// dispatched ("CameraShake(1)" with its force), the boss-mode controllers of the fight at hand,
// taps as TouchBegan, and the fight begun through the debug fast completion: the hero stands
// before the boss at once and starts fighting as after his walk.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finale_fixture.h"
#include "game/finale/boss/boss_controller.h"
#include "game/finale/boss/boss_view.h"
#include "game/finale/fighting/hero_fighting_controller.h"
#include "game/finale/health_bars/fighting_settings.h"
#include "game/finale/health_bars/health_bars_controller.h"
#include "game/finale/health_bars/health_bars_view.h"
#include "game/foundation/configs/common_settings.h"

namespace TestSupport {

class FightFixture : public FinaleFixture {
protected:
    using FightingMode = Game::Constants::FightingMode;

    /// The level the fights are played on (from 0): not the first, whose fight is always won.
    static constexpr std::int32_t FightLevel = 1;

    /// Starts the game and runs until the level is built, listening to the fight's events.
    void StartLevel(Game::DataTypes::Host host = Game::DataTypes::Host::Device) {
        start.Level = FightLevel;
        StartAndLoad(host);
        RunUntil([this] { return Model().BossLevel > 0 && !Model().RoadPositions.empty(); });
        Record(FightEvents);
        scenes->Context()->RootController()->AddListener(
            Events::BossVictory, [this](Platform::Transform* const&) { heard.emplace_back("BossVictory"); });
    }

    Game::Controllers::Gameplay::BossController& Boss() { return Mode<Game::Controllers::Gameplay::BossController>(); }
    Game::Controllers::Gameplay::HeroFightingController& HeroFighting() {
        return Mode<Game::Controllers::Gameplay::HeroFightingController>();
    }
    Game::Controllers::Gameplay::HealthBarsController& HealthBars() {
        return Mode<Game::Controllers::Gameplay::HealthBarsController>();
    }
    Game::Views::Gameplay::BossView& BossView() { return Get<Game::Views::Gameplay::BossView>(); }
    Game::Configs::FightingSettings& Fighting() { return Get<Game::Configs::FightingSettings>(); }
    Game::Configs::CommonSettings& Common() { return Get<Game::Configs::CommonSettings>(); }

    /// The hero level that makes the fight of the built level end in `mode`.
    std::int32_t HeroLevelFor(FightingMode mode) {
        const std::int32_t boss = Model().BossLevel;
        switch (mode) {
        case FightingMode::Winner: return boss;
        case FightingMode::AlmostLoose: return boss - 1;
        case FightingMode::Looser: break;
        }
        return 0;
    }
    /// The hero at the level of `mode` stands before the boss; runs until StartFighting.
    void StartFight(FightingMode mode) {
        Model().HeroLevel = HeroLevelFor(mode);
        Dispatch(Events::FastCompleteLevel);
        ASSERT_TRUE(RunUntilHeard("StartFighting", 2.0));
        ASSERT_EQ(Model().FightingMode, mode);
        ASSERT_EQ(Model().HeroState, HeroState::Attack);
    }

    /// The events heard since the last call, without CameraShake.
    Strings TakeFightEvents() {
        Strings events;
        for (const std::string& event : heard)
            if (event.rfind("CameraShake", 0) != 0) events.push_back(event);
        heard.clear();
        return events;
    }

private:
    static constexpr NamedEvent FightEvents[] = {{&Events::BossReached, "BossReached"},
                                                 {&Events::StartFighting, "StartFighting"},
                                                 {&Events::HeroPunch, "HeroPunch"},
                                                 {&Events::HeroFatality, "HeroFatality"},
                                                 {&Events::HeroFatalityCompleted, "HeroFatalityCompleted"},
                                                 {&Events::HeroFall, "HeroFall"},
                                                 {&Events::BossPunch, "BossPunch"},
                                                 {&Events::BossCounterAttack, "BossCounterAttack"},
                                                 {&Events::BossFatality, "BossFatality"},
                                                 {&Events::BossFatalityCompleted, "BossFatalityCompleted"},
                                                 {&Events::BossFall, "BossFall"},
                                                 {&Events::LevelFailed, "LevelFailed"},
                                                 {&Events::LevelRestart, "LevelRestart"}};
};

} // namespace TestSupport
