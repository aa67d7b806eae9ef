#pragma once
// Frame times and draw calls of a run, for `runner --frame-stats`: every frame's wall time from
// the start of its work to the end of its presentation, and the draw calls it made. Storage is
// reserved up front, so recording allocates nothing while the run lasts.

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

class FrameStats {
public:
    /// Reserves room for `expectedFrames` frames (more still fit, at the cost of a growth).
    explicit FrameStats(std::int64_t expectedFrames = 0);

    /// Records one frame.
    void Add(double seconds, int drawCalls);

    std::size_t FrameCount() const { return _seconds.size(); }
    /// The median and the longest frame time, in seconds; 0 without frames.
    double MedianSeconds() const;
    double WorstSeconds() const;
    /// The median number of draw calls per frame; 0 without frames.
    int MedianDrawCalls() const;

    /// "frames 600, median frame 9.81 ms, worst frame 31.2 ms, median draw calls 17".
    std::string Summary() const;

private:
    std::vector<double> _seconds;
    std::vector<int> _drawCalls;
};

} // namespace Platform
