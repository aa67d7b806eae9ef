#pragma once
// The common base of scene objects and components: an identity that references can observe.

#include <memory>

namespace Platform {

class Object;

namespace SceneInternal {
struct Lifecycle;
}

/// Shared by an object and every reference to it; `object` is cleared when the object is destroyed.
struct LifeToken {
    Object* object = nullptr;
};

class Object {
public:
    Object& operator=(const Object&) = delete;
    virtual ~Object() { _life->object = nullptr; }

    /// False from the moment the object is destroyed (after its OnDestroy calls).
    bool IsAlive() const { return _life->object != nullptr; }
    /// The token that weak references keep; it outlives the object.
    const std::shared_ptr<LifeToken>& lifeToken() const { return _life; }

protected:
    Object() : _life(std::make_shared<LifeToken>(LifeToken{this})) {}
    /// A copy is a new object with an identity of its own.
    Object(const Object&) : Object() {}

private:
    friend struct SceneInternal::Lifecycle;

    void MarkDestroyed() { _life->object = nullptr; }

    std::shared_ptr<LifeToken> _life;
};

} // namespace Platform
