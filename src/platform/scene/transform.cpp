/*
 * Stores each object's pose relative to its parent and works out world matrices, inverses and
 * world rotation only when they are read. Local setters write the pose and call Invalidate, which
 * marks the subtree stale and tells watchers; readers go through Refresh or RefreshInverse, which
 * bring stale ancestors up to date first. World setters convert their values through the parent
 * and then use the local setters. Watchers form a linked list threaded through the watcher
 * objects, and either side unlinks itself when destroyed.
 */
#include "platform/scene/transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/scene/lifecycle.h"

namespace Platform {

namespace {

using SceneInternal::Lifecycle;

// Below this magnitude a scale factor counts as zero: its axis is dropped by inverses instead
// of being blown up to infinity.
constexpr float ZeroScale = 1e-12f;
constexpr float LookAtMinDistance = 1e-6f;

// The test uses the magnitude, so negative scales still invert: -2 gives -0.5, while -1e-13 gives
// 0.
float SafeReciprocal(float value) { return std::fabs(value) < ZeroScale ? 0.0f : 1.0f / value; }

Vector3 SafeDivide(Vector3 a, Vector3 b) {
    return {a.x * SafeReciprocal(b.x), a.y * SafeReciprocal(b.y), a.z * SafeReciprocal(b.z)};
}

// (T · R · S)⁻¹ = S⁻¹ · R⁻¹ · T⁻¹, with a zero scale factor giving a zero row.
Matrix4x4 InverseTRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Zero position and unit scale leave a pure rotation matrix; scale and translation are folded
    // in below.
    Matrix4x4 inverseRotation = Matrix4x4::TRS(Vector3::zero(), Quaternion::Inverse(rotation.normalized()), Vector3::one());
    const float reciprocal[3] = {SafeReciprocal(scale.x), SafeReciprocal(scale.y), SafeReciprocal(scale.z)};
    Matrix4x4 result;
    for (int row = 0; row < 3; ++row) {
        // Multiplying whole rows applies S⁻¹ from the left, and the last column is the finished
        // 3x3 part applied to -position. With no rotation, x position 10 and x scale 2, row 0 is
        // (0.5, 0, 0, -5), so world x 12 maps to local x 1.
        for (int column = 0; column < 3; ++column) result.at(row, column) = inverseRotation.at(row, column) * reciprocal[row];
        result.at(row, 3) = -(result.at(row, 0) * position.x + result.at(row, 1) * position.y + result.at(row, 2) * position.z);
    }
    return result;
}

} // namespace

TransformWatcher::~TransformWatcher() {
    if (_watched) _watched->RemoveWatcher(*this);
}

// Each removal moves the list head on, which ends the loop. It also clears the watcher's back
// pointer, so a watcher that outlives the transform does not reach into it from its destructor.
Transform::~Transform() {
    while (_watchers) RemoveWatcher(*_watchers);
}

// A watcher has a single next link, so it can be in one list at a time and must leave the old one
// first. The early return keeps it from being linked twice, which would make the list a loop.
void Transform::AddWatcher(TransformWatcher& watcher) {
    if (watcher._watched == this) return;
    if (watcher._watched) watcher._watched->RemoveWatcher(watcher);
    watcher._watched = this;
    watcher._nextWatcher = _watchers;
    _watchers = &watcher;
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    if (watcher._watched != this) return;
    // Walking the links rather than the nodes lets the head and a middle entry be removed by the
    // same assignment.
    for (TransformWatcher** link = &_watchers; *link; link = &(*link)->_nextWatcher)
        if (*link == &watcher) {
            *link = watcher._nextWatcher;
            break;
        }
    watcher._watched = nullptr;
    watcher._nextWatcher = nullptr;
}

// The next link is read after the callback, so a watcher must not remove itself inside it: its
// link would be null and the watchers behind it would not be told.
void Transform::NotifyWatchers() const {
    for (TransformWatcher* watcher = _watchers; watcher; watcher = watcher->_nextWatcher) watcher->OnTransformChanged();
}

// The vector that owns this object. Without a parent it needs a scene, so callers check for that
// first.
std::vector<std::unique_ptr<GameObject>>& Transform::Siblings() const {
    if (_parent) return _parent->_children;
    return _gameObject->_scene->_roots;
}

// The checks come before the first write, so a refused call leaves the pose and hierarchy as they
// were. Passing the current parent returns early and keeps the sibling index.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& object = *_gameObject;
    Lifecycle::RequireAlive(object, "SetParent");
    if (parent == _parent) return;
    if (parent) {
        Lifecycle::RequireAlive(parent->gameObject(), "SetParent (as the new parent)");
        if (parent->IsChildOf(*this))
            throw std::invalid_argument("SetParent: '" + parent->gameObject().name() + "' is '" + object.name() +
                                        "' or below it; an object cannot be its own ancestor");
        if (&parent->gameObject().manager() != &object.manager())
            throw std::invalid_argument("SetParent: '" + parent->gameObject().name() + "' and '" + object.name() +
                                        "' belong to different scene managers");
    }
    if (!object._scene) throw std::logic_error("SetParent: '" + object.name() + "' is not in a scene yet");

    // The world pose must be read before the local fields change and while the old parent still
    // applies. World x 10 and scale 1 under an unrotated parent at x 4 with scale 2 become local x
    // 3 and scale 0.5. On an axis where the parent's scale is zero, both become 0.
    if (worldPositionStays) {
        const Vector3 worldPosition = position();
        const Quaternion worldRotation = rotation();
        const Vector3 worldScale = lossyScale();
        if (parent) {
            _localPosition = parent->InverseTransformPoint(worldPosition);
            _localRotation = (Quaternion::Inverse(parent->rotation()) * worldRotation).normalized();
            _localScale = SafeDivide(worldScale, parent->lossyScale());
        } else {
            _localPosition = worldPosition;
            _localRotation = worldRotation;
            _localScale = worldScale;
        }
    }
    Lifecycle::CallScope scope(object.manager());
    Scene* scene = object._scene;
    // Place gets either a parent or a scene: an object that becomes a root stays in the scene it
    // was in.
    Lifecycle::Place(Lifecycle::Detach(object), parent, parent ? nullptr : scene);
}

Transform& Transform::root() {
    Transform* top = this;
    while (top->_parent) top = top->_parent;
    return *top;
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("GetChild(" + std::to_string(index) + ") on '" + _gameObject->name() + "': it has " +
                                std::to_string(childCount()) + " children");
    return _children[static_cast<std::size_t>(index)]->_transform;
}

int Transform::GetSiblingIndex() const {
    if (!_parent && !_gameObject->_scene) return 0;
    const auto& siblings = Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == _gameObject) return static_cast<int>(i);
    return 0;
}

// Only this object changes its relative order. In A B C D, moving D to 1 gives A D B C, and moving
// A to 2 gives B C A D. The list holds at least this object, so the clamp range is never empty.
void Transform::SetSiblingIndex(int index) {
    if (!_parent && !_gameObject->_scene) return;
    auto& siblings = Siblings();
    const auto current = siblings.begin() + GetSiblingIndex();
    const auto target = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (target < current) std::rotate(target, current, current + 1);
    else if (current < target) std::rotate(current, current + 1, target + 1);
}

// Takes the first match at each step and does not go back: if two children are named "Body" and
// only the second has "Pelvis", "Body/Pelvis" gives null. An empty step as in "/Body" or
// "Body//Pelvis" also gives null, but "Body/" finds Body because nothing is left after the
// separator.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t separator = path.find('/');
        const std::string_view step = path.substr(0, separator);
        path = separator == std::string_view::npos ? std::string_view{} : path.substr(separator + 1);
        if (step.empty()) return nullptr;
        const Transform* next = nullptr;
        for (const auto& child : current->_children)
            if (child->name() == step) {
                next = &child->_transform;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

// Starting at the transform itself is what lets SetParent refuse an object as its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node; node = node->_parent)
        if (node == &ancestor) return true;
    return false;
}

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Normalizing at each write stops rounding errors from building up over many small turns.
    _localRotation = rotation.normalized();
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    Invalidate();
}

// Both values are written before Invalidate, so a watcher that reads the pose in its callback sees
// the finished one.
void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    _localPosition = position;
    _localRotation = rotation.normalized();
    Invalidate();
}

Vector3 Transform::position() const { return localToWorldMatrix().GetPosition(); }

// Only the parent's matrix matters here, as an object's own rotation and scale do not move its
// origin.
void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    Refresh();
    return _worldRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent times local, so local is the parent's inverse times world: under a
    // parent turned 30° about y, a world turn of 90° about y is stored as 60°.
    SetLocalRotation(_parent ? Quaternion::Inverse(_parent->rotation()) * rotation.normalized() : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::lossyScale() const {
    // The diagonal of R⁻¹ · M: the scale along each of the object's own axes.
    const Matrix4x4& matrix = localToWorldMatrix();
    const Quaternion inverseRotation = Quaternion::Inverse(rotation());
    // Each matrix column is the world image of one local axis; turned back, its own component is
    // the scale, sign included. An unscaled child turned 90° about y under a parent scaled (2, 1,
    // 1) reports (1, 1, 2).
    const Vector3 x = inverseRotation * Vector3{matrix.at(0, 0), matrix.at(1, 0), matrix.at(2, 0)};
    const Vector3 y = inverseRotation * Vector3{matrix.at(0, 1), matrix.at(1, 1), matrix.at(2, 1)};
    const Vector3 z = inverseRotation * Vector3{matrix.at(0, 2), matrix.at(1, 2), matrix.at(2, 2)};
    return {x.x, y.y, z.z};
}

// The reference points into the cache, and a later refresh overwrites it; copy the matrix to keep
// an old pose.
const Matrix4x4& Transform::localToWorldMatrix() const {
    Refresh();
    return _localToWorld;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
    RefreshInverse();
    return _worldToLocal;
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self) SetLocalRotation(_localRotation * turn);
    else SetRotation(turn * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    Rotate(Quaternion::AngleAxis(degrees, axis), relativeTo);
}

void Transform::Rotate(Quaternion turn, Space relativeTo) {
    if (relativeTo == Space::Self) SetLocalRotation(_localRotation * turn);
    else SetRotation(turn * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // The offset from the point is turned, then the object by the same amount, so it keeps the
    // same side towards the point. Half a turn about y through the origin takes (3, 0, 0) to (-3,
    // 0, 0).
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 direction = worldPosition - position();
    // Comparing squared lengths avoids a square root, and the return keeps a direction of almost
    // no length out of LookRotation.
    if (direction.sqrMagnitude() < LookAtMinDistance * LookAtMinDistance) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

// The walk stops at the first stale transform: its descendants are stale already.
void Transform::Invalidate() {
    if (_stale) return;
    _stale = true;
    // Counts the step from fresh to stale, so ten moves with no read in between add one.
    ++_changeCount;
    _inverseStale = true;
    // The stale flag is already set, so a callback that reads this transform gets the new pose;
    // the children are marked only afterwards.
    if (_watchers) NotifyWatchers();
    for (const auto& child : _children) child->_transform.Invalidate();
}

void Transform::Refresh() const {
    if (!_stale) return;
    const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    if (_parent) {
        // Refreshing the parent first means a fresh transform has only fresh ancestors, without
        // which Invalidate could not stop early.
        _parent->Refresh();
        _localToWorld = _parent->_localToWorld * local;
        // Rotation is carried along separately because it cannot be read straight from a matrix
        // that also holds scale and skew.
        _worldRotation = (_parent->_worldRotation * _localRotation).normalized();
    } else {
        _localToWorld = local;
        _worldRotation = _localRotation;
    }
    _stale = false;
}

// The inverse is needed less often than the forward matrix, so it is computed on its own.
void Transform::RefreshInverse() const {
    if (!_inverseStale) return;
    // With the forward side left stale, the next Invalidate would return at once and the old
    // inverse would still pass as fresh.
    Refresh(); // keeps "inverse fresh ⇒ forward fresh", which Invalidate relies on
    const Matrix4x4 inverseLocal = InverseTRS(_localPosition, _localRotation, _localScale);
    if (_parent) {
        _parent->RefreshInverse();
        // The order is reversed because (P · L)⁻¹ = L⁻¹ · P⁻¹. Inverting level by level also lets
        // a zero scale drop its axis at the level where it occurs.
        _worldToLocal = inverseLocal * _parent->_worldToLocal;
    } else {
        _worldToLocal = inverseLocal;
    }
    _inverseStale = false;
}

} // namespace Platform
