/*
 * Checks the player that shows one clip at a time without a state machine. The fixture fills it
 * with the test library's three clips; each test then sets time, speed or wrap mode on the
 * playback that State returns and reads the result from Arm's rotation. Swing turns 90° in 1 s, so
 * the expected angle is 90 times the wrapped time.
 */
#include "platform/animation/clip_player.h"

#include <gtest/gtest.h>

#include "animation_test_data.h"
#include "support/log_recorder.h"

namespace Platform {
namespace {

class ClipPlayerTest : public testing::Test {
protected:
    ClipPlayerTest() {
        for (const auto& clip : clips->Clips()) player.AddClip(clip);
    }
    float ArmAngle() const { return Quaternion::Angle(Quaternion::identity(), player.CurrentPose().joints[1]); }

    // The order of these members matters: the library comes from the assets, and the player is
    // built on the library's rig.
    AnimationAssets assets = AnimationTestData::MakeAssets();
    std::shared_ptr<const ClipLibrary> clips = assets.FindClips("TestClips");
    ClipPlayer player{clips->GetRig()};
};

TEST_F(ClipPlayerTest, WrapModesDecideWhatHappensAtTheEnd) {
    struct Case {
        WrapMode mode;
        float elapsed;
        float degrees;
        bool playing;
    };
    // Swing: 1 s from 0° to 90°.
    const Case cases[] = {
        {WrapMode::Once, 0.5f, 45.0f, true},          {WrapMode::Once, 1.25f, 90.0f, false},
        {WrapMode::Loop, 1.25f, 22.5f, true},         {WrapMode::PingPong, 1.25f, 67.5f, true},
        {WrapMode::ClampForever, 1.25f, 90.0f, true}, {WrapMode::Default, 1.25f, 90.0f, false},
    };
    for (const Case& c : cases) {
        // Rewinds Swing, so that the elapsed time of each row counts from 0.
        player.Stop();
        player.State("Swing")->wrapMode = c.mode;
        player.Play("Swing");
        player.Update(c.elapsed);
        EXPECT_NEAR(ArmAngle(), c.degrees, 1e-3f) << static_cast<int>(c.mode);
        EXPECT_EQ(player.IsPlaying("Swing"), c.playing) << static_cast<int>(c.mode);
    }
}

TEST_F(ClipPlayerTest, PlaysOneClipAtATimeWithItsOwnTimeAndSpeed) {
    player.Play("Loop");
    player.Update(0.1f);
    ClipPlayback* swing = player.State("Swing");
    swing->speed = 0.0f;  // frozen on its first frame, as a mob shows its collapse pose
    swing->time = 0.5f;
    // Play keeps the time set beforehand and updates the pose without an Update; it also stops
    // Loop and rewinds it.
    player.Play("Swing");
    EXPECT_FALSE(player.IsPlaying("Loop"));
    EXPECT_FLOAT_EQ(player.State("Loop")->time, 0.0f);
    EXPECT_NEAR(ArmAngle(), 45.0f, 1e-3f);  // shown at once
    // At speed 0 even a whole second leaves the pose alone.
    player.Update(1.0f);
    EXPECT_NEAR(ArmAngle(), 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(swing->NormalizedTime(), 0.5f);
    EXPECT_FLOAT_EQ(swing->Length(), 1.0f);
    player.Stop("Swing");
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(swing->time, 0.0f);
}

TEST_F(ClipPlayerTest, RejectsUnknownAndDuplicateClips) {
    TestSupport::LogRecorder log;
    EXPECT_FALSE(player.Play("Dance"));
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"ClipPlayer: no clip 'Dance' to play"});
    EXPECT_THROW(player.AddClip(clips->Find("Swing")), std::invalid_argument);
    player.AddClip(clips->Find("Swing"), "Swing_Copy");
    // Three clips from the fixture plus the renamed copy: the same clip may be added again under
    // another name, and the refused one left no entry.
    EXPECT_EQ(player.ClipCount(), 4u);
}

} // namespace
} // namespace Platform
