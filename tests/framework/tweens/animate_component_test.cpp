/*
 * Tests the pulse and shake components by starting them in a simulated frame loop and sampling the
 * object's transform after each frame. Animate returns a handle that tells whether the run has
 * ended. The first step is taken in the frame that starts the animation, so sample 0 already shows
 * progress.
 */
#include "framework/tweens/animate_component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/async/async_fixture.h"
#include "framework/tweens/pulse_component.h"
#include "framework/tweens/shake_component.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"

namespace {

using namespace Tavix::Animation;
using Platform::Vector3;

class AnimateComponentTest : public AsyncTests::SceneLoopFixture {
protected:
    Platform::GameObject& gem = level.CreateGameObject("Gem");
};

TEST_F(AnimateComponentTest, APulseGrowsAlongHalfASineAndEndsAtExactlyOne) {
    constexpr double PulseFrame = 0.1;
    auto& pulse = gem.AddComponent<PulseComponent>(0.4f, 0.4f);
    // The z of 3 shows that the pulse writes only x and y.
    gem.transform().SetLocalScale({1, 1, 3});
    std::vector<float> scales;
    Platform::SequenceHandle handle;
    auto animate = loop.AddHandler(Platform::FramePhase::Update, [&] {
        // Starts the pulse from inside the first frame's Update, and only once. Four frames of 0.1
        // s then cover 1/4, 2/4, 3/4 and all of the 0.4 s.
        if (Platform::Time::frameCount() == 1) handle = pulse.Animate();
    });
    for (int frame = 0; frame < 5; ++frame) {
        clock.AdvanceFrame(PulseFrame);
        scales.push_back(gem.transform().localScale().x);
        EXPECT_EQ(gem.transform().localScale().y, scales.back());
        EXPECT_EQ(gem.transform().localScale().z, 3.0f);
    }

    const float quarter = 1.0f + std::sin(Platform::Mathf::PI / 4) * 0.4f;
    ASSERT_EQ(scales.size(), 5u);
    EXPECT_FLOAT_EQ(scales[0], quarter);
    EXPECT_EQ(scales[1], 1.4f) << "the top of the pulse, at half time";
    EXPECT_FLOAT_EQ(scales[2], quarter);
    // Exact on purpose: the sine of a float π is not quite 0, so the formula alone need not land
    // on 1. The next sample shows that the value then stays put.
    EXPECT_EQ(scales[3], 1.0f);
    EXPECT_EQ(scales[4], 1.0f);
    EXPECT_TRUE(handle.HasEnded());
}

TEST_F(AnimateComponentTest, AShakeSwingsAboutZAndEndsLevelKeepingXAndY) {
    // Eight frames of 1/8 s fill the one-second shake and fall on the peaks and zero crossings of
    // its sine.
    constexpr double ShakeFrame = 0.125;
    auto& shake = gem.AddComponent<ShakeComponent>(1.0f, 10, 4);
    gem.transform().SetLocalEulerAngles({30, 0, 0});
    std::vector<float> angles;
    auto animate = loop.AddHandler(Platform::FramePhase::Update, [&] {
        if (Platform::Time::frameCount() == 1) shake.Animate();
    });
    for (int frame = 0; frame < 8; ++frame) {
        clock.AdvanceFrame(ShakeFrame);
        const Vector3 euler = gem.transform().localEulerAngles();
        EXPECT_NEAR(euler.x, 30.0f, 1e-3f);
        // Euler angles may read back as 353.75 where −6.25 is meant; DeltaAngle turns them into
        // signed angles.
        angles.push_back(Platform::Mathf::DeltaAngle(0.0f, euler.z));
    }

    // (1 − p) · sin(4πp) · 10° at p = 1/8, 2/8, ... 1
    const std::vector<float> expected{8.75f, 0, -6.25f, 0, 3.75f, 0, -1.25f, 0};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(angles[i], expected[i], 1e-3f) << "frame " << i + 1;
}

TEST_F(AnimateComponentTest, NothingAnimatesWhileDisabledAndDisablingStopsTheAnimation) {
    auto& pulse = gem.AddComponent<PulseComponent>(0.4f, 1.0f);
    pulse.SetEnabled(false);
    // A refused start still returns a handle, one that has already ended, so a caller waiting on
    // it is not held up.
    EXPECT_TRUE(pulse.Animate().HasEnded());
    EXPECT_EQ(log.Warnings(),
              std::vector<std::string>{"PulseComponent on 'Gem': Animate was called while the component is inactive or "
                                       "disabled; the animation does not start."});

    pulse.SetEnabled(true);
    const Platform::SequenceHandle handle = pulse.Animate();
    clock.AdvanceFrame(Frame);
    const float reached = gem.transform().localScale().x;
    // Deactivating the object ends the run at once, without another frame. Activating it again
    // does not resume the run, as the unchanged scale below shows.
    gem.SetActive(false);
    EXPECT_TRUE(handle.HasEnded());
    gem.SetActive(true);
    clock.AdvanceFrame(Frame);
    EXPECT_EQ(gem.transform().localScale().x, reached) << "the scale stays where the last frame put it";
}

} // namespace
