/*
 * Keeps weak references correct while an object tree is being copied. Copying or moving a
 * reference reports its new address to the thread's current CloneScope, if there is one, and
 * destroying it withdraws that address. Remap then redirects the noted references whose targets
 * were copied too.
 */
#include "platform/scene/object_ref.h"

#include "platform/scene/clone_scope.h"
#include "platform/scene/game_object.h"

namespace Platform {

namespace {
thread_local SceneInternal::CloneScope* currentCloneScope = nullptr;
}

ObjectRefBase::ObjectRefBase(const Object* target) {
    if (target) _life = target->lifeToken();
}

ObjectRefBase::ObjectRefBase(const ObjectRefBase& other) : _life(other._life) { NoteCopy(); }

// The emptied source may still be noted; Remap skips it because it no longer has a target.
ObjectRefBase::ObjectRefBase(ObjectRefBase&& other) noexcept : _life(std::move(other._life)) { NoteCopy(); }

ObjectRefBase& ObjectRefBase::operator=(const ObjectRefBase& other) {
    _life = other._life;
    NoteCopy();
    return *this;
}

ObjectRefBase& ObjectRefBase::operator=(ObjectRefBase&& other) noexcept {
    _life = std::move(other._life);
    NoteCopy();
    return *this;
}

ObjectRefBase::~ObjectRefBase() {
    // The scope holds raw pointers, so a reference that dies before Remap must not stay noted.
    if (currentCloneScope) currentCloneScope->Forget(*this);
}

void ObjectRefBase::NoteCopy() {
    if (currentCloneScope && _life) currentCloneScope->Note(*this);
}

const Object* ObjectRefTraits<Transform>::ToObject(const Transform& target) { return &target.gameObject(); }

Transform* ObjectRefTraits<Transform>::FromObject(Object* object) {
    return &static_cast<GameObject*>(object)->transform();
}

namespace SceneInternal {

// Scopes nest like a stack; the destructor hands back to the outer one.
CloneScope::CloneScope() : _outer(currentCloneScope) { currentCloneScope = this; }

CloneScope::~CloneScope() { currentCloneScope = _outer; }

CloneScope* CloneScope::Current() { return currentCloneScope; }

void CloneScope::Remap(const CopyMap& copies) {
    for (ObjectRefBase* reference : _noted) {
        Object* target = reference->object();
        if (!target) continue;
        // A target outside the copied tree has no entry, so the reference keeps it.
        auto copy = copies.find(target);
        if (copy != copies.end()) reference->_life = copy->second->lifeToken();
    }
}

} // namespace SceneInternal
} // namespace Platform
