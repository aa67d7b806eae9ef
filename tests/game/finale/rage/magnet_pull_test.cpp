/*
 * Checks one frame of the magnet's pull as plain arithmetic, without starting the game.
 * MagnetLerpSpeedOf turns an object's seed into the share of the way it closes, and the first test
 * uses that share to work out where PullTowards must leave the object. The second test covers the
 * share itself.
 */
#include "game/finale/rage/magnet_pull.h"

#include <gtest/gtest.h>

#include "platform/random.h"

namespace {

using Game::Services::MagnetLerpSpeedOf;
using Game::Services::PullTowards;
using Platform::Vector3;
using Range = Plugins::Tavix::DataTypes::FloatRange;

const Range Distance{1.0f, 6.0f};
const Range Speed{0.1f, 0.3f};
const Vector3 Target{0.0f, 0.0f, 10.0f};

TEST(MagnetPullTest, ObjectsWithinReachCloseTheirOwnShareOfTheWayAndAreTakenWhenClose) {
    struct Case {
        const char* what;
        Vector3 position;
        float heroMoved;
        bool moved, collected;
    };
    // Reach counts along z alone and includes its edge. In the third case the hero's move takes z
    // from 3.5 to 4.1, which is 5.9 short of the target and so within 6, although the
    // straight-line distance is about 6.2.
    const Case cases[] = {
        {"out of reach ahead", {2.0f, 0.0f, 16.5f}, 0.0f, false, false},
        {"out of reach behind", {0.0f, 0.0f, 3.0f}, 0.0f, false, false},
        {"brought into reach by the hero's move", {2.0f, 0.0f, 3.5f}, 0.6f, true, false},
        {"at the edge of reach", {-1.0f, 0.5f, 16.0f}, 0.0f, true, false},
        {"close enough to take", {0.5f, 0.0f, 10.5f}, 0.2f, true, true},
    };
    for (std::int32_t seed : {0, 7}) {
        const float share = MagnetLerpSpeedOf(Speed, seed);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const auto pull = PullTowards(c.position, Target, c.heroMoved, Distance, Speed, seed);
            EXPECT_EQ(pull.Moved, c.moved);
            EXPECT_EQ(pull.Collected, c.collected);
            // An object in reach first rides along with the hero's move, then closes its share of
            // what is left: from z 4.1 a share of 0.2 leads to 4.1 + 5.9 * 0.2 = 5.28.
            const Vector3 riding = c.position + Vector3{0.0f, 0.0f, c.heroMoved};
            const Vector3 expected = c.moved ? riding + (Target - riding) * share : c.position;
            EXPECT_NEAR(pull.Position.x, expected.x, 1e-5f);
            EXPECT_NEAR(pull.Position.y, expected.y, 1e-5f);
            EXPECT_NEAR(pull.Position.z, expected.z, 1e-5f);
        }
    }
}

// The share is the draw RandomValue(seed) makes from the range, without disturbing the engine's
// global source; each object keeps its own from frame to frame.
TEST(MagnetPullTest, EachObjectKeepsTheShareDrawnWithItsIndexAsTheSeed) {
    Platform::Random::Global().Seed(99);
    // A second source with the same seed tells what the global one must give next; one stray draw
    // from the global source would shift it.
    const std::uint32_t globalBefore = Platform::Random(99).NextUInt32();
    for (std::int32_t seed : {0, 1, 2, 41}) {
        const float share = MagnetLerpSpeedOf(Speed, seed);
        EXPECT_EQ(MagnetLerpSpeedOf(Speed, seed), share) << "the same object, the next frame";
        EXPECT_GE(share, Speed.Min);
        EXPECT_LE(share, Speed.Max);
        EXPECT_EQ(share, Platform::Random(static_cast<std::uint64_t>(seed)).NextFloat(Speed.Min, Speed.Max));
    }
    EXPECT_NE(MagnetLerpSpeedOf(Speed, 1), MagnetLerpSpeedOf(Speed, 2)) << "objects have speeds of their own";
    EXPECT_EQ(Platform::Random::Global().NextUInt32(), globalBefore) << "the global source was left alone";
}

} // namespace
