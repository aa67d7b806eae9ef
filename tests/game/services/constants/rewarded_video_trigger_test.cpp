/*
 * Pins the number and the name of the listed rewarded video triggers, so that renumbering or
 * renaming one of them fails here.
 */
#include "game/services/constants/rewarded_video_trigger.h"

#include <gtest/gtest.h>

namespace {

using Game::Constants::RewardedVideoTrigger;

TEST(RewardedVideoTriggerTest, NamesAreTheMemberNamesAndValuesAreStable) {
    struct Case {
        RewardedVideoTrigger trigger;
        std::int32_t value;
        std::string_view name;
    };
    // The last row casts 9, a number without a row of its own: the cast keeps 9, but the name
    // falls back to "Unknown".
    const Case cases[] = {
        {RewardedVideoTrigger::Unknown, 0, "Unknown"},     {RewardedVideoTrigger::GemsDoubled, 1, "GemsDoubled"},
        {RewardedVideoTrigger::FreeUpgrade, 2, "FreeUpgrade"}, {RewardedVideoTrigger::FreeSkin, 3, "FreeSkin"},
        {RewardedVideoTrigger::EarnGems, 4, "EarnGems"},   {static_cast<RewardedVideoTrigger>(9), 9, "Unknown"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<std::int32_t>(c.trigger), c.value);
        EXPECT_EQ(Game::Constants::RewardedVideoTriggerName(c.trigger), c.name) << c.value;
    }
}

} // namespace
