#pragma once
// Placing, scaling and turning a scene object's transform by single coordinates.
//
// World forms read the world position or rotation, change the named coordinates and write it
// back; local forms do the same relative to the parent. Angles are Euler degrees in the math
// convention (z, then x, then y). Every lerp is unclamped: t outside 0 … 1 extrapolates.
// Under a parent with a zero scale factor, world positions on that axis map to local 0 (never
// NaN), so a later rescale of the parent leaves the child well defined.

#include "platform/math/vector3.h"
#include "platform/scene/game_object.h" // Transform is complete only with GameObject

namespace Tavix::Extensions::TransformExtensions {

using Platform::Transform;
using Platform::Vector3;

/// Replaces the world x.
void SetX(Transform& transform, float x);
/// Replaces the world y.
void SetY(Transform& transform, float y);
/// Replaces the world z.
void SetZ(Transform& transform, float z);
/// Replaces the world x and y.
void SetXY(Transform& transform, float x, float y);
/// Replaces the world x and z.
void SetXZ(Transform& transform, float x, float z);

/// Replaces the local x.
void SetLocalX(Transform& transform, float x);
/// Replaces the local y.
void SetLocalY(Transform& transform, float y);
/// Replaces the local z.
void SetLocalZ(Transform& transform, float z);
/// Replaces the local x and y.
void SetLocalXY(Transform& transform, float x, float y);
/// Replaces the local x and z.
void SetLocalXZ(Transform& transform, float x, float z);

/// Adds to the world x.
void AddX(Transform& transform, float x);
/// Adds to the world y.
void AddY(Transform& transform, float y);
/// Adds to the world z.
void AddZ(Transform& transform, float z);
/// Adds to the world x and y.
void AddXY(Transform& transform, float x, float y);

/// Adds to the local x.
void AddLocalX(Transform& transform, float x);
/// Adds to the local y.
void AddLocalY(Transform& transform, float y);
/// Adds to the local z.
void AddLocalZ(Transform& transform, float z);
/// Adds to the local x and y.
void AddLocalXY(Transform& transform, float x, float y);

/// Local scale (v, v, v).
void SetScale(Transform& transform, float v);
/// Local scale (x, y, z).
void SetScale(Transform& transform, float x, float y, float z);
/// Replaces the local scale's x.
void SetScaleX(Transform& transform, float x);
/// Replaces the local scale's y.
void SetScaleY(Transform& transform, float y);
/// Replaces the local scale's z.
void SetScaleZ(Transform& transform, float z);
/// Replaces the local scale's x and y, keeps z.
void SetScaleXY(Transform& transform, float x, float y);

/// Local scale := lerp(current, target, t).
void LerpScaleVector(Transform& transform, Vector3 target, float t);
/// Local scale x and y := lerp(current, (x, y), t); z is kept.
void LerpScaleXY(Transform& transform, float x, float y, float t);

/// Local position := lerp(current, target, t).
void LerpLocalPosition(Transform& transform, Vector3 target, float t);
/// Local position := lerp(from, to, t).
void LerpLocalPosition(Transform& transform, Vector3 from, Vector3 to, float t);

/// World x := lerp(current x, end, t).
void LerpToX(Transform& transform, float end, float t);
/// World y := lerp(current y, end, t).
void LerpToY(Transform& transform, float end, float t);
/// World z := lerp(current z, end, t).
void LerpToZ(Transform& transform, float end, float t);
/// Local x := lerp(current x, end, t).
void LerpToLocalX(Transform& transform, float end, float t);
/// Local y := lerp(current y, end, t).
void LerpToLocalY(Transform& transform, float end, float t);
/// Local z := lerp(current z, end, t).
void LerpToLocalZ(Transform& transform, float end, float t);

/// World x := lerp(start, end, t).
void LerpFromToX(Transform& transform, float start, float end, float t);
/// World y := lerp(start, end, t).
void LerpFromToY(Transform& transform, float start, float end, float t);
/// World z := lerp(start, end, t).
void LerpFromToZ(Transform& transform, float start, float end, float t);
/// Local x := lerp(start, end, t).
void LerpFromToLocalX(Transform& transform, float start, float end, float t);
/// Local y := lerp(start, end, t).
void LerpFromToLocalY(Transform& transform, float start, float end, float t);

/// World rotation from Euler angles.
void SetRotation(Transform& transform, Vector3 eulerDegrees);
/// World rotation from Euler angles.
void SetRotation(Transform& transform, float x, float y, float z);
/// Local rotation from Euler angles.
void SetLocalRotation(Transform& transform, Vector3 eulerDegrees);
/// Local rotation from Euler angles.
void SetLocalRotation(Transform& transform, float x, float y, float z);

/// Replaces the x angle of the world rotation's Euler angles.
void SetRotationX(Transform& transform, float x);
/// Replaces the y angle of the world rotation's Euler angles.
void SetRotationY(Transform& transform, float y);
/// Replaces the z angle of the world rotation's Euler angles.
void SetRotationZ(Transform& transform, float z);
/// Replaces the x and y angles of the world rotation's Euler angles.
void SetRotationXY(Transform& transform, float x, float y);
/// Replaces the x angle of the local rotation's Euler angles.
void SetLocalRotationX(Transform& transform, float x);
/// Replaces the y angle of the local rotation's Euler angles.
void SetLocalRotationY(Transform& transform, float y);
/// Replaces the z angle of the local rotation's Euler angles.
void SetLocalRotationZ(Transform& transform, float z);
/// Replaces the x and y angles of the local rotation's Euler angles.
void SetLocalRotationXY(Transform& transform, float x, float y);

/// Adds to the x angle of the world rotation's Euler angles.
void AddRotationX(Transform& transform, float x);
/// Adds to the y angle of the world rotation's Euler angles.
void AddRotationY(Transform& transform, float y);
/// Adds to the z angle of the world rotation's Euler angles.
void AddRotationZ(Transform& transform, float z);
/// Adds to the x angle of the local rotation's Euler angles.
void AddLocalRotationX(Transform& transform, float x);
/// Adds to the y angle of the local rotation's Euler angles.
void AddLocalRotationY(Transform& transform, float y);
/// Adds to the z angle of the local rotation's Euler angles.
void AddLocalRotationZ(Transform& transform, float z);

/// The world rotation's Euler angles, each in [0, 360).
Vector3 GetRotation(const Transform& transform);
float GetRotationX(const Transform& transform);
float GetRotationY(const Transform& transform);
float GetRotationZ(const Transform& transform);
/// The local rotation's Euler angles, each in [0, 360).
Vector3 GetLocalRotation(const Transform& transform);
float GetLocalRotationX(const Transform& transform);
float GetLocalRotationY(const Transform& transform);
float GetLocalRotationZ(const Transform& transform);

} // namespace Tavix::Extensions::TransformExtensions
