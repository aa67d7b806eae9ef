// The development tools in a development run of the game (runner --dev): the debug panel's
// actions, the console, the FPS counter and the debug controller; and that the player's build
// has none of them.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "game/composition/game_start_fixture.h"
#include "game/debugging/console_controller.h"
#include "game/debugging/console_view.h"
#include "game/debugging/debug_controller.h"
#include "game/debugging/debug_panel_controller.h"
#include "game/debugging/debug_panel_view.h"
#include "game/debugging/fps_counter_controller.h"
#include "game/debugging/fps_counter_view.h"
#include "game/foundation/configs/common_settings.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/data/player_state_storage.h"
#include "game/gameplay/camera/camera_view.h"
#include "game/finale/rage/rage_settings.h"
#include "game/level/walls/wall_settings.h"
#include "platform/log.h"
#include "support/call_log.h"
#include "support/log_recorder.h"

namespace {

using Game::Constants::Events;
using Game::Controllers::Canvas::FpsCounterController;
using Game::Controllers::Debugging::ConsoleController;
using Game::Controllers::Debugging::DebugController;
using Game::Controllers::Debugging::DebugPanelController;
using Game::DataTypes::Host;
using Game::DataTypes::Profile;
using Game::Views::Canvas::ConsoleView;
using Game::Views::Canvas::DebugPanelView;
using Game::Views::Canvas::FpsCounterView;
using PresetKind = DebugPanelView::PresetKind;

// The expected values tell rounding modes apart. 5 frames in 2.0 s is 2.5 and must give 2, while 7
// frames in 2.0 s is 3.5 and must give 4. Rounding halves upwards would give 3 for the first, and
// truncating would give 3 for the second. Zero seconds must yield 0 instead of a division by zero.
TEST(FpsCounterTest, FramesOverRealSecondsRoundToTheNearestIntegerHalvesToEven) {
    struct Case {
        std::int64_t frames;
        double seconds;
        std::int32_t fps;
    };
    for (const Case& c : {Case{60, 0.5, 120}, Case{30, 0.5, 60}, Case{0, 0.5, 0}, Case{5, 2.0, 2}, Case{7, 2.0, 4},
                          Case{10, 0.0, 0}}) {
        EXPECT_EQ(FpsCounterController::ComputeFps(c.frames, c.seconds), c.fps) << c.frames << " in " << c.seconds;
    }
    FpsCounterView view;
    view.SetValue(FpsCounterController::ComputeFps(60, 0.5));
    EXPECT_EQ(view.Text(), "FPS:120");
}

// Format puts a newline after the message and adds the trace only for the Error level. The trace
// is followed by one more newline, so a trace that already ends in one leaves a blank line that
// separates it from the next message.
TEST(ConsoleFormatTest, ErrorsCarryTheirStackTraceOtherMessagesOneLine) {
    using Platform::LogLevel;
    EXPECT_EQ(ConsoleController::Format({LogLevel::Info, "loaded", ""}), "loaded\n");
    EXPECT_EQ(ConsoleController::Format({LogLevel::Warning, "careful", "ignored"}), "careful\n");
    EXPECT_EQ(ConsoleController::Format({LogLevel::Error, "broken", "at a\nat b\n"}), "broken\nat a\nat b\n\n");
}

class DebugToolsTest : public TestSupport::GameStartFixture {
protected:
    // The echo flag is static state of the log and would outlast the test, so it is switched back
    // on here for whatever runs next in the same process.
    ~DebugToolsTest() override { Platform::Log::SetEcho(true); }

    // The profile has to be set before StartAndLoad, because the start is what decides which tools
    // exist. The extra frame lets the freshly started controllers run once before a test looks at
    // them.
    void StartDevelopment(Host host = Host::Device) {
        profile = Profile::Development;
        StartAndLoad(host);
        AdvanceFrame(Frame);
    }
    // Resolves from the gameplay context's container, so it may be called only once the game has
    // started: neither scenes nor its context is checked here.
    template <class T>
    T& Get() {
        return scenes->Context()->Container().GetInstance<T>();
    }
    /// Records the events the test names, in order, through the panel controller's own bus.
    void Record(const Tavix::Essence::TavixEvent<>& event, const char* name) {
        // The listeners are held by pointer, so growing the vector does not move one whose
        // callback is already registered. They write to the same log, which keeps the order
        // between different events. The panel controller must exist by now, so call this after
        // StartDevelopment.
        listeners.push_back(std::make_unique<TestSupport::RecordingListener>(events, name));
        FindController<DebugPanelController>()->AddListener(event, listeners.back()->Callback());
    }

    TestSupport::CallLog events;
    // Declared after the log they are given, so they are destroyed before it.
    std::vector<std::unique_ptr<TestSupport::RecordingListener>> listeners;
};

// Starts with the fixture's own profile, unlike the other tests of this class. The controllers are
// absent altogether, but the FPS view still resolves, so for the view being hidden is what counts.
TEST_F(DebugToolsTest, ThePlayersBuildHasNoneOfTheTools) {
    StartAndLoad();
    EXPECT_EQ(FindController<DebugPanelController>(), nullptr);
    EXPECT_EQ(FindController<ConsoleController>(), nullptr);
    EXPECT_EQ(FindController<DebugController>(), nullptr);
    EXPECT_EQ(FindController<FpsCounterController>(), nullptr);
    EXPECT_FALSE(Get<FpsCounterView>().IsShown());
}

TEST_F(DebugToolsTest, ADevelopmentRunShowsTheFpsCounterAndSamplesIt) {
    StartDevelopment();
    ASSERT_NE(FindController<FpsCounterController>(), nullptr);
    EXPECT_TRUE(Get<FpsCounterView>().IsShown());
    // 40 frames of 1/60 s make about 0.67 s, long enough for the counter to have taken a sample
    // and replaced its text.
    for (int frame = 0; frame < 40; ++frame) AdvanceFrame(Frame);
    EXPECT_EQ(Get<FpsCounterView>().Text(), "FPS:60") << "fixed frames of 1/60 s";
}

// One long run through the panel, in which later steps build on the state left by earlier ones.
// The event log is cleared before an action whose events are compared, since the comparisons are
// with the whole list: an unexpected extra event fails them too.
TEST_F(DebugToolsTest, ThePanelsActions) {
    StartDevelopment();
    auto& view = Get<DebugPanelView>();
    auto& model = Model();
    auto& camera = Get<Game::Views::Gameplay::CameraView>();
    Record(Events::LevelRestart, "LevelRestart");
    Record(Events::LoadLevel, "LoadLevel");
    Record(Events::BossLevelChanged, "BossLevelChanged");
    // Index 1 is selected below, so the settings need at least two water presets.
    ASSERT_GT(view.PresetCount(PresetKind::Water), 1u);

    // Opening does more than show the content: it marks the current level, moves to the running
    // camera and restarts the level.
    view.PressOpen();
    EXPECT_TRUE(view.IsContentShown());
    EXPECT_EQ(view.MarkedLevel(), model.Level);
    EXPECT_EQ(camera.CurrentCamera(), Game::Constants::GameCameraType::Running);
    EXPECT_EQ(events.calls, std::vector<std::string>{"LevelRestart"});

    events.calls.clear();
    view.SelectLevel(model.Level);
    EXPECT_TRUE(events.calls.empty()) << "the same level does nothing";
    // The run started from a fresh record at level 0, so this selects level 2. Only LoadLevel may
    // follow; a LevelRestart in addition would make the list differ.
    view.SelectLevel(model.Level + 2);
    EXPECT_EQ(events.calls, std::vector<std::string>{"LoadLevel"});
    EXPECT_EQ(model.Level, 2);

    const auto& environment = Get<Game::Configs::EnvironmentSettings>();
    // The kinds are chosen independently. Water and path move to index 1, and the sky, which is
    // not touched, must stay at index 0.
    view.SelectPreset(PresetKind::Water, 1);
    view.SelectPreset(PresetKind::Path, 1);
    const auto& panel = *FindController<DebugPanelController>();
    EXPECT_EQ(panel.CurrentPreset().WaterPreset, environment.GetWaterPresets()[1]);
    EXPECT_EQ(panel.CurrentPreset().PathPreset, environment.GetPathPresets()[1]);
    EXPECT_EQ(panel.CurrentPreset().SkyPreset, environment.GetSkyPresets()[0]);

    // The distance slider is positive, but the camera sits behind its target, so z changes sign: 6
    // becomes -6, while x and y pass through unchanged.
    view.MoveCamera(1.0f, 5.0f, 6.0f);
    const Platform::Vector3 offset =
        camera.GetCamera(Game::Constants::GameCameraType::Running).follow.offset;
    EXPECT_EQ(offset, (Platform::Vector3{1.0f, 5.0f, -6.0f}));
    view.MoveHeroSpeed(1.5f);
    EXPECT_FLOAT_EQ(panel.SpeedMultiplier().Value, 1.5f);
    // The wall and boss delay sliders write straight into the settings objects in the container,
    // which is why the test reads the result from there and not from the panel.
    view.MoveWallAffect(0.5f);
    EXPECT_FLOAT_EQ(Get<Game::Configs::WallSettings>().CustomWallAffect, 0.5f);
    view.MoveBossAttackDelay(0.25f);
    EXPECT_FLOAT_EQ(Get<Game::Configs::CommonSettings>().BossCustomAttackDelay, 0.25f);
    events.calls.clear();
    // The slider's fraction is cut off, not rounded: 7.8 gives level 7, not 8.
    view.MoveBossSize(7.8f);
    EXPECT_EQ(model.BossCustomLevel, 7);
    EXPECT_EQ(events.calls, std::vector<std::string>{"BossLevelChanged"});

    auto& settings = Get<Game::Configs::DebugSettings>();
    events.calls.clear();
    // Both switches are phrased the other way round from their settings. Turning UI visibility off
    // turns creative mode on, and turning ads off sets DisableAds, which the static GameFlags must
    // report as well.
    view.UiVisibilitySwitcher.Press(false);
    EXPECT_TRUE(settings.IsCreativeMode);
    EXPECT_EQ(events.calls, std::vector<std::string>{"LevelRestart"});
    view.AdsSwitcher.Press(false);
    EXPECT_TRUE(settings.DisableAds);
    EXPECT_TRUE(Game::DataTypes::GameFlags::IsAdsDisabled());

    auto& rage = Get<Game::Configs::RageSettings>();
    EXPECT_EQ(view.RageSwitcher.IsEnabled(), rage.IsAvailable) << "the switch starts at the settings' value";
    ASSERT_TRUE(rage.IsAvailable) << "the shipped settings have rage mode";
    events.calls.clear();
    // Unlike the two switches above, this one carries its value over directly: false makes rage
    // mode unavailable, true brings it back. A change restarts the level.
    view.RageSwitcher.Press(false);
    EXPECT_FALSE(rage.IsAvailable);
    EXPECT_EQ(events.calls, std::vector<std::string>{"LevelRestart"});
    view.RageSwitcher.Press(true);
    EXPECT_TRUE(rage.IsAvailable);

    view.PressConsole();
    EXPECT_TRUE(Get<ConsoleView>().IsShown());
    // Closing undoes the camera change made on opening, so the camera ends up Idle.
    view.PressClose();
    EXPECT_FALSE(view.IsContentShown());
    EXPECT_EQ(camera.CurrentCamera(), Game::Constants::GameCameraType::Idle);
}

// The progress goes into the store before the start, so that the game loads it like that of a
// returning player.
TEST_F(DebugToolsTest, CleanupRestartsFromAFreshPlayerRecord) {
    Game::DataTypes::PlayerStateData progress;
    progress.Level = 6;
    progress.GemsBalance = 900;
    Game::Services::SavePlayerState(progress);
    // A key outside the player record shows that cleanup empties the whole store, not just the
    // record.
    store.SetString("Other", "kept?");
    store.Save();
    StartDevelopment();
    // Without this check the zeros below would prove little, since a start that ignored the saved
    // progress would give them as well.
    ASSERT_EQ(Model().GemsBalance, 900);

    Get<DebugPanelView>().PressCleanup();
    EXPECT_FALSE(store.FindString("Other").has_value());
    EXPECT_EQ(Model().Level, 0);
    EXPECT_EQ(Model().GemsBalance, 0);
    // The level load that follows saves the fresh record, not the old progress.
    Game::DataTypes::PlayerStateData stored;
    Game::Services::LoadPlayerState(stored);
    EXPECT_EQ(stored.GemsBalance, 0);
    EXPECT_EQ(stored.Level, 0);
}

TEST_F(DebugToolsTest, TheConsoleTakesMessagesFromOtherThreadsOnTheMainLoop) {
    TestSupport::LogRecorder silence;
    // The log has to know which thread runs the main loop before it can tell the worker's message
    // apart.
    Platform::Log::SetMainThread();
    StartDevelopment();
    auto& console = Get<ConsoleView>();
    // Drops whatever the start logged, so the exact comparisons below begin from nothing.
    console.Clear();

    Platform::Log::Warning("a warning");
    EXPECT_EQ(console.Text(), "a warning\n");
    EXPECT_FALSE(console.IsShown()) << "a warning does not open the console";

    // The join guarantees that the worker has already logged when the text is compared. An
    // unchanged console therefore means the message is waiting for the main loop, not that it has
    // yet to be sent.
    std::thread([] { Platform::Log::Error("from a worker"); }).join();
    EXPECT_EQ(console.Text(), "a warning\n") << "nothing reaches the console off the main loop";
    AdvanceFrame(Frame);
    EXPECT_EQ(console.Text().find("a warning\nfrom a worker\n"), 0u);
    // An error with an empty trace would format to exactly this length, the message and two
    // newlines, so a longer text means a trace was captured.
    EXPECT_GT(console.Text().size(), std::string("a warning\nfrom a worker\n\n").size()) << "with its stack trace";
    EXPECT_TRUE(console.IsShown());
}

struct StartLevelCase {
    std::int32_t setting;
    std::int32_t level;
};

class DebugStartLevelTest : public DebugToolsTest, public ::testing::WithParamInterface<StartLevelCase> {};

// Inside the authoring tool the settings' level (counted from 1) is where the game starts.
TEST_P(DebugStartLevelTest, TheSettingsLevelCountsFromOne) {
    Game::StartupOptions options{Host::Editor, &ads, start};
    options.profile = Profile::Development;
    scenes = Game::RegisterGameScenes(engine, options);
    // The level must be written between registering the scenes, which makes the settings
    // reachable, and StartGame, which uses them. That is why this test does not go through
    // StartDevelopment.
    scenes->Settings().Get<Game::Configs::DebugSettings>().Level = GetParam().setting;
    Game::StartGame(engine);
    RunUntil([this] { return PlayerStateLoaded(); });
    ASSERT_NE(FindController<DebugController>(), nullptr) << "bound whenever the editor host runs";
    EXPECT_EQ(Model().Level, GetParam().level);
}

// Setting 4 starts at level 3 and setting 1 at level 0. Setting 0 also gives level 0, not -1.
INSTANTIATE_TEST_SUITE_P(DebugController, DebugStartLevelTest,
                         ::testing::Values(StartLevelCase{0, 0}, StartLevelCase{1, 0}, StartLevelCase{4, 3}));

TEST_F(DebugToolsTest, LoadLevelFromEditorSetsTheGemRushModeBeforeTheLevelLoads) {
    StartDevelopment(Host::Editor);
    bool loaded = false;
    bool gemRushAtLoad = false;
    TestSupport::RecordingListener probe(events, "LoadLevel");
    // The mode is read inside the callback, at the moment LoadLevel is dispatched. Reading it
    // after the loop would not show whether it was set before or after the event.
    probe.then = [&] {
        loaded = true;
        gemRushAtLoad = Model().IsGemRushMode;
    };
    FindController<DebugController>()->AddListener(Events::LoadLevel, probe.Callback());

    scenes->Context()->DispatchEvent(Events::LoadLevelFromEditor,
                                     LevelEditor::DataTypes::EditorLevelData(1, Game::Constants::LevelType::GemRush));
    for (int frame = 0; frame < 5 && !loaded; ++frame) AdvanceFrame(Frame);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(gemRushAtLoad);
    EXPECT_EQ(Model().Level, 1);
}

} // namespace
