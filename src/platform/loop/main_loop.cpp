/*
 * Drives the registered phase handlers and the sequence scheduler through one frame at a time, and
 * keeps a process-wide stack of loops whose last entry is the current one. RunFrame checks its
 * input, marks the frame as open, advances the clock and then walks the phases in a fixed order,
 * with RunFixedSteps turning game time into zero or more steps on the way. Leftover game time is
 * carried between frames in _fixedAccumulator. Focus, pause and quit changes run outside that
 * sequence and reach their listeners immediately.
 */
#include "platform/loop/main_loop.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log.h"

namespace Platform {
namespace {

// Loops in creation order; the last one is the running loop.
std::vector<MainLoop*>& Loops() {
    static std::vector<MainLoop*> loops;
    return loops;
}

// Holds the in-frame flag for one scope. The destructor clears it even when an exception leaves
// RunFrame, since a flag left set would make the next RunFrame throw.
class FrameScope {
public:
    explicit FrameScope(bool& inFrame) : _inFrame(inFrame) { _inFrame = true; }
    ~FrameScope() { _inFrame = false; }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;

private:
    bool& _inFrame;
};

} // namespace

std::string_view ToString(FramePhase phase) {
    switch (phase) {
    case FramePhase::Input: return "Input";
    case FramePhase::FixedStep: return "FixedStep";
    case FramePhase::Update: return "Update";
    case FramePhase::Sequences: return "Sequences";
    case FramePhase::LateUpdate: return "LateUpdate";
    case FramePhase::Render: return "Render";
    case FramePhase::UI: return "UI";
    }
    return "unknown";
}

// The lists must stand in the order of the FramePhase enumerators, because RunPhase and AddHandler
// index the array with the enumerator's value. The names only show up in the log when a handler
// fails.
MainLoop::MainLoop()
    : _mainThread(std::make_shared<MainThreadQueue>()),
      _phases{HandlerList<>{std::string(ToString(FramePhase::Input))},
              HandlerList<>{std::string(ToString(FramePhase::FixedStep))},
              HandlerList<>{std::string(ToString(FramePhase::Update))},
              HandlerList<>{std::string(ToString(FramePhase::Sequences))},
              HandlerList<>{std::string(ToString(FramePhase::LateUpdate))},
              HandlerList<>{std::string(ToString(FramePhase::Render))},
              HandlerList<>{std::string(ToString(FramePhase::UI))}} {
    Log::SetMainThread();
    Loops().push_back(this);
}

// Erases by value, so loops may be destroyed in any order; Current() then falls back to the newest
// one left.
MainLoop::~MainLoop() { std::erase(Loops(), this); }

MainLoop* MainLoop::Current() { return Loops().empty() ? nullptr : Loops().back(); }

void MainLoop::RunFrame(double unscaledDelta) {
    // This check comes before the FrameScope is built, so a refused nested call does not clear the
    // flag of the frame already running.
    if (_inFrame) throw std::logic_error("MainLoop::RunFrame was called from inside a frame; frames cannot nest.");
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0) {
        Log::Warning("MainLoop::RunFrame: the frame time " + std::to_string(unscaledDelta) +
                     " s is not a finite, non-negative number; the frame runs with 0 s.");
        unscaledDelta = 0;
    }
    FrameScope frame(_inFrame);
    _clock.BeginFrame(unscaledDelta);
    Log::DeliverPending();
    RunPhase(FramePhase::Input);
    RunFixedSteps();
    RunPhase(FramePhase::Update);
    // Posted actions run before the waits are checked, so sequences resumed in this phase see what
    // the actions changed.
    _mainThread->Drain();
    _sequences.ResumeDue(ResumePoint::SequencePhase);
    RunPhase(FramePhase::Sequences);
    RunPhase(FramePhase::LateUpdate);
    RunPhase(FramePhase::Render);
    RunPhase(FramePhase::UI);
    _sequences.ResumeDue(ResumePoint::EndOfFrame);
}

void MainLoop::RunFixedSteps() {
    // Read once per frame: a handler that changes the fixed step during the loop below does not
    // alter the steps of this frame.
    const double step = _clock.fixedDeltaSeconds();
    _clock.SetStepOfThisFrame(step);
    _fixedAccumulator += _clock.gameDeltaSeconds();
    _fixedStepsLastFrame = 0;
    while (HasReached(_fixedAccumulator, step)) {
        // With a step of 0.02 s and 0.13 s accumulated, five steps run and leave 0.03 s; fmod then
        // keeps 0.01 s for the next frame.
        if (_fixedStepsLastFrame == MaxFixedStepsPerFrame) {
            _fixedAccumulator = std::fmod(_fixedAccumulator, step);
            // Rounding can leave a remainder that HasReached still counts as a whole step; it is
            // dropped so that it does not become an extra step next frame.
            if (HasReached(_fixedAccumulator, step)) _fixedAccumulator = 0;
            break;
        }
        // The clamp keeps the accumulator from going negative should HasReached accept a sum
        // slightly short of a step.
        _fixedAccumulator = std::max(0.0, _fixedAccumulator - step);
        ++_fixedStepsLastFrame;
        _clock.SetInFixedStep(true);
        RunPhase(FramePhase::FixedStep);
        _sequences.ResumeDue(ResumePoint::AfterFixedStep);
        _clock.SetInFixedStep(false);
    }
}

LoopConnection MainLoop::AddHandler(FramePhase phase, std::function<void()> handler) {
    return _phases[static_cast<std::size_t>(phase)].Add(std::move(handler));
}

LoopConnection MainLoop::AddFocusListener(std::function<void(bool)> listener) {
    return _focusListeners.Add(std::move(listener));
}

LoopConnection MainLoop::AddPauseListener(std::function<void(bool)> listener) {
    return _pauseListeners.Add(std::move(listener));
}

LoopConnection MainLoop::AddQuitListener(std::function<void()> listener) {
    return _quitListeners.Add(std::move(listener));
}

void MainLoop::SetFocus(bool hasFocus) {
    if (hasFocus == _hasFocus) return;
    // Stored before the listeners run, so a listener that asks HasFocus() gets the new value and
    // one that sets the same value again returns at once.
    _hasFocus = hasFocus;
    _focusListeners.Invoke(hasFocus);
}

void MainLoop::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    _pauseListeners.Invoke(paused);
}

void MainLoop::Quit() {
    if (_quitting) return;
    // Set before the listeners run, so a listener that calls Quit() does not start a second round.
    _quitting = true;
    _quitListeners.Invoke();
}

} // namespace Platform
