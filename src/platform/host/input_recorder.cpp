/*
 * Gathers the calls Input's observer reports into _pending and, once per input phase, closes them
 * into a ReplayFrame with that frame's unscaled time.
 */
#include "platform/host/input_recorder.h"

#include <utility>

#include "platform/time/time.h"

namespace Platform {

namespace {

InputRecorder*& Installed() {
    static InputRecorder* recorder = nullptr;
    return recorder;
}

} // namespace

InputRecorder::InputRecorder(Host& host, std::uint64_t seed, std::optional<std::int32_t> level, bool bonus)
    : _host(host), _previous(std::exchange(Installed(), this)) {
    _replay.seed = seed;
    _replay.level = level;
    _replay.bonus = bonus;
    host.input().SetFeedObserver([this](const InputCall& call) { _pending.push_back(call); });
    // Added after the game's sources (the bot's finger), so their calls are in this frame.
    _frames = host.AddInputSource([this](Input&) {
        // The exchange empties _pending for the next frame; a frame without calls is still added,
        // so its time is kept.
        _replay.frames.push_back({Time::unscaledDeltaTime(), std::exchange(_pending, {})});
    });
}

InputRecorder::~InputRecorder() {
    // The observer captures this, so it must go before _pending does.
    _host.input().SetFeedObserver(nullptr);
    Installed() = _previous;
}

InputRecorder* InputRecorder::Current() { return Installed(); }

} // namespace Platform
