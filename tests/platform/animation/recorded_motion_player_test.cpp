/*
 * Checks a player for recorded motions: looking up distance and duration, sampling a pose at a
 * given time, and playing with a speed factor. Update moves the motion time on, hands the events
 * it passed to the listener and leaves the last pose in place at the end.
 */
#include "platform/animation/recorded_motion_player.h"

#include <gtest/gtest.h>

#include "animation_test_data.h"

namespace Platform {
namespace {

// The events are listed out of time order on purpose, so delivery in order has to come from the
// code. The last offset is 4 along z, which is the expected distance; the path through the middle
// key would be longer, about 4.58.
constexpr const char* MotionsJson = R"({"rig": "Test", "clips": [
  {"name": "Ragdoll_1_1", "length": 2, "interpolation": "linear",
   "keys": [{"time": 0, "rootOffset": [0, 0, 0], "rootRotation": [0, 0, 0]},
            {"time": 1, "rootOffset": [0, 1, 3], "rootRotation": [-90, 0, 0]},
            {"time": 2, "rootOffset": [0, 0, 4], "rootRotation": [-180, 0, 0]}],
   "events": [{"time": 1.5, "handler": "OnFallingCompleted"}, {"time": 1, "handler": "OnFalling"}]}
]})";

struct Events : AnimationEventListener {
    void OnAnimationEvent(std::string_view handler) override { names.push_back(std::string(handler)); }
    std::vector<std::string> names;
};

class RecordedMotionPlayerTest : public testing::Test {
protected:
    // Runs after all members are built, so the listener exists by now although it is declared
    // after the player.
    RecordedMotionPlayerTest() { player.SetEventListener(&events); }

    AnimationAssets assets = AnimationTestData::MakeAssets();
    // Uses assets, which must therefore stay declared before the player; the motions are added
    // first so that the lookup finds them.
    RecordedMotionPlayer player{[this] {
        assets.AddMotions("Ragdoll", nlohmann::json::parse(MotionsJson), "motions/Ragdoll.json");
        return assets.FindMotions("Ragdoll");
    }()};
    Events events;
};

TEST_F(RecordedMotionPlayerTest, KnowsEachMotionsDistanceAndDuration) {
    auto info = player.Info("Ragdoll_1_1");
    ASSERT_TRUE(info);
    EXPECT_FLOAT_EQ(info->distance, 4.0f);
    EXPECT_FLOAT_EQ(info->duration, 2.0f);
    EXPECT_FALSE(player.Info("Ragdoll_9_9"));
}

TEST_F(RecordedMotionPlayerTest, SamplesTheTrajectoryByTime) {
    Pose pose(2);
    // Half way to the key at 1, so half of its offset (0, 1, 3) and half of its -90 degrees.
    player.Sample("Ragdoll_1_1", 0.5f, pose);
    EXPECT_NEAR(pose.rootOffset.z, 1.5f, 1e-5f);
    EXPECT_NEAR(pose.rootOffset.y, 0.5f, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(pose.rootRotation, Quaternion::Euler(-45, 0, 0)), 0.0f, 1e-2f);
}

TEST_F(RecordedMotionPlayerTest, PlaysAtItsSpeedDeliversEventsInOrderAndHoldsTheEnd) {
    ASSERT_TRUE(player.Play("Ragdoll_1_1", 2.0f));
    player.Update(0.4f);  // motion time 0.8
    EXPECT_TRUE(events.names.empty());
    EXPECT_NEAR(player.Time(), 0.8f, 1e-6f);
    player.Update(0.5f);  // 1.8: both events at once, in time order
    EXPECT_EQ(events.names, (std::vector<std::string>{"OnFalling", "OnFallingCompleted"}));
    // Speed 2 would bring the motion time to 3.8; it stops at the length of 2 and fires no event
    // again.
    player.Update(1.0f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_NEAR(player.CurrentPose().rootOffset.z, 4.0f, 1e-5f);  // the last frame stays on show
    EXPECT_FLOAT_EQ(player.Time(), 2.0f);
    EXPECT_EQ(events.names.size(), 2u);
}

} // namespace
} // namespace Platform
