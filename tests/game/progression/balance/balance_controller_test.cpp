/*
 * Checks that the gem balance changes in the model and in the store as soon as a claim or purchase
 * arrives, while the number on screen follows over the next frames. The tests send the events
 * through the game's context, compare model, store and view right away, and then run frames until
 * the view has caught up. The arithmetic is checked separately at the limits of its range.
 */
#include "game/progression/balance/balance_controller.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/progression/balance/balance_view.h"
#include "game/progression/progression_fixture.h"

namespace {

using Game::Controllers::Canvas::BalanceController;
using Game::DataTypes::ClaimGemsData;
using Game::Views::Canvas::BalanceView;

class BalanceControllerTest : public TestSupport::ProgressionFixture {
protected:
    BalanceView& View() { return Get<BalanceView>(); }
    void Claim(std::int32_t amount) { scenes->Context()->DispatchEvent(Events::ClaimGems, ClaimGemsData(amount, {270, 480, 0})); }
};

TEST_F(BalanceControllerTest, AClaimIsCreditedAndStoredAtOnceAndTheBurstOnlyShowsIt) {
    StartOn();
    Model().GemsBalance = 40;
    Claim(60);
    // Credited and saved in the same frame: a process killed now keeps the gems.
    EXPECT_EQ(Model().GemsBalance, 100);
    EXPECT_EQ(StoredPlayer().GemsBalance, 100);
    EXPECT_EQ(heard, (std::vector<std::string>{"ClaimGems(60)", "BalanceUpdated"}));
    EXPECT_EQ(View().ShownBalance(), 40) << "the number counts up with the burst";
    EXPECT_TRUE(View().IsBursting());

    RunFor(View().BurstDuration());
    EXPECT_FALSE(View().IsBursting());
    EXPECT_EQ(View().ShownBalance(), 100);
    // The burst has one child per flying gem, so the ticks are compared with the number of
    // children and not with a fixed count.
    const auto gems = View().DocumentRoot()->Find("Burst")->childCount();
    EXPECT_EQ(Count("BalanceCounting"), static_cast<int>(gems)) << "one tick per gem reaching the icon";
}

// Zero is a valid claim: the burst plays and ticks, but 25 stays 25 in both model and view.
TEST_F(BalanceControllerTest, AClaimOfNothingStillBurstsAndChangesNothing) {
    StartOn();
    Model().GemsBalance = 25;
    Claim(0);
    RunFor(View().BurstDuration());
    EXPECT_EQ(Model().GemsBalance, 25);
    EXPECT_EQ(View().ShownBalance(), 25);
    EXPECT_GT(Count("BalanceCounting"), 0);
}

TEST_F(BalanceControllerTest, PurchasesTakeThePriceAtOnceAndTheCountFollows) {
    StartOn();
    Model().GemsBalance = 500;
    // The model was written directly, so the view is given the same 500 for the count down to
    // start from.
    View().SetBalance(500);
    scenes->Context()->DispatchEvent(Events::Purchase, 150);
    EXPECT_EQ(Model().GemsBalance, 350);
    EXPECT_EQ(StoredPlayer().GemsBalance, 350) << "saved with the purchase, not at the next level load";
    // Short enough to leave the first count unfinished when the second purchase comes.
    RunFor(0.2f);
    // A second purchase while the first still counts: the balance drops twice, the count goes on
    // from the balance after the first drop.
    scenes->Context()->DispatchEvent(Events::Purchase, 100);
    EXPECT_EQ(Model().GemsBalance, 250);
    RunFor(1.1f);
    EXPECT_EQ(View().ShownBalance(), 250);
    EXPECT_EQ(heard, (std::vector<std::string>{"Purchase(150)", "BalanceUpdated", "Purchase(100)", "BalanceUpdated"}));
}

TEST(BalanceArithmeticTest, TheBalanceSaturatesAtTheInt32Range) {
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    // The amount is 64 bits wide and the result is clamped to 32: max - 1 plus 10 stays at max,
    // and min + 1 minus 10 stays at min, where a plain addition would overflow.
    const struct {
        std::int32_t balance;
        std::int64_t amount;
        std::int32_t expected;
    } cases[] = {{10, 5, 15}, {max - 1, 10, max}, {max, max, max}, {5, -10, -5}, {min + 1, -10, min}};
    for (const auto& c : cases) EXPECT_EQ(BalanceController::AddSaturating(c.balance, c.amount), c.expected);
}

} // namespace
