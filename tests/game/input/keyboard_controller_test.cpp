/*
 * Drives the keyboard controller through scripted frames and compares the events it raises with an
 * expected list. Press, Release and Stroke build feeds that change the input state, Step runs one
 * frame with a feed, and Play runs a whole script and returns what was heard. Parameter tables
 * cover the shortcut keys, steering and the pause key. Screenshots and logging are checked through
 * the fixture's capture and log, and a last test measures allocations while a key is held.
 */
#include "game/input/keyboard_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/input/input_fixture.h"
#include "platform/time/time.h"
#include "support/allocation_counter.h"

namespace {

using Platform::Input;
using Platform::Key;
using TestSupport::Began;
using TestSupport::Heard;
using TestSupport::NoInput;
using TestSupport::Together;
using Script = TestSupport::InputScript;
using TestSupport::Raised;
using TestSupport::Steered;

using KeyboardControllerTest = TestSupport::InputControllerTest<Game::Controllers::Input::KeyboardController>;
using Feed = TestSupport::InputFeed;

Feed Press(Key key) { return [=](Input& in) { in.KeyDown(key); }; }
Feed Release(Key key) { return [=](Input& in) { in.KeyUp(key); }; }
// Puts both edges of the key into the same frame, which is how a tap faster than the frame rate
// reaches the controller.
Feed Stroke(Key key) {
    return [=](Input& in) {
        in.KeyDown(key);
        in.KeyUp(key);
    };
}

// One row of the shortcut table. The two lists are kept apart because F spreads its work over two
// frames: LevelRestart on the release, then FastCompleteLevel one frame later.
struct Shortcut {
    const char* name;
    Key key;
    std::vector<Heard> onRelease;
    std::vector<Heard> nextFrame;

    friend void PrintTo(const Shortcut& shortcut, std::ostream* out) { *out << shortcut.name; }
};

class ShortcutTest : public KeyboardControllerTest, public ::testing::WithParamInterface<Shortcut> {};

TEST_P(ShortcutTest, ActsWhenTheKeyIsReleased) {
    Step(Press(GetParam().key));
    EXPECT_EQ(events.Take(), std::vector<Heard>{}) << "nothing on the press";
    Step(Release(GetParam().key));
    EXPECT_EQ(events.Take(), GetParam().onRelease);
    Step();
    EXPECT_EQ(events.Take(), GetParam().nextFrame);
    // One more idle frame shows that a delayed event such as FastCompleteLevel is raised once and
    // does not repeat.
    Step();
    EXPECT_EQ(events.Take(), std::vector<Heard>{});
}

INSTANTIATE_TEST_SUITE_P(
    ReleaseTable, ShortcutTest,
    ::testing::Values(Shortcut{"C", Key::C, {Raised("LevelCompleted")}, {}},
                      Shortcut{"R", Key::R, {Raised("LevelRestart")}, {}},
                      Shortcut{"F", Key::F, {Raised("LevelRestart")}, {Raised("FastCompleteLevel")}},
                      Shortcut{"W", Key::W, {Raised("ScreenClicked"), Began(0, 0)}, {}},
                      Shortcut{"Alpha1", Key::Alpha1, {Raised("RageModeEnter")}, {}},
                      Shortcut{"Alpha2", Key::Alpha2, {Raised("RageModeExit")}, {}},
                      Shortcut{"N", Key::N, {Raised("NextLevel")}, {}},
                      Shortcut{"Unbound", Key::X, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardControllerTest, OnlyTheFirstReleasedKeyOfTheTableActs) {
    Step(Together(Press(Key::N), Press(Key::C)));
    // N is fed before C, yet C's event is the one heard, so the controller's own order decides and
    // not the order of release. NextLevel is dropped from that frame.
    EXPECT_EQ(Play({Together(Release(Key::N), Release(Key::C))}), std::vector<Heard>{Raised("LevelCompleted")});
}

class SteeringTest : public KeyboardControllerTest, public ::testing::WithParamInterface<TestSupport::InputScript> {};

// The expected list is flat, without frame borders, so a steer too many or too few shows up as a
// shifted or longer list.
TEST_P(SteeringTest, SteersEveryFrameWhileHeld) {
    EXPECT_EQ(Play(GetParam().frames), GetParam().expected);
}

// A is left (-1) and D is right (1). Pressing D while A is held raises a second Began but steering
// stays at -1 until A is released. When both go down in one frame, D's press is lost: no
// Steered(1) follows even after A is up.
INSTANTIATE_TEST_SUITE_P(
    Keys, SteeringTest,
    ::testing::Values(
        Script{"LeftWinsOverRightUntilReleased",
                 {Press(Key::A), Press(Key::D), Release(Key::A), NoInput, Release(Key::D), NoInput},
                 {Began(0, 0), Steered(-1), Began(0, 0), Steered(-1), Steered(1), Steered(1)}},
        Script{"PressedInOneFrameOnlyLeftCounts",
                 {Together(Press(Key::A), Press(Key::D)), Release(Key::A), Release(Key::D), NoInput},
                 {Began(0, 0), Steered(-1)}},
        Script{"ReleasedInOneFrameOnlyLeftStops",
                 {Press(Key::A), Press(Key::D), Together(Release(Key::A), Release(Key::D)), NoInput, Press(Key::D),
                  Release(Key::D), NoInput},
                 {Began(0, 0), Steered(-1), Began(0, 0), Steered(-1), Steered(1), Steered(1), Began(0, 0), Steered(1)}},
        Script{"StrokeBetweenFramesSteersForOneFrame",
                 {Stroke(Key::D), NoInput, NoInput},
                 {Began(0, 0), Steered(1)}}),
    TestSupport::ScriptName);

struct PauseCase {
    float before;
    float after;
};

class PauseTest : public KeyboardControllerTest, public ::testing::WithParamInterface<PauseCase> {};

// Just a scale of exactly 1 is stopped. Slow motion at 0.25 and double speed at 2 both go to 1
// first, so P does not pause from them.
TEST_P(PauseTest, PTogglesBetweenStoppedAndNormalSpeed) {
    Platform::Time::SetTimeScale(GetParam().before);
    Step(Press(Key::P));
    // Press and release together must toggle once; acting on both edges would take 1 to 0 and back
    // to 1.
    Step(Release(Key::P));
    EXPECT_EQ(Platform::Time::timeScale(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, PauseTest,
                         ::testing::Values(PauseCase{1.0f, 0.0f}, PauseCase{0.0f, 1.0f}, PauseCase{0.25f, 1.0f},
                                           PauseCase{2.0f, 1.0f}));

TEST_F(KeyboardControllerTest, F5SavesNumberedScreenshotsInTheDataFolderAndLogsOnceWritten) {
    Step(Press(Key::F5));
    Step(Release(Key::F5));
    Step(Stroke(Key::F5));
    // The paths are recorded when the picture is requested, while the log line waits for
    // CompleteFrame. A press and release over two frames and a stroke inside one frame give one
    // picture apiece, hence numbers 1 and 2.
    ASSERT_EQ(capture.paths, (std::vector<std::filesystem::path>{"/data/1080x1920_Marbolt_1.png",
                                                                 "/data/1080x1920_Marbolt_2.png"}));
    EXPECT_EQ(log.MessagesAt(Platform::LogLevel::Info), std::vector<std::string>{}) << "not written yet";

    capture.CompleteFrame();
    EXPECT_EQ(log.MessagesAt(Platform::LogLevel::Info),
              (std::vector<std::string>{"1080x1920_Marbolt_1.png saved.", "1080x1920_Marbolt_2.png saved."}));

    // The name takes the size current at the request, and the counter runs on to 3 instead of
    // restarting for the new size.
    capture.size = {640, 480};
    Step(Release(Key::F5));
    Step(Press(Key::F5));
    capture.CompleteFrame("cannot write /data/640x480_Marbolt_3.png: disk full");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "Screenshot 640x480_Marbolt_3.png not saved: cannot write /data/640x480_Marbolt_3.png: disk full");
    // The count is still the two messages from the earlier frame, as the log was not emptied in
    // between.
    EXPECT_EQ(log.MessagesAt(Platform::LogLevel::Info).size(), 2u) << "a failed capture is not reported as saved";
    EXPECT_EQ(events.Take(), std::vector<Heard>{}) << "F5 raises no event";
}

TEST_F(KeyboardControllerTest, SteadySteeringAllocatesNothing) {
    Step(Press(Key::A));
    // Drops the events of the press before counting starts, so the measured frames are steady
    // steering.
    events.Take();

    const TestSupport::AllocationScope allocations;
    for (int frame = 0; frame < 30; ++frame) Step();
    EXPECT_EQ(allocations.Count(), 0u);
    // Proves that the 30 frames really steered; an idle controller would also allocate nothing.
    EXPECT_EQ(events.heard.back(), Steered(-1));
}

} // namespace
