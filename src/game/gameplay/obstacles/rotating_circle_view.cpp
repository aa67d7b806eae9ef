/*
 * Loads the circle's two part references and hands them out through a check made on each access,
 * so a part that is absent or has since gone raises a named error instead of a null dereference.
 */
#include "game/gameplay/obstacles/rotating_circle_view.h"

#include <string_view>

#include "game/gameplay/obstacles/template_part.h"

namespace Game::Views::Gameplay {

namespace {

constexpr std::string_view ViewType = "RotatingCircleView";

} // namespace

Platform::Transform& RotatingCircleView::MobsContainer() const {
    return RequirePart(_mobsContainer, *this, ViewType, "_mobsContainer");
}

Platform::Transform& RotatingCircleView::CircleTransform() const {
    return RequirePart(_circleTransform, *this, ViewType, "_circleTransform");
}

// These strings must match the template's field names and those the accessors report.
void RotatingCircleView::LoadFields(RotatingCircleView& view, Platform::FieldReader& fields) {
    fields.ReadReference("_circleTransform", view._circleTransform);
    fields.ReadReference("_mobsContainer", view._mobsContainer);
}

} // namespace Game::Views::Gameplay
