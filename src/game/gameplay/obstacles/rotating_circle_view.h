#pragma once
// A turntable carrying a ring of mobs: level construction makes the mobs under MobsContainer,
// which turns with the circle; the rotating-circle controller sets the turning part's yaw from
// the hero's distance to PositionZ.
//
// Template fields: "_circleTransform" (the turning part) and "_mobsContainer" (where the mobs
// are made; under the turning part).

#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/transform.h"

namespace Game::Views::Gameplay {

class RotatingCircleView final : public Platform::Cloneable<RotatingCircleView> {
public:
    /// Where the circle's mobs are made. Throws std::logic_error naming the object when the
    /// template gave none.
    Platform::Transform& MobsContainer() const;
    /// Throws std::logic_error for the first part the template does not give.
    void CheckParts() const {
        (void)MobsContainer();
        (void)CircleTransform();
    }
    /// The turning part. Throws std::logic_error naming the object when the template gave none.
    Platform::Transform& CircleTransform() const;
    /// The world z of the turning part.
    float PositionZ() const { return CircleTransform().position().z; }
    /// Turns the turning part to `degrees` about y.
    void SetAngle(float degrees) { CircleTransform().SetLocalEulerAngles({0.0f, degrees, 0.0f}); }

    /// Reads "_circleTransform" and "_mobsContainer".
    static void LoadFields(RotatingCircleView& view, Platform::FieldReader& fields);

private:
    Platform::ObjectRef<Platform::Transform> _circleTransform;
    Platform::ObjectRef<Platform::Transform> _mobsContainer;
};

} // namespace Game::Views::Gameplay
