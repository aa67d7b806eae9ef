/*
 * Drives a ragdoll over a flat road and checks the poses, joints and contacts of its parts. The
 * fixture builds it switched off; Enable places the parts, from a root pose or from one pose per
 * part, and gives them a velocity, StepFor lets physics act on them, and Disable stops them where
 * they are. Arrays of poses and turns are indexed by the value of RagdollPart, so poses read back
 * part by part can be given to Enable again.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "platform/physics/physics_test_scenes.h"
#include "platform/physics/ragdoll.h"

namespace {

using namespace Platform;
using namespace PhysicsTestScenes;

constexpr float Height = 1.8f;
// How far two joined parts may shift against each other, as the solver does not hold joints
// exactly.
constexpr float JointSlack = 0.05f;

RagdollSettings Settings() {
    RagdollSettings settings;
    settings.height = Height;
    return settings;
}

class RagdollTest : public ::testing::Test {
protected:
    RagdollTest() : road(-5, 5, -5, 60, 0.0f, 0.0f), ragdoll(world, Settings()) { roadBody = AddRoad(world, road); }

    void StepFor(float seconds) {
        // The cast drops the fraction, so with float rounding the count can be one step short of
        // seconds times 60. Use this only where the exact number of steps does not matter.
        for (int i = 0; i < static_cast<int>(seconds / FixedStep); ++i) world.Step(FixedStep);
    }

    float Distance(RagdollPart a, RagdollPart b) const {
        return Vector3::Distance(ragdoll.PartPose(a).position, ragdoll.PartPose(b).position);
    }

    // Declared before the ragdoll, which is built with it and, as the later member, is destroyed
    // first.
    PhysicsWorld world;
    RoadPiece road;
    Ragdoll ragdoll;
    BodyId roadBody;
};

TEST_F(RagdollTest, StartsSwitchedOffAndOutOfQueries) {
    EXPECT_FALSE(ragdoll.IsEnabled());
    EXPECT_TRUE(world.IsParked(ragdoll.PartBody(RagdollPart::Chest)));
    Vector3 chest = ragdoll.PartPose(RagdollPart::Chest).position;
    // The ray starts 5 above the chest and runs 10 down, right through it, and must find the road
    // below instead.
    auto hit = world.Raycast(chest + Vector3{0, 5, 0}, Vector3::down(), 10);
    ASSERT_TRUE(hit);
    EXPECT_NE(hit->body, ragdoll.PartBody(RagdollPart::Chest));
}

TEST_F(RagdollTest, SwitchedOnItFallsFlyingWithTheKickAndStaysInOnePiece) {
    PhysicsPose root{{0, 0.5f, 0}, {}};
    ragdoll.Enable(root, {0, 15, 25});
    EXPECT_TRUE(ragdoll.IsEnabled());
    // Read before the first step: Enable itself puts the parts into their rest pose around the
    // root.
    EXPECT_EQ(ragdoll.PartPose(RagdollPart::Head).position, ragdoll.RestPose(RagdollPart::Head, root).position);
    // Measured before physics moves anything, as the reference for the joint checks at the end.
    float neck = Distance(RagdollPart::Chest, RagdollPart::Head);
    float knee = Distance(RagdollPart::UpperLegLeft, RagdollPart::LowerLegLeft);

    StepFor(4.0f);
    Vector3 pelvis = ragdoll.PartPose(RagdollPart::Pelvis).position;
    EXPECT_GT(pelvis.z, 1.0f) << "the kick carried it forward";
    for (std::size_t i = 0; i < RagdollPartCount; ++i) {
        Vector3 part = ragdoll.PartPose(static_cast<RagdollPart>(i)).position;
        EXPECT_GT(part.y, 0.0f) << "part " << i << " lies on the road, not under it";
        EXPECT_LT(part.y, Height * 0.5f) << "part " << i << " has fallen down";
        EXPECT_LT(Vector3::Distance(part, pelvis), Height) << "part " << i << " stays joined";
    }
    EXPECT_NEAR(Distance(RagdollPart::Chest, RagdollPart::Head), neck, JointSlack);
    EXPECT_NEAR(Distance(RagdollPart::UpperLegLeft, RagdollPart::LowerLegLeft), knee, JointSlack);
}

TEST_F(RagdollTest, SwitchedOffItHoldsStillWhereItLay) {
    ragdoll.Enable(PhysicsPose{{0, 0, 10}, {}}, {0, 0, 5});
    StepFor(0.5f);
    ragdoll.Disable();
    // Filled in the order of RagdollPart; the checks below that use index 0 for the pelvis rely on
    // it being the first part.
    std::array<PhysicsPose, RagdollPartCount> lying;
    for (std::size_t i = 0; i < RagdollPartCount; ++i) lying[i] = ragdoll.PartPose(static_cast<RagdollPart>(i));
    StepFor(0.5f);
    for (std::size_t i = 0; i < RagdollPartCount; ++i) {
        EXPECT_EQ(ragdoll.PartPose(static_cast<RagdollPart>(i)), lying[i]);
        EXPECT_EQ(world.GetLinearVelocity(ragdoll.PartBody(static_cast<RagdollPart>(i))), Vector3::zero());
    }

    // Switched on again from the given poses, it moves on from there.
    ragdoll.Enable(lying, {0, 0, 0});
    EXPECT_EQ(ragdoll.PartPose(RagdollPart::Pelvis).position, lying[0].position);
    // The turn is read back through the physics library's matrix: equal up to float rounding.
    EXPECT_LT(Quaternion::Angle(ragdoll.PartPose(RagdollPart::Pelvis).rotation, lying[0].rotation), 1e-3f);
}

TEST_F(RagdollTest, APosedFigureIsJoinedAtEveryJoint) {
    // Turned as one piece, the posed figure is the turned rest pose.
    const PhysicsPose root{{1, 0.2f, 3}, Quaternion::Euler(-35, 20, 10)};
    std::array<Quaternion, RagdollPartCount> turns;
    // The turns are rotations in the world, not relative to the part before: the same one for
    // every part turns the whole figure as one piece.
    turns.fill(root.rotation);
    const auto posed = ragdoll.Posed(ragdoll.RestPose(RagdollPart::Pelvis, root).position, turns);
    for (std::size_t i = 0; i < RagdollPartCount; ++i)
        EXPECT_LT(Vector3::Distance(posed[i].position, ragdoll.RestPose(static_cast<RagdollPart>(i), root).position), 1e-5f)
            << "part " << i;

    // Bent within its limits, it holds its pose: nothing pulls a part back to its joint.
    world.SetGravity(Vector3::zero());
    turns.fill(Quaternion::identity());
    turns[static_cast<std::size_t>(RagdollPart::LowerLegLeft)] = Quaternion::Euler(60, 0, 0);
    turns[static_cast<std::size_t>(RagdollPart::LowerArmRight)] = Quaternion::Euler(-90, 0, 0);
    turns[static_cast<std::size_t>(RagdollPart::UpperArmLeft)] = Quaternion::Euler(0, 0, -40);
    // Equal to the turn of the upper arm, so this elbow stays straight and only the shoulder
    // bends. The right elbow bends by 90 degrees, because its upper arm is not turned.
    turns[static_cast<std::size_t>(RagdollPart::LowerArmLeft)] = Quaternion::Euler(0, 0, -40);
    const auto bent = ragdoll.Posed({0, 2, 0}, turns);
    ragdoll.Enable(bent, Vector3::zero());
    // With gravity off, any movement in this time comes from the joints.
    StepFor(0.5f);
    for (std::size_t i = 0; i < RagdollPartCount; ++i)
        EXPECT_LT(Vector3::Distance(ragdoll.PartPose(static_cast<RagdollPart>(i)).position, bent[i].position), 0.005f)
            << "part " << i;

    // A knee bent the other way (the foot forward) is pushed back into its range.
    turns.fill(Quaternion::identity());
    // The same 60 degrees as the allowed bend above, with the opposite sign.
    turns[static_cast<std::size_t>(RagdollPart::LowerLegLeft)] = Quaternion::Euler(-60, 0, 0);
    const auto broken = ragdoll.Posed({0, 2, 0}, turns);
    // The ragdoll is still switched on here; Enable puts it into the new pose all the same.
    ragdoll.Enable(broken, Vector3::zero());
    StepFor(0.5f);
    const auto shin = static_cast<std::size_t>(RagdollPart::LowerLegLeft);
    // Four times the 0.005 allowed for the pose within its limits, so the shift is a real push and
    // not solver noise.
    EXPECT_GT(Vector3::Distance(ragdoll.PartPose(RagdollPart::LowerLegLeft).position, broken[shin].position), 0.02f);
}

TEST_F(RagdollTest, PartsTouchTheRoadOnlyWhileTheyLieOnIt) {
    const BodyId pelvis = ragdoll.PartBody(RagdollPart::Pelvis);
    ragdoll.Enable(PhysicsPose{{0, 3, 10}, {}}, Vector3::zero());
    world.Step(FixedStep);
    EXPECT_FALSE(world.Touching(pelvis, roadBody)) << "it starts in the air";
    StepFor(3.0f);
    std::optional<BodyId> down;
    // Which part ends up on the road depends on the fall, so the first of these three found
    // touching it is taken.
    for (RagdollPart part : {RagdollPart::Pelvis, RagdollPart::Chest, RagdollPart::Head})
        if (!down && world.Touching(ragdoll.PartBody(part), roadBody)) down = ragdoll.PartBody(part);
    ASSERT_TRUE(down) << "it has fallen down on the road";
    EXPECT_TRUE(world.Touching(roadBody, *down)) << "either order of the pair";
    ragdoll.Disable();
    // Contacts are asked for again after a step with the parts parked.
    world.Step(FixedStep);
    EXPECT_FALSE(world.Touching(*down, roadBody)) << "a parked part touches nothing";
}

} // namespace
