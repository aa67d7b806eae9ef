#pragma once
// Fits its node to the device's safe area (the screen less notches and rounded corners): the
// node's anchors become the safe area's corners as fractions of the screen. Put it on a
// full-screen rectangle (no offsets) and lay the HUD out inside it.
//
// Whoever builds the canvas applies it once at start with the screen's safe area; inside the
// authoring tool nobody does, so the layout is edited as designed.

#include "platform/input/screen_rect.h"
#include "platform/math/vector2.h"
#include "platform/ui/widget.h"

namespace Game::Components {

class SafeArea : public Platform::Ui::Widget {
public:
    /// Minimum anchor = safeArea.position ÷ screenSize, maximum anchor = (position + size) ÷
    /// screenSize. Nothing for a screen without area (a minimised window).
    void Apply(const Platform::ScreenRect& safeArea, Platform::Vector2 screenSize);
};

} // namespace Game::Components
