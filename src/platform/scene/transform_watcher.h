#pragma once
// The interface through which a transform tells of its changes (see Transform::AddWatcher).

namespace Platform {

class Transform;

/// Told when a transform's world pose may have changed (each time its changeCount grows) and when
/// its object's tag or layer changed: services that mirror objects elsewhere (the physics world)
/// look at the objects they were told of instead of at all of theirs. A watcher watches one
/// transform at a time; copies watch nothing.
class TransformWatcher {
public:
    virtual void OnTransformChanged() = 0;
    bool IsWatching() const { return _watched != nullptr; }

protected:
    TransformWatcher() = default;
    TransformWatcher(const TransformWatcher&) {}
    TransformWatcher& operator=(const TransformWatcher&) { return *this; }
    ~TransformWatcher();

private:
    friend class Transform;
    Transform* _watched = nullptr;
    TransformWatcher* _nextWatcher = nullptr;
};

} // namespace Platform
