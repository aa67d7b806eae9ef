#pragma once
// Alpha and interactivity of a node and everything below it. Nested groups combine: the
// alphas multiply, and a subtree is interactable (or blocks pointers) only when every group
// above it says so.
//
// Not interactable: presses on the subtree are swallowed (nothing below it receives them
// either), as a panel fading in must not let taps through to the HUD behind it.
// Not blocking raycasts: pointers pass through the subtree to whatever lies below.

#include "platform/math/mathf.h"
#include "platform/ui/widget.h"

namespace Platform::Ui {

class CanvasGroup final : public Widget {
public:
    float alpha() const { return _alpha; }
    /// Clamped to [0, 1].
    void SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace Platform::Ui
