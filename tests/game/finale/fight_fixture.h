#pragma once
// The whole game started headless on a regular level past the first (Level 2, so the fighting
// mode follows the fighters' levels), with the fight's events recorded in the order they are
// dispatched ("CameraShake(1)" with its force), the boss-mode controllers of the fight at hand,
// taps as TouchBegan, and the fight begun through the debug fast completion: the hero stands
// before the boss at once and starts fighting as after his walk.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "game/finale/boss/boss_controller.h"
#include "game/finale/boss/boss_view.h"
#include "game/finale/fighting/hero_fighting_controller.h"
#include "game/finale/health_bars/fighting_settings.h"
#include "game/finale/health_bars/health_bars_controller.h"
#include "game/finale/health_bars/health_bars_view.h"
#include "game/foundation/configs/common_settings.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/game_start_fixture.h"
#include "game/gameplay/characters/hero_view.h"
#include "game/level/flow/level_controller.h"
#include "platform/math/vector3.h"

namespace TestSupport {

class FightFixture : public GameStartFixture {
protected:
    using Events = Game::Constants::Events;
    using FightingMode = Game::Constants::FightingMode;
    using HeroState = Game::Constants::HeroState;
    using Strings = std::vector<std::string>;

    /// The level the fights are played on (from 0): not the first, whose fight is always won.
    static constexpr std::int32_t FightLevel = 1;

    /// Starts the game and runs until the level is built, listening to the fight's events.
    void StartLevel(Game::DataTypes::Host host = Game::DataTypes::Host::Device) {
        start.Level = FightLevel;
        StartAndLoad(host);
        RunUntil([this] { return Model().BossLevel > 0 && !Model().RoadPositions.empty(); });
        Record();
    }

    template <class T>
    T& Get() {
        return scenes->Context()->Container().GetInstance<T>();
    }
    /// A boss-mode controller, a child of the level flow.
    template <class T>
    T& Mode() {
        auto* level = FindController<Game::Controllers::Gameplay::LevelController>();
        for (std::size_t i = 0; level && i < level->ChildCount(); ++i)
            if (auto* found = dynamic_cast<T*>(&level->ChildAt(i))) return *found;
        throw std::logic_error("the level flow made no such controller");
    }
    Game::Controllers::Gameplay::BossController& Boss() { return Mode<Game::Controllers::Gameplay::BossController>(); }
    Game::Controllers::Gameplay::HeroFightingController& HeroFighting() {
        return Mode<Game::Controllers::Gameplay::HeroFightingController>();
    }
    Game::Controllers::Gameplay::HealthBarsController& HealthBars() {
        return Mode<Game::Controllers::Gameplay::HealthBarsController>();
    }
    Game::Views::Gameplay::BossView& BossView() { return Get<Game::Views::Gameplay::BossView>(); }
    Game::Views::Gameplay::HeroView& HeroView() { return Get<Game::Views::Gameplay::HeroView>(); }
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

    void Tap() { scenes->Context()->DispatchEvent(Events::TouchBegan, Platform::Vector3{540.0f, 960.0f, 0.0f}); }
    void Dispatch(const Tavix::Essence::TavixEvent<>& event) { scenes->Context()->DispatchEvent(event); }
    void NextFrame() { AdvanceFrame(Frame); }
    /// Frames of 1/60 s covering `seconds`, and one more.
    void RunFor(double seconds) {
        for (double run = 0.0; run <= seconds; run += Frame) NextFrame();
    }
    /// Runs frames until `event` has been heard, at most `seconds` of them; whether it was.
    bool RunUntilHeard(const std::string& event, double seconds) {
        for (double run = 0.0; run <= seconds; run += Frame) {
            if (Heard(event)) return true;
            NextFrame();
        }
        return Heard(event);
    }
    bool Heard(const std::string& event) const { return Count(event) > 0; }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), event));
    }
    /// The events heard since the last call, without CameraShake.
    Strings TakeFightEvents() {
        Strings events;
        for (const std::string& event : heard)
            if (event.rfind("CameraShake", 0) != 0) events.push_back(event);
        heard.clear();
        return events;
    }

    Strings heard;

private:
    void Record() {
        auto& root = *scenes->Context()->RootController();
        const std::pair<const Tavix::Essence::TavixEvent<>*, const char*> plain[] = {
            {&Events::BossReached, "BossReached"},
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
        for (const auto& [event, name] : plain) root.AddListener(*event, [this, name] { heard.emplace_back(name); });
        root.AddListener(Events::BossVictory, [this](Platform::Transform* const&) { heard.emplace_back("BossVictory"); });
        root.AddListener(Events::CameraShake, [this](const float& force) {
            std::ostringstream entry;
            entry << "CameraShake(" << force << ')';
            heard.push_back(entry.str());
        });
    }
};

} // namespace TestSupport
