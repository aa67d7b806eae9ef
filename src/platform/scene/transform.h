#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy.
//
// The local pose is stored; world matrices are computed on demand and cached. A change marks the
// transform and its descendants stale; a transform that is already stale stops the walk (its
// descendants are stale too), so moving an object many times per frame costs little.
// Directions (TransformDirection, forward, ...) follow rotation only; vectors
// (TransformVector) and points follow scale as well. A zero scale makes the inverse drop that
// axis (the result on it is 0), never NaN.

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/scene/transform_watcher.h"

namespace Platform {

class GameObject;

namespace SceneInternal {
struct Lifecycle;
}

enum class Space { World, Self };

class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    GameObject& gameObject() const { return *_gameObject; }

    // Hierarchy.
    /// The parent, or null for a root object of its scene.
    Transform* parent() const { return _parent; }
    /// Moves the object under `parent` (null: a root of its scene) as its last child. With
    /// worldPositionStays the world pose is kept, else the local one. Throws std::invalid_argument
    /// for a parent inside the object's own subtree or from another scene manager, and
    /// std::logic_error for a destroyed parent or an object being destroyed.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// The topmost ancestor (itself for a root).
    Transform& root();
    int childCount() const { return static_cast<int>(_children.size()); }
    /// Throws std::out_of_range for an index outside [0, childCount).
    Transform& GetChild(int index) const;
    /// Position among its siblings (roots: among the roots of its scene).
    int GetSiblingIndex() const;
    /// Moves it among its siblings; the index is clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// The descendant at a path of child names separated by '/' ("Body/Pelvis"), first match at
    /// each step; "" is this transform; null when there is none.
    Transform* Find(std::string_view path) const;
    /// True when `ancestor` is this transform or one of its ancestors.
    bool IsChildOf(const Transform& ancestor) const;

    // Local pose, relative to the parent.
    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    /// Euler angles in degrees, each in [0, 360).
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

    // World pose.
    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    /// The world scale as far as a scale vector can express it (skew from non-uniform scale
    /// under rotation is dropped).
    Vector3 lossyScale() const;
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    const Matrix4x4& localToWorldMatrix() const;
    const Matrix4x4& worldToLocalMatrix() const;

    /// Grows whenever the world pose or scale may have changed (its own or an ancestor's local
    /// pose, its parent). A service that notes it right after reading the world pose knows the pose
    /// is unchanged for as long as the count is the same, without comparing poses.
    std::uint32_t changeCount() const { return _changeCount; }
    /// Tells `watcher` of every growth of changeCount (and of tag and layer changes) from now
    /// on, until RemoveWatcher; a watcher watching another transform moves here.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

    // Conversions between this transform's local space and world space.
    Vector3 TransformPoint(Vector3 point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 InverseTransformPoint(Vector3 point) const { return worldToLocalMatrix().MultiplyPoint3x4(point); }
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const {
        return Quaternion::Inverse(rotation()) * direction;
    }
    Vector3 TransformVector(Vector3 vector) const { return localToWorldMatrix().MultiplyVector(vector); }
    Vector3 InverseTransformVector(Vector3 vector) const { return worldToLocalMatrix().MultiplyVector(vector); }

    // Movement.
    /// Moves by `translation`, read in world axes or in this transform's own (rotated) axes.
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    /// Turns by Euler angles about the world axes or about its own axes.
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    /// Turns by `turn` (one rotation worked out once for many transforms).
    void Rotate(Quaternion turn, Space relativeTo = Space::Self);
    /// Turns about a world axis through a world point, moving and rotating the object.
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    /// Turns forward towards a world point, up as close to worldUp as possible; nothing changes
    /// when the point is (nearly) the object's own position.
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

private:
    friend class GameObject;
    friend struct SceneInternal::Lifecycle;

    explicit Transform(GameObject& owner) : _gameObject(&owner) {}

    void Invalidate();
    void NotifyWatchers() const;
    void Refresh() const;
    void RefreshInverse() const;
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;

    GameObject* _gameObject;
    Transform* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::one();
    mutable Matrix4x4 _localToWorld;
    mutable Matrix4x4 _worldToLocal;
    mutable Quaternion _worldRotation;
    // A stale transform has only stale descendants; a stale one has a stale inverse too.
    mutable bool _stale = true;
    mutable bool _inverseStale = true;
    // Counted where a walk marks it stale; a stale transform was counted when it became stale.
    std::uint32_t _changeCount = 0;
    TransformWatcher* _watchers = nullptr;
};

} // namespace Platform
