/*
 * Drives a camera brain through steps of chosen length and checks which virtual camera it selects
 * and what picture it puts out. Priority and activation order decide the live camera when a step
 * runs. A change of live camera picks a blend from the pair rules or the default, and later steps
 * move that blend on by their own length. Tests therefore set the blend before the step that sees
 * the switch. The brain, its object and the manager come from the fixture and are shared with its
 * helpers.
 */
#include "platform/camera/camera_brain.h"

#include <gtest/gtest.h>

#include <functional>

#include "camera_fixture.h"
#include "platform/camera/camera_impulse_listener.h"
#include "platform/camera/camera_impulse_source.h"
#include "platform/loop/main_loop.h"
#include "platform/loop/manual_clock.h"
#include "platform/time/time.h"
#include "support/allocation_counter.h"

namespace {

using CameraTesting::Near;
using CameraTesting::SameRotation;
using Platform::CameraBlendDefinition;
using Platform::CameraBlendStyle;
using Platform::Quaternion;
using Platform::Vector3;
using Platform::VirtualCamera;

class CameraBrainTest : public CameraTesting::CameraRigTest {
protected:
    // One second of linear blending makes progress equal to the seconds stepped, which keeps the
    // expected numbers below simple.
    CameraBrainTest() { brain.defaultBlend = {CameraBlendStyle::Linear, 1.0f, {}}; }
};

TEST_F(CameraBrainTest, TheHighestPriorityIsLiveAndTiesGoToTheMostRecentlyActivated) {
    VirtualCamera& idle = AddCamera("Idle", 0);
    VirtualCamera& running = AddCamera("Running", 0);
    VirtualCamera& wall = AddCamera("Wall", 0);
    // With cuts a switch is complete within the step that sees it, so the table can check the live
    // camera and the end of blending after one step.
    brain.defaultBlend = {CameraBlendStyle::Cut, 0, {}};

    struct Change {
        const char* action;
        std::function<void()> act;
        VirtualCamera* live;
    };
    // The rows build on one another and cannot be reordered. In the last one Idle is still at 1,
    // so Wall ties with it and wins because it was raised to that priority later.
    const Change changes[] = {
        {"all at 0: the last enabled wins", [] {}, &wall},
        {"a higher priority wins", [&] { idle.SetPriority(1); }, &idle},
        {"raised to the same priority, the newer wins", [&] { running.SetPriority(1); }, &running},
        {"setting the same value again changes nothing", [&] { idle.SetPriority(1); }, &running},
        {"Prioritize moves a camera to the front of its priority", [&] { idle.Prioritize(); }, &idle},
        {"a disabled camera leaves the selection", [&] { idle.SetEnabled(false); }, &running},
        {"an inactive object too", [&] { running.gameObject().SetActive(false); }, &wall},
        {"enabled again, it competes again", [&] { idle.SetEnabled(true); }, &idle},
        {"re-activated, it is the most recent", [&] { running.gameObject().SetActive(true); }, &running},
        {"the view's switch: current to 0, next to 1", [&] { running.SetPriority(0); wall.SetPriority(1); }, &wall},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.action);
        change.act();
        Step(0.1f);
        EXPECT_EQ(brain.activeCamera(), change.live);
        EXPECT_FALSE(brain.isBlending());
    }
}

TEST_F(CameraBrainTest, ALinearBlendInterpolatesThePictureFrameByFrame) {
    VirtualCamera& from = AddCamera("From", 1, {0, 0, 0}, Quaternion::identity());
    VirtualCamera& to = AddCamera("To", 0, {8, 4, 0}, Quaternion::Euler(0, 90, 0));
    to.lens.fieldOfView = 40.0f;
    Step(0.25f);
    ASSERT_EQ(brain.activeCamera(), &from);

    to.SetPriority(2);
    // The step that notices the switch shows progress 0 whatever its length; time counts from the
    // next step on. Four steps of 0.25 thus give 0 to 0.75, and the fifth ends the blend.
    const float expectedProgress[] = {0.0f, 0.25f, 0.5f, 0.75f};
    for (float progress : expectedProgress) {
        SCOPED_TRACE(progress);
        Step(0.25f);
        ASSERT_TRUE(brain.isBlending());
        auto blend = brain.activeBlend();
        ASSERT_TRUE(blend.has_value());
        EXPECT_EQ(blend->from, &from);
        EXPECT_EQ(blend->to, &to);
        EXPECT_FLOAT_EQ(blend->progress, progress);
        const Platform::CameraState& output = brain.outputState();
        EXPECT_TRUE(Near(output.position, Vector3{8, 4, 0} * progress));
        EXPECT_TRUE(SameRotation(output.rotation, Quaternion::Euler(0, 90 * progress, 0)));
        // From keeps a field of view of 60 and To has 40, so half way the picture shows 50.
        EXPECT_FLOAT_EQ(output.lens.fieldOfView, 60.0f - 20.0f * progress);
    }
    Step(0.25f);
    EXPECT_FALSE(brain.isBlending());
    EXPECT_FALSE(brain.activeBlend().has_value());
    // Compared exactly, unlike the blended frames: once the blend is over, the output must be the
    // target camera's own state with no rounding left from interpolation.
    EXPECT_EQ(brain.outputState().position, (Vector3{8, 4, 0}));
    EXPECT_EQ(brain.outputState().lens.fieldOfView, 40.0f);
    // The brain also writes the picture to the transform of its own object.
    EXPECT_TRUE(Near(brainObject.transform().position(), {8, 4, 0}));
    EXPECT_TRUE(SameRotation(brainObject.transform().rotation(), Quaternion::Euler(0, 90, 0)));
}

TEST_F(CameraBrainTest, CutsAndEasedBlendsFollowTheirDefinitions) {
    struct Case {
        const char* name;
        CameraBlendDefinition blend;
        float xAfterQuarter; // the picture's x one quarter into the blend, from x = 0 to x = 10
    };
    const Case cases[] = {
        {"cut", {CameraBlendStyle::Cut, 1, {}}, 10},
        {"zero time", {CameraBlendStyle::EaseInOut, 0, {}}, 10},
        {"linear", {CameraBlendStyle::Linear, 1, {}}, 2.5f},
        {"ease in and out", {CameraBlendStyle::EaseInOut, 1, {}}, 1.5625f},
    };
    VirtualCamera& left = AddCamera("Left", 1, {0, 0, 0});
    VirtualCamera& right = AddCamera("Right", 0, {10, 0, 0});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        left.SetPriority(2);
        right.SetPriority(0);
        // Cutting back to Left resets the picture to x = 0 without a blend, so no case inherits a
        // running blend from the one before.
        brain.defaultBlend = {CameraBlendStyle::Cut, 0, {}};
        Step(0.25f);
        brain.defaultBlend = test.blend;
        right.SetPriority(3);
        // Two steps are needed: the first starts the blend at progress 0 and the second brings it
        // to 0.25. Eased, that is 10 * 0.15625 = 1.5625.
        Step(0.25f);
        Step(0.25f);
        EXPECT_NEAR(brain.outputState().position.x, test.xAfterQuarter, 1e-4f);
        EXPECT_EQ(brain.isBlending(), !test.blend.IsCut());
    }
}

TEST_F(CameraBrainTest, ASwitchDuringABlendStartsFromThePictureOnScreen) {
    AddCamera("A", 1, {0, 0, 0});
    VirtualCamera& b = AddCamera("B", 0, {10, 0, 0});
    VirtualCamera& c = AddCamera("C", 0, {0, 10, 0});
    Step(0.1f);
    b.SetPriority(2);
    // A step of zero length lets the brain see the new priority and start the blend without using
    // up time, so the next step counts in full from progress 0.
    Step(0.0f);
    Step(0.5f); // A → B half way: x = 5
    EXPECT_TRUE(Near(brain.outputState().position, {5, 0, 0}));

    c.SetPriority(3);
    Step(0.0f);
    EXPECT_TRUE(Near(brain.outputState().position, {5, 0, 0})) << "no jump when C comes in";
    auto blend = brain.activeBlend();
    ASSERT_TRUE(blend.has_value());
    EXPECT_EQ(blend->to, &c);
    EXPECT_EQ(blend->from, nullptr) << "blending from a blend";

    // Both blends advance together. The older one reaches x = 10 and serves as the source of the
    // newer, so half way to C at (0, 10, 0) the picture is (5, 5, 0).
    Step(0.5f); // A → B is done underneath (x = 10); B|C half way
    EXPECT_TRUE(Near(brain.outputState().position, {5, 5, 0}));
    Step(0.5f);
    EXPECT_FALSE(brain.isBlending());
    EXPECT_EQ(brain.outputState().position, (Vector3{0, 10, 0}));
}

TEST_F(CameraBrainTest, ManyQuickSwitchesNeverJump) {
    VirtualCamera* cameras[] = {&AddCamera("0", 0, {0, 0, 0}), &AddCamera("1", 0, {10, 0, 0}),
                                &AddCamera("2", 0, {0, 10, 0}), &AddCamera("3", 0, {0, 0, 10})};
    Step(0.1f);
    Vector3 previous = brain.outputState().position;
    for (int i = 0; i < 12; ++i) {
        // Rising priorities make the chosen camera live in every round. Camera 3, added last, is
        // live at the start, so even the first round is a real switch. Blends take 1 second and
        // switches come every 0.1, so many overlap.
        cameras[i % 4]->SetPriority(i + 1);
        Step(0.0f);
        EXPECT_TRUE(Near(brain.outputState().position, previous)) << "switch " << i;
        Step(0.1f);
        previous = brain.outputState().position;
    }
    // Long enough to finish the newest blend; the last round, i = 11, chose camera 11 % 4 = 3.
    Step(1.0f);
    EXPECT_EQ(brain.outputState().position, cameras[3]->state().position);
}

TEST_F(CameraBrainTest, PairRulesChooseTheBlendByCameraName) {
    VirtualCamera& running = AddCamera("Running", 1, {0, 0, 0});
    VirtualCamera& wall = AddCamera("Wall", 0, {10, 0, 0});
    // The rule's 0.5 seconds replace the default of 1, so a step of 0.25 gives progress 0.5. The
    // way back matches the second rule, whose cut must end the blend still running.
    brain.customBlends = {{"Running", "Wall", {CameraBlendStyle::Linear, 0.5f, {}}},
                          {"*", "Running", {CameraBlendStyle::Cut, 0, {}}}};
    Step(0.1f);
    wall.SetPriority(2);
    Step(0.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(brain.activeBlend()->progress, 0.5f);
    running.SetPriority(3);
    Step(0.0f);
    EXPECT_FALSE(brain.isBlending());
    EXPECT_EQ(brain.outputState().position, (Vector3{0, 0, 0}));
}

TEST_F(CameraBrainTest, DestroyedOrDisabledCamerasLeaveTheirLastPicture) {
    VirtualCamera& a = AddCamera("A", 1, {0, 0, 0});
    VirtualCamera& b = AddCamera("B", 2, {10, 0, 0});
    brain.defaultBlend = {CameraBlendStyle::Cut, 0, {}};
    Step(0.1f);
    // Both cameras go between two steps, so A is not selected in the meantime and the picture
    // stays where B left it.
    b.SetEnabled(false);
    a.SetEnabled(false);
    Step(0.1f);
    EXPECT_EQ(brain.outputState().position, (Vector3{10, 0, 0})) << "nothing live: the picture stays";

    brain.defaultBlend = {CameraBlendStyle::Linear, 1, {}};
    a.SetEnabled(true);
    // B is gone before the blend begins, so the blend has to start from the kept picture at x = 10
    // and not from the camera; half way to A is 5.
    Platform::DestroyImmediate(b.gameObject());
    Step(0.0f);
    Step(0.5f);
    EXPECT_TRUE(Near(brain.outputState().position, {5, 0, 0})) << "blends from the destroyed camera's last state";
}

TEST_F(CameraBrainTest, WithoutCamerasTheBrainKeepsItsOwnPose) {
    brainObject.transform().SetPosition({1, 2, 3});
    Step(0.1f);
    EXPECT_EQ(brain.activeCamera(), nullptr);
    EXPECT_EQ(brain.outputState().position, (Vector3{1, 2, 3}));
}

TEST_F(CameraBrainTest, BlendsRunOnGameOrRealTimeAsConfigured) {
    // This test needs a clock that honours the time scale, so it runs the manager from its own
    // loop: pending components start in Update and the cameras follow in LateUpdate.
    Platform::MainLoop loop;
    Platform::ManualClock clock{loop};
    auto update = loop.AddHandler(Platform::FramePhase::Update, [&] { manager.StartPending(); });
    auto late = loop.AddHandler(Platform::FramePhase::LateUpdate, [&] { manager.LateUpdate(); });
    VirtualCamera& from = AddCamera("From", 1);
    VirtualCamera& to = AddCamera("To", 0, {10, 0, 0});
    for (bool realTime : {false, true}) {
        SCOPED_TRACE(realTime ? "real time" : "game time");
        brain.ignoreTimeScale = realTime;
        from.SetPriority(5);
        to.SetPriority(0);
        brain.defaultBlend = {CameraBlendStyle::Cut, 0, {}};
        clock.AdvanceFrame(0.1);
        Platform::Time::SetTimeScale(0.5f);
        clock.AdvanceFrame(0.1);
        brain.defaultBlend = {CameraBlendStyle::Linear, 1, {}};
        to.SetPriority(6);
        clock.AdvanceFrame(0.1);
        // The frame before started the blend at 0. This one lasts 0.2 in real time but 0.1 in game
        // time at scale 0.5, which tells the two settings apart.
        clock.AdvanceFrame(0.2);
        EXPECT_FLOAT_EQ(brain.activeBlend()->progress, realTime ? 0.2f : 0.1f);
        // The scale is global state and would otherwise carry over into the next round.
        Platform::Time::SetTimeScale(1.0f);
    }
}

TEST_F(CameraBrainTest, SteadyFramesAllocateNothing) {
    Platform::Transform& hero = AddTarget("Hero", {0, 0, 0});
    VirtualCamera& running = AddCamera("Running", 1);
    running.SetTargets(&hero);
    running.gameObject().AddComponent<Platform::CameraImpulseListener>();
    VirtualCamera& wall = AddCamera("Wall", 0, {0, 5, -5});
    wall.lookAtTarget = hero;
    brain.customBlends = {{"Running", "Wall", {CameraBlendStyle::Linear, 2, {}}}};
    auto& source = AddTarget("Rig", {}).gameObject().AddComponent<Platform::CameraImpulseSource>();
    Step(0.02f);
    wall.SetPriority(2);
    // The first frames and the start of the first blend run before counting begins, so setting up
    // storage is not charged to the steady frames.
    Step(0.02f);

    TestSupport::AllocationScope allocations;
    for (int frame = 0; frame < 30; ++frame) {
        hero.SetPosition({0, 0, frame * 0.2f});
        if (frame % 10 == 0) source.GenerateImpulse(2.0f);
        // At frame 15 about 0.25 of the 2 seconds have passed, so this switch starts a blend from
        // a blend. Together with impulses at frames 0, 10 and 20, the measured stretch must manage
        // without a single allocation.
        if (frame == 15) running.SetPriority(3);
        Step(1.0f / 60.0f);
        (void)brain.Projection().WorldToScreenPoint(hero.position());
    }
    EXPECT_EQ(allocations.Count(), 0u);
}

} // namespace
