#pragma once
// The hero controller in a context of its own, driving the shipped hero template on the engine's
// manual clock, with a scripted input, a camera behind the start and a listener on the root
// controller that records the events the controller dispatches, in order.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/foundation/constants/events.h"
#include "game/gameplay/characters/character_fixture.h"
#include "game/gameplay/characters/hero_view.h"
#include "game/gameplay/hero/hero_controller.h"
#include "platform/camera/camera_brain.h"
#include "platform/input/input.h"
#include "platform/physics/components/rigidbody.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"
#include "support/context_fixture.h"

namespace TestSupport {

class HeroFixture : public CharacterFixture {
protected:
    using Events = Game::Constants::Events;
    using HeroController = Game::Controllers::Gameplay::HeroController;
    using HeroView = Game::Views::Gameplay::HeroView;

    /// Steering settles within one fixed step: the whole remaining distance is aimed at and the
    /// sideways speed never limits it.
    static constexpr float InstantRunningSpeedX = 1000.0f;

    HeroFixture() {
        settings.ColorTweenTime = 0.2f;
        settings.RunningSpeedX = InstantRunningSpeedX;
        settings.KeyboardRunningSpeedX = 1.0f;
        settings.RunningLerpX = 1.0f;
        settings.MaxMoveOffsetX = 2.0f;
        settings.SpeedScale = 1.5f;
        settings.MaxRotationY = 20.0f;
        settings.RotationOffsetX = 0.1f;
        settings.RotationLerpSpeed = 0.5f;
        settings.ResetRotationTime = 0.1f;
        settings.FightingPositionOffsetZ = 1.0f;
        settings.MinBossScaleForWin = 0.5f;
        settings.WallSmashDuration = 0.1f;
        settings.AfterWallScaleDelay = 0.1f;
        // A straight growth curve: level 5 is scale 2, level 10 and above scale 3.
        scaleSettings.ScaleCurve = {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
        scaleSettings.MaxScale = 3.0f;
        scaleSettings.MaxTutorialScale = 2.0f;
        scaleSettings.MaxLevel = 10;
        colorSettings.MobColorA = {0.1f, 0.2f, 0.9f, 1.0f};
        colorSettings.MobColorB = {0.9f, 0.8f, 0.1f, 1.0f};
        colorSettings.MobColorC = {0.9f, 0.1f, 0.4f, 1.0f};
        model.Level = 3;
        model.HeroSpeed = 4.0f;
        heard.reserve(HeardCapacity);

        Platform::GameObject& cameraObject = Create("Camera");
        cameraObject.transform().SetPosition({0.0f, 8.0f, -10.0f});
        camera = &cameraObject.AddComponent<Platform::CameraBrain>();
        context = &Create("Context").AddComponent<TestContext>([this](TestContext& c) {
            c.BindInstance(model);
            c.BindInstance(settings);
            c.BindInstance(scaleSettings);
            c.BindInstance(colorSettings);
            c.Bind<Game::Services::CharacterScaleUtil>();
            c.Bind<Game::Services::ColorUtil>();
            c.BindInstance(*camera);
            c.BindInstance(hero);
            c.BindInstance(input);
            c.BindController<HeroController>();
        });
        context->onInitialized = [](TestContext& c) { c.CreateSingletonControllers(); };
        AdvanceFixedSteps(1);
        controller = &dynamic_cast<HeroController&>(context->RootController()->ChildAt(0));
        scale = &context->Container().GetInstance<Game::Services::CharacterScaleUtil>();
        Record(Events::StartRunning, "StartRunning");
        Record(Events::ColorChanged, "ColorChanged");
        Record(Events::ScaleIncreased, "ScaleIncreased");
        Record(Events::ScaleDecreased, "ScaleDecreased");
        Record(Events::ScaleChanded, "ScaleChanded");
        Record(Events::StartFighting, "StartFighting");
        Record(Events::LevelFailed, "LevelFailed");
        Dispatch(Events::LevelLoaded);
    }

    template <class... T>
    void Dispatch(const Tavix::Essence::TavixEvent<T...>& event, const T&... value) {
        context->DispatchEvent(event, value...);
    }
    /// Resets the hero (a restart), then starts the run.
    void StartRun() {
        Dispatch(Events::LevelRestart);
        Dispatch(Events::ScreenClicked);
        heard.clear();
    }
    /// Moves the steering target by dx with one keyboard steering event of this frame's length.
    void SteerBy(float dx) {
        settings.KeyboardRunningSpeedX = std::fabs(dx) / Platform::Time::deltaTime();
        Dispatch(Events::HorisontalMove, dx > 0.0f ? 1.0f : -1.0f);
    }
    /// The hero at the level, his scale set at once.
    void SetHeroLevel(std::int32_t level) {
        model.HeroLevel = level;
        Dispatch(Events::HeroLevelChanged);
    }
    /// Runs frames until `event` is heard, at most `frames` of them; whether it was.
    bool RunUntilHeard(const std::string& event, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            if (Count(event) > 0) return true;
            AdvanceFixedSteps(1);
        }
        return Count(event) > 0;
    }
    int Count(const std::string& event) const {
        int count = 0;
        for (const std::string& name : heard) count += name == event ? 1 : 0;
        return count;
    }

    Platform::Vector3 HeroPosition() const { return hero.transform().localPosition(); }
    bool DetectsTriggers() const { return hero.GetComponent<Platform::Rigidbody>()->detectsTriggers(); }

    /// Room for the steady-running checks, which must not grow the list.
    static constexpr std::size_t HeardCapacity = 64;

    Game::Models::GameModel model;
    Game::Configs::HeroSettings settings;
    Game::Configs::ScaleSettings scaleSettings;
    Game::Configs::ColorSettings colorSettings;
    Platform::Input input;
    HeroView& hero = Spawn<HeroView>("HeroView");
    Platform::CameraBrain* camera = nullptr;
    TestContext* context = nullptr;
    HeroController* controller = nullptr;
    const Game::Services::CharacterScaleUtil* scale = nullptr;
    std::vector<std::string> heard;

private:
    void Record(const Tavix::Essence::TavixEvent<>& event, const char* name) {
        context->RootController()->AddListener(event, [this, name] { heard.emplace_back(name); });
    }
};

} // namespace TestSupport
