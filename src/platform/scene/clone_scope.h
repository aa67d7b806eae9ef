#pragma once
// Notes the references copied while an object tree is being copied, so that Instantiate can point
// the ones that target the original tree at the copies. One scope per thread at a time is live;
// scopes nest.

#include <unordered_map>
#include <unordered_set>

#include "platform/scene/object_ref.h"

namespace Platform::SceneInternal {

using CopyMap = std::unordered_map<const Object*, Object*>;

class CloneScope {
public:
    CloneScope();
    ~CloneScope();
    CloneScope(const CloneScope&) = delete;
    CloneScope& operator=(const CloneScope&) = delete;

    /// The innermost live scope of this thread, or null.
    static CloneScope* Current();

    void Note(ObjectRefBase& reference) { _noted.insert(&reference); }
    /// Drops a reference that is going away from this scope and every outer one.
    void Forget(ObjectRefBase& reference) {
        for (CloneScope* scope = this; scope; scope = scope->_outer) scope->_noted.erase(&reference);
    }
    /// Points every noted reference whose target is a key of `copies` at the mapped copy.
    void Remap(const CopyMap& copies);

private:
    CloneScope* _outer;
    std::unordered_set<ObjectRefBase*> _noted;
};

} // namespace Platform::SceneInternal
