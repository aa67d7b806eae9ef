/*
 * Checks the statistics and their summary text, first without frames, when all values are zero,
 * and then after five.
 */
#include "platform/host/frame_stats.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameStatsTest, MedianWorstAndDrawCallsOfTheRecordedFrames) {
    Platform::FrameStats stats(4);
    EXPECT_EQ(stats.Summary(), "frames 0, median frame 0.00 ms, worst frame 0.00 ms, median draw calls 0");
    // Sorted, the times are 9, 10, 11, 12 and 30 ms, the calls 16, 17, 17, 18 and 20.
    const double frames[] = {0.010, 0.030, 0.012, 0.011, 0.009};
    const int calls[] = {17, 20, 17, 16, 18};
    for (int i = 0; i < 5; ++i) stats.Add(frames[i], calls[i]);
    EXPECT_DOUBLE_EQ(stats.MedianSeconds(), 0.011);
    EXPECT_DOUBLE_EQ(stats.WorstSeconds(), 0.030);
    EXPECT_EQ(stats.MedianDrawCalls(), 17);
    EXPECT_EQ(stats.Summary(), "frames 5, median frame 11.00 ms, worst frame 30.00 ms, median draw calls 17");
}

} // namespace
