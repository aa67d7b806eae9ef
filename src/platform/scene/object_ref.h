#pragma once
// A weak reference to a scene object, a component or a transform: it reads as empty once the
// target is destroyed, so views and pools can keep references across frames safely.
//
// While Instantiate copies an object tree, every reference copied along with the components is
// noted; a copied reference to an object inside the copied tree is then pointed at its copy.
// References held as raw pointers are copied as they are, so fields that point into a
// component's own tree should be ObjectRefs.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "platform/scene/object.h"

namespace Platform {

class GameObject;
class Transform;

namespace SceneInternal {
class CloneScope;
}

class ObjectRefBase {
public:
    ObjectRefBase() = default;
    ObjectRefBase(const ObjectRefBase& other);
    ObjectRefBase(ObjectRefBase&& other) noexcept;
    ObjectRefBase& operator=(const ObjectRefBase& other);
    ObjectRefBase& operator=(ObjectRefBase&& other) noexcept;
    ~ObjectRefBase();

    /// The target, or null when there is none or it has been destroyed.
    Object* object() const { return _life ? _life->object : nullptr; }
    /// Forgets the target.
    void Reset() { _life.reset(); }

protected:
    explicit ObjectRefBase(const Object* target);

private:
    friend class SceneInternal::CloneScope;

    void NoteCopy();

    std::shared_ptr<LifeToken> _life;
};

/// How a referenced type maps to the object whose lifetime it shares.
template <class T>
struct ObjectRefTraits {
    static_assert(std::is_base_of_v<Object, T>, "ObjectRef targets scene objects, components or transforms");
    static const Object* ToObject(const T& target) { return &target; }
    static T* FromObject(Object* object) { return static_cast<T*>(object); }
};

/// A transform lives and dies with its scene object.
template <>
struct ObjectRefTraits<Transform> {
    static const Object* ToObject(const Transform& target);
    static Transform* FromObject(Object* object);
};

template <class T>
class ObjectRef : public ObjectRefBase {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T& target) : ObjectRefBase(ObjectRefTraits<T>::ToObject(target)) {}
    ObjectRef(T* target) : ObjectRefBase(target ? ObjectRefTraits<T>::ToObject(*target) : nullptr) {}
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    ObjectRef(const ObjectRef<U>& other) : ObjectRef(static_cast<T*>(other.get())) {}

    /// The target, or null when there is none or it has been destroyed.
    T* get() const {
        Object* target = object();
        return target ? ObjectRefTraits<T>::FromObject(target) : nullptr;
    }
    /// The target; throws std::logic_error when it is gone.
    T& operator*() const { return Require(); }
    T* operator->() const { return &Require(); }
    explicit operator bool() const { return object() != nullptr; }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.get() == b.get(); }
    friend bool operator==(const ObjectRef& a, const T* b) { return a.get() == b; }
    friend bool operator==(const ObjectRef& a, std::nullptr_t) { return !a; }

private:
    T& Require() const {
        T* target = get();
        if (!target)
            throw std::logic_error("ObjectRef: the referenced object is empty or destroyed; check the reference "
                                   "(if (ref) ...) before using it");
        return *target;
    }
};

} // namespace Platform
