/*
 * Moves capsule bodies in and out of trigger volumes and checks the enter and exit events that the
 * physics world reports. TriggerScene holds a world, its tags and a hero; MoveTo sets where a body
 * goes, and Step runs one physics step, dispatches the events to the recorder and returns the new
 * lines. The listener hears of events only when they are dispatched, so a change made between
 * steps shows in the result of the next Step. Two tests also count heap allocations during such
 * changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/physics/physics_test_scenes.h"
#include "platform/physics/physics_world.h"
#include "platform/sequences/detail/frame_pool.h"
#include "support/allocation_counter.h"

namespace {

using namespace Platform;
using namespace PhysicsTestScenes;
using Lines = std::vector<std::string>;

// A hero capsule (1.8 tall, radius 0.3) standing on the ground, moved along z by position.
struct TriggerScene {
    // The hero is made in the body of the constructor, once the world and the tags it needs exist.
    TriggerScene() : heroTag(world.Tag("Hero")), mobTag(world.Tag("Mob")) { hero = AddWalker(heroTag, 0.0f); }

    BodyId AddWalker(PhysicsTag tag, float x) {
        BodyDesc desc;
        desc.shape = CapsuleShape{0.3f, 1.8f};
        desc.type = BodyType::Kinematic;
        // Half of the height of 1.8, so the capsule's lower end is at y = 0.
        desc.pose.position = {x, 0.9f, 0.0f};
        desc.tag = tag;
        desc.detectsTriggers = true;
        return world.CreateBody(desc);
    }

    // Without a filter the volume lets in bodies of any tag. It is 0.6 wide and deep and reaches
    // from y = 0 to 1, so a walker at the same x and z stands in it.
    TriggerId AddVolume(float z, std::optional<PhysicsTag> filter = std::nullopt, float x = 0.0f) {
        TriggerDesc desc;
        desc.shape = BoxShape{{0.6f, 1.0f, 0.6f}};
        desc.pose.position = {x, 0.5f, z};
        desc.tagFilter = filter;
        return world.CreateTrigger(desc);
    }

    // Keeps x and y, and resets the rotation. The body gets there in the next physics step, not in
    // this call.
    void MoveTo(BodyId body, float z) {
        Vector3 position = world.GetPose(body).position;
        world.MoveKinematic(body, PhysicsPose{{position.x, position.y, z}, {}});
    }

    Lines Step() {
        world.Step(FixedStep);
        world.DispatchTriggerEvents(listener);
        // Take empties the lines, so each Step returns just its own. The recorder's `events` are
        // not emptied and keep growing over the steps.
        return listener.Take();
    }

    // Must stay above the tags: members are built in the order of declaration, and the tags are
    // made by the world.
    PhysicsWorld world;
    PhysicsTag heroTag;
    PhysicsTag mobTag;
    BodyId hero;
    RecordingListener listener;
};

class TriggerTest : public ::testing::Test, public TriggerScene {};

TEST_F(TriggerTest, ReportsOneEnterWhileOverlappingAndOneExitAfter) {
    TriggerId volume = AddVolume(5.0f);
    Lines all;
    std::vector<std::size_t> overlapping;
    // Multiples of 0.25 are exact in a float, so the positions do not drift and the text made from
    // them is predictable.
    for (float z = 0.0f; z <= 10.0f; z += 0.25f) {
        MoveTo(hero, z);
        for (const std::string& line : Step()) all.push_back(line + " at " + std::to_string(z));
        overlapping.push_back(world.TriggerOverlapCount());
    }
    // Volume spans z 4.7–5.3, the capsule 0.3 around its centre: overlap for 4.4 < z < 5.6.
    std::string id = std::to_string(volume.value) + " " + std::to_string(hero.value);
    EXPECT_EQ(all, (Lines{"enter " + id + " at 4.500000", "exit " + id + " at 5.750000"}));
    // The five positions inside are 4.5, 4.75, 5.0, 5.25 and 5.5.
    EXPECT_EQ(std::count(overlapping.begin(), overlapping.end(), 1u), 5);
}

// The lists of overlaps and events have room, from the volumes' creation, for every volume a
// detector can touch, so a step into more of them at once than ever before allocates none.
// (The hero first walks through the volumes while they let only mobs in: Bullet's pair lists
// then have grown, and the world's overlap lists have held none of them.)
TEST_F(TriggerTest, EnteringMoreVolumesAtOnceThanEverBeforeAllocatesNothing) {
    // Counts in plain integers because the recording listener builds strings, whose allocations
    // would spoil the result.
    struct Counting : TriggerListener {
        void OnTriggerEnter(const TriggerEvent&) override { ++enters; }
        void OnTriggerExit(const TriggerEvent&) override { ++exits; }
        int enters = 0;
        int exits = 0;
    } counting;
    constexpr int Volumes = 40;
    std::vector<TriggerId> volumes;
    for (int i = 0; i < Volumes; ++i) volumes.push_back(AddVolume(5.0f, mobTag));
    AddVolume(2.0f);
    // Only the open volume at z = 2 lets the hero in, which gives the one enter. At 5 the forty
    // others refuse its tag, and the last 3.5 takes it out of their reach, which begins at 4.4.
    for (float z : {0.0f, 2.0f, 3.5f, 5.0f, 3.5f}) {
        MoveTo(hero, z);
        world.Step(FixedStep);
        world.DispatchTriggerEvents(counting);
    }
    ASSERT_EQ(counting.enters, 1);
    // Now the same forty volumes accept the hero. It stands outside them, so the enters come from
    // the move that follows.
    for (TriggerId volume : volumes) world.SetTagFilter(volume, heroTag);
    TestSupport::AllocationScope allocations;
    MoveTo(hero, 5.0f);
    world.Step(FixedStep);
    world.DispatchTriggerEvents(counting);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(counting.enters, 1 + Volumes);
    EXPECT_EQ(world.TriggerOverlapCount(), static_cast<std::size_t>(Volumes));
}

// Bullet's blocks come from the frame pool: a volume switched off gives its broadphase blocks
// back to the pool, and switched on again takes them from there, not from the heap.
TEST_F(TriggerTest, AVolumeSwitchedOffAndOnAgainTakesBulletsBlocksFromThePool) {
    const TriggerId volume = AddVolume(5.0f);
    Step();
    const std::size_t parked = Detail::FramePool::ParkedBlocks();
    world.SetTriggerEnabled(volume, false);
    EXPECT_GT(Detail::FramePool::ParkedBlocks(), parked) << "Bullet's freed blocks are parked";
    Step();
    // The hero at z = 0 never reaches the volume at 5, so there are no events and the recorder in
    // Step adds no allocations of its own.
    TestSupport::AllocationScope allocations;
    world.SetTriggerEnabled(volume, true);
    Step();
    world.SetTriggerEnabled(volume, false);
    Step();
    world.SetTriggerEnabled(volume, true);
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(TriggerTest, OverlappingBoundsWithoutTouchingShapesIsNoEnter) {
    // A sphere volume beside the capsule's top: their boxes overlap, their shapes do not.
    TriggerDesc desc;
    // The boxes share x and z from 0.2 to 0.3 and y from 1.65 to 1.8. The centre of the capsule's
    // upper cap is at (0, 1.5, 0), about 0.84 from the sphere's centre, while the radii add up to
    // only 0.6.
    desc.shape = SphereShape{0.3f};
    desc.pose.position = {0.5f, 1.95f, 0.5f};
    world.CreateTrigger(desc);
    EXPECT_EQ(Step(), Lines{});
    EXPECT_EQ(world.TriggerOverlapCount(), 0u);
}

TEST_F(TriggerTest, SwitchingOffWhileInsideReportsExactlyOneExit) {
    struct Case {
        const char* name;
        std::function<void(TriggerScene&, TriggerId)> switchOff;
    } cases[] = {
        {"disable the volume", [](TriggerScene& t, TriggerId v) { t.world.SetTriggerEnabled(v, false); }},
        {"destroy the volume", [](TriggerScene& t, TriggerId v) { t.world.DestroyTrigger(v); }},
        {"switch off the body's collisions", [](TriggerScene& t, TriggerId) { t.world.SetCollisionsEnabled(t.hero, false); }},
        {"park the body", [](TriggerScene& t, TriggerId) { t.world.Park(t.hero); }},
        {"destroy the body", [](TriggerScene& t, TriggerId) { t.world.DestroyBody(t.hero); }},
        {"retag the body", [](TriggerScene& t, TriggerId) { t.world.SetTag(t.hero, t.mobTag); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, since some of them destroy or park the hero or the volume.
        TriggerScene scene;
        // The filter is what makes retagging the hero count as leaving.
        TriggerId volume = scene.AddVolume(0.0f, scene.heroTag);
        ASSERT_EQ(scene.Step().size(), 1u);
        c.switchOff(scene, volume);
        // Built from the handles kept here, so it works even after the body or volume has been
        // destroyed.
        std::string id = std::to_string(volume.value) + " " + std::to_string(scene.hero.value);
        EXPECT_EQ(scene.Step(), Lines{"exit " + id});
        EXPECT_EQ(scene.Step(), Lines{});
        ASSERT_EQ(scene.listener.events.size(), 2u);
        EXPECT_EQ(scene.listener.events[1].bodyTag, scene.heroTag) << "the exit names the tag the body had inside";
    }
}

TEST_F(TriggerTest, SwitchingBackOnWhileInsideEntersAgain) {
    TriggerId volume = AddVolume(0.0f);
    Step();
    world.SetTriggerEnabled(volume, false);
    world.SetCollisionsEnabled(hero, false);
    // This step reports the exit, so that the next one holds nothing but the new enter.
    Step();
    world.SetTriggerEnabled(volume, true);
    world.SetCollisionsEnabled(hero, true);
    EXPECT_EQ(Step().size(), 1u);
    EXPECT_EQ(listener.events.back().type, TriggerEventType::Enter);
}

TEST_F(TriggerTest, TagFilterLetsOnlyMatchingBodiesIn) {
    BodyId mob = AddWalker(mobTag, 0.0f);
    TriggerId heroOnly = AddVolume(0.0f, heroTag);
    TriggerId any = AddVolume(0.0f);
    auto id = [](TriggerId t, BodyId b) { return std::to_string(t.value) + " " + std::to_string(b.value); };
    // Three of the four pairs: the mob is missing from the hero's volume. Within the open volume
    // the hero comes first, as the body made first.
    EXPECT_EQ(Step(), (Lines{"enter " + id(heroOnly, hero), "enter " + id(any, hero), "enter " + id(any, mob)}));
    EXPECT_EQ(listener.events[2].bodyTag, mobTag);
    EXPECT_EQ(world.TagName(listener.events[2].bodyTag), "Mob");
}

TEST_F(TriggerTest, SimultaneousEventsComeOrderedByTriggerThenBody) {
    // Volumes made in the order far, near, middle; two walkers side by side enter and leave
    // them in the same steps.
    TriggerId far = AddVolume(2.0f, std::nullopt, 0.0f);
    TriggerId near = AddVolume(0.0f, std::nullopt, 0.0f);
    TriggerId middle = AddVolume(1.0f, std::nullopt, 0.0f);
    BodyId second = AddWalker(heroTag, 0.2f);
    auto line = [](const char* kind, TriggerId t, BodyId b) {
        return std::string(kind) + " " + std::to_string(t.value) + " " + std::to_string(b.value);
    };
    EXPECT_EQ(Step(), (Lines{line("enter", near, hero), line("enter", near, second)}));
    // Moved in the opposite order to the expected events, so the order cannot come from the calls.
    MoveTo(second, 2.0f);
    MoveTo(hero, 2.0f);
    // The jump from z = 0 to 2 passes the middle volume without an event: what counts is where the
    // bodies stand after the step, not the path between.
    EXPECT_EQ(Step(), (Lines{line("enter", far, hero), line("enter", far, second), line("exit", near, hero),
                             line("exit", near, second)}));
    EXPECT_TRUE(world.Exists(middle));
}

TEST_F(TriggerTest, MovingOrGrowingAVolumeOntoAStandingBodyEntersIt) {
    TriggerId moved = AddVolume(10.0f);
    TriggerId grown = AddVolume(0.0f, std::nullopt, 1.0f);
    EXPECT_EQ(Step(), Lines{});
    world.SetPose(moved, PhysicsPose{{0.0f, 0.5f, 0.0f}, {}});
    // The volume is 0.6 wide around x = 1 and so ends at 0.7, clear of the hero's 0.3. Three times
    // as wide, it reaches down to 0.1 and covers part of the hero.
    world.SetScale(grown, {3.0f, 1.0f, 1.0f});
    std::string body = " " + std::to_string(hero.value);
    EXPECT_EQ(Step(), (Lines{"enter " + std::to_string(moved.value) + body, "enter " + std::to_string(grown.value) + body}));
}

TEST_F(TriggerTest, BodiesThatDoNotDetectTriggersNeverEnter) {
    AddBox(world, BodyType::Dynamic, {0.5f, 0.5f, 0.5f}, {0.0f, 0.5f, 0.0f});
    AddBox(world, BodyType::Kinematic, {0.5f, 0.5f, 0.5f}, {0.0f, 0.5f, 0.0f});
    // The hero does detect triggers and stands in the same place, so it is switched off to leave
    // only the two boxes.
    world.SetCollisionsEnabled(hero, false);
    AddVolume(0.0f);
    EXPECT_EQ(Step(), Lines{});
}

} // namespace
