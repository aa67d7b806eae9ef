// A ragdoll take's keys and landing moments from scripted steps, and the rig posed by the
// physics ragdoll and back.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/components/ragdoll_rig_mapping.h"
#include "game/components/ragdoll_take.h"
#include "platform/animation/json_cursor.h"
#include "platform/physics/physics_world.h"
#include "support/engine_fixture.h"

namespace {

using Game::Components::RagdollRigMapping;
using Game::Components::RagdollStep;
using Game::Components::RagdollTake;
using Game::Components::RagdollTakeSettings;
using Platform::Pose;
using Platform::Quaternion;
using Platform::Vector3;

constexpr float TakeStep = 0.1f;

// Events are stored as a share of the clip's length; multiplied by it they are seconds again, as
// the cases state them.
std::vector<std::pair<std::string, float>> EventsOf(const Platform::AnimationClip& clip) {
    std::vector<std::pair<std::string, float>> events;
    for (const auto& event : clip.events.Events()) events.emplace_back(event.handler, event.normalizedTime * clip.length);
    return events;
}

struct TakeCase {
    const char* what;
    /// Per step from 0.1 s: whether the body lies on the floor, and the fastest part's speed.
    std::vector<std::pair<bool, float>> steps;
    std::vector<std::pair<std::string, float>> events;
    bool atRest;
};

TEST(RagdollTakeTest, TheLandingsMomentsComeFromTheSteps) {
    // Keys every 0.2 s; below a speed of 0.5 a body on the floor counts as still, and 0.3 s of
    // stillness puts it at rest. In the second case the stillness from 0.2 s lasts 0.2 s, the
    // speed of 1.0 at 0.5 s ends it, and the new one from 0.6 s is long enough at 0.9 s.
    const RagdollTakeSettings settings{0.2f, 0.5f, 0.3f};
    // In the last two cases the take is stopped before it is at rest, so Finish puts
    // OnFallingCompleted at the stop. OnFalling needs the floor: the body that stays in the air
    // does not get it, however slow it is.
    const std::vector<TakeCase> cases = {
        {"lands at 0.3 s, still from 0.4 s for the rest time",
         {{false, 5}, {false, 4}, {true, 3}, {true, 0.2f}, {true, 0.1f}, {true, 0.1f}, {true, 0.1f}, {true, 0.1f}},
         {{"OnFalling", 0.3f}, {"OnFallingCompleted", 0.4f}},
         true},
        {"a part moves again at 0.6 s: the rest starts over",
         {{true, 3}, {true, 0.2f}, {true, 0.2f}, {true, 0.2f}, {true, 1.0f}, {true, 0.2f}, {true, 0.2f}, {true, 0.2f},
          {true, 0.2f}},
         {{"OnFalling", 0.1f}, {"OnFallingCompleted", 0.6f}},
         true},
        {"still in the air it has not fallen: stopped, it completes at the stop",
         {{false, 0.1f}, {false, 0.1f}, {false, 0.1f}, {false, 0.1f}, {false, 0.1f}},
         {{"OnFallingCompleted", 0.5f}},
         false},
        {"stopped before it lay still long enough",
         {{false, 5}, {true, 0.1f}, {true, 0.1f}},
         {{"OnFalling", 0.2f}, {"OnFallingCompleted", 0.3f}},
         false},
    };
    for (const TakeCase& c : cases) {
        Pose pose(1);
        RagdollTake take(pose, settings);
        float time = 0.0f;
        for (const auto& [onFloor, speed] : c.steps) {
            time += TakeStep;
            pose.rootOffset.z = time;
            take.Step(RagdollStep{time, onFloor, false, speed}, pose);
        }
        // Asked before Finish, so it reflects the steps alone.
        EXPECT_EQ(take.IsAtRest(), c.atRest) << c.what;
        const Platform::AnimationClip motion = take.Finish("Take", time, pose);
        const auto events = EventsOf(motion);
        // An assert, because the loop indexes both lists by the same count.
        ASSERT_EQ(events.size(), c.events.size()) << c.what;
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].first, c.events[i].first) << c.what;
            EXPECT_NEAR(events[i].second, c.events[i].second, 1e-4f) << c.what;
        }
    }
}

TEST(RagdollTakeTest, KeysComeAtTheIntervalAndTheStopIsTheLast) {
    Pose pose(2);
    // With an interval of 0.25 and steps of 0.1, the keys fall on the first steps to reach 0.25
    // and 0.5: 0.3 and 0.5. Counting 0.25 from the last key would give 0.6 instead. The next mark,
    // 0.75, is not reached, so the stop at 0.72 adds the fourth key, the first being the one at 0.
    RagdollTake take(pose, RagdollTakeSettings{0.25f, 0.5f, 0.3f});
    for (int step = 1; step <= 7; ++step) {
        pose.rootOffset = {0, 0, step * TakeStep};
        pose.joints[1] = Quaternion::Euler(0, 0, 10.0f * static_cast<float>(step));
        take.Step(RagdollStep{step * TakeStep, false, true, 1.0f}, pose);
    }
    // The pose has not changed since step 7, so the last key carries that step's 7 * 10 = 70
    // degrees.
    const auto motion = take.Finish("Take", 0.72f, pose);
    std::vector<float> times;
    for (const auto& key : motion.rootOffset) times.push_back(key.time);
    ASSERT_EQ(times.size(), 4u);
    EXPECT_FLOAT_EQ(times[0], 0.0f);
    EXPECT_FLOAT_EQ(times[1], 0.3f);
    EXPECT_FLOAT_EQ(times[2], 0.5f);
    EXPECT_FLOAT_EQ(times[3], 0.72f);
    EXPECT_FLOAT_EQ(motion.length, 0.72f);
    EXPECT_EQ(motion.interpolation, Platform::ClipInterpolation::Linear);
    EXPECT_EQ(motion.joints.size(), 2u) << "every joint of the rig has a track";
    EXPECT_NEAR(motion.joints[1].keys.back().value.z, 70.0f, 1e-3f);
    // The steps above report the wall as hit from the first one on, which is what puts the smash
    // in front.
    EXPECT_EQ(EventsOf(motion).front().first, "OnWallSmash");
    EXPECT_THROW(take.Finish("Take", 0.0f, pose), std::invalid_argument) << "a take of no time";
}

class RagdollRigMappingTest : public ::testing::Test {
protected:
    std::shared_ptr<const Platform::Rig> rig = Platform::Rig::FromJson(
        Platform::JsonCursor(Platform::JsonCursor::ReadFile(TestSupport::AssetsFolder() / "animations/rigs/StickFigure.json"),
                             "StickFigure.json"),
        "StickFigure");
    // Declaration order counts here: the mapping reads the rig, and the ragdoll needs both the
    // world and the mapping's height.
    RagdollRigMapping mapping{*rig};
    Platform::PhysicsWorld world;
    Platform::Ragdoll ragdoll{world, Platform::RagdollSettings{mapping.StandingHeight(), 10.0f, 0, {}}};
};

TEST_F(RagdollRigMappingTest, APoseOfTheJointsThePartsFollowComesBackFromTheRagdoll) {
    EXPECT_NEAR(mapping.StandingHeight(), 1.05f, 0.01f) << "feet at 0, the head's top at 1.05";
    Pose pose(rig->JointCount());
    pose.rootOffset = {0.2f, 0.05f, -0.3f};
    pose.rootRotation = Quaternion::Euler(-35, 10, 0);
    const auto set = [&](std::string_view joint, Vector3 degrees) {
        pose.joints[static_cast<std::size_t>(*rig->FindJoint(joint))] = Quaternion::Euler(degrees);
    };
    set("Spine", {-20, 5, 0});
    set("Neck", {15, 0, 0});
    set("LeftUpperArm", {-120, 0, -30});
    set("LeftLowerArm", {-40, 0, 0});
    set("RightUpperLeg", {-50, 0, 10});
    set("RightLowerLeg", {60, 0, 0});
    // Placed off the origin and turned by 30 degrees, so that mixing up world and figure space
    // would show in the result.
    const Platform::PhysicsPose figure{{1, 0, 4}, Quaternion::Euler(0, 30, 0)};

    // The world is not stepped between Enable and ToPose, so a difference comes from the two
    // conversions and not from gravity.
    ragdoll.Enable(mapping.PartPoses(ragdoll, pose, figure), Vector3::zero());
    Pose back(rig->JointCount());
    mapping.ToPose(ragdoll, figure, back);
    EXPECT_LT(Vector3::Distance(back.rootOffset, pose.rootOffset), 1e-4f);
    EXPECT_LT(Quaternion::Angle(back.rootRotation, pose.rootRotation), 0.05f);
    // Joints left unset above are compared too: they must come back as they were.
    for (std::size_t joint = 0; joint < rig->JointCount(); ++joint)
        EXPECT_LT(Quaternion::Angle(back.joints[joint], pose.joints[joint]), 0.05f) << rig->Joint(joint).name;
}

TEST(RagdollRigMappingCheckTest, ARigWithoutTheStickFiguresJointsIsRefused) {
    const auto rig = Platform::Rig::FromJson(
        Platform::JsonCursor(nlohmann::json::parse(R"({"joints": [{"name": "Pelvis", "position": [0, 0.5, 0]}]})"),
                             "Lonely.json"),
        "Lonely");
    try {
        RagdollRigMapping mapping(*rig);
        ADD_FAILURE() << "a rig of one joint was taken";
    } catch (const std::invalid_argument& refused) {
        // Pelvis is there, so the complaint is about Spine; the message must name both the rig and
        // the joint.
        EXPECT_NE(std::string(refused.what()).find("'Lonely' has no joint \"Spine\""), std::string::npos) << refused.what();
    }
}

} // namespace
