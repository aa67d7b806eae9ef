#pragma once
// Registers the camera rig's components for object templates. Every field is optional unless
// marked; values out of range stop loading with the field named.
//
// VirtualCamera:
//   "follow", "lookAt" (required): paths of transforms in the template, or null
//   "priority" (int), "fieldOfView" (degrees, 1–179), "nearClipPlane" (> 0), "farClipPlane"
//   (> near), "orthographic" (bool), "orthographicSize" (> 0)
//   "followOffset" [x, y, z], "followSpace" "world" | "target", "followDamping" [x, y, z] (s, >= 0)
//   "screenPosition" [x, y] (viewport, 0–1), "lookAtDamping" [yaw, pitch] (s, >= 0)
//   "tilt", "pan", "dutch" (degrees), "zoomScale" (> 0)
// CameraBrain:
//   "ignoreTimeScale" (bool), "defaultBlend" (a blend), "customBlends" (an array of blends with
//   "from" and "to": camera object names, "*" for any camera), "viewport" {"x", "y", "width",
//   "height"} (0–1; width and height > 0)
//   A blend: "style" (required) "cut" | "easeInOut" | "linear" | "custom"; "time" (seconds >= 0,
//   required except for a cut, which takes none); "curve" (an animation curve over 0…1, custom
//   only and required there).
// CameraImpulseSource:
//   "amplitude", "rotationAmplitude" (>= 0), "frequency" (Hz, > 0), "attackTime", "sustainTime",
//   "decayTime" (s, >= 0, together > 0), "direction" [x, y, z] (the velocity of force 1),
//   "seed" (unsigned)
// CameraImpulseListener:
//   "gain" (>= 0)

#include "platform/scene/component_registry.h"

namespace Platform {

/// Registers "VirtualCamera", "CameraBrain", "CameraImpulseSource" and "CameraImpulseListener"
/// with their field loaders.
void RegisterCameraComponents(ComponentRegistry& registry);

} // namespace Platform
