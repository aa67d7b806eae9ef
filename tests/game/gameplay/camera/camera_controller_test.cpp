/*
 * Runs the camera controller against a rig, a brain and a context in a headless engine and checks
 * what it does to the cameras. A test calls Start, which builds the scene, lets the controller
 * start and resets it with LevelLoaded; it then writes to the GameModel, dispatches events and
 * steps frames. The view's current camera changes within the dispatch itself, while the brain's
 * active camera, the eased running offset and the framing need frames to follow. The time scale is
 * global state, so the fixture puts it back after a test.
 */
#include "game/gameplay/camera/camera_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "camera_fixture.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/models/game_model.h"
#include "platform/render/components/camera_output.h"
#include "platform/time/time.h"
#include "support/allocation_counter.h"
#include "support/context_fixture.h"

namespace {

using Game::Configs::CameraPreset;
using Game::Configs::CameraSettings;
using Game::Constants::Events;
using Game::Constants::GameCameraType;
using Game::Controllers::Gameplay::CameraController;
using Game::Models::GameModel;
using Game::Views::Gameplay::CameraView;
using TestSupport::TestContext;

// The ranges start at the neutral framing, zoom 1 with no pan or tilt, and the arguments give
// their far ends. A far end may lie below its start, as with a zoom of 0.6 or a tilt of -20, so
// the ranges here have a direction rather than an order.
CameraPreset Preset(float duration, float zoomMax, float panMax, float tiltMax) {
    return {duration, {1.0f, zoomMax}, {0.0f, panMax}, {0.0f, tiltMax}};
}

CameraSettings TestSettings() {
    CameraSettings settings;
    settings.ObjectsCullingDistance = 50.0f;
    settings.MinCullingLayer = 9;
    settings.MaxCullingLayer = 11;
    // The ranges are picked so that the shares come out as round numbers: level 10 of 20 and
    // height 2 of 4 are both one half, and level 30 of the focus levels 0 to 40 is 0.75. Changing
    // one of them means working out the expected values in the tests again.
    settings.MaxLevelForOffset = 20;
    settings.HeroHeightRange = {0.0f, 4.0f};
    settings.RunningOffsetRangeX = {-1.0f, 1.0f};
    settings.RunningOffsetRangeY = {6.0f, 14.0f};
    settings.FocusLevelsRange = {0, 40};
    settings.DefaultIdlePosition = {1.0f, 2.0f, 3.0f};
    settings.GemRushIdlePosition = {-1.0f, 4.0f, -2.0f};
    // No two presets share a duration or a far end, so framing a camera with another camera's
    // preset gives values that the finale test rejects.
    settings.FightingCameraPreset = Preset(1.0f, 2.0f, 8.0f, -20.0f);
    settings.HeroFatalityCameraPreset = Preset(0.5f, 0.6f, 4.0f, -8.0f);
    settings.BossFatalityCameraPreset = Preset(0.6f, 1.4f, -4.0f, 12.0f);
    settings.LoosingCameraPreset = Preset(0.8f, 1.8f, 6.0f, -6.0f);
    settings.FlyingCameraPreset = Preset(1.2f, 1.2f, -2.0f, 4.0f);
    return settings;
}

class CameraControllerTest : public TestSupport::CameraRigFixture {
protected:
    // Done in the destructor so that it also happens when a failed ASSERT leaves the test early.
    // Otherwise a test that pauses the game would leave the scale at 0 for the tests that run
    // after it in the same process.
    ~CameraControllerTest() override { Platform::Time::SetTimeScale(1.0f); }

    /// The rig, the main camera and a context with the controller, started and reset by
    /// LevelLoaded.
    void Start(bool withOutput = true) {
        // The rig and the main camera have to exist before the context, because the bindings below
        // dereference both pointers.
        view = MakeRig();
        brain = &MakeMainCamera(withOutput);
        context = &Create("Gameplay").AddComponent<TestContext>([this](TestContext& c) {
            c.Bind<GameModel>();
            c.BindInstance(settings);
            c.BindInstance(*view);
            c.BindInstance(*brain);
            c.BindController<CameraController>();
        });
        // Set after the component is added but before the first frame, since the context calls it
        // during that frame. The controller is created there, once the bindings it needs are in
        // place.
        context->onInitialized = [](TestContext& c) { c.CreateSingletonControllers(); };
        AdvanceFrame(Frame);
        // Without a CameraOutput the controller's start is expected to fail with a logged error,
        // so there is no running controller to reset.
        if (withOutput) Dispatch(Events::LevelLoaded);
    }

    // The container hands out the instance that the controller reads, so a test steers the
    // controller by writing to this model.
    GameModel& Model() { return context->Container().GetInstance<GameModel>(); }
    // Relies on CameraController being the first child of the root controller, which holds while
    // it is the one controller bound in Start. If another came first, the cast to a reference
    // would throw std::bad_cast instead of returning a wrong object.
    CameraController& Controller() {
        auto& root = *context->RootController();
        return dynamic_cast<CameraController&>(root.ChildAt(0));
    }
    // T is deduced from the event and from the values, and the two must agree exactly. CameraShake
    // therefore needs 2.0f, and a plain 2 would not compile.
    template <class... T>
    void Dispatch(const Tavix::Essence::TavixEvent<T...>& event, const T&... value) {
        context->RootController()->DispatchEvent(event, value...);
    }
    // Steps whole frames until the time is reached, so it can run over by up to a frame: 0.11 s
    // takes 7 frames, about 0.117 s. Because the sum is a rounded double, callers that need a
    // blend to be finished add a Frame.
    void AdvanceSeconds(double seconds) {
        for (double passed = 0.0; passed < seconds; passed += Frame) AdvanceFrame(Frame);
    }
    const Platform::CameraRecomposer& Framing(GameCameraType type) { return view->GetCamera(type).recomposer; }

    CameraSettings settings = TestSettings();
    // These three stay null until Start has run, and the helpers above dereference them without a
    // check. Only settings can be used earlier.
    CameraView* view = nullptr;
    Platform::CameraBrain* brain = nullptr;
    TestContext* context = nullptr;
};

TEST_F(CameraControllerTest, EachEventSwitchesToItsCamera) {
    Start();
    Platform::Transform& winner = Create("Boss").transform();
    struct Case {
        const char* event;
        std::function<void()> dispatch;
        GameCameraType camera;
    };
    const Case cases[] = {
        {"NextLevel", [&] { Dispatch(Events::NextLevel); }, GameCameraType::Idle},
        {"StartRunning", [&] { Dispatch(Events::StartRunning); }, GameCameraType::Running},
        {"BossReached", [&] { Dispatch(Events::BossReached); }, GameCameraType::Fighting},
        {"BossCompleteFlying", [&] { Dispatch(Events::BossCompleteFlying); }, GameCameraType::Wall},
        {"WallReached", [&] { Dispatch(Events::WallReached); }, GameCameraType::Wall},
        {"WallPassed", [&] { Dispatch(Events::WallPassed); }, GameCameraType::Running},
        {"CollideObstacle", [&] { Dispatch(Events::CollideObstacle); }, GameCameraType::Wall},
        {"ChestReached", [&] { Dispatch(Events::ChestReached); }, GameCameraType::GemRush},
        {"GemRushCompleted", [&] { Dispatch(Events::GemRushCompleted); }, GameCameraType::ChestOpen},
        {"StartFighting", [&] { Dispatch(Events::StartFighting); }, GameCameraType::Fighting},
        {"HeroFatality", [&] { Dispatch(Events::HeroFatality); }, GameCameraType::HeroFatality},
        {"BossFatality", [&] { Dispatch(Events::BossFatality); }, GameCameraType::BossFatality},
        {"BossVictory", [&] { Dispatch(Events::BossVictory, &winner); }, GameCameraType::Loosing},
        {"BossStartFlying", [&] { Dispatch(Events::BossStartFlying); }, GameCameraType::FinishTrack},
        {"LevelLoaded", [&] { Dispatch(Events::LevelLoaded); }, GameCameraType::Idle},
        {"LevelRestart", [&] { Dispatch(Events::LevelRestart); }, GameCameraType::Idle},
    };
    for (const Case& test : cases) {
        // Moves to a different camera first, so that an event which switches nothing fails the
        // check even when its target was already current. ChestOpen serves as the starting point,
        // except for the case that expects ChestOpen, which starts from Idle.
        view->ChangeCamera(test.camera == GameCameraType::ChestOpen ? GameCameraType::Idle : GameCameraType::ChestOpen);
        test.dispatch();
        EXPECT_EQ(view->CurrentCamera(), test.camera) << test.event;
        // The brain picks up the changed priorities when it updates, so its active camera is right
        // one frame after the view's.
        AdvanceFrame(Frame);
        EXPECT_EQ(brain->activeCamera(), &view->GetCamera(test.camera)) << test.event;
    }
    // The transform sent with BossVictory replaces the pointer as the target of the Loosing
    // camera. LevelLoaded and LevelRestart have been dispatched since then, so this also shows
    // that a reset leaves these targets alone.
    EXPECT_EQ(view->GetCamera(GameCameraType::Loosing).followTarget.get(), &winner);
    EXPECT_EQ(view->GetCamera(GameCameraType::Loosing).lookAtTarget.get(), &winner);
}

// In gem rush mode StartFighting has to be ignored entirely: it neither switches the camera nor
// starts the fighting framing. The wait is longer than that preset's blend, so a framing started
// by mistake would have had time to run.
TEST_F(CameraControllerTest, AFightOnAGemRushLevelKeepsTheChestCamera) {
    Start();
    Model().IsGemRushMode = true;
    Dispatch(Events::ChestReached);
    Dispatch(Events::StartFighting);
    EXPECT_EQ(view->CurrentCamera(), GameCameraType::GemRush);
    AdvanceSeconds(settings.FightingCameraPreset.BlendDuration + Frame);
    EXPECT_FLOAT_EQ(Framing(GameCameraType::Fighting).zoomScale, 1.0f) << "not framed either";
}

TEST_F(CameraControllerTest, TheBrainCompletesItsBlendToTheNewCamera) {
    Start();
    AdvanceFrame(Frame);
    Dispatch(Events::StartRunning);
    AdvanceFrame(Frame);
    // An ASSERT because the next line dereferences the active blend. The expected duration is a
    // constant of the fixture, while the main camera's template spells out its own 0.5, so the two
    // have to be changed together.
    ASSERT_TRUE(brain->isBlending());
    EXPECT_EQ(brain->activeBlend()->duration, BrainBlendTime);
    AdvanceSeconds(BrainBlendTime + Frame);
    EXPECT_FALSE(brain->isBlending());
    const Platform::VirtualCamera& running = view->GetCamera(GameCameraType::Running);
    EXPECT_EQ(brain->activeCamera(), &running);
    EXPECT_EQ(brain->outputState().position, running.state().position);
}

TEST_F(CameraControllerTest, TheRunningOffsetFollowsTheHeroSizeAndHeight) {
    Start();
    // The expected X runs from Max towards Min with a: at level 10 it is 1 - 2 * 0.25 = 0.5. The
    // expected Y uses the larger of the two shares, not their sum: at level 20 and height 6 that
    // is max(0.5, 1.5), so 6 + 8 * 1.5 = 18. A height below the range gives h = -0.5, which loses
    // to a = 0.25 and leaves 8.
    struct Case {
        std::int32_t level;
        float heroY;
        float offsetX;
        float offsetY;
    };
    // Size share a = clamp01(level / 20) / 2; height share h = y / 4, unclamped.
    const Case cases[] = {
        {0, 0.0f, 1.0f, 6.0f},     // a small hero on flat ground: X at Max, Y at Min
        {10, 0.0f, 0.5f, 8.0f},    // a = 0.25
        {20, 0.0f, 0.0f, 10.0f},   // MaxLevelForOffset: X in the middle, Y half way up
        {45, 0.0f, 0.0f, 10.0f},   // beyond it nothing changes
        {0, 2.0f, 1.0f, 10.0f},    // h = 0.5 raises the camera, X stays
        {20, 6.0f, 0.0f, 18.0f},   // h = 1.5 raises it past the range
        {10, -2.0f, 0.5f, 8.0f},   // below the range the size decides
    };
    for (const Case& test : cases) {
        // The reset puts the eased Y offset back to the bottom of its range. Without it a case
        // would start from the offset the previous one ended on, and the single-step check below
        // would fail.
        Dispatch(Events::LevelRestart);
        GameModel& model = Model();
        model.HeroLevel = test.level;
        model.HeroPosition = {0.0f, test.heroY, 12.0f};
        model.CameraPointerPosition = {3.0f, test.heroY, 12.0f};
        const std::string label = "level " + std::to_string(test.level) + ", y " + std::to_string(test.heroY);

        AdvanceFrame(Frame);
        const float bottom = settings.RunningOffsetRangeY.Min;
        // A frame covers the fraction OffsetSmoothing of the remaining distance. With a target of
        // 8 and a bottom of 6, the first frame moves the offset by 2 * OffsetSmoothing.
        EXPECT_FLOAT_EQ(Controller().YOffset(), bottom + (test.offsetY - bottom) * CameraController::OffsetSmoothing)
            << label << ": one smoothing step from the bottom after the reset";
        EXPECT_EQ(view->CameraPointer().localPosition(), (Platform::Vector3{1.5f, test.heroY, 12.0f})) << label;

        // Easing by a fraction approaches the target without a fixed end, so Y gets two seconds to
        // settle and is then compared with a tolerance. Z must still be the -8 from the rig's
        // template.
        AdvanceSeconds(2.0);
        const Platform::Vector3 offset = view->GetCamera(GameCameraType::Running).follow.offset;
        EXPECT_FLOAT_EQ(offset.x, test.offsetX) << label;
        EXPECT_NEAR(offset.y, test.offsetY, 1e-4f) << label;
        EXPECT_EQ(offset.z, -8.0f) << label;
    }
}

TEST_F(CameraControllerTest, FinaleCamerasAreFramedForTheFightersOnUnscaledTime) {
    Start();
    Platform::Transform& winner = Create("Boss").transform();
    GameModel& model = Model();
    model.HeroLevel = 30;  // p = 0.75 for max(HeroLevel, BossLevel)
    model.BossLevel = 10;  // p = 0.25 for BossLevel
    // With the scale at 0 scaled time stands still, so the framing can only advance if it runs on
    // unscaled time.
    Platform::Time::SetTimeScale(0.0f);
    AdvanceFrame(Frame);
    struct Case {
        const char* event;
        std::function<void()> dispatch;
        GameCameraType camera;
        const CameraPreset& preset;
        float position;
    };
    // The first three events take their position from the higher of the two levels, 30 of 40, and
    // the last two from the boss level alone, 10 of 40. The levels differ so that mixing up the
    // two rules gives a different framing.
    const Case cases[] = {
        {"StartFighting", [&] { Dispatch(Events::StartFighting); }, GameCameraType::Fighting,
         settings.FightingCameraPreset, 0.75f},
        {"HeroFatality", [&] { Dispatch(Events::HeroFatality); }, GameCameraType::HeroFatality,
         settings.HeroFatalityCameraPreset, 0.75f},
        {"BossFatality", [&] { Dispatch(Events::BossFatality); }, GameCameraType::BossFatality,
         settings.BossFatalityCameraPreset, 0.75f},
        {"BossVictory", [&] { Dispatch(Events::BossVictory, &winner); }, GameCameraType::Loosing,
         settings.LoosingCameraPreset, 0.25f},
        {"BossStartFlying", [&] { Dispatch(Events::BossStartFlying); }, GameCameraType::FinishTrack,
         settings.FlyingCameraPreset, 0.25f},
    };
    for (const Case& test : cases) {
        const float zoom = test.preset.ZoomRange.GetValueByPosition(test.position);
        const float pan = test.preset.PanRange.GetValueByPosition(test.position);
        const float tilt = test.preset.TiltRange.GetValueByPosition(test.position);
        test.dispatch();
        EXPECT_EQ(view->CurrentCamera(), test.camera) << test.event;
        AdvanceSeconds(test.preset.BlendDuration / 2.0f);
        // A reference to the live component, so the checks after the second wait read the finished
        // values through it.
        const Platform::CameraRecomposer& framing = Framing(test.camera);
        EXPECT_GT(std::abs(framing.zoomScale - 1.0f), 0.0f) << test.event << ": under way with the game paused";
        // Halfway through, the zoom must have left 1 without reaching its target. Distances from 1
        // are compared because the HeroFatality preset zooms below 1 while the others zoom above
        // it.
        EXPECT_LT(std::abs(framing.zoomScale - 1.0f), std::abs(zoom - 1.0f)) << test.event;

        AdvanceSeconds(test.preset.BlendDuration / 2.0f + Frame);
        EXPECT_FLOAT_EQ(framing.zoomScale, zoom) << test.event;
        EXPECT_FLOAT_EQ(framing.pan, pan) << test.event;
        EXPECT_FLOAT_EQ(framing.tilt, tilt) << test.event;
    }
}

TEST_F(CameraControllerTest, RunningAndFramingFramesAllocateNothing) {
    Start();
    Model().HeroLevel = 12;
    Dispatch(Events::StartRunning);
    // Lets the switch to the running camera and its blend finish first, so that allocations made
    // by the change itself are not counted.
    AdvanceSeconds(1.0);
    {
        TestSupport::AllocationScope running;
        AdvanceSeconds(0.5);
        EXPECT_EQ(running.Count(), 0u) << "following the pointer and blending the offset";
    }
    Dispatch(Events::HeroFatality);
    AdvanceFrame(Frame);
    // Counting starts one frame after the event, which leaves out the cost of starting the
    // framing. Half of the 0.5 s preset keeps the framing and the brain's 0.5 s blend under way
    // for the whole measurement.
    TestSupport::AllocationScope framing;
    AdvanceSeconds(settings.HeroFatalityCameraPreset.BlendDuration / 2.0f);
    EXPECT_EQ(framing.Count(), 0u) << "while the framing and the brain blend";
}

TEST_F(CameraControllerTest, AResetStopsTheFramingAndPutsTheIdleCameraForTheLevelKind) {
    Start();
    Model().HeroLevel = 40;
    Dispatch(Events::HeroFatality);
    AdvanceSeconds(settings.HeroFatalityCameraPreset.BlendDuration / 2.0f);
    // A copy, not a reference, because it is compared with the live value at the end. The zoom is
    // partway at this point, so a framing that jumped to its end on reset would be noticed too.
    const float stoppedAt = Framing(GameCameraType::HeroFatality).zoomScale;

    struct Case {
        bool gemRush;
        Platform::Vector3 idlePosition;
    };
    for (const Case& test : {Case{true, settings.GemRushIdlePosition}, Case{false, settings.DefaultIdlePosition}}) {
        Model().IsGemRushMode = test.gemRush;
        Dispatch(Events::LevelRestart);
        EXPECT_EQ(view->CurrentCamera(), GameCameraType::Idle);
        EXPECT_EQ(view->GetCamera(GameCameraType::Idle).transform().localPosition(), test.idlePosition)
            << (test.gemRush ? "gem rush" : "regular");
        EXPECT_EQ(Controller().YOffset(), settings.RunningOffsetRangeY.Min);
    }
    // Long enough for the interrupted framing to have completed if it were still running. The
    // reset freezes the zoom where it was and does not return it to 1.
    AdvanceSeconds(settings.HeroFatalityCameraPreset.BlendDuration);
    EXPECT_EQ(Framing(GameCameraType::HeroFatality).zoomScale, stoppedAt);
}

TEST_F(CameraControllerTest, OnlyCameraShakeShakesTheCameras) {
    Start();
    Platform::Transform& winner = Create("Boss").transform();
    struct Case {
        const char* event;
        std::function<void()> dispatch;
        std::size_t impulses;
    };
    const Case cases[] = {
        {"WallReached", [&] { Dispatch(Events::WallReached); }, 0},
        {"CollideObstacle", [&] { Dispatch(Events::CollideObstacle); }, 0},
        {"BossVictory", [&] { Dispatch(Events::BossVictory, &winner); }, 0},
        {"CameraShake 2", [&] { Dispatch(Events::CameraShake, 2.0f); }, 1},
        {"CameraShake twice", [&] { Dispatch(Events::CameraShake, 1.0f); Dispatch(Events::CameraShake, 1.0f); }, 2},
    };
    for (const Case& test : cases) {
        // An impulse lasts 0.05 + 0.1 + 0.3 = 0.45 s in this rig, so after a second the one from
        // the previous case has died out and the count starts from 0.
        AdvanceSeconds(1.0);
        ASSERT_EQ(ImpulsesInFlight(), 0u) << test.event;
        test.dispatch();
        EXPECT_EQ(ImpulsesInFlight(), test.impulses) << test.event;
        AdvanceSeconds(0.1);
        const Platform::VirtualCamera& live = view->GetCamera(view->CurrentCamera());
        // The shake is added to the camera's computed state and not to its transform, so a
        // difference between the two positions means the camera is shaking. At 0.1 s the impulse
        // is past its attack and has not yet decayed.
        const bool shaken = live.state().position != live.transform().position();
        EXPECT_EQ(shaken, test.impulses > 0) << test.event;
    }
}

TEST_F(CameraControllerTest, SmallObjectLayersGetTheCullingDistance) {
    struct Case {
        std::int32_t first;
        std::int32_t last;
        std::vector<std::size_t> culled;
    };
    // Layer 0 gets the distance whatever the range says, and both ends of the range are included.
    // The cases cover a range that is layer 0 itself and one at the last layer, 31.
    const Case cases[] = {{9, 11, {0, 9, 10, 11}}, {0, 0, {0}}, {31, 31, {0, 31}}, {3, 3, {0, 3}}};
    for (const Case& test : cases) {
        CameraSettings layers = settings;
        layers.MinCullingLayer = test.first;
        layers.MaxCullingLayer = test.last;
        const auto distances = CameraController::CullDistances(layers);
        for (std::size_t layer = 0; layer < distances.size(); ++layer) {
            const bool culled = std::find(test.culled.begin(), test.culled.end(), layer) != test.culled.end();
            EXPECT_EQ(distances[layer], culled ? layers.ObjectsCullingDistance : 0.0f)
                << "layers " << test.first << "-" << test.last << ", layer " << layer;
        }
    }

    // The function was tested on its own above; this checks that the controller's start really
    // puts its result on the main camera.
    Start();
    EXPECT_EQ(brain->GetComponent<Platform::CameraOutput>()->camera.layerCullDistances,
              CameraController::CullDistances(settings));
}

TEST_F(CameraControllerTest, AMainCameraWithoutOutputStopsTheStartNamingIt) {
    Start(false);
    bool named = false;
    // Searches the whole log for part of a message, so other errors logged during the failed start
    // do not matter.
    for (const std::string& error : log.Errors())
        named = named || error.find("CameraController: the main camera 'Main Camera(Clone)' has no CameraOutput") !=
                             std::string::npos;
    EXPECT_TRUE(named) << ::testing::PrintToString(log.Errors());
}

} // namespace
