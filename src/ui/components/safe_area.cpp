/*
 * Turns a safe area in pixels into node anchors.
 */
#include "ui/components/safe_area.h"

#include "platform/ui/node.h"

namespace Game::Components {

void SafeArea::Apply(const Platform::ScreenRect& safeArea, Platform::Vector2 screenSize) {
    if (!(screenSize.x > 0.0f && screenSize.y > 0.0f)) return;
    const Platform::Vector2 min{safeArea.position.x / screenSize.x, safeArea.position.y / screenSize.y};
    const Platform::Vector2 max{(safeArea.position.x + safeArea.size.x) / screenSize.x,
                                (safeArea.position.y + safeArea.size.y) / screenSize.y};
    // On a 1000x2000 screen, an area at (0, 100) of size (1000, 1800) gives anchors (0, 0.05) and
    // (1, 0.95).
    node().SetAnchors(min, max);
}

} // namespace Game::Components
