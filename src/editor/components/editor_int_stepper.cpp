#include "editor/components/editor_int_stepper.h"

#include <algorithm>

namespace LevelEditor::Components {

void EditorIntStepper::SetValue(std::int32_t value) {
    // max first: bounds set the wrong way round still give a value within [min, ...].
    const std::int32_t clamped = std::max(_minValue, std::min(value, _maxValue));
    if (clamped == _value) return;
    _value = clamped;
    _text = std::to_string(clamped);
    ValueChanged.Invoke(clamped);
}

} // namespace LevelEditor::Components
