// The feature modules as the game runs them: their scenes loaded beside the main one, their
// contexts adopted by the gameplay context, fed by the game's events, paying into the balance.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "features/chestroom/controllers/chest_room_controller.h"
#include "features/chestroom/views/chest_room_views.h"
#include "features/missions/constants/missions_events.h"
#include "features/missions/missions_model.h"
#include "features/missions/views/missions_views.h"
#include "game/composition/game_start_fixture.h"
#include "game/foundation/configs/common_settings.h"
#include "game/foundation/constants/events.h"
#include "platform/analytics/json_lines_analytics.h"
#include "platform/analytics/local_attribution_sdk.h"
#include "support/log_recorder.h"
#include "support/temporary_folder.h"

namespace {

using Game::Constants::Events;
using Tavix::Hyper::Features::ChestRoom::ChestRoomModel;
using Tavix::Hyper::Features::ChestRoom::Constants::ChestRoomEvents;
using Tavix::Hyper::Features::ChestRoom::Controllers::ChestRoomController;
using Tavix::Hyper::Features::ChestRoom::Views::ChestRoomView;
using Tavix::Hyper::Features::Missions::MissionsModel;

// The store key under which the chest room keeps its progress as JSON; StoredKeys reads the key
// balance from it.
constexpr const char* KeysKey = "Tavix.Hyper.Features.ChestRoom.Data.ChestRoomUserProgress";

class FeatureModulesTest : public TestSupport::GameStartFixture {
protected:
    /// Starts the game and runs until both module contexts are adopted and initialised.
    void StartWithModules() {
        StartAndLoad();
        // The module contexts arrive some frames after the main scene, so a test that used them
        // right after StartAndLoad could find null.
        RunUntil([this] { return Module<ChestRoomModel>() && Module<MissionsModel>(); });
    }

    // Looks for the first initialised child context that binds the type and returns its instance,
    // or null if there is none yet. Returning null instead of throwing lets StartWithModules poll
    // it from frame to frame.
    template <class T>
    T* Module() const {
        Game::GameplayContext* context = scenes ? scenes->Context() : nullptr;
        if (!context) return nullptr;
        for (Tavix::Essence::ContextBase* child : context->ChildContexts())
            if (child->IsInitialized() && child->Container().HasBinding<T>()) return &child->Container().GetInstance<T>();
        return nullptr;
    }

    // The binding only picks the right context; the running controller is then found by type among
    // the direct children of that context's root. It throws if there is none, so callers may use
    // the reference without a check.
    ChestRoomController& Room() {
        for (Tavix::Essence::ContextBase* child : scenes->Context()->ChildContexts())
            if (child->Container().HasBinding<ChestRoomController>()) {
                auto& root = *child->RootController();
                for (std::size_t i = 0; i < root.ChildCount(); ++i)
                    if (auto* room = dynamic_cast<ChestRoomController*>(&root.ChildAt(i))) return *room;
            }
        throw std::logic_error("no chest room");
    }

    void Send(const Tavix::Essence::TavixEvent<>& event) { scenes->Context()->RootController()->DispatchEvent(event); }
    // Falls back to an empty object and then to 0, so a store in which no progress has been saved
    // yet reads as no keys.
    std::int32_t StoredKeys() { return nlohmann::json::parse(store.GetString(KeysKey, "{}")).value("KeysBalance", 0); }
};

TEST_F(FeatureModulesTest, GameEventsFeedMissionsAndAClaimedRewardReachesTheBalance) {
    StartWithModules();
    MissionsModel& missions = *Module<MissionsModel>();
    ASSERT_TRUE(missions.IsMissionActive("walls"));
    // Five broken walls are enough for this mission, but the points stay with the run until
    // LevelRestart ends it. Completion must therefore change only after that event.
    for (int i = 0; i < 5; ++i) Send(Events::WallBreak);
    EXPECT_FALSE(missions.IsMissionCompleted("walls")) << "a run's points are handed over when it ends";
    Send(Events::LevelRestart);
    EXPECT_TRUE(missions.IsMissionCompleted("walls"));
    EXPECT_TRUE(store.HasKey("Tavix.Hyper.Features.Missions.Data.MissionsUserProgress"));

    const std::int32_t before = Model().GemsBalance;
    const std::int64_t reward = missions.GetMissionReward("walls");
    const auto& active = missions.ActiveMissions();
    // The popup reports a claim by row, so the mission's position in the active list is worked out
    // first. It has to be taken before the claim, which changes that row.
    const auto slot = std::find(active.begin(), active.end(), "walls") - active.begin();
    auto* popup = Module<Tavix::Hyper::Features::Missions::Views::MissionsPopupView>();
    ASSERT_NE(popup, nullptr);
    popup->ItemClaimClicked.Invoke(static_cast<int>(slot));
    popup->ItemClaimClicked.Invoke(static_cast<int>(slot));  // the row now shows another mission
    EXPECT_EQ(Model().GemsBalance, before + reward);
    EXPECT_EQ(missions.UserProgress().CompletedSteps, 1);
    // Searches the stored text itself, because the model would show the new balance even if
    // nothing had been saved.
    EXPECT_NE(store.GetString("PlayerState").find("\"GemsBalance\":" + std::to_string(before + reward)), std::string::npos)
        << "the claimed gems are saved at once";
}

TEST_F(FeatureModulesTest, NineChestsOpenOnceEachAndAllOpenMultipliesThePrizeOnce) {
    StartWithModules();
    // One key for each of the nine chests, so the balance must reach exactly 0 when the last one
    // opens.
    for (int i = 0; i < 9; ++i) Send(ChestRoomEvents::KeyCollected);
    EXPECT_EQ(StoredKeys(), 9);
    ChestRoomController& room = Room();
    ChestRoomView& view = *Module<ChestRoomView>();
    Send(ChestRoomEvents::OpenChestRoom);
    const std::int32_t before = Model().GemsBalance;

    view.ItemClicked.Invoke(4);
    view.ItemClicked.Invoke(4);  // already open: nothing spent, nothing added
    EXPECT_EQ(room.OpenedChests(), 1);
    EXPECT_EQ(StoredKeys(), 8);
    EXPECT_GT(room.TotalPrize(), 0) << "every chest holds a reward";
    // Leaves out chest 4, which is already open: 1 + 8 = 9 chests, and the remaining 8 keys are
    // spent.
    for (int i : {0, 1, 2, 3, 5, 6, 7, 8}) view.ItemClicked.Invoke(i);
    EXPECT_EQ(room.OpenedChests(), 9);
    EXPECT_EQ(StoredKeys(), 0);
    const std::int64_t prize = room.TotalPrize();
    EXPECT_EQ(Model().GemsBalance, before + prize) << "each chest's cash went to the balance as it opened";

    view.ShowVideoClicked.Invoke();
    // A second press while the first video is still pending must not multiply the prize again.
    view.ShowVideoClicked.Invoke();
    RunUntil([&] { return room.TotalPrize() != prize; });
    // The wait above stops at the first change, so a few more frames give a wrongly repeated
    // multiplier time to show.
    for (int frame = 0; frame < 5; ++frame) AdvanceFrame(Frame);
    EXPECT_EQ(room.TotalPrize(), prize * 2) << "the multiplier applies once";
    // The chests have already paid the prize once, so the multiplier adds only the difference.
    // With a prize of 100 the balance ends 200 above its start, not 300.
    EXPECT_EQ(Model().GemsBalance, before + prize * 2);
}

TEST_F(FeatureModulesTest, KeysFromAVideoAreSavedAtOnceAndNoKeyOnlyShakes) {
    StartWithModules();
    ChestRoomController& room = Room();
    ChestRoomView& view = *Module<ChestRoomView>();
    Send(ChestRoomEvents::OpenChestRoom);
    // There are no keys yet, so the click must leave the chest closed.
    view.ItemClicked.Invoke(0);
    EXPECT_EQ(room.OpenedChests(), 0);
    view.ShowVideoClicked.Invoke();
    // The video gives three keys. The store is read right after the model changes, with no other
    // event that could have caused the save.
    RunUntil([&] { return Module<ChestRoomModel>()->KeysBalance == 3; });
    EXPECT_EQ(StoredKeys(), 3);
}

TEST_F(FeatureModulesTest, AWonRegularLevelGivesAKey) {
    StartWithModules();
    Send(Events::LevelCompleted);
    EXPECT_EQ(StoredKeys(), 1);
    // The same event in gem rush mode gives no key, so the count stays at 1.
    Model().IsGemRushMode = true;
    Send(Events::LevelCompleted);
    EXPECT_EQ(StoredKeys(), 1);
}

TEST_F(FeatureModulesTest, TheAttributionTokenReachesNoLogLineAndNoFile) {
    TestSupport::TemporaryFolder folder;
    Platform::JsonLinesAnalytics analytics(folder.Path());
    Platform::LocalAttributionSdk attribution;
    // The providers and the log recorder are in place before the game starts, because the
    // attribution SDK is started during that start and its messages must be caught as well.
    Platform::ScopedAnalyticsProviders providers({analytics, analytics, attribution});
    TestSupport::LogRecorder log;
    StartWithModules();
    Send(Events::StartRunning);
    Send(Events::LevelFailed);
    const std::string token = scenes->Settings().Get<Game::Configs::CommonSettings>().AttributionSdkToken;
    // These checks keep the searches from passing for want of material: there must be a token, an
    // SDK that was started and at least one log line.
    ASSERT_FALSE(token.empty());
    ASSERT_TRUE(attribution.IsStarted());
    ASSERT_FALSE(log.entries.empty());
    for (const auto& entry : log.entries) EXPECT_EQ(entry.message.find(token), std::string::npos) << entry.message;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str().find(token), std::string::npos) << file.path();
        // The failed level sent above must appear in the file, which shows that analytics were
        // really written there.
        EXPECT_NE(text.str().find("\"status\":\"Fail\""), std::string::npos);
    }
    for (const char* key : {"PlayerState", "StartEvent"})
        EXPECT_EQ(store.GetString(key, "").find(token), std::string::npos);
}

} // namespace
