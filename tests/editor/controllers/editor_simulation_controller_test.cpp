// Play-testing from the editor: the game scene loads under the editor's context and plays the
// open level; Space stops it; a second Space while loading or unloading is refused.
#include "editor/controllers/editor_simulation_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/app/level_data_comparison.h"
#include "editor/controllers/editor_resolution_controller.h"
#include "editor/editor_fixture.h"
#include "editor/services/editor_level_file.h"
#include "game/composition/startup.h"
#include "game/foundation/models/game_model.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"
#include "platform/window/resolution.h"
#include "support/log_recorder.h"

namespace {

using LevelEditor::Constants::EditorEvents;
using LevelEditor::Controllers::EditorSimulationController;
using Phase = EditorSimulationController::Phase;

constexpr int PlayFrameLimit = 240;
constexpr std::int32_t PlayedLevel = 3;

class EditorSimulationTest : public TestSupport::EditorFixture {
protected:
    // Game flags and the time scale are static and outlive a test, so they are put back here.
    // Otherwise a play-test's flags or slow motion would carry over into the next test.
    ~EditorSimulationTest() override {
        Game::DataTypes::GameFlags::Configure(Game::DataTypes::Host::Device);
        Game::DataTypes::GameFlags::Initialize(nullptr);
        Platform::Time::SetTimeScale(1.0f);
    }

    void SetUp() override {
        StartEditor();
        game = LevelEditor::RegisterPlayTestScenes(engine, *scene, ads);
        OpenLevel(PlayedLevel);
        RunFrame();
        // A second copy is loaded from the file before play starts, since Levels() is the live
        // data that a play-test could change. The copy is what the level data is compared with at
        // the end.
        before = std::make_unique<Game::Configs::LevelsData>(LevelEditor::Services::EditorLevelFile(LevelsFile()).Load());
    }

    EditorSimulationController& Simulation() const { return Controller<EditorSimulationController>(); }
    // Loading and unloading spread over frames, so this runs them one by one until the phase is
    // reached or 240 have passed. It returns void because ASSERT_EQ can be used only in void
    // functions.
    void RunUntil(Phase phase) {
        for (int frame = 0; frame < PlayFrameLimit && Simulation().CurrentPhase() != phase; ++frame) RunFrame();
        ASSERT_EQ(Simulation().CurrentPhase(), phase) << "not reached within " << PlayFrameLimit << " frames";
    }
    // Needs a loaded game scene, as the model comes out of the game's own context. Tests call it
    // after RunUntil(Phase::Playing).
    Game::Models::GameModel& GameModel() const {
        return game->Context()->Container().GetInstance<Game::Models::GameModel>();
    }

    Platform::ScriptedAdsSdk ads{engine.Loop(), Platform::ScriptedAdsResult::Unavailable};
    std::shared_ptr<Game::GameScenes> game;
    std::unique_ptr<Game::Configs::LevelsData> before;
    std::vector<std::string> presets;
    // The hook writes into presets, so it has to be declared after it: it is then destroyed first
    // and cannot reach a vector that is gone.
    Platform::ScopedResolutionHook recordPresets{[this](std::string_view preset) { presets.emplace_back(preset); }};
};

TEST_F(EditorSimulationTest, SpacePlaysTheOpenLevelInTheGameSceneAndSpaceReturnsToTheSameLevel) {
    Tap(Platform::Key::Space);
    RunUntil(Phase::Playing);

    ASSERT_NE(game->Context(), nullptr);
    EXPECT_EQ(game->Context()->ParentContext(), scene->Context());
    EXPECT_TRUE(Model().IsSimulationMode);
    EXPECT_FALSE(Get<LevelEditor::Views::EditorCameraView>().gameObject().activeSelf());
    RunFrame();
    EXPECT_EQ(GameModel().Level, PlayedLevel);
    EXPECT_FALSE(GameModel().IsGemRushMode);
    EXPECT_GT(GameModel().MaxMobsInLevel, 0) << "the level was built";
    EXPECT_EQ(presets, std::vector<std::string>{"Game"});

    // Only Space acts of the editor's keys meanwhile.
    const LevelEditor::Constants::EditorTool tool = Model().ActiveTool;
    Tap(Platform::Key::E);
    EXPECT_EQ(Model().ActiveTool, tool);

    // A slow motion or pause of the play-test ends with it.
    Platform::Time::SetTimeScale(0.25f);
    Tap(Platform::Key::Space);
    RunUntil(Phase::Editing);
    EXPECT_FLOAT_EQ(Platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Model().IsSimulationMode);
    EXPECT_TRUE(Get<LevelEditor::Views::EditorCameraView>().gameObject().activeSelf());
    // A null scene shows that the game scene was unloaded and not just hidden behind the editor's
    // camera.
    EXPECT_EQ(engine.Scenes().GetSceneByName("Main"), nullptr);
    EXPECT_EQ(Model().LevelNumber, PlayedLevel);
    TestSupport::ExpectSameLevelData(*before, Levels());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(presets, (std::vector<std::string>{"Game", "Editor"}));
}

TEST_F(EditorSimulationTest, AStopWhileLoadingAndAStartWhileUnloadingAreRefused) {
    // This recorder hides the fixture's log, so the two warnings counted below come from this
    // test's own calls.
    TestSupport::LogRecorder log;
    Dispatch(EditorEvents::StartSimulation);
    ASSERT_EQ(Simulation().CurrentPhase(), Phase::Loading);
    // No frame has run since the start, so the scene is still loading when the stop arrives. The
    // stop is dropped, not queued: the play-test goes on to Playing.
    Dispatch(EditorEvents::StopSimulation);
    EXPECT_EQ(Simulation().CurrentPhase(), Phase::Loading);
    EXPECT_TRUE(Model().IsSimulationMode);
    EXPECT_EQ(presets, std::vector<std::string>{"Game"}) << "the refused stop keeps the game's display";
    RunUntil(Phase::Playing);

    Dispatch(EditorEvents::StopSimulation);
    ASSERT_EQ(Simulation().CurrentPhase(), Phase::Unloading);
    Dispatch(EditorEvents::StartSimulation);
    EXPECT_EQ(Simulation().CurrentPhase(), Phase::Unloading);
    // Simulation mode ends as soon as the stop is accepted, before the scene is gone, and the
    // refused start must not turn it on again.
    EXPECT_FALSE(Model().IsSimulationMode);
    RunUntil(Phase::Editing);
    const std::vector<std::string> warnings = log.Warnings();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("still loading"), std::string::npos);
    EXPECT_NE(warnings[1].find("still closing"), std::string::npos);

    // The next play-test starts afresh and finds the game's debug controller again.
    Dispatch(EditorEvents::StartSimulation);
    RunUntil(Phase::Playing);
    RunFrame();
    EXPECT_EQ(GameModel().Level, PlayedLevel);
}

} // namespace
