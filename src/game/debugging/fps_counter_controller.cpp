/*
 * Samples the running totals of rendered frames and unscaled time and sends the rate between two
 * samples to the view as a whole number. A single coroutine, started at initialization when the
 * counter is available, does the sampling; a level restart only shows the view and leaves that
 * coroutine alone.
 */
#include "game/debugging/fps_counter_controller.h"

#include <cmath>

#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"
#include "platform/sequences/wait_conditions.h"
#include "platform/time/time.h"

namespace Game::Controllers::Canvas {

using DataTypes::GameFlags;

FpsCounterController::FpsCounterController(Views::Canvas::FpsCounterView& view) : _view(view) {
    AddListener(Constants::Events::LevelRestart, Tavix::Signals::BindMethod<&FpsCounterController::OnLevelRestart>(this));
}

std::int32_t FpsCounterController::ComputeFps(std::int64_t frames, double realSeconds) {
    if (realSeconds <= 0.0) return 0;
    return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(frames) / realSeconds));
}

bool FpsCounterController::IsAvailable() {
    return GameFlags::IsDevVersion() && !GameFlags::IsEditorHost() && !GameFlags::IsCreativeMode();
}

void FpsCounterController::OnInitialized() {
    if (!IsAvailable()) return;
    _view.Show();
    StartCoroutine(Sample());
}

void FpsCounterController::OnLevelRestart() {
    if (IsAvailable()) _view.Show();
}

Platform::Routine FpsCounterController::Sample() {
    std::int64_t frames = Platform::Time::frameCount();
    double seconds = Platform::Time::unscaledTime();
    while (true) {
        // The wait can take longer than SamplePeriod, so the rate uses the time measured across
        // it: 30 frames in 0.52 s give 57.7, shown as 58.
        co_await Platform::WaitForSeconds{SamplePeriod};
        const std::int64_t nowFrames = Platform::Time::frameCount();
        const double nowSeconds = Platform::Time::unscaledTime();
        _view.SetValue(ComputeFps(nowFrames - frames, nowSeconds - seconds));
        frames = nowFrames;
        seconds = nowSeconds;
    }
}

} // namespace Game::Controllers::Canvas
