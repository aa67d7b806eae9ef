/*
 * Checks when the clip player starts its default clip by itself: on being enabled, and again after
 * its object was switched off and on, unless automatic play is turned off.
 */
#include "platform/animation/components/clip_player_component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine_fixture.h"

namespace ClipPlayerComponentTestLocal {

using namespace Platform;
using Records = std::vector<std::string>;

constexpr float Tolerance = 1e-4f;

class ClipPlayerComponentTest : public TestSupport::EngineFixture {};

TEST_F(ClipPlayerComponentTest, ClipPlayerPlaysItsDefaultClipWhenEnabled) {
    GameObject& mob = InstantiateTemplate("Mob", R"({"components": [{"type": "ClipPlayer",
        "fields": {"clips": "StickFigure", "clip": "Idle_Mob"}}]})");
    auto& clips = *mob.GetComponent<ClipPlayerComponent>();
    ASSERT_TRUE(clips.IsPlaying("Idle_Mob"));
    AdvanceFrame(0.25);
    EXPECT_NEAR(clips.State("Idle_Mob")->time, 0.25f, Tolerance);
    ASSERT_NE(clips.poseMatrices(), nullptr);

    // A different clip is started first, so that finding the default one afterwards proves a
    // restart and not a clip that kept running.
    clips.Play("Collapse");
    mob.SetActive(false);
    mob.SetActive(true);
    EXPECT_TRUE(clips.IsPlaying("Idle_Mob")) << "enabled again, it plays its default clip";
    clips.SetPlayAutomatically(false);
    // Stopped by hand first, so that anything playing after the switch could only have been
    // started by enabling.
    clips.Stop();
    mob.SetActive(false);
    mob.SetActive(true);
    EXPECT_FALSE(clips.IsPlaying());
}

} // namespace ClipPlayerComponentTestLocal
