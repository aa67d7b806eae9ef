#pragma once
// The rage gauge's true fill, counted in growth steps rather than in shares of 1: it is full
// after exactly n growths from empty (adding 1/n in single precision n times can stay below 1,
// for n = 12, 19, 23, ...), and a shrink takes a fixed number of growth steps. The fill stays
// within 0…n. A gauge of n ≤ 0 steps (a level with too few mobs or gems) is not available:
// growths and shrinks change nothing.
//
// Plain value; allocates nothing.

#include <cstdint>

namespace Game::Services {

class RageGauge {
public:
    /// Empty, full after `stepsToFill` growths; a shrink takes `shrinkSteps` growth steps.
    void Reset(std::int32_t stepsToFill, float shrinkSteps);
    bool IsAvailable() const { return _stepsToFill > 0; }
    std::int32_t StepsToFill() const { return _stepsToFill; }

    /// One growth step; true when this one filled the gauge.
    bool Grow();
    /// One shrink: ShrinkSteps growth steps back, down to empty.
    void Shrink();
    void Empty() { _filled = 0.0f; }

    bool IsFull() const { return IsAvailable() && _filled >= static_cast<float>(_stepsToFill); }
    /// The fill as a share, 0…1 (0 when not available).
    float Progress() const;

private:
    std::int32_t _stepsToFill = 0;
    float _shrinkSteps = 0.0f;
    float _filled = 0.0f;
};

} // namespace Game::Services
