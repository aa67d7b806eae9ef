/*
 * Collects one time and one draw call count per frame in two parallel lists, and works out medians
 * and the worst time only when asked, so Add stays cheap during the run.
 */
#include "platform/host/frame_stats.h"

#include <algorithm>
#include <cstdio>

namespace Platform {

namespace {

constexpr double MillisecondsPerSecond = 1000.0;

// Takes a copy because nth_element reorders it. An even count gives the upper of the two middle
// values, not their mean: 1, 2, 3, 10 gives 3.
template <class T>
T Median(std::vector<T> values) {
    if (values.empty()) return T{};
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace

FrameStats::FrameStats(std::int64_t expectedFrames) {
    // A negative count would turn into a huge size in the casts below.
    if (expectedFrames <= 0) return;
    _seconds.reserve(static_cast<std::size_t>(expectedFrames));
    _drawCalls.reserve(static_cast<std::size_t>(expectedFrames));
}

void FrameStats::Add(double seconds, int drawCalls) {
    _seconds.push_back(seconds);
    _drawCalls.push_back(drawCalls);
}

double FrameStats::MedianSeconds() const { return Median(_seconds); }

double FrameStats::WorstSeconds() const {
    return _seconds.empty() ? 0.0 : *std::max_element(_seconds.begin(), _seconds.end());
}

int FrameStats::MedianDrawCalls() const { return Median(_drawCalls); }

std::string FrameStats::Summary() const {
    char line[160];
    std::snprintf(line, sizeof line, "frames %zu, median frame %.2f ms, worst frame %.2f ms, median draw calls %d",
                  FrameCount(), MedianSeconds() * MillisecondsPerSecond, WorstSeconds() * MillisecondsPerSecond,
                  MedianDrawCalls());
    return line;
}

} // namespace Platform
