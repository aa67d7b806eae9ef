#pragma once
// The engine's main loop. One RunFrame call runs a frame in this order:
//
//   1. the clock advances (frame count, deltas, time since start-up);
//      log messages queued by other threads reach the log hooks
//   2. Input handlers
//   3. once per fixed step due (see below): FixedStep handlers, then the sequences waiting for
//      a fixed step
//   4. Update handlers
//   5. Sequences: actions posted from other threads run, timed sequences and awaiting methods
//      whose waits are over are resumed, then Sequences handlers
//   6. LateUpdate handlers
//   7. Render handlers
//   8. UI handlers
//   9. the sequences waiting for the end of the frame
//
// Fixed steps: each frame adds its game time to an accumulator; while the accumulator holds a
// whole fixed step (FrameClock::fixedDeltaTime, 1/60 s of game time unless set) one step runs and is taken off, at most
// MaxFixedStepsPerFrame times. After a capped frame the whole steps beyond the cap are dropped
// and only the fraction of a step is kept.
//
// The loop knows nothing of scenes, physics or rendering: each phase calls the handlers
// registered for it, in registration order. Focus, pause and quit are events of the loop that
// listeners observe; pausing does not stop RunFrame (the host stops calling it).
//
// The most recently created loop that still exists is the running loop: Time reads its clock,
// and runners and completion sources made without one use its scheduler and queue.
// Main thread only, except Post().

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/loop/handler_list.h"
#include "platform/loop/loop_connection.h"
#include "platform/loop/main_thread_queue.h"
#include "platform/sequences/sequence_scheduler.h"
#include "platform/time/frame_clock.h"

namespace Platform {

enum class FramePhase { Input, FixedStep, Update, Sequences, LateUpdate, Render, UI };

inline constexpr std::size_t FramePhaseCount = 7;

std::string_view ToString(FramePhase phase);

class MainLoop {
public:
    static constexpr int MaxFixedStepsPerFrame = 5;

    MainLoop();
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    /// The running loop, or null.
    static MainLoop* Current();

    /// Runs one frame of `unscaledDelta` real seconds. A negative or non-finite delta is logged
    /// as a warning and the frame runs with 0 s. Throws std::logic_error when called from inside
    /// a frame.
    void RunFrame(double unscaledDelta);

    /// Registers a handler for a phase; it runs every frame until the connection is dropped.
    [[nodiscard]] LoopConnection AddHandler(FramePhase phase, std::function<void()> handler);

    /// Observers of focus, pause and quit. Called when the value changes, not when it is set again.
    [[nodiscard]] LoopConnection AddFocusListener(std::function<void(bool hasFocus)> listener);
    [[nodiscard]] LoopConnection AddPauseListener(std::function<void(bool paused)> listener);
    [[nodiscard]] LoopConnection AddQuitListener(std::function<void()> listener);

    /// Called by the host when the application gains or loses focus (default: focused).
    void SetFocus(bool hasFocus);
    bool HasFocus() const { return _hasFocus; }
    /// Called by the host when the application is paused or resumed (default: running).
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    /// Asks the host to end the application; the quit listeners run once, at the first request.
    void Quit();
    bool IsQuitting() const { return _quitting; }

    /// Queues an action for the main thread; it runs at the start of the next sequence phase.
    /// Any thread.
    void Post(std::function<void()> action) { _mainThread->Post(std::move(action)); }
    /// The queue Post() feeds, for objects that must hand work over after the loop is gone.
    const std::shared_ptr<MainThreadQueue>& MainThread() const { return _mainThread; }

    /// The time of this loop, which Time reads while the loop is running.
    FrameClock& Clock() { return _clock; }
    const FrameClock& Clock() const { return _clock; }
    /// The scheduler that resumes this loop's timed sequences.
    SequenceScheduler& Sequences() { return _sequences; }
    /// Fixed steps run by the last frame.
    int FixedStepsLastFrame() const { return _fixedStepsLastFrame; }

private:
    void RunPhase(FramePhase phase) { _phases[static_cast<std::size_t>(phase)].Invoke(); }
    void RunFixedSteps();

    FrameClock _clock;
    std::shared_ptr<MainThreadQueue> _mainThread;
    std::array<HandlerList<>, FramePhaseCount> _phases;
    HandlerList<bool> _focusListeners{"focus"};
    HandlerList<bool> _pauseListeners{"pause"};
    HandlerList<> _quitListeners{"quit"};
    // Destroyed before the handler lists: stopping sequences may run their destructors.
    SequenceScheduler _sequences{_clock};
    double _fixedAccumulator = 0;
    int _fixedStepsLastFrame = 0;
    bool _inFrame = false;
    bool _hasFocus = true;
    bool _paused = false;
    bool _quitting = false;
};

} // namespace Platform
