#pragma once
// The whole game started headless on the first level with rage mode (AvailableFromLevel), with
// the rage gauge's events recorded in the order they are dispatched, the rage controllers and
// views at hand, and mobs of the hero's colour collected as the hero's touch collects them.

#include <gtest/gtest.h>

#include <vector>

#include "../finale_fixture.h"
#include "game/finale/rage/rage_bar_controller.h"
#include "game/finale/rage/rage_bar_view.h"
#include "game/finale/rage/rage_controller.h"
#include "game/finale/rage/rage_settings.h"
#include "game/finale/rage/rage_view.h"
#include "game/foundation/settings/settings_loader.h"
#include "game/gameplay/characters/mob_view.h"
#include "game/gameplay/gems/gem_view.h"

namespace TestSupport {

class RageFixture : public FinaleFixture {
protected:
    /// Starts the game on the first level with rage and runs until it is built, listening to the
    /// gauge's events.
    void StartRageLevel() {
        start.Level = LoadSettings().AvailableFromLevel;
        StartAndLoad();
        RunUntil([this] { return !Model().RoadPositions.empty(); });
        Record(RageEvents);
    }

    Game::Controllers::Canvas::RageBarController& Bar() {
        return *FindController<Game::Controllers::Canvas::RageBarController>();
    }
    Game::Controllers::Gameplay::RageController& Rage() {
        return *FindController<Game::Controllers::Gameplay::RageController>();
    }
    Game::Views::Canvas::RageBarView& BarView() { return Get<Game::Views::Canvas::RageBarView>(); }
    Game::Views::Gameplay::RageView& RageView() { return Get<Game::Views::Gameplay::RageView>(); }
    Game::Configs::RageSettings& Settings() { return Get<Game::Configs::RageSettings>(); }
    std::vector<Game::Views::Gameplay::MobView*>& Mobs() { return Get<std::vector<Game::Views::Gameplay::MobView*>>(); }
    std::vector<Game::Views::Gameplay::GemView*>& Gems() { return Get<std::vector<Game::Views::Gameplay::GemView*>>(); }
    std::int32_t StepsToFill() { return Bar().Gauge().StepsToFill(); }
    bool BarShown() { return BarView().Hidable()->node().activeSelf() && !BarView().Hidable()->IsFadingOut(); }

    /// The hero starts running.
    void Run() { Dispatch(Events::ScreenClicked); }
    /// `count` mobs of the hero's colour collected.
    void Grow(std::int32_t count) {
        for (std::int32_t i = 0; i < count; ++i)
            scenes->Context()->DispatchEvent(Events::MobCollected, Model().HeroColor);
    }
    /// Another colour's mob collected (outside rage mode the hero shrinks).
    void Shrink() { scenes->Context()->DispatchEvent(Events::MobCollected, OtherColor()); }
    Game::Constants::ColorType OtherColor() {
        return Model().HeroColor == Game::Constants::ColorType::First ? Game::Constants::ColorType::Second
                                                                       : Game::Constants::ColorType::First;
    }
    /// Runs, and fills the gauge; rage mode begins.
    void EnterRage() {
        Run();
        Grow(StepsToFill());
        ASSERT_TRUE(Model().IsRageMode);
    }

private:
    // Read before the game starts, to choose the level.
    static const Game::Configs::RageSettings& LoadSettings() {
        static const auto settings = Game::Configs::LoadSettings<Game::Configs::RageSettings>(AssetsFolder());
        return settings;
    }

    static constexpr NamedEvent RageEvents[] = {{&Events::Flash, "Flash"},
                                                {&Events::RageModeEnter, "RageModeEnter"},
                                                {&Events::RageModeExit, "RageModeExit"},
                                                {&Events::StartRunning, "StartRunning"},
                                                {&Events::BossReached, "BossReached"},
                                                {&Events::LevelRestart, "LevelRestart"}};
};

} // namespace TestSupport
