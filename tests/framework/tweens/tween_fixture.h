#pragma once
// A manual main loop with a runner, for frame-by-frame checks of timed animations.

#include <functional>
#include <utility>
#include <vector>

#include "platform/loop/main_loop.h"
#include "platform/sequences/sequence_runner.h"
#include "platform/time/time.h"
#include "support/loop_fixture.h"

namespace TweenTests {

class TweenFixture : public TestSupport::LoopFixture {
protected:
    static constexpr double Frame = 0.25;

    /// Starts the routine from inside the next frame's update (as a controller would), so its
    /// first step sees that frame's delta.
    Platform::SequenceHandle StartInFrame(Platform::Routine routine, double frame = Frame) {
        Platform::SequenceHandle handle;
        auto starter = loop.AddHandler(Platform::FramePhase::Update,
                                       [&] { if (routine) handle = runner.Start(std::move(routine)); });
        clock.AdvanceFrame(frame);
        return handle;
    }

    /// Runs frames until the sequence ends or `maxFrames` have run in all, counting the frame
    /// it started in; returns the number of the frame in which it was seen ended, or 0.
    int RunUntilEnded(const Platform::SequenceHandle& handle, int maxFrames, double frame = Frame) {
        for (int frameNumber = 2; frameNumber <= maxFrames; ++frameNumber) {
            clock.AdvanceFrame(frame);
            if (!runner.IsRunning(handle)) return frameNumber;
        }
        return 0;
    }

    std::function<void(float)> Recorder() {
        return [this](float value) { recorded.push_back(value); };
    }

    Platform::SequenceRunner runner{loop.Sequences(), "tween test"};
    std::vector<float> recorded;
};

/// A canvas group stand-in: an alpha and nothing else.
struct AlphaProbe {
    float alpha = 0.5f;
    float GetAlpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
};

} // namespace TweenTests
