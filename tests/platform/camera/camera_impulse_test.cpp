/*
 * Checks camera shake from the strength curve up to the position of a shaken camera. A source
 * raises impulses, the brain's frames age them, and a listener on the camera adds the result to
 * the camera's state while its transform stays unshaken. The tests therefore read the shake as
 * state position minus transform position. The last test drives an impulse channel directly,
 * without a scene.
 */
#include "platform/camera/camera_impulse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "camera_fixture.h"
#include "platform/camera/camera_impulse_listener.h"
#include "platform/camera/camera_impulse_source.h"

namespace {

using CameraTesting::Near;
using CameraTesting::SameRotation;
using Platform::CameraImpulseListener;
using Platform::CameraImpulseSource;
using Platform::ImpulseEnvelope;
using Platform::Vector3;

TEST(ImpulseEnvelopeTest, RisesHoldsAndFalls) {
    const ImpulseEnvelope envelope{0.2f, 0.5f, 0.4f};
    struct Case {
        float time;
        float value;
    };
    // With 0.2 s of rise, 0.5 s of hold and 0.4 s of fall, the curve is full from 0.2 to 0.7 s and
    // ends at 1.1 s. At 0.9 s half of the fall has passed, hence 0.5. Times before the start and
    // after the end give 0.
    const Case cases[] = {{-0.1f, 0}, {0, 0}, {0.1f, 0.5f}, {0.2f, 1}, {0.5f, 1}, {0.7f, 1},
                          {0.9f, 0.5f}, {1.1f, 0}, {5, 0}};
    for (const Case& test : cases) EXPECT_NEAR(envelope.Value(test.time), test.value, 1e-5f) << "at " << test.time;
    EXPECT_FLOAT_EQ(envelope.duration(), 1.1f);
    EXPECT_EQ((ImpulseEnvelope{0, 0.5f, 0}.Value(0)), 1.0f) << "no attack starts at full strength";
}

class CameraImpulseTest : public CameraTesting::CameraRigTest {
protected:
    CameraImpulseTest() {
        // The envelope lasts 0.05 + 0.1 + 0.3 = 0.45 s, which sets how many frames the tests below
        // must record to see a shake end.
        source.definition = {0.5f, 2.0f, 10.0f, {0.05f, 0.1f, 0.3f}};
        source.SetSeed(7);
    }

    /// The camera's offset from its unshaken pose each frame while `frames` frames run.
    std::vector<Vector3> Record(int frames) {
        std::vector<Vector3> offsets;
        for (int frame = 0; frame < frames; ++frame) {
            Step(1.0f / 60.0f);
            offsets.push_back(camera.state().position - camera.transform().position());
        }
        return offsets;
    }

    // The order of these members matters: the listener's initialiser needs `camera`, and the
    // constructor body configures `source`.
    CameraImpulseSource& source = AddTarget("Rig", {}).gameObject().AddComponent<CameraImpulseSource>();
    Platform::VirtualCamera& camera = AddCamera("Running", 1, {0, 3, -5});
    CameraImpulseListener& listener = camera.gameObject().AddComponent<CameraImpulseListener>();
};

TEST_F(CameraImpulseTest, AShakeFollowsItsEnvelopeAlongItsDirectionAndEnds) {
    source.defaultVelocity = {0, -1, 0};
    Step(0.1f);
    source.GenerateImpulse(2.0f);
    // 40 frames at 1/60 s cover about 0.67 s, so the last offsets fall after the end of the
    // impulse.
    std::vector<Vector3> offsets = Record(40); // 0.45 s of impulse, then quiet
    float largest = 0.0f;
    for (std::size_t frame = 0; frame < offsets.size(); ++frame) {
        const Vector3& offset = offsets[frame];
        EXPECT_EQ(offset.x, 0.0f);
        EXPECT_EQ(offset.z, 0.0f);
        EXPECT_LE(std::fabs(offset.y), 0.5f * 2.0f + 1e-6f) << "amplitude × force bounds the shake";
        largest = std::max(largest, std::fabs(offset.y));
    }
    // The first frame after the raise shows the impulse at time zero. Had 1/60 s already passed,
    // the 0.05 s attack would stand at a third of its strength.
    EXPECT_EQ(offsets.front().y, 0.0f) << "the attack starts from rest";
    EXPECT_GT(largest, 0.2f);
    EXPECT_EQ(offsets.back(), Vector3{});
    Platform::CameraRegistry& rig = *Platform::CameraRegistry::Of(manager);
    EXPECT_EQ(rig.impulses().activeCount(), 0u);
    EXPECT_TRUE(SameRotation(camera.state().rotation, camera.transform().rotation()));
}

TEST_F(CameraImpulseTest, TheSameSeedGivesTheSameShake) {
    // Each call records 30 frames, 0.5 s, so its 0.45 s impulses are over before the next call
    // raises new ones and the recordings do not mix. Reseeding comes first because both impulses
    // draw on the seeded sequence.
    auto shake = [&](std::uint32_t seed) {
        source.SetSeed(seed);
        source.GenerateImpulse(1.0f);
        source.GenerateImpulseWithVelocity({0.5f, 0, 1});
        std::vector<Vector3> offsets = Record(30);
        offsets.push_back(camera.state().rotation * Vector3::forward());
        return offsets;
    };
    std::vector<Vector3> first = shake(7);
    EXPECT_EQ(shake(7), first);
    EXPECT_NE(shake(8), first);
}

TEST_F(CameraImpulseTest, ListenersScaleWhatTheyFeel) {
    struct Case {
        const char* name;
        float gain;
        bool enabled;
        float scale;
    };
    const Case cases[] = {{"full", 1, true, 1}, {"half", 0.5f, true, 0.5f}, {"deaf", 0, true, 0}, {"off", 1, false, 0}};
    source.SetSeed(3);
    source.GenerateImpulse(1.0f);
    // The zero-length frame shows the impulse at its start; the next one takes it to 0.1 s, inside
    // the full-strength hold from 0.05 to 0.15 s.
    Step(0.0f);
    Step(0.1f);
    listener.gain = 1;
    // A zero delta evaluates the same moment of the shake again, so the cases differ in the
    // listener's settings alone.
    camera.UpdateState(0.0f, brain.aspect());
    Vector3 full = camera.state().position - camera.transform().position();
    // Without a real shake here, each scaled comparison below would compare zero with zero and
    // prove nothing.
    ASSERT_NE(full, Vector3{});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        listener.gain = test.gain;
        listener.SetEnabled(test.enabled);
        camera.UpdateState(0.0f, brain.aspect());
        EXPECT_TRUE(Near(camera.state().position - camera.transform().position(), full * test.scale, 1e-6f));
    }
}

TEST_F(CameraImpulseTest, ADisabledSourceRaisesNothing) {
    source.SetEnabled(false);
    source.GenerateImpulse(5.0f);
    Step(0.1f);
    EXPECT_EQ(camera.state().position, camera.transform().position());
}

TEST(ImpulseChannelTest, BeyondItsCapacityTheOldestImpulseMakesWay) {
    Platform::ImpulseChannel channel;
    Platform::Random random(1);
    Platform::ImpulseDefinition shortShake{1, 1, 10, {0, 0.1f, 0}};
    Platform::ImpulseDefinition longShake{1, 1, 10, {0, 1.0f, 0}};
    channel.Raise(shortShake, {1, 0, 0}, random);
    // Ages the short impulse to 0.05 s of its 0.1 s, which also makes it the oldest.
    channel.Advance(0.05f);
    for (std::size_t i = 1; i < Platform::ImpulseChannel::MaxActiveImpulses; ++i)
        channel.Raise(longShake, {1, 0, 0}, random);
    // The channel is full now, with one short impulse and the rest long, so this raise has to
    // displace one.
    channel.Raise(longShake, {1, 0, 0}, random);
    EXPECT_EQ(channel.activeCount(), Platform::ImpulseChannel::MaxActiveImpulses);
    // A short impulse still held would now be 0.15 s old and finished, leaving one fewer. The long
    // ones have run 0.1 s of their 1 s, so a full count shows which one was displaced.
    channel.Advance(0.1f);
    EXPECT_EQ(channel.activeCount(), Platform::ImpulseChannel::MaxActiveImpulses) << "the short one was replaced";
}

} // namespace
