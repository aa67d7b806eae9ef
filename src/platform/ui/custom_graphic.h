#pragma once
// A graphic whose owner draws it: UI particle effects (a burst over a button, sparkles on an
// item) draw through it, in the canvas's drawing order and faded by its canvas groups, once
// the particle system supplies their drawing. Pointers pass through it unless asked.

#include <functional>

#include "platform/ui/graphic.h"
#include "platform/ui/node.h"
#include "platform/ui/painter.h"

namespace Platform::Ui {

class CustomGraphic final : public Graphic {
public:
    /// Draws into the painter, given the node and the colour (with the groups' alpha).
    using DrawFunction = std::function<void(Painter& painter, const Node& node, Color color)>;

    CustomGraphic() { SetRaycastTarget(false); }

    void SetDraw(DrawFunction draw) { _draw = std::move(draw); }
    void Draw(Painter& painter, Color color) const override {
        if (_draw) _draw(painter, node(), color);
    }

private:
    DrawFunction _draw;
};

} // namespace Platform::Ui
