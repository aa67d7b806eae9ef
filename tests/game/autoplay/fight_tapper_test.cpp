#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/autoplay/fight_tapper.h"

namespace Game::Autoplay {
namespace {

constexpr double TapperFrame = 1.0 / 60.0;

// The frames (of 1/60 s from time 0) at which the tapper taps over `seconds`.
std::vector<std::int64_t> TapFrames(std::uint64_t seed, double seconds, std::int64_t framesPerStep = 1) {
    FightTapper tapper(seed);
    tapper.Begin(0.0);
    std::vector<std::int64_t> taps;
    for (std::int64_t frame = 0; frame * TapperFrame < seconds; frame += framesPerStep)
        if (tapper.IsTapDue(frame * TapperFrame)) taps.push_back(frame);
    return taps;
}

TEST(FightTapperTest, TapsAtAHumanRateWithJitter) {
    constexpr double Seconds = 30.0;
    const std::vector<std::int64_t> taps = TapFrames(7, Seconds);
    ASSERT_GT(taps.size(), 1u);
    EXPECT_LE(static_cast<double>(taps.size()), Seconds * FightTapper::MaxTapsPerSecond);
    // Never two taps closer than the shortest pause (a frame's rounding aside), and not all on
    // one beat.
    bool varied = false;
    for (std::size_t i = 1; i < taps.size(); ++i) {
        EXPECT_GE((taps[i] - taps[i - 1]) * TapperFrame + 1e-9, FightTapper::MinPause - TapperFrame);
        if (i > 1 && taps[i] - taps[i - 1] != taps[1] - taps[0]) varied = true;
    }
    EXPECT_TRUE(varied);
}

TEST(FightTapperTest, OneSeedTapsTheSameWay) {
    EXPECT_EQ(TapFrames(11, 10.0), TapFrames(11, 10.0));
    EXPECT_NE(TapFrames(11, 10.0), TapFrames(12, 10.0));
}

// A slow frame rate does not bunch the taps that fell due meanwhile: one tap per due frame,
// and the next one at least the shortest pause later.
TEST(FightTapperTest, ALongFrameGivesOneTapNotABurst) {
    FightTapper tapper(3);
    tapper.Begin(0.0);
    EXPECT_TRUE(tapper.IsTapDue(2.0));
    EXPECT_FALSE(tapper.IsTapDue(2.0 + FightTapper::MinPause * 0.5));
    EXPECT_TRUE(tapper.IsTapDue(2.0 + FightTapper::MinPause + FightTapper::MaxExtraPause));
}

} // namespace
} // namespace Game::Autoplay
