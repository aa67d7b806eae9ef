/*
 * Keeps a value inside a range and mirrors it in the anchors of a fill and a handle node. The
 * value is stored only in Set, which constrains it, moves the nodes and then notifies if asked;
 * pointer input reaches it through FollowPointer and SetNormalizedValue. Changes of range,
 * direction or nodes call UpdateVisuals themselves, because Set returns early when the value stays
 * the same.
 */
#include "platform/ui/slider.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/math/mathf.h"

namespace Platform::Ui {

void Slider::SetRange(float min, float max) {
    // Written as a negation so that a NaN bound is refused along with an empty or inverted range.
    if (!(min < max))
        throw std::invalid_argument("Slider on '" + node().path() + "': the minimum " + std::to_string(min) +
                                    " must be below the maximum " + std::to_string(max));
    _minValue = min;
    _maxValue = max;
    Set(_value, true);
    // An unchanged value can still move: 5 sits at 0.5 in 0..10 but at 0.25 in 0..20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
}

void Slider::SetDirection(SliderDirection direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const { return Mathf::InverseLerp(_minValue, _maxValue, _value); }

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::LerpUnclamped(_minValue, _maxValue, Mathf::Clamp01(value))); }

void Slider::SetFillRect(Node* node) {
    _fill = node;
    UpdateVisuals();
}

void Slider::SetHandleRect(Node* node) {
    _handle = node;
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEventData& event) {
    // The press is counted even when the slider is not interactable, so the later release finds
    // its match.
    Selectable::OnPointerDown(event);
    if (IsInteractable()) FollowPointer(event.position);
}

void Slider::OnDrag(const PointerEventData& event) {
    if (IsInteractable()) FollowPointer(event.position);
}

float Slider::Constrain(float value) const {
    float clamped = Mathf::Clamp(value, _minValue, _maxValue);
    return _wholeNumbers ? std::nearbyint(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    float constrained = Constrain(value);
    if (constrained == _value) return;
    _value = constrained;
    // The value and the nodes are up to date before listeners run, so a listener that reads them
    // sees the new state.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(_value);
}

bool Slider::isHorizontal() const {
    return _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
}

bool Slider::isReversed() const {
    return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    int axis = isHorizontal() ? 0 : 1;
    auto along = [axis](Vector2 v, float value) {
        (axis == 0 ? v.x : v.y) = value;
        return v;
    };
    if (Node* fill = _fill.get()) {
        // Across the axis the anchors stay at 0 and 1. Along it, t = 0.25 fills 0..0.25, or
        // 0.75..1 when reversed.
        Vector2 min = along(Vector2::zero(), isReversed() ? 1.0f - t : 0.0f);
        Vector2 max = along(Vector2::one(), isReversed() ? 1.0f : t);
        fill->SetAnchors(min, max);
    }
    if (Node* handle = _handle.get()) {
        float at = isReversed() ? 1.0f - t : t;
        handle->SetAnchors(along(Vector2::zero(), at), along(Vector2::one(), at));
    }
}

void Slider::FollowPointer(Vector2 screenPoint) {
    const Node* area = &node();
    if (Node* fill = _fill.get(); fill && fill->parent()) area = fill->parent();
    else if (Node* handle = _handle.get(); handle && handle->parent()) area = handle->parent();
    std::optional<Vector2> local = area->ScreenToLocal(screenPoint);
    if (!local) return;
    const Rect& r = area->rect();
    float t = isHorizontal() ? Mathf::InverseLerp(r.min.x, r.max().x, local->x)
                             : Mathf::InverseLerp(r.min.y, r.max().y, local->y);
    // Mirrors the measurement as UpdateVisuals mirrors the drawing: a press at 0.25 of a
    // right-to-left area means 0.75.
    SetNormalizedValue(isReversed() ? 1.0f - t : t);
}

} // namespace Platform::Ui
