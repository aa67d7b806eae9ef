#pragma once
// Lets the virtual camera on the same object feel the impulses of its rig.

#include "platform/camera/camera_impulse.h"
#include "platform/camera/camera_state.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"

namespace Platform {

class CameraImpulseListener : public Cloneable<CameraImpulseListener> {
public:
    /// Scales the impulses felt; 0 ignores them.
    float gain = 1.0f;

    /// The state shaken by the impulses in flight: their offset added to the position, their
    /// angles turning the camera about its own axes.
    CameraState Apply(const CameraState& state, const ImpulseChannel& impulses) const;

    /// Reads the template fields (listed in camera_components.h).
    static void LoadFields(CameraImpulseListener& listener, FieldReader& fields);
};

} // namespace Platform
