/*
 * Checks the simulation side of PhysicsWorld on bare body ids: falling, resting, mass, parking,
 * kinematic movement, layers, zero scales, error messages and repeatable results. Most tests share
 * a fixture with a fresh world and a flat static road at y = 0, on which they place bricks and
 * advance time with StepFor(). The determinism test instead runs one scripted scene twice, each
 * time in a new world, and compares hashes of all the recorded poses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "platform/physics/physics_test_scenes.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/ragdoll.h"

namespace {

using namespace Platform;
using namespace PhysicsTestScenes;

constexpr Vector3 BrickSize{0.5f, 0.3f, 0.3f};
// Absolute slack for heights and speeds at rest, since a settled contact does not leave a body at
// the exact height.
constexpr float RestTolerance = 0.02f;

void StepFor(PhysicsWorld& world, float seconds) {
    // The count is cut down to whole steps, so a duration that is not a multiple of the step runs
    // slightly short.
    for (int i = 0; i < static_cast<int>(seconds / FixedStep); ++i) world.Step(FixedStep);
}

bool IsFinite(const PhysicsPose& pose) {
    for (float v : {pose.position.x, pose.position.y, pose.position.z, pose.rotation.x, pose.rotation.y,
                    pose.rotation.z, pose.rotation.w})
        if (!std::isfinite(v)) return false;
    return true;
}

class DynamicBodyTest : public ::testing::Test {
protected:
    // The world and the road piece are both members, complete before this body runs, so the road
    // can be added here. It spans x from -3 to 3 and z from -5 to 30.
    DynamicBodyTest() : roadPiece(-3, 3, -5, 30, 0.0f, 0.0f) { road = AddRoad(world, roadPiece); }

    BodyId Brick(Vector3 position) { return AddBox(world, BodyType::Dynamic, BrickSize, position); }

    PhysicsWorld world;
    RoadPiece roadPiece;
    BodyId road;
};

TEST_F(DynamicBodyTest, BricksFallOntoTheRoadAndOntoEachOtherThenSleep) {
    // A short wall of two bricks stands on the road; two more are dropped beside it.
    BodyId bottom = Brick({0, BrickSize.y * 0.5f, 0});
    // One and a half brick heights up, 0.45, the centre of a brick standing exactly on the bottom
    // one.
    BodyId top = Brick({0, BrickSize.y * 1.5f, 0});
    BodyId dropped = Brick({-2, 1, 0});
    BodyId scaled = Brick({2, 1, 0});
    // Doubling the height from 0.3 to 0.6 puts the resting centre at 0.3, the full unscaled
    // height, which the check below uses.
    world.SetScale(scaled, {2, 2, 2});
    // Long enough for the dropped bricks to land, settle and fall asleep, which the last loop
    // demands of all four.
    StepFor(world, 4.0f);
    EXPECT_NEAR(world.GetPose(bottom).position.y, BrickSize.y * 0.5f, RestTolerance);
    EXPECT_NEAR(world.GetPose(top).position.y, BrickSize.y * 1.5f, RestTolerance);
    EXPECT_NEAR(world.GetPose(dropped).position.y, BrickSize.y * 0.5f, RestTolerance);
    EXPECT_NEAR(world.GetPose(scaled).position.y, BrickSize.y, RestTolerance) << "a scaled brick rests on its scaled size";
    for (BodyId brick : {bottom, top, dropped, scaled}) {
        EXPECT_NEAR(world.GetLinearVelocity(brick).magnitude(), 0.0f, RestTolerance);
        EXPECT_TRUE(world.IsSleeping(brick));
    }
}

TEST_F(DynamicBodyTest, ImpulsesForcesAndGravityChangeVelocityByMass) {
    BodyId brick = Brick({0, 5, 0});
    // Without gravity only the impulse and the force act, so the velocities can be worked out
    // exactly.
    world.SetGravityEnabled(brick, false);
    world.SetMass(brick, 2.0f);
    // An impulse changes the velocity at once by impulse / mass: 4 / 2 = 2, read before any step.
    world.AddImpulse(brick, {0, 0, 4});
    EXPECT_FLOAT_EQ(world.GetLinearVelocity(brick).z, 2.0f);
    world.AddForce(brick, {0, 0, 120});
    world.Step(FixedStep);
    EXPECT_NEAR(world.GetLinearVelocity(brick).z, 3.0f, 1e-4f) << "a force of 120 on mass 2 for 1/60 s adds 1";
    EXPECT_FLOAT_EQ(world.GetLinearVelocity(brick).y, 0.0f);
    world.Step(FixedStep);
    EXPECT_NEAR(world.GetLinearVelocity(brick).z, 3.0f, 1e-4f) << "a force lasts one step";

    // The point lies 0.25 along x and the push goes along z, so the brick turns about y. The sign
    // depends on the axes, so only the size is checked.
    world.AddImpulseAtPoint(brick, {0, 0, 1}, world.GetPose(brick).position + Vector3{0.25f, 0, 0});
    EXPECT_GT(std::fabs(world.GetAngularVelocity(brick).y), 0.0f) << "an off-centre impulse spins";

    world.SetGravityEnabled(brick, true);
    world.Step(FixedStep);
    // The vertical velocity was still 0, so a single step with gravity adds exactly its share for
    // that step.
    EXPECT_NEAR(world.GetLinearVelocity(brick).y, PhysicsWorld::DefaultGravity.y * FixedStep, 1e-4f);
}

TEST_F(DynamicBodyTest, ParkedBodiesStopAndLeaveTheSimulationUntilUnparked) {
    BodyId brick = Brick({0, 5, 0});
    world.SetLinearVelocity(brick, {0, 0, 6});
    // Both kinds of velocity are set so that the checks for zero after Park have something to
    // clear.
    world.SetAngularVelocity(brick, {1, 0, 0});
    StepFor(world, 0.25f);
    world.Park(brick);
    PhysicsPose parkedAt = world.GetPose(brick);
    EXPECT_TRUE(world.IsParked(brick));
    EXPECT_EQ(world.GetLinearVelocity(brick), Vector3::zero());
    EXPECT_EQ(world.GetAngularVelocity(brick), Vector3::zero());
    StepFor(world, 0.5f);
    EXPECT_EQ(world.GetPose(brick), parkedAt);
    // The brick hangs above the road in the path of this ray, so reaching the road shows that the
    // ray ignored it.
    EXPECT_EQ(world.Raycast({parkedAt.position.x, 10, parkedAt.position.z}, Vector3::down(), 20)->body, road)
        << "a parked brick is out of queries";

    PhysicsPose back{{1, 2, 3}, Quaternion::Euler(0, 90, 0)};
    world.Unpark(brick, back);
    EXPECT_FALSE(world.IsParked(brick));
    EXPECT_EQ(world.GetPose(brick).position, back.position);
    // The speed of 6 from before parking must not come back.
    EXPECT_EQ(world.GetLinearVelocity(brick), Vector3::zero());
    StepFor(world, 0.1f);
    EXPECT_LT(world.GetPose(brick).position.y, back.position.y) << "it falls again";
}

TEST_F(DynamicBodyTest, KinematicBodiesPushWhenMovedAndTeleportWhenPlaced) {
    BodyId brick = Brick({0, BrickSize.y * 0.5f, 2});
    BodyId pusher = AddBox(world, BodyType::Kinematic, {1, 1, 1}, {0, 0.5f, 0});
    BodyId ghost = AddBox(world, BodyType::Kinematic, {1, 1, 1}, {0, 0.5f, 20});
    for (int i = 1; i <= 30; ++i) {
        // Moves 0.1 a step, or 6 units per second. The target is set before Step, which carries
        // the body there and pushes what is in the way; after 30 steps the pusher is at z = 3.
        world.MoveKinematic(pusher, PhysicsPose{{0, 0.5f, 0.1f * i}, {}});
        world.Step(FixedStep);
    }
    EXPECT_GT(world.GetPose(brick).position.z, 2.5f) << "the moved body pushed the brick along";
    EXPECT_NEAR(world.GetPose(pusher).position.z, 3.0f, 1e-5f);

    PhysicsPose brickBefore = world.GetPose(brick);
    // Two units past the brick, so the two do not touch. The jump is many units long and would
    // give a huge velocity if it were treated as a movement.
    world.SetPose(ghost, PhysicsPose{{brickBefore.position.x, 0.5f, brickBefore.position.z + 2.0f}, {}});
    world.Step(FixedStep);
    EXPECT_EQ(world.GetLinearVelocity(ghost), Vector3::zero()) << "a placement carries no velocity";
}

TEST_F(DynamicBodyTest, SwitchingBetweenKinematicAndDynamic) {
    BodyId brick = Brick({0, 5, 0});
    world.SetType(brick, BodyType::Kinematic);
    StepFor(world, 0.5f);
    EXPECT_EQ(world.GetPose(brick).position.y, 5.0f);
    // A kinematic body reports a mass of 0, yet its own mass is kept and returns with the dynamic
    // type, here the default of 1.
    EXPECT_EQ(world.GetMass(brick), 0.0f);
    world.SetType(brick, BodyType::Dynamic);
    EXPECT_EQ(world.GetMass(brick), 1.0f);
    StepFor(world, 0.5f);
    EXPECT_LT(world.GetPose(brick).position.y, 5.0f);
    // The road was created static, and a static mesh body cannot be made dynamic later.
    EXPECT_THROW(world.SetType(road, BodyType::Dynamic), std::invalid_argument);
}

TEST_F(DynamicBodyTest, BodiesOnLayersThatDoNotCollidePassThrough) {
    constexpr int BrickLayer = 5;
    BodyId brick = AddBox(world, BodyType::Dynamic, BrickSize, {0, 1, 0}, BrickLayer);
    world.SetLayersCollide(0, BrickLayer, false);
    // Asked in the opposite order to the call above, because the setting holds for the pair and
    // not for one direction.
    EXPECT_FALSE(world.LayersCollide(BrickLayer, 0));
    StepFor(world, 1.0f);
    // The brick starts above the road, so a height below -1 is possible only if it went through.
    EXPECT_LT(world.GetPose(brick).position.y, -1.0f);
}

TEST_F(DynamicBodyTest, ZeroScaleNeverGivesNaN) {
    BodyId brick = Brick({0, 1, 0});
    BodyDesc ball;
    ball.shape = CapsuleShape{0.3f, 1.0f};
    ball.type = BodyType::Dynamic;
    ball.pose.position = {1, 1, 0};
    ball.scale = Vector3::zero();
    BodyId capsule = world.CreateBody(ball);
    world.SetScale(brick, Vector3::zero());
    // Zero in x and z but not in y collapses the triangles into a line. Together with the bricks
    // this covers zero scale set at creation, set later and set on the static mesh.
    world.SetScale(road, {0, 1, 0});
    StepFor(world, 0.5f);
    for (BodyId body : {brick, capsule, road}) EXPECT_TRUE(IsFinite(world.GetPose(body)));
    EXPECT_TRUE(std::isfinite(world.GetLinearVelocity(brick).y));
}

TEST(PhysicsWorldErrors, MisuseThrowsNamingTheCallAndTheObject) {
    PhysicsWorld world;
    // The first body of a new world gets id 1, which the message for the destroyed body relies on.
    // Adding another body before it would change that number.
    BodyId brick = AddBox(world, BodyType::Dynamic, BrickSize, {0, 1, 0});
    world.DestroyBody(brick);
    std::vector<Vector3> vertices{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // Three vertices allow the indices 0 to 2, so the 3 at position 2 is one too far.
    std::vector<std::uint32_t> badIndices{0, 1, 3};
    std::vector<std::uint32_t> unevenIndices{0, 1};
    BodyDesc dynamicMesh;
    dynamicMesh.type = BodyType::Dynamic;
    dynamicMesh.shape = MeshShape{vertices, std::vector<std::uint32_t>{0, 1, 2}};
    BodyDesc badMesh;
    badMesh.shape = MeshShape{vertices, badIndices};
    BodyDesc unevenMesh;
    unevenMesh.shape = MeshShape{vertices, unevenIndices};
    BodyDesc badLayer;
    badLayer.layer = 32;
    BodyDesc nanPose;
    nanPose.pose.position.x = NAN;

    struct Case {
        const char* name;
        std::function<void()> call;
        std::string message;
    } cases[] = {
        {"destroyed body", [&] { world.GetPose(brick); }, "PhysicsWorld::GetPose: body 1 does not exist"},
        {"no body", [&] { world.SetPose(BodyId{}, PhysicsPose{}); }, "PhysicsWorld::SetPose: body 0 does not exist"},
        {"no trigger", [&] { world.SetTriggerEnabled(TriggerId{7}, false); }, "trigger 7 does not exist"},
        {"dynamic mesh", [&] { world.CreateBody(dynamicMesh); }, "a triangle mesh can only be the shape of a static body"},
        {"index past the vertices", [&] { world.CreateBody(badMesh); }, "mesh index 2 is 3 but the mesh has only 3 vertices"},
        {"index count", [&] { world.CreateBody(unevenMesh); }, "mesh index count 2 is not a multiple of 3"},
        {"layer", [&] { world.CreateBody(badLayer); }, "layer 32 is outside 0-31"},
        {"NaN pose", [&] { world.CreateBody(nanPose); }, "the position is not finite"},
        {"time step", [&] { world.Step(0.0f); }, "the time step must be a finite value > 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& error) {
            // The expected text may stand anywhere in the message, so most cases leave out the
            // name of the call.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

// A scripted level-like scene: a road, a hero walking through volumes, a wall of bricks
// kicked over, a ragdoll thrown. Returns the hash of every pose after every step.
std::uint64_t RunScriptedScene(Vector3 kick) {
    // A new world for each call, so nothing from one run can carry over into the next.
    PhysicsWorld world;
    RoadPiece road(-3, 3, -5, 40, 0.0f, 0.0f);
    AddRoad(world, road);
    BodyDesc heroDesc;
    heroDesc.shape = CapsuleShape{0.3f, 1.8f};
    heroDesc.type = BodyType::Kinematic;
    heroDesc.pose.position = {0, 0.9f, 0};
    heroDesc.tag = world.Tag("Hero");
    heroDesc.detectsTriggers = true;
    BodyId hero = world.CreateBody(heroDesc);
    for (int i = 0; i < 10; ++i) {
        TriggerDesc volume;
        // The ten volumes stand at z = 2 to 11. The hero reaches z = 239 * 0.05 = 11.95, so it
        // walks through the centre line of all of them, and through the wall at z = 6.
        volume.pose.position = {0, 0.5f, 2.0f + i};
        world.CreateTrigger(volume);
    }
    std::vector<BodyId> bricks;
    // Builds 20 touching bricks: the columns are centred on x = 0, from -1 to 1, and the lowest
    // row has its centre half a brick height above the road.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column)
            bricks.push_back(AddBox(world, BodyType::Dynamic, BrickSize,
                                    {BrickSize.x * (column - 2), BrickSize.y * (row + 0.5f), 6.0f}));
    Ragdoll ragdoll(world, RagdollSettings{});
    ragdoll.Enable(PhysicsPose{{0, 0.5f, 10}, {}}, kick);

    PoseHash hash;
    RecordingListener listener;
    for (int step = 0; step < 240; ++step) {
        // The target has to be set before Step, and the events of a step are dispatched only after
        // it.
        world.MoveKinematic(hero, PhysicsPose{{0, 0.9f, step * 0.05f}, {}});
        world.Step(FixedStep);
        world.DispatchTriggerEvents(listener);
        // The hash depends on the order of its input, so bricks and ragdoll parts must be added in
        // the same order in each run.
        for (BodyId brick : bricks) hash.Add(world.GetPose(brick));
        for (std::size_t part = 0; part < RagdollPartCount; ++part)
            hash.Add(ragdoll.PartPose(static_cast<RagdollPart>(part)));
        // The running total goes in after each step, so an event that comes a step earlier or
        // later changes the hash even when the final count is the same.
        hash.Add(static_cast<float>(listener.events.size()));
    }
    return hash.Value();
}

TEST(PhysicsWorldDeterminism, TheSameScriptGivesBitIdenticalPoses) {
    const Vector3 kick{0, 20, 30};
    std::uint64_t first = RunScriptedScene(kick);
    EXPECT_EQ(RunScriptedScene(kick), first);
    // A slightly different kick must give another hash. Otherwise a hash that ignored the ragdoll
    // would pass the comparison above.
    EXPECT_NE(RunScriptedScene({0, 20, 31}), first) << "the hash must see the poses";
}

} // namespace
