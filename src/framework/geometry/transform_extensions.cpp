/*
 * Edits a transform one or two coordinates at a time, although its accessors exchange whole
 * vectors. Most setters pass a small lambda to a Change helper, which picks a getter and setter
 * pair and lets Edit read the vector, change it and write it back. Functions that supply all three
 * coordinates write directly, with no such round trip. No state is kept between calls, so each
 * result depends on the arguments and, where a coordinate is kept, added to or blended, on what
 * the transform reports at that moment.
 */
#include "framework/geometry/transform_extensions.h"

#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"

namespace Tavix::Extensions::TransformExtensions {

namespace {

using Platform::Mathf::LerpUnclamped;

// One of the transform's vectors, read and written whole.
struct VectorField {
    // The getter and setter must name the same quantity in the same space; a mixed pair would
    // write, say, a world position back as a local one.
    Vector3 (Transform::*get)() const;
    void (Transform::*set)(Vector3);
};

constexpr VectorField WorldPosition{&Transform::position, &Transform::SetPosition};
constexpr VectorField LocalPosition{&Transform::localPosition, &Transform::SetLocalPosition};
// Scale has only a local pair, so the scale functions ignore whatever scale the parents add.
constexpr VectorField LocalScale{&Transform::localScale, &Transform::SetLocalScale};
constexpr VectorField WorldAngles{&Transform::eulerAngles, &Transform::SetEulerAngles};
constexpr VectorField LocalAngles{&Transform::localEulerAngles, &Transform::SetLocalEulerAngles};

// Works on a copy and calls the setter once, after the change. A two-coordinate edit therefore
// never puts the transform in a half-changed state: SetXY(5, 6) on (1, 2, 3) goes straight to (5,
// 6, 3).
template <class Change>
void Edit(Transform& transform, VectorField field, Change change) {
    // The outer parentheses are required, since a call binds tighter than the member pointer
    // operator.
    Vector3 value = (transform.*field.get)();
    change(value);
    (transform.*field.set)(value);
}

template <class Change>
void ChangePosition(Transform& transform, Change change) { Edit(transform, WorldPosition, change); }
template <class Change>
void ChangeLocalPosition(Transform& transform, Change change) { Edit(transform, LocalPosition, change); }
template <class Change>
void ChangeScale(Transform& transform, Change change) { Edit(transform, LocalScale, change); }
// One orientation has several Euler triples, so the angles left untouched are whichever the getter
// reports, not necessarily those a caller set before.
template <class Change>
void ChangeRotation(Transform& transform, Change change) { Edit(transform, WorldAngles, change); }
template <class Change>
void ChangeLocalRotation(Transform& transform, Change change) { Edit(transform, LocalAngles, change); }

} // namespace

// The lambdas capture their arguments by value and run before the function returns. Under a
// rotated parent, changing one world coordinate can change several local ones.
void SetX(Transform& transform, float x) { ChangePosition(transform, [=](Vector3& p) { p.x = x; }); }
void SetY(Transform& transform, float y) { ChangePosition(transform, [=](Vector3& p) { p.y = y; }); }
void SetZ(Transform& transform, float z) { ChangePosition(transform, [=](Vector3& p) { p.z = z; }); }
void SetXY(Transform& transform, float x, float y) {
    ChangePosition(transform, [=](Vector3& p) { p.x = x; p.y = y; });
}
void SetXZ(Transform& transform, float x, float z) {
    ChangePosition(transform, [=](Vector3& p) { p.x = x; p.z = z; });
}

// Local coordinates are measured in the parent's space: under a parent scaled by 2, local x = 3
// lies 6 world units from the parent's origin.
void SetLocalX(Transform& transform, float x) { ChangeLocalPosition(transform, [=](Vector3& p) { p.x = x; }); }
void SetLocalY(Transform& transform, float y) { ChangeLocalPosition(transform, [=](Vector3& p) { p.y = y; }); }
void SetLocalZ(Transform& transform, float z) { ChangeLocalPosition(transform, [=](Vector3& p) { p.z = z; }); }
void SetLocalXY(Transform& transform, float x, float y) {
    ChangeLocalPosition(transform, [=](Vector3& p) { p.x = x; p.y = y; });
}
void SetLocalXZ(Transform& transform, float x, float z) {
    ChangeLocalPosition(transform, [=](Vector3& p) { p.x = x; p.z = z; });
}

// Moves along the world axis, not the object's own, and accumulates: two calls with 2 move it by
// 4, where repeating SetX changes nothing more.
void AddX(Transform& transform, float x) { ChangePosition(transform, [=](Vector3& p) { p.x += x; }); }
void AddY(Transform& transform, float y) { ChangePosition(transform, [=](Vector3& p) { p.y += y; }); }
void AddZ(Transform& transform, float z) { ChangePosition(transform, [=](Vector3& p) { p.z += z; }); }
void AddXY(Transform& transform, float x, float y) {
    ChangePosition(transform, [=](Vector3& p) { p.x += x; p.y += y; });
}

// The amount is in parent units, so adding 1 under a parent scaled by 2 moves the object 2 world
// units.
void AddLocalX(Transform& transform, float x) { ChangeLocalPosition(transform, [=](Vector3& p) { p.x += x; }); }
void AddLocalY(Transform& transform, float y) { ChangeLocalPosition(transform, [=](Vector3& p) { p.y += y; }); }
void AddLocalZ(Transform& transform, float z) { ChangeLocalPosition(transform, [=](Vector3& p) { p.z += z; }); }
void AddLocalXY(Transform& transform, float x, float y) {
    ChangeLocalPosition(transform, [=](Vector3& p) { p.x += x; p.y += y; });
}

// All three factors are given, so the old scale need not be read.
void SetScale(Transform& transform, float v) { transform.SetLocalScale({v, v, v}); }
void SetScale(Transform& transform, float x, float y, float z) { transform.SetLocalScale({x, y, z}); }
void SetScaleX(Transform& transform, float x) { ChangeScale(transform, [=](Vector3& s) { s.x = x; }); }
void SetScaleY(Transform& transform, float y) { ChangeScale(transform, [=](Vector3& s) { s.y = y; }); }
void SetScaleZ(Transform& transform, float z) { ChangeScale(transform, [=](Vector3& s) { s.z = z; }); }
void SetScaleXY(Transform& transform, float x, float y) {
    ChangeScale(transform, [=](Vector3& s) { s.x = x; s.y = y; });
}

// Starts from the current scale, so repeated calls close in on the target instead of moving
// evenly: from 0 to 10 with t = 0.5 they give 5, 7.5, 8.75.
void LerpScaleVector(Transform& transform, Vector3 target, float t) {
    transform.SetLocalScale(Vector3::LerpUnclamped(transform.localScale(), target, t));
}
// Goes through ChangeScale rather than a whole-vector lerp so that z is written back as it was
// read.
void LerpScaleXY(Transform& transform, float x, float y, float t) {
    ChangeScale(transform, [=](Vector3& s) { s.x = LerpUnclamped(s.x, x, t); s.y = LerpUnclamped(s.y, y, t); });
}

void LerpLocalPosition(Transform& transform, Vector3 target, float t) {
    transform.SetLocalPosition(Vector3::LerpUnclamped(transform.localPosition(), target, t));
}
// Ignores the current position, so the same t gives the same place however often it is called; the
// overload above depends on where the object already is.
void LerpLocalPosition(Transform& transform, Vector3 from, Vector3 to, float t) {
    transform.SetLocalPosition(Vector3::LerpUnclamped(from, to, t));
}

// Blends from the x read in this call, so a fixed t covers a share of the remaining distance each
// time.
void LerpToX(Transform& transform, float end, float t) {
    ChangePosition(transform, [=](Vector3& p) { p.x = LerpUnclamped(p.x, end, t); });
}
void LerpToY(Transform& transform, float end, float t) {
    ChangePosition(transform, [=](Vector3& p) { p.y = LerpUnclamped(p.y, end, t); });
}
void LerpToZ(Transform& transform, float end, float t) {
    ChangePosition(transform, [=](Vector3& p) { p.z = LerpUnclamped(p.z, end, t); });
}
void LerpToLocalX(Transform& transform, float end, float t) {
    ChangeLocalPosition(transform, [=](Vector3& p) { p.x = LerpUnclamped(p.x, end, t); });
}
void LerpToLocalY(Transform& transform, float end, float t) {
    ChangeLocalPosition(transform, [=](Vector3& p) { p.y = LerpUnclamped(p.y, end, t); });
}
void LerpToLocalZ(Transform& transform, float end, float t) {
    ChangeLocalPosition(transform, [=](Vector3& p) { p.z = LerpUnclamped(p.z, end, t); });
}

// Only the other two coordinates come from the transform. From 2 to 10, t = 0.25 gives 4 and t =
// 1.5 gives 14, past the end.
void LerpFromToX(Transform& transform, float start, float end, float t) { SetX(transform, LerpUnclamped(start, end, t)); }
void LerpFromToY(Transform& transform, float start, float end, float t) { SetY(transform, LerpUnclamped(start, end, t)); }
void LerpFromToZ(Transform& transform, float start, float end, float t) { SetZ(transform, LerpUnclamped(start, end, t)); }
void LerpFromToLocalX(Transform& transform, float start, float end, float t) {
    SetLocalX(transform, LerpUnclamped(start, end, t));
}
void LerpFromToLocalY(Transform& transform, float start, float end, float t) {
    SetLocalY(transform, LerpUnclamped(start, end, t));
}

void SetRotation(Transform& transform, Vector3 eulerDegrees) { transform.SetEulerAngles(eulerDegrees); }
void SetRotation(Transform& transform, float x, float y, float z) { transform.SetEulerAngles({x, y, z}); }
void SetLocalRotation(Transform& transform, Vector3 eulerDegrees) { transform.SetLocalEulerAngles(eulerDegrees); }
void SetLocalRotation(Transform& transform, float x, float y, float z) { transform.SetLocalEulerAngles({x, y, z}); }

void SetRotationX(Transform& transform, float x) { ChangeRotation(transform, [=](Vector3& a) { a.x = x; }); }
void SetRotationY(Transform& transform, float y) { ChangeRotation(transform, [=](Vector3& a) { a.y = y; }); }
void SetRotationZ(Transform& transform, float z) { ChangeRotation(transform, [=](Vector3& a) { a.z = z; }); }
// Sets both angles from a single reading. SetRotationX followed by SetRotationY would read the
// angles again in between, and could get a different triple for the same orientation.
void SetRotationXY(Transform& transform, float x, float y) {
    ChangeRotation(transform, [=](Vector3& a) { a.x = x; a.y = y; });
}
void SetLocalRotationX(Transform& transform, float x) { ChangeLocalRotation(transform, [=](Vector3& a) { a.x = x; }); }
void SetLocalRotationY(Transform& transform, float y) { ChangeLocalRotation(transform, [=](Vector3& a) { a.y = y; }); }
void SetLocalRotationZ(Transform& transform, float z) { ChangeLocalRotation(transform, [=](Vector3& a) { a.z = z; }); }
void SetLocalRotationXY(Transform& transform, float x, float y) {
    ChangeLocalRotation(transform, [=](Vector3& a) { a.x = x; a.y = y; });
}

// The sum is not wrapped here: 350 + 20 writes 370, the same turn as 10.
void AddRotationX(Transform& transform, float x) { ChangeRotation(transform, [=](Vector3& a) { a.x += x; }); }
// As y is applied last in the z, x, y order, adding to it turns the object about the world y axis,
// whatever the other angles are.
void AddRotationY(Transform& transform, float y) { ChangeRotation(transform, [=](Vector3& a) { a.y += y; }); }
void AddRotationZ(Transform& transform, float z) { ChangeRotation(transform, [=](Vector3& a) { a.z += z; }); }
void AddLocalRotationX(Transform& transform, float x) { ChangeLocalRotation(transform, [=](Vector3& a) { a.x += x; }); }
void AddLocalRotationY(Transform& transform, float y) { ChangeLocalRotation(transform, [=](Vector3& a) { a.y += y; }); }
void AddLocalRotationZ(Transform& transform, float z) { ChangeLocalRotation(transform, [=](Vector3& a) { a.z += z; }); }

// Negative angles come back wrapped, so one set to −90 reads as 270; allow for that when comparing
// or subtracting.
Vector3 GetRotation(const Transform& transform) { return transform.eulerAngles(); }
float GetRotationX(const Transform& transform) { return transform.eulerAngles().x; }
float GetRotationY(const Transform& transform) { return transform.eulerAngles().y; }
float GetRotationZ(const Transform& transform) { return transform.eulerAngles().z; }
// Differs from the world reading under a turned parent: with the parent at y = 30, a child at
// local y = 20 reads 50 in world terms.
Vector3 GetLocalRotation(const Transform& transform) { return transform.localEulerAngles(); }
float GetLocalRotationX(const Transform& transform) { return transform.localEulerAngles().x; }
float GetLocalRotationY(const Transform& transform) { return transform.localEulerAngles().y; }
float GetLocalRotationZ(const Transform& transform) { return transform.localEulerAngles().z; }

} // namespace Tavix::Extensions::TransformExtensions
