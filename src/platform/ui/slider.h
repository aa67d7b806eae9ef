#pragma once
// A value between a minimum and a maximum, shown by a fill rectangle and a handle. A press
// sets the value at the pointer and a drag follows it (from the first movement).
//
// The fill node's anchors span from the start edge to the value; the handle node's anchors
// sit at the value. The pointer is measured along the fill's parent (else the handle's
// parent, else the slider's own node).

#include "platform/ui/node.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace Platform::Ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable {
public:
    /// Raised with the new value when it changes through the pointer or SetValue.
    UiEvent<float> onValueChanged;

    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    /// Throws std::invalid_argument unless min < max. The value is clamped into the range.
    void SetRange(float min, float max);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    SliderDirection direction() const { return _direction; }
    void SetDirection(SliderDirection direction);

    float value() const { return _value; }
    /// Clamped to the range (and rounded, halves to even, with whole numbers).
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value's position in the range, 0..1.
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void SetFillRect(Node* node);
    void SetHandleRect(Node* node);
    Node* fillRect() const { return _fill.get(); }
    Node* handleRect() const { return _handle.get(); }

    PointerEvents handledPointerEvents() const override {
        return PointerEvents::Press | PointerEvents::Drag | PointerEvents::Hover;
    }
    bool usesDragThreshold() const override { return false; }
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

private:
    float Constrain(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void FollowPointer(Vector2 screenPoint);
    bool isHorizontal() const;
    bool isReversed() const;

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    SliderDirection _direction = SliderDirection::LeftToRight;
    Ref<Node> _fill;
    Ref<Node> _handle;
};

} // namespace Platform::Ui
