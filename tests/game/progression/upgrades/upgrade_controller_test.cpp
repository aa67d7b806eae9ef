/*
 * Plays through the upgrade screen's kick and multiplier buttons: when each can be bought, when it
 * is offered for a video instead, and what a press changes in the model, the storage and the
 * events heard. The tests set a balance, announce it with an event and then press the buttons'
 * nodes. A table of parameters covers how the buttons depend on the balance and the kick level.
 * The rest covers purchase, video reward, first level and the tooltip after a boss reached the
 * wall.
 */
#include "game/progression/upgrades/upgrade_controller.h"

#include <gtest/gtest.h>

#include "game/progression/progression_fixture.h"
#include "game/progression/upgrades/upgrade_util.h"
#include "game/progression/upgrades/upgrade_view.h"

namespace {

using Game::Controllers::Canvas::UpgradeController;
using Game::Views::Canvas::UpgradeItemView;
using Game::Views::Canvas::UpgradeView;

class UpgradeControllerTest : public TestSupport::ProgressionFixture {
protected:
    UpgradeView& View() { return Get<UpgradeView>(); }
    UpgradeController& Upgrades() { return Mode<UpgradeController>(); }
    Game::Services::UpgradeUtil& Util() { return Get<Game::Services::UpgradeUtil>(); }
    void SetBalance(std::int32_t gems) {
        // The field alone announces nothing, so the event follows at once to let the buttons catch
        // up with the new balance.
        Model().GemsBalance = gems;
        scenes->Context()->DispatchEvent(Events::BalanceUpdated);
    }
    void PressKick() { Press(View().KickItem()->Node()); }
    void PressMultiplier() { Press(View().MultiplierItem()->Node()); }
};

// The name becomes part of the generated test's name, so it has to be unique in the table and made
// of letters, digits and underscores.
struct Availability {
    const char* name;
    std::int32_t kickLevel;
    /// The balance as prices: -1 one gem short of the kick, 0 exactly the dearer price, ...
    int balance;
    bool kickAvailable, kickForAds, multiplierAvailable, multiplierForAds;
};

class UpgradeAvailabilityTest : public UpgradeControllerTest, public ::testing::WithParamInterface<Availability> {};

TEST_P(UpgradeAvailabilityTest, ButtonsFollowTheBalanceAndTheKickLevel) {
    StartOn();
    Model().KickLevel = GetParam().kickLevel;
    // The kick price depends on the kick level, so it is read only after the level has been set.
    const std::int32_t kick = Util().GetKickPrice(Model().KickLevel);
    const std::int32_t multiplier = Util().GetMultiplierPrice(Model().MultiplierLevel);
    // A negative entry gives one gem less than the cheaper upgrade, so neither can be afforded;
    // any other entry gives the dearer price, which affords either of them.
    const std::int32_t balance = GetParam().balance < 0 ? std::min(kick, multiplier) - 1 : std::max(kick, multiplier);
    SetBalance(balance);
    const UpgradeItemView& k = *View().KickItem();
    const UpgradeItemView& m = *View().MultiplierItem();
    EXPECT_EQ(k.IsAvailable(), GetParam().kickAvailable);
    EXPECT_EQ(k.IsAvailableForAds(), GetParam().kickForAds);
    EXPECT_EQ(m.IsAvailable(), GetParam().multiplierAvailable);
    EXPECT_EQ(m.IsAvailableForAds(), GetParam().multiplierForAds);
}

// When gems are short the kick is offered for a video at all three levels tried, but the
// multiplier only at kick level 5. The rows for levels 4 and 5 stand on the two sides of that
// limit.
INSTANTIATE_TEST_SUITE_P(Table, UpgradeAvailabilityTest,
                         ::testing::Values(Availability{"Affordable", 0, 0, true, false, true, false},
                                           Availability{"ShortKickLevel0", 0, -1, false, true, false, false},
                                           Availability{"ShortKickLevel4", 4, -1, false, true, false, false},
                                           Availability{"ShortKickLevel5", 5, -1, false, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradeControllerTest, AnAffordableUpgradeIsBoughtAndStoredAtOnce) {
    StartOn();
    const std::int32_t price = Util().GetKickPrice(0);
    SetBalance(price);
    // SetBalance has itself dispatched BalanceUpdated, so the record is emptied here to hold only
    // what the press causes.
    heard.clear();
    PressKick();
    EXPECT_EQ(Model().KickLevel, 1);
    EXPECT_EQ(Model().GemsBalance, 0) << "an upgrade can be bought with exactly its price";
    // The order is part of the check: the purchase is announced first, then the new balance, and
    // the upgrade last.
    EXPECT_EQ(heard, (std::vector<std::string>{"Purchase(" + std::to_string(price) + ")", "BalanceUpdated", "Upgrade"}));
    EXPECT_EQ(StoredPlayer().KickLevel, 1);
    EXPECT_EQ(StoredPlayer().GemsBalance, 0);
    // Levels count from 0 in the model and from 1 on the button, so KickLevel 1 reads as LVL 2.
    EXPECT_EQ(View().KickItem()->ValueText(), "LVL 2");
}

TEST_F(UpgradeControllerTest, AnUnaffordableKickIsGrantedForOneWatchedVideoOnly) {
    StartOn();
    SetBalance(0);
    PressKick();
    ASSERT_TRUE(Upgrades().IsAwaitingVideo());
    // Both presses fall into the wait for the first video. Neither may count: the kick rises by
    // one, the multiplier stays at its start level and a single Upgrade event is heard.
    PressKick();
    PressMultiplier();
    RunFor(0.2f);
    EXPECT_EQ(Model().KickLevel, 1);
    EXPECT_EQ(Model().MultiplierLevel, Get<Game::Configs::UpgradeSettings>().MultiplierStartLevel);
    EXPECT_EQ(Count("Upgrade"), 1);

    // The balance is still 0, so this press asks for a video again, now with a failing result; the
    // level stays at the 1 gained before.
    ads.SetResult(Platform::ScriptedAdsResult::Fail);
    PressKick();
    RunFor(0.2f);
    EXPECT_EQ(Model().KickLevel, 1) << "a video not watched grants nothing";
}

TEST_F(UpgradeControllerTest, TheFirstLevelShowsNoUpgradesAndTheSecondDoes) {
    StartOn(0);
    EXPECT_FALSE(View().IsShown());
    scenes->Context()->DispatchEvent(Events::NextLevel);
    RunUntil([this] { return Model().Level == 1 && View().IsShown(); });
    EXPECT_TRUE(View().IsShown());
}

TEST_F(UpgradeControllerTest, AfterTheBossHitTheWallTheMultiplierShowsTheTooltip) {
    StartOn();
    // Set before LevelRestart, because the restart turns the flag into the multiplier's tooltip
    // and clears it again.
    Model().IsWallWasReached = true;
    SetBalance(100000);
    scenes->Context()->DispatchEvent(Events::LevelRestart);
    EXPECT_TRUE(View().MultiplierItem()->IsTooltipEnabled());
    EXPECT_FALSE(View().KickItem()->IsTooltipEnabled());
    EXPECT_FALSE(Model().IsWallWasReached);
}

} // namespace
