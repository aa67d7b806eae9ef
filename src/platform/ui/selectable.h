#pragma once
// The base of the interactive widgets (button, toggle, slider): an interactable flag and the
// colour tint of the graphic on the same node by state.

#include "platform/math/color.h"
#include "platform/ui/widget.h"

namespace Platform::Ui {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

/// Tints multiplied into the node's graphic colour, by state.
struct ColorBlock {
    static constexpr Color DefaultNormal{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color DefaultHighlighted{0.96f, 0.96f, 0.96f, 1.0f};
    static constexpr Color DefaultPressed{0.78f, 0.78f, 0.78f, 1.0f};
    static constexpr Color DefaultDisabled{0.78f, 0.78f, 0.78f, 0.5f};

    Color normal = DefaultNormal;
    Color highlighted = DefaultHighlighted;
    Color pressed = DefaultPressed;
    Color disabled = DefaultDisabled;
    /// Scales the tint's colour channels.
    float colorMultiplier = 1.0f;
};

class Selectable : public Widget {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    const ColorBlock& colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }

    /// Its own flag, and the node's activity and canvas groups.
    bool IsInteractable() const override;
    /// Disabled when not interactable; pressed while a pointer that went down on it is over
    /// it; highlighted while a pointer is over it; otherwise normal.
    SelectionState state() const;
    /// The tint of the current state.
    Color tint() const;

    PointerEvents handledPointerEvents() const override { return PointerEvents::Press | PointerEvents::Hover; }
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerEnter(int pointerId) override;
    void OnPointerExit(int pointerId) override;

protected:
    Selectable() = default;

private:
    bool _interactable = true;
    ColorBlock _colors;
    int _pointersDown = 0;
    int _pointersInside = 0;
};

} // namespace Platform::Ui
