/*
 * Plays one recorded flight on a templated object and checks its events, its end and the time it
 * reports there.
 */
#include "platform/animation/components/recorded_motion_component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine_fixture.h"

namespace {

using namespace Platform;
using Records = std::vector<std::string>;
using TestSupport::ContactRecorder;

class RecordedMotionComponentTest : public TestSupport::EngineFixture {};

TEST_F(RecordedMotionComponentTest, RecordedMotionPlaysAFlightToItsEndWithItsEvents) {
    GameObject& boss = InstantiateTemplate("KickedBoss", R"({"components": [{"type": "RecordedMotion",
        "fields": {"motions": "Ragdoll"}}, {"type": "Animator", "enabled": false, "fields": {"controller": "Boss"}}]})");
    // The recorder goes on before Play, since the handlers fire during the frames that follow.
    boss.AddComponent<ContactRecorder>(records, "Boss");
    auto& flight = *boss.GetComponent<RecordedMotionComponent>();
    EXPECT_FALSE(flight.IsPlaying());
    ASSERT_TRUE(flight.Play("Ragdoll_Wall_1"));
    AdvanceFrame(0.5);
    // Together the frames make 2.0 seconds, past the end of the motion, so playback stops and
    // Time() holds at 1.6 instead of running on.
    AdvanceFrame(1.5);
    EXPECT_EQ(Take(), (Records{"Boss.OnWallSmash", "Boss.OnFalling", "Boss.OnFallingCompleted"}));
    EXPECT_FALSE(flight.IsPlaying());
    EXPECT_FLOAT_EQ(flight.Time(), 1.6f);
}

} // namespace
