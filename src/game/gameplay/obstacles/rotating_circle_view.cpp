#include "game/gameplay/obstacles/rotating_circle_view.h"

#include <stdexcept>
#include <string>

namespace Game::Views::Gameplay {

namespace {

Platform::Transform& Require(const Platform::ObjectRef<Platform::Transform>& part, const RotatingCircleView& view,
                             const char* field) {
    if (Platform::Transform* live = part.get()) return *live;
    throw std::logic_error("RotatingCircleView on '" + view.name() + "' has no \"" + field +
                           "\": its template must name that object");
}

} // namespace

Platform::Transform& RotatingCircleView::MobsContainer() const { return Require(_mobsContainer, *this, "_mobsContainer"); }

Platform::Transform& RotatingCircleView::CircleTransform() const {
    return Require(_circleTransform, *this, "_circleTransform");
}

void RotatingCircleView::LoadFields(RotatingCircleView& view, Platform::FieldReader& fields) {
    fields.ReadReference("_circleTransform", view._circleTransform);
    fields.ReadReference("_mobsContainer", view._mobsContainer);
}

} // namespace Game::Views::Gameplay
