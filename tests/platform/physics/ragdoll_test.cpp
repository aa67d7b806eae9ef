/*
 * Checks a Ragdoll through its life over a flat road: parked at first, thrown with a starting
 * velocity, then frozen and resumed. Enable places the parts, from a root pose or from a full set
 * of part poses, and the tests then step the shared world and read the parts back through PartPose
 * and PartBody. Distances between neighbouring parts serve as the measure of whether the joints
 * hold.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/physics/physics_test_scenes.h"
#include "platform/physics/ragdoll.h"

namespace {

using namespace Platform;
using namespace PhysicsTestScenes;

constexpr float Height = 1.8f;
constexpr float JointSlack = 0.05f;

RagdollSettings Settings() {
    RagdollSettings settings;
    settings.height = Height;
    return settings;
}

class RagdollTest : public ::testing::Test {
protected:
    RagdollTest() : road(-5, 5, -5, 60, 0.0f, 0.0f), ragdoll(world, Settings()) { AddRoad(world, road); }

    void StepFor(float seconds) {
        // The cast drops a fraction of a step, so the simulated time may fall slightly short of
        // the request.
        for (int i = 0; i < static_cast<int>(seconds / FixedStep); ++i) world.Step(FixedStep);
    }

    float Distance(RagdollPart a, RagdollPart b) const {
        return Vector3::Distance(ragdoll.PartPose(a).position, ragdoll.PartPose(b).position);
    }

    // Declared before the ragdoll, which is built with a reference to it, so the world also
    // outlives the ragdoll on destruction.
    PhysicsWorld world;
    RoadPiece road;
    Ragdoll ragdoll;
};

TEST_F(RagdollTest, StartsSwitchedOffAndOutOfQueries) {
    EXPECT_FALSE(ragdoll.IsEnabled());
    EXPECT_TRUE(world.IsParked(ragdoll.PartBody(RagdollPart::Chest)));
    Vector3 chest = ragdoll.PartPose(RagdollPart::Chest).position;
    // The ray starts 5 above the chest and runs 10 down, straight through it. A hit on another
    // body shows that the parked chest is skipped.
    auto hit = world.Raycast(chest + Vector3{0, 5, 0}, Vector3::down(), 10);
    ASSERT_TRUE(hit);
    EXPECT_NE(hit->body, ragdoll.PartBody(RagdollPart::Chest));
}

TEST_F(RagdollTest, SwitchedOnItFallsFlyingWithTheKickAndStaysInOnePiece) {
    PhysicsPose root{{0, 0.5f, 0}, {}};
    ragdoll.Enable(root, {0, 15, 25});
    EXPECT_TRUE(ragdoll.IsEnabled());
    // Read before a step has run, so the head must be exactly at its rest pose. The neck and knee
    // distances taken next are the undisturbed ones that the final checks compare against.
    EXPECT_EQ(ragdoll.PartPose(RagdollPart::Head).position, ragdoll.RestPose(RagdollPart::Head, root).position);
    float neck = Distance(RagdollPart::Chest, RagdollPart::Head);
    float knee = Distance(RagdollPart::UpperLegLeft, RagdollPart::LowerLegLeft);

    StepFor(4.0f);
    Vector3 pelvis = ragdoll.PartPose(RagdollPart::Pelvis).position;
    EXPECT_GT(pelvis.z, 1.0f) << "the kick carried it forward";
    for (std::size_t i = 0; i < RagdollPartCount; ++i) {
        Vector3 part = ragdoll.PartPose(static_cast<RagdollPart>(i)).position;
        EXPECT_GT(part.y, 0.0f) << "part " << i << " lies on the road, not under it";
        // Half the height is 0.9, so a figure still standing, with its head above that, would not
        // pass.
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
    std::array<PhysicsPose, RagdollPartCount> lying;
    for (std::size_t i = 0; i < RagdollPartCount; ++i) lying[i] = ragdoll.PartPose(static_cast<RagdollPart>(i));
    StepFor(0.5f);
    for (std::size_t i = 0; i < RagdollPartCount; ++i) {
        // Exact equality is intended: a disabled ragdoll may not drift at all while the world
        // keeps stepping.
        EXPECT_EQ(ragdoll.PartPose(static_cast<RagdollPart>(i)), lying[i]);
        EXPECT_EQ(world.GetLinearVelocity(ragdoll.PartBody(static_cast<RagdollPart>(i))), Vector3::zero());
    }

    // Switched on again from the given poses, it moves on from there.
    ragdoll.Enable(lying, {0, 0, 0});
    // The array is indexed by RagdollPart, and the pelvis has value 0.
    EXPECT_EQ(ragdoll.PartPose(RagdollPart::Pelvis), lying[0]);
}

} // namespace
