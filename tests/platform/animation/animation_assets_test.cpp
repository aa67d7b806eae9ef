/*
 * Checks the game's own animation data against what the game code expects of it, so an edit to the
 * data can fail here without any change in code. The assets are loaded once and shared by the
 * fixture's tests, which look up controllers, clips and recorded motions by name and play them
 * frame by frame. The last test does not use them: it writes damaged files to a temporary folder
 * and checks the errors.
 */
#include "platform/animation/animation_assets.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/animation/animation_data_error.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_state_wait.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/recorded_motion_player.h"
#include "platform/animation/string_to_hash.h"
#include "support/temporary_folder.h"

namespace Platform {
namespace {

// RUNNER_ASSETS names the asset root. Without it "assets" is taken relative to the working
// directory, so the tests must then be started from the folder that contains it.
std::filesystem::path AnimationsFolder() {
    const char* root = std::getenv("RUNNER_ASSETS");
    return std::filesystem::path(root ? root : "assets") / "animations";
}

class GameAnimationsTest : public testing::Test {
protected:
    // Runs once before the first test of the suite, so the folder is not read again for each one.
    // The tests share the result and must only read it; state that changes belongs in an Animator
    // or player of their own.
    static void SetUpTestSuite() { assets = new AnimationAssets(AnimationAssets::LoadFolder(AnimationsFolder())); }
    static void TearDownTestSuite() {
        delete assets;
        assets = nullptr;
    }
    static AnimationAssets* assets;
};
AnimationAssets* GameAnimationsTest::assets = nullptr;

// Each state the game starts with a trigger of the same name, per controller.
TEST_F(GameAnimationsTest, EveryTriggerTheGameWaitsOnHasItsState) {
    struct Case {
        const char* controller;
        // These names need both a state and a parameter, because the game sets the trigger and
        // then waits for the state of that name. The names in the other list need only the
        // parameter.
        std::vector<const char*> triggersWithStates;
        std::vector<const char*> otherParameters;
    };
    const Case cases[] = {
        {"Hero", {"Attack", "Victory", "Punch_Left", "Punch_Right", "Hurt", "Fall", "Fatality", "Kick", "Push"}, {"Run", "Restart", "IsDead"}},
        {"Boss", {"Attack", "Victory", "Punch_Left", "Punch_Right", "Hurt", "Fall", "Fatality", "FlyingStart"}, {"Restart", "IsDead"}},
        {"Chest", {"ChestDamage", "ChestOpen"}, {"Restart"}},
        {"GemRushGauge", {"Pulse"}, {}},
        {"UpgradeItem", {"Pressed"}, {}},
    };
    for (const Case& c : cases) {
        auto controller = assets->FindController(c.controller);
        // Stops at a missing controller, since the checks below would go through a null pointer.
        ASSERT_TRUE(controller) << c.controller;
        for (const char* name : c.triggersWithStates) {
            EXPECT_TRUE(controller->FindState(StringToHash(name))) << c.controller << " state " << name;
            EXPECT_TRUE(controller->FindParameter(StringToHash(name))) << c.controller << " trigger " << name;
        }
        for (const char* name : c.otherParameters)
            EXPECT_TRUE(controller->FindParameter(StringToHash(name))) << c.controller << " parameter " << name;
    }
}

TEST_F(GameAnimationsTest, TheHeroRunsPunchesAndReturnsToHisStance) {
    struct Handlers : AnimationEventListener {
        void OnAnimationEvent(std::string_view handler) override { names.push_back(std::string(handler)); }
        std::vector<std::string> names;
    } handlers;
    Animator hero(assets->FindController("Hero"));
    hero.SetEventListener(&handlers);
    hero.SetTrigger("Run");
    // 30 frames at 1/60 are half a second, time enough to get from the first state into "Run".
    for (int frame = 0; frame < 30; ++frame) hero.Update(1.0f / 60);
    EXPECT_TRUE(hero.CurrentStateInfo().IsName("Run"));
    hero.SetTrigger("Attack");
    // Polls before each update, so the loop ends as soon as the start of "Attack" is seen. The
    // punch is set only after that, when the hero stands in the state it leaves from.
    AnimatorStateWait started(hero, StringToHash("Attack"), StateWaitGoal::Start);
    while (started.Poll(1.0f / 60) == StateWaitStatus::Waiting) hero.Update(1.0f / 60);
    EXPECT_EQ(started.Status(), StateWaitStatus::Done);
    hero.SetTrigger("Punch_Left");
    // One second covers the whole punch and the way back to "Attack".
    for (int frame = 0; frame < 60; ++frame) hero.Update(1.0f / 60);
    EXPECT_TRUE(hero.CurrentStateInfo().IsName("Attack"));
    // The exact list checks order and count: damage before completion, each raised once, and no
    // event from the run or the stance.
    EXPECT_EQ(handlers.names, (std::vector<std::string>{"OnPunchDamage", "OnPunchCompleted"}));
}

// A view resets with "Restart" while its figure may already stand in its first state: the
// trigger must not linger and throw the next fight back to the start.
TEST_F(GameAnimationsTest, RestartInTheFirstStateLeavesNoPendingTrigger) {
    for (const char* name : {"Hero", "Boss", "Chest"}) {
        Animator animator(assets->FindController(name));
        animator.SetTrigger("Restart");
        // One update must use up the trigger even though the animator already is in the state that
        // "Restart" leads to.
        animator.Update(1.0f / 60);
        EXPECT_FALSE(animator.IsTriggerSet(StringToHash("Restart"))) << name;
    }
}

TEST_F(GameAnimationsTest, TheRunCycleSwingsArmsAgainstLegsAndLeansForward) {
    auto clips = assets->FindClips("StickFigure");
    const Rig& rig = clips->GetRig();
    auto run = clips->Find("Run");
    ASSERT_TRUE(run);
    Pose pose(rig.JointCount());
    // Turns the straight down vector by the joint's rotation and reads its z. A limb hanging
    // straight gives 0, and 0.3 is the sine of about 17 degrees, so the limits below ask for a
    // clear swing and not just the right sign.
    auto pitch = [&](const char* joint) {
        Vector3 down = pose.joints[static_cast<std::size_t>(*rig.FindJoint(joint))] * Vector3::down();
        return down.z;  // > 0: swung forward
    };
    run->Sample(0.0f, pose);
    EXPECT_GT(pitch("LeftUpperLeg"), 0.3f);
    EXPECT_LT(pitch("LeftUpperArm"), -0.3f);  // opposite arm and leg
    EXPECT_GT(pitch("RightUpperArm"), 0.3f);
    // The spine is measured with the up vector instead, as it points up from its joint: a positive
    // z there means leaning forward.
    EXPECT_GT((pose.joints[static_cast<std::size_t>(*rig.FindJoint("Spine"))] * Vector3::up()).z, 0.1f);
    run->Sample(run->length / 2, pose);
    EXPECT_LT(pitch("LeftUpperLeg"), -0.3f);  // half a cycle later the legs have swapped
}

TEST_F(GameAnimationsTest, RagdollMotionsCarryTheBossForwardAndRaiseTheLandingEvents) {
    RecordedMotionPlayer ragdoll(assets->FindMotions("Ragdoll"));
    for (const char* name : {"Ragdoll_1_1", "Ragdoll_1_2", "Ragdoll_1_3", "Ragdoll_2_1", "Ragdoll_2_2", "Ragdoll_Wall_1"}) {
        auto info = ragdoll.Info(name);
        // Stops before info is read, and before the motion is looked up again by the same name for
        // its events.
        ASSERT_TRUE(info) << name;
        EXPECT_GT(info->distance, 0.0f) << name;
        EXPECT_GT(info->duration, 0.0f) << name;
        const auto& events = assets->FindMotions("Ragdoll")->Find(name)->events.Events();
        // Without this event in the recording, code waiting for the fall to end would not hear of
        // it from the motion.
        bool falls = std::any_of(events.begin(), events.end(), [](const AnimationEvent& e) { return e.handler == "OnFallingCompleted"; });
        EXPECT_TRUE(falls) << name;
    }
}

// Same inputs → bit-identical poses, across separately built animators.
TEST_F(GameAnimationsTest, PosesAreDeterministic) {
    // Each call builds a new Animator and PoseMatrices, so the two runs share only the loaded
    // assets. Anything left behind in those by the first run would show up as a different hash.
    auto run = [&] {
        Animator boss(assets->FindController("Boss"));
        PoseMatrices matrices(boss.Controller().GetRig());
        std::uint64_t hash = 1469598103934665603ull;
        const char* script[] = {"Attack", "Punch_Right", "Hurt", "Punch_Left", "Hurt", "Fatality", "Victory"};
        for (int frame = 0; frame < 600; ++frame) {
            // A trigger every 40 frames makes 15 in 600 frames. The script has 7 entries, so frame
            // 280 starts it again from "Attack".
            if (frame % 40 == 0) boss.SetTrigger(script[(frame / 40) % std::size(script)]);
            // Every third frame is twice as long, so uneven frame times are covered too.
            boss.Update(frame % 3 == 0 ? 1.0f / 30 : 1.0f / 60);
            matrices.Compute(boss.CurrentPose(), Matrix4x4::TRS({0, 0, frame * 0.01f}, Quaternion::identity(), Vector3::one()));
            // Hashes the bits and not the values, so even a difference in the last digit or
            // between 0 and -0 counts. Multiplying after each step makes the order matter as well.
            for (const Matrix4x4& m : matrices.PartWorld())
                for (float v : m.m) hash = (hash ^ std::bit_cast<std::uint32_t>(v)) * 1099511628211ull;
        }
        return hash;
    };
    EXPECT_EQ(run(), run());
}

TEST(AnimationAssets, ReportsUnreadableFilesAndMissingReferences) {
    const TestSupport::TemporaryFolder folder("animation-assets-test");
    const std::filesystem::path broken = folder.Write("clips/Broken.json", R"({"rig": "Nobody", "clips": []})");
    try {
        AnimationAssets::LoadFolder(folder.Path());
        ADD_FAILURE() << "loaded a library of an unknown rig";
    } catch (const AnimationDataError& error) {
        // The whole message is compared: file path, then field, then reason, so whoever edits the
        // data can go straight to the place.
        EXPECT_EQ(error.what(), broken.string() + ": rig: unknown rig 'Nobody'");
    }
    // Replaces the file with JSON that breaks off, so now the parser fails and not the rig lookup.
    // Both must surface as the same error type, as must the absent folder below.
    folder.Write("clips/Broken.json", "{");
    EXPECT_THROW(AnimationAssets::LoadFolder(folder.Path()), AnimationDataError);
    EXPECT_THROW(AnimationAssets::LoadFolder(folder / "absent"), AnimationDataError);
}

} // namespace
} // namespace Platform
