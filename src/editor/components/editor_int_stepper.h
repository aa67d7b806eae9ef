#pragma once
// A number with increase and decrease buttons (the obstacle kind of an obstacle platform).

#include <cstdint>
#include <string>

#include "framework/core/signal.h"

namespace LevelEditor::Components {

class EditorIntStepper {
public:
    static constexpr std::int32_t DefaultMinValue = 0;
    static constexpr std::int32_t DefaultMaxValue = 10;
    static constexpr std::int32_t DefaultStep = 1;

    /// Raised with the new value whenever it changes.
    Tavix::Signals::Signal<std::int32_t> ValueChanged;

    std::int32_t Value() const { return _value; }
    /// Clamps to min ... max; only a changed value is stored, shown and signalled.
    void SetValue(std::int32_t value);
    /// The bounds change without clamping the value.
    void SetMinValue(std::int32_t value) { _minValue = value; }
    void SetMaxValue(std::int32_t value) { _maxValue = value; }
    std::int32_t MinValue() const { return _minValue; }
    std::int32_t MaxValue() const { return _maxValue; }
    /// The decimal text shown.
    const std::string& Text() const { return _text; }

    /// The increase and decrease buttons were pressed.
    void PressIncrease() { SetValue(_value + _step); }
    void PressDecrease() { SetValue(_value - _step); }

    bool IsShown() const { return _isShown; }
    void SetShown(bool shown) { _isShown = shown; }

private:
    std::int32_t _minValue = DefaultMinValue;
    std::int32_t _maxValue = DefaultMaxValue;
    std::int32_t _step = DefaultStep;
    std::int32_t _value = 0;
    std::string _text = "0";
    bool _isShown = false;
};

} // namespace LevelEditor::Components
