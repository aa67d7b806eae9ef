/*
 * Checks when the player's progress is read from the store into the model and when it is written
 * back. Most tests start the real game, change the model, trigger a save point and then read the
 * store again independently of the model. They also cover the cases where reading and writing must
 * differ: going to the background before the load, the editor host, and a development run on a
 * device. The last test drives a bare context frame by frame to pin down when the loaded event
 * goes out.
 */
#include "game/foundation/player_state_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "framework/values/storage_util.h"
#include "game/composition/game_start_fixture.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/data/player_state_storage.h"
#include "support/context_fixture.h"

namespace {

using Game::Constants::Events;
using Game::DataTypes::Host;
using Game::DataTypes::PlayerStateData;
using Game::Models::GameModel;

// Loads into a new record instead of the model, so a test sees what is really stored. With nothing
// stored it returns the default values, as the load's result is not looked at.
PlayerStateData StoredRecord() {
    PlayerStateData stored;
    Game::Services::LoadPlayerState(stored);
    return stored;
}

// Sets five of the seven fields to values unlike the defaults, so that a load that did not happen
// is noticed.
PlayerStateData SomeProgress() {
    PlayerStateData progress;
    progress.IsSoundDisabled = true;
    progress.Level = 7;
    progress.GemsBalance = 1234;
    progress.MultiplierLevel = 3;
    progress.KickLevel = 2;
    return progress;
}

// Compares field by field so that a failure names the field. A field added to the record needs a
// line here, or the tests will not notice its loss.
void ExpectSameRecord(const PlayerStateData& actual, const PlayerStateData& expected) {
    EXPECT_EQ(actual.IsVibroDisabled, expected.IsVibroDisabled);
    EXPECT_EQ(actual.IsSoundDisabled, expected.IsSoundDisabled);
    EXPECT_EQ(actual.Level, expected.Level);
    EXPECT_EQ(actual.KeysBalance, expected.KeysBalance);
    EXPECT_EQ(actual.GemsBalance, expected.GemsBalance);
    EXPECT_EQ(actual.MultiplierLevel, expected.MultiplierLevel);
    EXPECT_EQ(actual.KickLevel, expected.KickLevel);
}

class PlayerStateTest : public TestSupport::GameStartFixture {};

TEST_F(PlayerStateTest, TheStoredRecordIsLoadedIntoTheModelAndWrittenBackWhole) {
    // Has to come before the start, which is when the record is read.
    Game::Services::SavePlayerState(SomeProgress());
    StartAndLoad();
    ExpectSameRecord(Model(), SomeProgress());

    Model().GemsBalance = 99;
    Model().IsVibroDisabled = true;
    Model().HeroLevel = 12;  // run-time state, never stored
    scenes->Context()->DispatchEvent(Events::LevelLoaded);
    PlayerStateData expected = SomeProgress();
    expected.GemsBalance = 99;
    expected.IsVibroDisabled = true;
    ExpectSameRecord(StoredRecord(), expected);
    // Searches the raw text because HeroLevel is no part of the record type, so a loaded record
    // could not reveal it.
    EXPECT_EQ(store.GetString(PlayerStateData::PlayerStateKey).find("HeroLevel"), std::string::npos);
}

TEST_F(PlayerStateTest, FirstStartKeepsTheNewPlayerValuesAndStillAnnouncesTheLoad) {
    StartAndLoad();
    ExpectSameRecord(Model(), PlayerStateData{});
    // The first level is built at once, and its LevelLoaded saves the new player's record.
    ExpectSameRecord(StoredRecord(), PlayerStateData{});
}

// The trigger receives both the main loop and the context, as some save points are game events and
// others are signals from the platform.
struct SavePoint {
    const char* name;
    std::function<void(Platform::MainLoop&, Game::GameplayContext&)> trigger;
};

class SavePointTest : public PlayerStateTest, public ::testing::WithParamInterface<SavePoint> {};

TEST_P(SavePointTest, WritesTheProgressMadeSinceTheLastSave) {
    StartAndLoad();
    Model().GemsBalance = 250;
    Model().Level = 4;
    // Start-up has already saved a record with 0 gems, so the 250 found after the trigger can only
    // come from that trigger.
    EXPECT_EQ(StoredRecord().GemsBalance, 0) << "nothing is written before a save point";
    GetParam().trigger(engine.Loop(), *scenes->Context());
    EXPECT_EQ(StoredRecord().GemsBalance, 250);
    EXPECT_EQ(StoredRecord().Level, 4);
}

INSTANTIATE_TEST_SUITE_P(
    PlayerState, SavePointTest,
    ::testing::Values(
        SavePoint{"LevelLoaded", [](auto&, Game::GameplayContext& c) { c.DispatchEvent(Events::LevelLoaded); }},
        SavePoint{"Upgrade", [](auto&, Game::GameplayContext& c) { c.DispatchEvent(Events::Upgrade); }},
        SavePoint{"Quit", [](Platform::MainLoop& loop, auto&) { loop.Quit(); }},
        SavePoint{"FocusLost", [](Platform::MainLoop& loop, auto&) { loop.SetFocus(false); }},
        SavePoint{"Paused", [](Platform::MainLoop& loop, auto&) { loop.SetPaused(true); }}),
    [](const ::testing::TestParamInfo<SavePoint>& info) { return std::string(info.param.name); });

TEST_F(PlayerStateTest, GoingToTheBackgroundBeforeTheLoadKeepsTheStoredProgress) {
    Game::Services::SavePlayerState(SomeProgress());
    StartGame();
    // Stops in the gap where the context is initialised but the record has not been loaded, which
    // the ASSERT below confirms.
    RunUntil([&] { return scenes->Context() && scenes->Context()->IsInitialized(); });
    ASSERT_FALSE(PlayerStateLoaded());
    // Both calls are save points once the record is loaded. At this moment the model does not hold
    // the player's progress yet, so saving it would replace the stored 1234 gems.
    engine.Loop().SetFocus(false);
    engine.Loop().Quit();
    ExpectSameRecord(StoredRecord(), SomeProgress());
    AdvanceFrame(Frame);
    ASSERT_TRUE(PlayerStateLoaded());
    ExpectSameRecord(Model(), SomeProgress());
}

// The editor host starts from the debug settings' values (its debug controller), never the record.
TEST_F(PlayerStateTest, TheEditorHostNeverReadsTheRecordButWritesIt) {
    Game::Services::SavePlayerState(SomeProgress());
    StartAndLoad(Host::Editor);
    const auto& debug = scenes->Settings().Get<Game::Configs::DebugSettings>();
    EXPECT_EQ(Model().GemsBalance, debug.GemsBalance);
    // The stored record has sound disabled, so false here shows that it was not read.
    EXPECT_EQ(Model().IsSoundDisabled, false);
    Model().KickLevel = 5;
    scenes->Context()->DispatchEvent(Events::Upgrade);
    EXPECT_EQ(StoredRecord().KickLevel, 5);
    // The stored 1234 gems are replaced by the debug value, because a save covers every field of
    // the record and not just the changed KickLevel.
    EXPECT_EQ(StoredRecord().GemsBalance, debug.GemsBalance) << "the whole record is written";
}

// A development run on a device keeps the player's progress: it reads the record it will write.
TEST_F(PlayerStateTest, ADevelopmentRunOnADeviceReadsTheRecordBeforeWritingIt) {
    Game::Services::SavePlayerState(SomeProgress());
    // Must be chosen before the start, like the host, since it affects how the game comes up.
    profile = Game::DataTypes::Profile::Development;
    StartAndLoad();
    ExpectSameRecord(Model(), SomeProgress());
    scenes->Context()->DispatchEvent(Events::LevelLoaded);
    ExpectSameRecord(StoredRecord(), SomeProgress());
}

// Without the engine: the event goes out once, on the frame after initialisation, after every
// controller of the context is listening.
class PlayerStateLoadedTest : public TestSupport::ContextTest {
protected:
    // Stays empty in this test, so the event is shown to go out even when there is no record to
    // load.
    Platform::KeyValueStore store{std::filesystem::path(Platform::KeyValueStore::InMemory)};
    Platform::ScopedKeyValueStore useStore{store};
};

TEST_F(PlayerStateLoadedTest, IsDispatchedOnceOnTheFrameAfterInitialisation) {
    TestSupport::RecordingController<1>* listener = nullptr;
    TestSupport::TestContext& context = AddContext("Gameplay", [](TestSupport::TestContext& c) {
        c.Bind<GameModel>();
        c.BindController<Game::Controllers::Gameplay::PlayerStateController>();
        c.BindController<TestSupport::RecordingController<1>>();
    });
    // Set before the first frame runs, because the context initialises in that frame and calls
    // this then.
    context.onInitialized = [&](TestSupport::TestContext& c) {
        c.CreateSingletonControllers();
        // Index 1, because the children follow binding order and the player state controller was
        // bound first.
        listener = dynamic_cast<TestSupport::RecordingController<1>*>(&c.RootController()->ChildAt(1));
        listener->Listen(Events::PlayerStateLoaded, "PlayerStateLoaded");
    };
    // Taking the journal also empties it, so each count covers a single frame. The three calls
    // below give 0, 1 and 0: initialisation, the event, and no repetition.
    const auto heardInNextFrame = [&] {
        Frame();
        const std::vector<std::string> entries = journal.Take();
        return std::count(entries.begin(), entries.end(), "R1.PlayerStateLoaded");
    };
    EXPECT_EQ(heardInNextFrame(), 0) << "the context initialises in this frame";
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(heardInNextFrame(), 1);
    EXPECT_EQ(heardInNextFrame(), 0);
}

} // namespace
