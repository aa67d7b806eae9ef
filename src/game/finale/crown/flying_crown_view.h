#pragma once
// The crown that hovers above the hero's hat and turns slowly, worn instead of the static crown
// while a hat skin is on. It is its own object of the scene (not below the hero): the crown
// controller places it above the hero's head every frame. Its own transform carries the show
// scale and the turn; an inner transform carries the crown's size for the hero's size.
//
//   every frame  its own transform turns about its local z axis by the unscaled frame time ×
//                _rotationSpeed degrees (orient the object so that its z axis points up)
//   SetScale(s)  the inner transform's uniform scale
//
// Template fields ("FlyingCrownView"): "_transform" (the inner transform, a path in the
// template) and "_rotationSpeed" (degrees per second, an integer).

#include <cstdint>

#include "game/finale/crown/crown_view.h"
#include "platform/math/vector3.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"

namespace Game::Views::Gameplay {

class FlyingCrownView final : public Platform::Cloneable<FlyingCrownView, CrownView> {
public:
    static constexpr const char* TemplateTypeName = "FlyingCrownView";

    FlyingCrownView() = default;
    FlyingCrownView(const FlyingCrownView& other) = default;

    /// The crown's size: the inner transform's uniform scale.
    void SetScale(float scale);
    float Scale() const;
    /// Places the crown in its parent's space.
    void SetLocalPosition(Platform::Vector3 position);
    std::int32_t RotationSpeed() const { return _rotationSpeed; }

    static void LoadFields(FlyingCrownView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Update() override;
    Platform::GameObject* ShownObject() const override { return &gameObject(); }
    Platform::Transform& ScaledTransform() const override { return transform(); }

private:
    Platform::ObjectRef<Platform::Transform> _transform;
    std::int32_t _rotationSpeed = 0;
};

} // namespace Game::Views::Gameplay
