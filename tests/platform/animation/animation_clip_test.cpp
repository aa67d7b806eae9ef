/*
 * Checks how clips turn a time into a pose, how poses blend, and how a pose becomes world
 * matrices. A small test rig with known keys keeps the expected numbers easy to work out by hand.
 * Sampling writes into a pose owned by the caller, which is then inspected directly or passed on
 * to PoseMatrices. Clips come either from the shared library or from JSON written in the test,
 * which is also how the error messages are checked.
 */
#include "platform/animation/animation_clip.h"

#include <gtest/gtest.h>

#include "animation_test_data.h"
#include "platform/animation/pose.h"

namespace Platform {
namespace {

class AnimationClipTest : public testing::Test {
protected:
    // The order of these three members matters: the clips come from the assets, and the pose takes
    // its size from the rig of the clips.
    AnimationAssets assets = AnimationTestData::MakeAssets();
    std::shared_ptr<const ClipLibrary> clips = assets.FindClips("TestClips");
    Pose pose{clips->GetRig().JointCount()};

    // Leaves the sample in the shared pose and returns the turn of joint 1, the arm, from its rest
    // position. The angle has no sign, so it cannot tell a forward swing from a backward one.
    float ArmAngle(const char* clip, float time) {
        clips->Find(clip)->Sample(time, pose);
        return Quaternion::Angle(Quaternion::identity(), pose.joints[1]);
    }
};

TEST_F(AnimationClipTest, SamplesKeysAndBetweenThem) {
    struct Case {
        const char* clip;
        float time;
        float degrees;
    };
    // Swing turns evenly to 90 degrees in one second, so half the time gives 45. Loop peaks at 40
    // degrees at 0.25 and is halfway back at 0.375, which gives 20; 0.625 repeats what 0.125 gave
    // half a second earlier.
    const Case cases[] = {
        {"Swing", 0.0f, 0.0f},   {"Swing", 0.5f, 45.0f}, {"Swing", 1.0f, 90.0f},
        {"Swing", 5.0f, 90.0f},  // a single play holds its end
        {"Loop", 0.125f, 20.0f}, {"Loop", 0.25f, 40.0f},
        {"Loop", 0.375f, 20.0f},  // a looping clip closes back on its first key
        {"Loop", 0.625f, 20.0f},  // and wraps round
    };
    for (const Case& c : cases) EXPECT_NEAR(ArmAngle(c.clip, c.time), c.degrees, 1e-3f) << c.clip << " @ " << c.time;
}

TEST_F(AnimationClipTest, SmoothClipsPassThroughTheirKeysAndLoopWithoutASeam) {
    auto json = nlohmann::json::parse(R"({"name": "Wave", "length": 1, "loop": true,
        "keys": [{"time": 0, "joints": {"Arm": [0, 0, 0]}}, {"time": 0.5, "joints": {"Arm": [60, 25, -15]}}]})");
    auto wave = ClipLibrary::ClipFromJson(JsonCursor(json, "Wave.json"), clips->GetRig());
    // The key turns about all three axes, so a mistake in the order of rotation shows up here,
    // which a turn about one axis would hide.
    wave->Sample(0.5f, pose);
    EXPECT_NEAR(Quaternion::Angle(pose.joints[1], Quaternion::Euler(60, 25, -15)), 0.0f, 1e-2f);
    Pose before(pose.joints.size()), after(pose.joints.size());
    // The two samples lie 2 ms apart on either side of the loop point at 1 second. A jump there
    // would show as a large angle between them.
    wave->Sample(0.999f, before);
    wave->Sample(1.001f, after);
    EXPECT_LT(Quaternion::Angle(before.joints[1], after.joints[1]), 0.5f);
}

TEST_F(AnimationClipTest, SamplesRootOffset) {
    clips->Find("Loop")->Sample(0.125f, pose);
    EXPECT_NEAR(pose.rootOffset.y, 0.5f, 1e-5f);
    // Loop moves the root but leaves its scale alone, so the scale must come out as one and not
    // zero.
    EXPECT_EQ(pose.rootScale, Vector3::one());
}

TEST_F(AnimationClipTest, BlendsPosesByWeight) {
    Pose from(pose.joints.size()), to(pose.joints.size());
    to.joints[1] = Quaternion::Euler(80, 0, 0);
    to.rootOffset = {0, 2, 0};
    // A quarter of the way from rest: 0.25 * 80 = 20 degrees and 0.25 * 2 = 0.5 of offset.
    BlendPoses(from, to, 0.25f, pose);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), pose.joints[1]), 20.0f, 1e-3f);
    EXPECT_NEAR(pose.rootOffset.y, 0.5f, 1e-6f);
    // The result is written into one of the inputs, so BlendPoses must not overwrite a value it
    // still has to read. Weight 1 must give the target exactly, hence EXPECT_EQ.
    BlendPoses(from, to, 1.0f, from);  // in place
    EXPECT_EQ(from.rootOffset, to.rootOffset);
}

TEST_F(AnimationClipTest, PosesJointsAndPartsInTheWorld) {
    PoseMatrices matrices(clips->GetRig());
    clips->Find("Swing")->Sample(1.0f, pose);  // arm swung 90° about x: hangs back towards -z
    // Moved by 10 along x and doubled in size, so a missing offset or scale shows in the numbers:
    // the root joint, 1 above the figure's origin, lands at height 2.
    Matrix4x4 object = Matrix4x4::TRS({10, 0, 0}, Quaternion::identity(), Vector3::one() * 2.0f);
    matrices.Compute(pose, object);
    EXPECT_EQ(matrices.JointPosition(0), Vector3(10, 2, 0));
    Vector3 armCentre = matrices.PartWorld()[1].GetPosition();
    EXPECT_NEAR(armCentre.x, 10.0f, 1e-5f);
    EXPECT_NEAR(armCentre.y, 2.0f, 1e-5f);
    EXPECT_NEAR(armCentre.z, -1.0f, 1e-5f);  // half its length (1) times the figure's scale (2)
    // The unit primitive's y axis runs along the part: from the joint to the hand.
    Vector3 along = matrices.PartWorld()[1].MultiplyVector(Vector3::up());
    // The axis carries the length of the part: 1 times the scale of 2, pointing to -z because the
    // arm has swung back.
    EXPECT_NEAR(along.z, -2.0f, 1e-5f);
}

TEST_F(AnimationClipTest, ClipDataErrorsNameTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each message starts with the file, then the path to the field with its index, such as
    // keys[0].time, then the reason and, for a bad number, its value. Key times may equal the
    // length, as the range [0, 1] includes both ends.
    const Case cases[] = {
        {R"({"name": "A", "length": 0, "keys": []})", "A.json: length: must be > 0 (is 0)"},
        {R"({"name": "A", "length": 1, "keys": [{"time": 0, "joints": {"Tail": [0, 0, 0]}}]})",
         "A.json: keys[0].joints.Tail: unknown joint of rig 'Test'"},
        {R"({"name": "A", "length": 1, "keys": [{"time": 2}]})", "A.json: keys[0].time: must be in [0, 1] (is 2)"},
        {R"({"name": "A", "length": 1, "loop": true, "keys": [{"time": 0.5, "joints": {"Arm": [0, 0, 0]}}]})",
         "A.json: keys: 'Arm' of a looping clip needs a key at time 0"},
        {R"({"name": "A", "length": 1, "keys": [{"time": 0}], "events": [{"time": 0.5}]})",
         "A.json: events[0].handler: missing field"},
    };
    for (const Case& c : cases) {
        auto json = nlohmann::json::parse(c.json);
        try {
            ClipLibrary::ClipFromJson(JsonCursor(json, "A.json"), clips->GetRig());
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const AnimationDataError& error) {
            // Compares the full text, so changing the wording of an error means changing this
            // table too.
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

} // namespace
} // namespace Platform
