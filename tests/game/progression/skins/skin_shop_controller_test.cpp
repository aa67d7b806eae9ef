/*
 * Drives the skin shop and the skin unlock screen as a player would, through view signals, button
 * presses and game events, then checks the shop model, the stored record and the events that were
 * counted. The tests write balances and item states straight into the models, so an event has to
 * follow before the controllers act on them. Time is advanced by hand where a screen opens or a
 * video is pending. A separate test feeds damaged shop records to the reconciling function and
 * counts its warnings.
 */
#include "game/progression/skins/skin_shop_controller.h"

#include <gtest/gtest.h>

#include "game/progression/progression_fixture.h"
#include "game/progression/skins/skin_controller.h"
#include "game/progression/skins/skin_shop_storage.h"
#include "game/progression/skins/skin_shop_view.h"
#include "game/progression/skins/skin_unlock_controller.h"
#include "game/progression/skins/skin_unlock_view.h"
#include "game/foundation/settings/settings_loader.h"
#include "support/engine_fixture.h"
#include "support/log_recorder.h"

namespace {

using Game::Controllers::Canvas::SkinShopController;
using Game::DataTypes::SkinShopItemState;
using Game::Models::SkinShopModel;
using Game::Views::Canvas::SkinShopView;

class SkinShopTest : public TestSupport::ProgressionFixture {
protected:
    SkinShopView& View() { return Get<SkinShopView>(); }
    SkinShopModel& Shop() { return Get<SkinShopModel>(); }
    SkinShopController& Controller() { return Mode<SkinShopController>(); }
    /// Two hats offered, the shop open.
    void OpenWithOffers() {
        StartOn();
        // The count and the two states describe the same offer and are written before
        // LevelRestart, so whatever reacts to the restart already finds both hats unlocked.
        Shop().UnlockedSkins = 2;
        Shop().ItemStates[0] = SkinShopItemState::Unlocked;
        Shop().ItemStates[1] = SkinShopItemState::Unlocked;
        scenes->Context()->DispatchEvent(Events::LevelRestart);
        View().ShopClicked.Invoke();
        RunFor(0.4f);
    }
};

TEST_F(SkinShopTest, AnItemTakesPressesByItsStateAndWhetherItIsAffordable) {
    StartOn();
    auto& item = *View().Items()[0];
    // Affordability matters only for an unlocked hat: it takes presses when available and refuses
    // them when not. A locked hat refuses both ways, while a bought or equipped one takes presses
    // without being affordable, because pressing it changes what is worn and costs nothing.
    const struct {
        SkinShopItemState state;
        bool available, interactable;
    } cases[] = {{SkinShopItemState::Locked, true, false},    {SkinShopItemState::Locked, false, false},
                 {SkinShopItemState::Unlocked, true, true},   {SkinShopItemState::Unlocked, false, false},
                 {SkinShopItemState::Bought, false, true},    {SkinShopItemState::Equipped, false, true}};
    for (const auto& c : cases) {
        item.SetState(c.state);
        item.SetAvailable(c.available);
        EXPECT_EQ(item.Button()->interactable(), c.interactable)
            << static_cast<int>(c.state) << (c.available ? " affordable" : " not affordable");
    }
}

TEST_F(SkinShopTest, AHatAndItsGemsReachStorageTogether) {
    OpenWithOffers();
    // Read before the click, because buying a hat raises ActivePrice and the old value is needed
    // for the comparison at the end.
    const std::int32_t price = Controller().ActivePrice();
    // One gem above the price is the smallest balance that buys, since a balance equal to the
    // price is refused. The purchase therefore leaves exactly 1 gem, which is the value expected
    // in storage.
    Model().GemsBalance = price + 1;
    scenes->Context()->DispatchEvent(Events::BalanceUpdated);
    View().ItemClicked.Invoke(1);
    // What a process killed right now, before any level load, would find when it starts again.
    EXPECT_EQ(StoredPlayer().GemsBalance, 1);
    // The record is dereferenced below, so the test has to stop here when nothing was stored.
    ASSERT_TRUE(StoredShop());
    EXPECT_EQ(StoredShop()->ActiveSkin, 1);
    EXPECT_EQ(StoredShop()->ItemStates[1], SkinShopItemState::Equipped);
    EXPECT_EQ(StoredShop()->BoughtSkins, 1);
    EXPECT_GT(Controller().ActivePrice(), price) << "each bought hat raises the next price";
    ASSERT_NE(Singleton<Game::Controllers::Gameplay::SkinController>().ActiveHat(), nullptr) << "the hero wears it";
}

TEST_F(SkinShopTest, ExactlyThePriceDoesNotBuyAHat) {
    OpenWithOffers();
    Model().GemsBalance = Controller().ActivePrice();
    scenes->Context()->DispatchEvent(Events::BalanceUpdated);
    View().ItemClicked.Invoke(0);
    EXPECT_EQ(Shop().ItemStates[0], SkinShopItemState::Unlocked);
    // The price can be read after the click, since without a purchase it has not moved. The count
    // looks for a Purchase event carrying exactly that amount.
    EXPECT_EQ(Count("Purchase(" + std::to_string(Controller().ActivePrice()) + ")"), 0);
}

TEST_F(SkinShopTest, WearingAndTakingOffOwnedHats) {
    OpenWithOffers();
    // Ownership is written directly into the open shop, so no purchase is involved. ActiveSkin has
    // to name the item marked Equipped, otherwise the model would contradict itself before the
    // first click.
    Shop().ItemStates[0] = SkinShopItemState::Bought;
    Shop().ItemStates[1] = SkinShopItemState::Equipped;
    Shop().ActiveSkin = 1;
    View().ItemClicked.Invoke(0);
    EXPECT_EQ(Shop().ActiveSkin, 0);
    EXPECT_EQ(Shop().ItemStates[1], SkinShopItemState::Bought);
    // The same item is clicked again: the first click put hat 0 on and returned hat 1 to Bought,
    // and a click on the hat being worn takes it off, leaving no active skin.
    View().ItemClicked.Invoke(0);
    EXPECT_EQ(Shop().ActiveSkin, SkinShopModel::NoSkin);
    EXPECT_EQ(Singleton<Game::Controllers::Gameplay::SkinController>().ActiveHat(), nullptr);
}

TEST_F(SkinShopTest, EarnedGemsAreCreditedOnceForOneVideo) {
    OpenWithOffers();
    // Starting from zero makes the final balance equal to one EarnPrice; a second credit would
    // show up as twice that amount.
    Model().GemsBalance = 0;
    View().EarnGemsClicked.Invoke();
    ASSERT_TRUE(Controller().IsAwaitingVideo());
    // Both inputs arrive while the video is still awaited: the repeated press must not earn a
    // second reward, and the close request must not take the shop away before the reward is
    // credited.
    View().EarnGemsClicked.Invoke();
    View().CloseClicked.Invoke();
    RunFor(0.2f);
    EXPECT_EQ(Model().GemsBalance, Controller().EarnPrice());
    EXPECT_EQ(StoredPlayer().GemsBalance, Controller().EarnPrice());
    EXPECT_TRUE(Controller().IsOpened()) << "closing waited for the video";
}

TEST_F(SkinShopTest, AHatUnlockedOnABonusLevelIsStored) {
    // The flag belongs to the start options, so it is set before StartOn; the assertion after it
    // confirms that the model took it over.
    start.IsGemRushMode = true;
    StartOn(2);
    ASSERT_TRUE(Model().IsGemRushMode);
    ASSERT_FALSE(Controller().IsActive()) << "the shop is off on bonus levels";
    scenes->Context()->DispatchEvent(Events::UnlockSkin);
    RunFor(0.1f);
    Press(Get<Game::Views::Canvas::SkinUnlockView>().CtaButton()->node());
    // The shop controller is inactive on this level, so the record must reach storage through the
    // unlock screen alone.
    ASSERT_TRUE(StoredShop());
    EXPECT_EQ(StoredShop()->UnlockedSkins, 1);
    EXPECT_EQ(StoredShop()->ActiveSkin, 0) << "the first hat is free";
    EXPECT_EQ(Count("NextLevel"), 1);
}

TEST(SkinShopReconcileTest, AStoredRecordIsReconciledWithTheHats) {
    TestSupport::LogRecorder log;
    Game::Configs::SkinShopSettings settings = Game::Configs::LoadSettings<Game::Configs::SkinShopSettings>(
        TestSupport::AssetsFolder());
    const auto total = static_cast<std::size_t>(settings.TotalSkins());

    // A record with too few states is filled up with Locked to the number of hats. The worn hat at
    // index 1 is marked Equipped and stays on, so this case gives one warning, for the length.
    SkinShopModel shorter;
    shorter.ItemStates = {SkinShopItemState::Bought, SkinShopItemState::Equipped};
    shorter.ActiveSkin = 1;
    Game::Services::ReconcileSkinShop(shorter, settings);
    EXPECT_EQ(shorter.ItemStates.size(), total);
    EXPECT_EQ(shorter.ItemStates.back(), SkinShopItemState::Locked);
    EXPECT_EQ(shorter.ActiveSkin, 1);

    // Index total + 2 lies inside the stored list of total + 5 states but beyond the hats that
    // remain after the cut, so the active skin is reset. This case gives two warnings, one for the
    // length and one for the index.
    SkinShopModel longer;
    longer.ItemStates.assign(total + 5, SkinShopItemState::Unlocked);
    longer.ActiveSkin = static_cast<std::int32_t>(total + 2);
    Game::Services::ReconcileSkinShop(longer, settings);
    EXPECT_EQ(longer.ItemStates.size(), total);
    EXPECT_EQ(longer.ActiveSkin, SkinShopModel::NoSkin);

    // The length is right and index 3 is meant to lie inside the list, so the one warning comes
    // from wearing a locked hat. With the cases above that makes 1 + 2 + 1 = 4.
    SkinShopModel notOwned;
    notOwned.ItemStates.assign(total, SkinShopItemState::Locked);
    notOwned.ActiveSkin = 3;
    Game::Services::ReconcileSkinShop(notOwned, settings);
    EXPECT_EQ(notOwned.ActiveSkin, SkinShopModel::NoSkin);
    EXPECT_EQ(log.Warnings().size(), 4u) << "two lengths, a hat outside the list, a hat not owned";
}

} // namespace

namespace {

class SkinUnlockTest : public TestSupport::ProgressionFixture {
protected:
    Game::Views::Canvas::SkinUnlockView& View() { return Get<Game::Views::Canvas::SkinUnlockView>(); }
    Game::Controllers::Canvas::SkinUnlockController& Unlock() {
        return Singleton<Game::Controllers::Canvas::SkinUnlockController>();
    }
    /// The second hat's unlock screen, taking presses.
    void OpenSecondUnlock() {
        StartOn();
        // One hat already unlocked makes index 1 the next on offer, and the UnlockSkin event
        // raises the count to 2.
        Get<SkinShopModel>().UnlockedSkins = 1;
        scenes->Context()->DispatchEvent(Events::UnlockSkin);
        RunFor(0.1f);
        ASSERT_TRUE(View().IsShown());
    }
};

TEST_F(SkinUnlockTest, ALaterHatNeedsAVideoAndOneVideoTakesItOnce) {
    OpenSecondUnlock();
    Press(View().CtaButton()->node());
    ASSERT_TRUE(Unlock().IsAwaitingVideo());
    // A second press during the video must change nothing; a single NextLevel and a single
    // SkinUnlocked at the end show that the hat was taken once.
    Press(View().CtaButton()->node());
    RunFor(0.2f);
    auto& shop = Get<SkinShopModel>();
    EXPECT_EQ(shop.ActiveSkin, 1);
    EXPECT_EQ(shop.ItemStates[1], SkinShopItemState::Equipped);
    EXPECT_EQ(shop.BoughtSkins, 0) << "a hat taken on the unlock screen is not a purchase";
    EXPECT_EQ(Count("NextLevel"), 1);
    EXPECT_EQ(Count("SkinUnlocked"), 1);
}

TEST_F(SkinUnlockTest, AFailedVideoOffersTheDeclineAndTheHatStaysOnOffer) {
    OpenSecondUnlock();
    ads.SetResult(Platform::ScriptedAdsResult::Fail);
    Press(View().CtaButton()->node());
    RunFor(0.2f);
    EXPECT_TRUE(View().IsShown());
    EXPECT_FALSE(View().CtaButton()->Button()->IsInteractable());
    // After the failed video the main button no longer takes presses, so declining is the way on.
    // The decline button is given its full ShowTime before it is pressed.
    RunFor(View().CancelButton()->ShowTime());
    Press(View().CancelButton()->node());
    EXPECT_FALSE(View().IsShown());
    // Declining leaves the hat Unlocked instead of locking it again, and the stored count of 2
    // keeps that offer for a later start.
    EXPECT_EQ(Get<SkinShopModel>().ItemStates[1], SkinShopItemState::Unlocked);
    ASSERT_TRUE(StoredShop());
    EXPECT_EQ(StoredShop()->UnlockedSkins, 2);
    EXPECT_EQ(Count("NextLevel"), 1);
}

} // namespace
