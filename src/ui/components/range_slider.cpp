/*
 * Maps between a value range and a slider that may have different limits, rounding in both
 * directions. SetValue goes from value to slider silently, while OnSliderMoved goes from slider to
 * value and raises ValueChanged. Both end in Show, so the label is written in one place. The
 * slider and label are looked up at each use and skipped once they are gone.
 */
#include "ui/components/range_slider.h"

#include <cmath>
#include <stdexcept>

#include "framework/values/number_format.h"
#include "framework/values/rounding.h"
#include "ui/components/required_part.h"

namespace Game::Components {

RangeSlider::RangeSlider(const Fields& fields)
    : _range(fields.range),
      _slider(&RequirePart(fields.slider, "RangeSlider", "_slider", "the slider it reads")),
      _valueText(&RequirePart(fields.valueText, "RangeSlider", "_valueText", "the label of its value")),
      _autoValue(fields.autoValue),
      _round(fields.round),
      _decimals(DecimalsOf(fields.format)) {
    if (!(std::isfinite(_range.Min) && std::isfinite(_range.Max) && _range.Min < _range.Max))
        throw std::invalid_argument("RangeSlider: _range must have Min < Max, not [" + std::to_string(_range.Min) + ", " +
                                    std::to_string(_range.Max) + "].");
    // Round divides by the step, so zero cannot be allowed.
    if (!(std::isfinite(_round) && _round > 0.0f))
        throw std::invalid_argument("RangeSlider: _round must be > 0, not " + std::to_string(_round) + ".");
    if (_decimals < 0)
        throw std::invalid_argument("RangeSlider: _format must be a fixed-decimal pattern such as \"0.00\", not \"" +
                                    fields.format + "\".");
    _moved = UiSubscription(*fields.slider, fields.slider->onValueChanged, [this](float) { OnSliderMoved(); });
}

RangeSlider::~RangeSlider() { ValueChanged.Clear(); }

int RangeSlider::DecimalsOf(std::string_view format) {
    // "0.00" has 4 characters and gives 2; "0." is too short and "0.0#" has a wrong character, so
    // both give -1.
    if (format == "0") return 0;
    if (format.size() < 3 || format.substr(0, 2) != "0.") return -1;
    for (char digit : format.substr(2))
        if (digit != '0') return -1;
    return static_cast<int>(format.size() - 2);
}

// With a step of 0.5, 1.25 is 2.5 steps and becomes 1.0, while 1.75 is 3.5 steps and becomes 2.0.
float RangeSlider::Round(float value) const { return Tavix::Basics::RoundHalfToEven(value / _round) * _round; }

std::string RangeSlider::Describe(float rounded) const {
    // The comparison is exact, so pass a value that came from Round; an _autoValue that lies
    // between steps is not matched.
    if (rounded == _autoValue) return std::string(AutoText);
    return Tavix::Basics::FormatDecimals(rounded, _decimals);
}

void RangeSlider::SetValue(float value) {
    const float rounded = Round(value);
    // The position is rescaled to the slider's own limits: 0.5 in a range of 0 to 2 is position
    // 0.25, which is 2.5 on a slider from 0 to 10.
    if (Platform::Ui::Slider* slider = _slider.get())
        slider->SetValueWithoutNotify(slider->minValue() +
                                      (slider->maxValue() - slider->minValue()) * _range.GetClampedPosition(rounded));
    // The label is not clamped: 1.5 in a range of 0 to 1 puts the slider at its end but still
    // reads as 1.5.
    Show(rounded);
}

void RangeSlider::OnSliderMoved() {
    Platform::Ui::Slider* slider = _slider.get();
    if (!slider) return;
    const float rounded = Round(_range.Lerp(slider->normalizedValue()));
    // The label is updated before listeners run; the slider itself is not moved to the rounded
    // step.
    Show(rounded);
    ValueChanged.Invoke(rounded);
}

void RangeSlider::Show(float rounded) {
    if (Platform::Ui::Text* label = _valueText.get()) label->SetText(Describe(rounded));
}

} // namespace Game::Components
