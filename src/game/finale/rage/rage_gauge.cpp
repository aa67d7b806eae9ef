/*
 * Keeps the fill as a count of steps and divides by the step total only when a share is asked for.
 */
#include "game/finale/rage/rage_gauge.h"

#include <algorithm>

namespace Game::Services {

void RageGauge::Reset(std::int32_t stepsToFill, float shrinkSteps) {
    _stepsToFill = stepsToFill;
    _shrinkSteps = std::max(shrinkSteps, 0.0f);
    _filled = 0.0f;
}

bool RageGauge::Grow() {
    if (!IsAvailable() || IsFull()) return false;
    _filled = std::min(_filled + 1.0f, static_cast<float>(_stepsToFill));
    return IsFull();
}

void RageGauge::Shrink() {
    // A fill of 2 with a shrink of 3 ends at 0, not -1.
    if (IsAvailable()) _filled = std::max(_filled - _shrinkSteps, 0.0f);
}

float RageGauge::Progress() const {
    if (!IsAvailable()) return 0.0f;
    return std::clamp(_filled / static_cast<float>(_stepsToFill), 0.0f, 1.0f);
}

} // namespace Game::Services
