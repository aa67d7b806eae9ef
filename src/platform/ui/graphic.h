#pragma once
// A widget that draws: image, raw image or text. Graphics are also what pointers hit: a press
// lands on the top-most graphic under it that is a raycast target (see event_system.h).

#include "platform/math/color.h"
#include "platform/ui/widget.h"

namespace Platform::Ui {

class Fonts;
class Painter;

class Graphic : public Widget {
public:
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Whether pointers can hit it (on by default). A transparent full-screen image that is a
    /// raycast target is a press area.
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    /// Draws the graphic in `color`: its own colour with the selectable's tint and the canvas
    /// groups' alpha applied.
    virtual void Draw(Painter& painter, Color color) const = 0;

    /// For the canvas, before each frame: a graphic that shows text hands the fonts characters
    /// they have not seen from it (texts do; other graphics have none).
    virtual void RegisterGlyphs(Fonts&) {}

protected:
    Graphic() = default;

private:
    Color _color = Color::white();
    bool _raycastTarget = true;
};

} // namespace Platform::Ui
