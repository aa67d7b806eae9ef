/*
 * Saves and loads progress records through the data service and looks at what lands in the store
 * behind it. SaveData writes a record as JSON under a key made from its type's name, and LoadData
 * reads the same key back. The service is never handed the store: it works on the one that the
 * fixture makes current.
 */
#include "features/data/local_data_service.h"

#include <gtest/gtest.h>

#include "features/chestroom/data/chest_room_data.h"
#include "features/missions/data/missions_user_progress.h"
#include "platform/storage/current_store.h"
#include "support/log_recorder.h"
#include "support/temporary_folder.h"

namespace {

using Tavix::Hyper::Features::ChestRoom::Data::ChestRoomUserProgress;
using Tavix::Hyper::Features::Missions::Data::MissionProgressData;
using Tavix::Hyper::Features::Missions::Data::MissionsUserProgress;
using Tavix::Hyper::Game::Services::LocalDataService;

// The keys are written out by hand because saved progress is found by this exact text. Renaming a
// type or namespace in a way that changes its key would leave players' stored records unread.
constexpr const char* MissionsKey = "Tavix.Hyper.Features.Missions.Data.MissionsUserProgress";
constexpr const char* ChestRoomKey = "Tavix.Hyper.Features.ChestRoom.Data.ChestRoomUserProgress";

class LocalDataServiceTest : public ::testing::Test {
protected:
    // The order of these members matters: the store opens inside the folder and is made current
    // before the service exists, and destruction runs the other way round.
    TestSupport::TemporaryFolder folder;
    Platform::KeyValueStore store = Platform::KeyValueStore::InFolder(folder.Path());
    Platform::ScopedKeyValueStore useStore{store};
    LocalDataService service;
};

// Loading must not write the defaults back, so the key is still missing afterwards.
TEST_F(LocalDataServiceTest, AnEmptyStoreGivesDefaultRecordsAndStaysEmpty) {
    const MissionsUserProgress progress = service.LoadData<MissionsUserProgress>();
    EXPECT_TRUE(progress.MissionsProgress().empty());
    EXPECT_EQ(progress.CurrentSequence, 0);
    EXPECT_EQ(progress.CompletedSteps, 0);
    EXPECT_FALSE(store.HasKey(MissionsKey));
}

TEST_F(LocalDataServiceTest, RecordsGoUnderTheirFullTypeNamesAndComeBackUnchanged) {
    MissionsUserProgress progress;
    progress.missionsProgress.emplace_back("mobs");
    // Too large for 32 bits, so a narrower integer anywhere on the way to the store and back would
    // show.
    progress.missionsProgress.back().AddPoints(5'000'000'000);
    progress.missionsProgress.back().Start();
    progress.CompletedSteps = 4;
    service.SaveData(progress);
    service.SaveData(ChestRoomUserProgress{7});

    EXPECT_TRUE(store.HasKey(MissionsKey));
    EXPECT_EQ(store.GetString(ChestRoomKey), R"({"KeysBalance":7})");
    const MissionsUserProgress loaded = service.LoadData<MissionsUserProgress>();
    ASSERT_EQ(loaded.MissionsProgress().size(), 1u);
    EXPECT_EQ(loaded.MissionsProgress()[0].Points(), 5'000'000'000);
    EXPECT_TRUE(loaded.MissionsProgress()[0].IsActive());
    EXPECT_EQ(loaded.CompletedSteps, 4);
    EXPECT_EQ(service.LoadData<ChestRoomUserProgress>().KeysBalance, 7);
}

TEST_F(LocalDataServiceTest, EverySaveIsCommittedAtOnce) {
    service.SaveData(ChestRoomUserProgress{3});
    EXPECT_FALSE(store.HasUnsavedChanges());
    // A second store on the same folder sees only what has reached the disk, not what the first
    // one holds in memory.
    Platform::KeyValueStore reopened = Platform::KeyValueStore::InFolder(folder.Path());
    EXPECT_EQ(reopened.GetString(ChestRoomKey), R"({"KeysBalance":3})");
}

TEST_F(LocalDataServiceTest, AStoredRecordThatDoesNotParseIsAWarningAndDefaults) {
    // The texts fail in different ways: broken JSON, a field of the wrong type, and valid JSON
    // that is not an object.
    for (const char* text : {"{not json", R"({"KeysBalance":"many"})", "[1, 2]"}) {
        SCOPED_TRACE(text);
        store.SetString(ChestRoomKey, text);
        // Made anew for each text, so that each must give exactly one warning of its own.
        TestSupport::LogRecorder log;
        EXPECT_EQ(service.LoadData<ChestRoomUserProgress>().KeysBalance, 0);
        ASSERT_EQ(log.Warnings().size(), 1u);
        EXPECT_NE(log.Warnings()[0].find(ChestRoomKey), std::string::npos);
        EXPECT_EQ(store.GetString(ChestRoomKey), text) << "the text stays until the next save replaces it";
    }
}

TEST_F(LocalDataServiceTest, ClearCacheEmptiesTheWholeStore) {
    // A key the service did not write, to show that clearing is not limited to its own records.
    store.SetString("PlayerState", "{}");
    service.SaveData(ChestRoomUserProgress{1});
    service.ClearCache();
    EXPECT_FALSE(store.HasKey("PlayerState"));
    EXPECT_FALSE(store.HasKey(ChestRoomKey));
    EXPECT_FALSE(store.HasUnsavedChanges());
}

} // namespace
