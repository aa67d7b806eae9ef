/*
 * Turns the flying crown about its own z axis each frame and sizes it through an inner transform,
 * which leaves the outer scale free for the show animation.
 */
#include "game/finale/crown/flying_crown_view.h"

#include "platform/time/time.h"

namespace Game::Views::Gameplay {

void FlyingCrownView::SetScale(float scale) {
    if (Platform::Transform* inner = _transform.get()) inner->SetLocalScale({scale, scale, scale});
}

float FlyingCrownView::Scale() const {
    const Platform::Transform* inner = _transform.get();
    // Without an inner transform the size reads as 0, and SetScale does nothing.
    return inner ? inner->localScale().x : 0.0f;
}

void FlyingCrownView::SetLocalPosition(Platform::Vector3 position) { transform().SetLocalPosition(position); }

void FlyingCrownView::Update() {
    // Unscaled time keeps the crown turning while game time is slowed or stopped. At 90 degrees
    // per second, a 0.02 s frame turns it by 1.8 degrees.
    const float degrees = Platform::Time::unscaledDeltaTime() * static_cast<float>(_rotationSpeed);
    transform().Rotate(Platform::Vector3::forward(), degrees, Platform::Space::Self);
}

void FlyingCrownView::LoadFields(FlyingCrownView& view, Platform::FieldReader& fields) {
    fields.ReadReference("_transform", view._transform);
    fields.Read("_rotationSpeed", view._rotationSpeed);
}

void FlyingCrownView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<FlyingCrownView>(TemplateTypeName, &FlyingCrownView::LoadFields);
}

} // namespace Game::Views::Gameplay
