/*
 * Plays the popup shown after a won level, from the reward it computes to the event that leaves
 * it. The tests set the level's figures in the model, report the level completed, press the
 * buttons and read the outcome from the recorded events, the model and the store. They cover the
 * multiplied claim with a working, a failing and no video, and the hat progress, which can send
 * the player to the unlock screen instead of the next level.
 */
#include "game/progression/popups/win_popup_controller.h"

#include <gtest/gtest.h>

#include "game/progression/popups/win_popup_settings.h"
#include "game/progression/popups/win_popup_view.h"
#include "game/progression/progression_fixture.h"
#include "game/progression/skins/skin_shop_model.h"

namespace {

using Game::Controllers::Canvas::WinPopupController;
using Game::Views::Canvas::WinPopupView;

class WinPopupTest : public TestSupport::ProgressionFixture {
protected:
    WinPopupView& View() { return Get<WinPopupView>(); }
    WinPopupController& Popup() { return Singleton<WinPopupController>(); }
    Game::Configs::WinPopupSettings& Settings() { return Get<Game::Configs::WinPopupSettings>(); }

    /// The level won with these figures; runs until the popup takes presses.
    void Win(float multiplier, std::int32_t mobs, std::int32_t gems) {
        // The figures must be in the model before LevelCompleted is sent, since the popup takes
        // its reward from them.
        Model().ActiveMultiplier = multiplier;
        Model().MobsCollected = mobs;
        Model().GemsCollected = gems;
        scenes->Context()->DispatchEvent(Events::LevelCompleted);
        // Being shown is not enough, as a press counts only once the button is interactable. On a
        // timeout the ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(RunUntilWithin(Settings().PopupShowDelay + 1.0f, [this] {
            return View().IsShown() && View().ClaimMultipliedButton()->Button()->IsInteractable();
        }));
    }
    void PressMultiplied() { Press(View().ClaimMultipliedButton()->node()); }
    void PressPlain() { Press(View().ClaimButton()->node()); }
    void RunPastHide() { RunFor(Settings().PopupHideDelay + 0.1f); }
};

TEST_F(WinPopupTest, RewardsRoundHalvesToEvenAndTheMultipliedOneIsTheRewardTimesTheFactor) {
    StartOn();
    const struct {
        float multiplier;
        std::int32_t mobs, gems, rewards;
    } cases[] = {{1.5f, 3, 2, 8}, {1.5f, 2, 1, 4}, {2.5f, 1, 0, 2}, {1.3f, 10, 0, 13}, {0.0f, 7, 3, 0}};
    for (const auto& c : cases) {
        Model().ActiveMultiplier = c.multiplier;
        Model().MobsCollected = c.mobs;
        Model().GemsCollected = c.gems;
        EXPECT_EQ(Popup().DefaultRewards(), c.rewards) << c.multiplier << " x " << c.mobs + c.gems;
        EXPECT_EQ(Popup().MultipliedRewards(), c.rewards * Settings().RewardsMultiplier);
    }
}

TEST_F(WinPopupTest, TheMultipliedClaimForAVideoGoesOutOnceWithTheFactorAppliedOnce) {
    StartOn();
    Win(1.5f, 3, 2);
    PressMultiplied();
    ASSERT_TRUE(Popup().IsAwaitingVideo());
    // Presses while the video is awaited count for nothing: no second video, no second claim.
    PressMultiplied();
    PressPlain();
    RunFor(0.1f);
    const std::int32_t multiplied = 8 * Settings().RewardsMultiplier;
    // The model's multiplier is raised by the factor as well, so this would show a factor applied
    // twice even if the gems were right.
    EXPECT_FLOAT_EQ(Model().ActiveMultiplier, 1.5f * static_cast<float>(Settings().RewardsMultiplier));
    EXPECT_EQ(Model().GemsBalance, multiplied);
    EXPECT_EQ(StoredPlayer().GemsBalance, multiplied) << "saved with the claim";
    // Pressing again after the claim, while the popup is on its way out, must not add a second
    // ClaimGems.
    PressMultiplied();
    RunPastHide();
    EXPECT_EQ(Count("ClaimGems(" + std::to_string(multiplied) + ")"), 1);
    EXPECT_EQ(Count("NextLevel"), 1);
    EXPECT_FALSE(View().IsShown());
}

TEST_F(WinPopupTest, AFailedVideoLeavesThePopupOpenWithThePlainClaim) {
    StartOn();
    ads.SetResult(Platform::ScriptedAdsResult::Fail);
    Win(2.0f, 4, 1);
    PressMultiplied();
    RunFor(0.2f);
    EXPECT_EQ(Count("ClaimGems(30)"), 0);
    EXPECT_TRUE(View().IsShown());
    EXPECT_TRUE(Popup().IsSecondButtonShown());
    EXPECT_FALSE(View().ClaimMultipliedButton()->Button()->IsInteractable()) << "the multiplied claim is disabled";
    // The plain button comes in over its ShowTime, so the presses wait for that. Two of them must
    // still give one claim, of 2.0 x (4 + 1) = 10.
    RunFor(View().ClaimButton()->ShowTime());
    PressPlain();
    PressPlain();
    EXPECT_FLOAT_EQ(Model().ActiveMultiplier, 2.0f) << "the plain claim multiplies nothing";
    RunPastHide();
    EXPECT_EQ(Count("ClaimGems(10)"), 1);
    EXPECT_EQ(Count("NextLevel"), 1);
}

TEST_F(WinPopupTest, OnTheFirstLevelTheMultipliedClaimIsFreeAndNoSecondButtonComes) {
    StartOn(0);
    // With the ads set to fail, a multiplied claim that goes through proves that no video was
    // needed for it.
    ads.SetResult(Platform::ScriptedAdsResult::Fail);
    Win(1.0f, 5, 0);
    EXPECT_FALSE(View().ClaimMultipliedButton()->Icon()->node().activeInHierarchy()) << "no video icon";
    // Waits past the moment when the second button would have come on a later level.
    RunFor(Settings().SecondButtonDelay + 0.2f);
    EXPECT_FALSE(Popup().IsSecondButtonShown());
    PressMultiplied();
    EXPECT_EQ(Count("ClaimGems(" + std::to_string(5 * Settings().RewardsMultiplier) + ")"), 1);
}

TEST_F(WinPopupTest, AFullHatBarLeadsToTheUnlockScreenAndTheProgressIsStoredFirst) {
    StartOn();
    auto& shop = Get<Game::Models::SkinShopModel>();
    // Just below full, so that the progress of this one win fills the bar.
    shop.UnlockProgress = 0.99f;
    Win(1.0f, 1, 1);
    RunFor(Get<Game::Configs::SkinShopSettings>().FillDelay + 0.1f);
    EXPECT_GE(shop.UnlockProgress, 1.0f);
    PressMultiplied();
    RunFor(0.1f);
    RunPastHide();
    EXPECT_EQ(Count("UnlockSkin"), 1);
    EXPECT_EQ(Count("NextLevel"), 0) << "the unlock screen moves on";
    // The stored shop is optional, so its presence is asserted before it is read.
    ASSERT_TRUE(StoredShop());
    EXPECT_GE(StoredShop()->UnlockProgress, 1.0f) << "the filled bar is stored before the unlock screen";
}

TEST_F(WinPopupTest, WithEveryCommonHatUnlockedTheEmojiShowsAndTheProgressStays) {
    StartOn();
    auto& shop = Get<Game::Models::SkinShopModel>();
    // With all common hats unlocked there is nothing left to fill the bar for, so the 0.5 must
    // survive the win, and the panel shows the emoji in place of the skin.
    shop.UnlockedSkins = Get<Game::Configs::SkinShopSettings>().TotalCommonSkins;
    shop.UnlockProgress = 0.5f;
    Win(1.0f, 1, 1);
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(shop.UnlockProgress, 0.5f);
    EXPECT_TRUE(View().DocumentRoot()->Find("Popup/Panel/Emoji")->activeSelf());
    EXPECT_FALSE(View().DocumentRoot()->Find("Popup/Panel/Skin")->activeSelf());
}

} // namespace
