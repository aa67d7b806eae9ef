#pragma once
// Weak references to canvas objects: views and the event system keep them across frames and
// must be able to tell that a node or widget is gone.

#include <memory>

namespace Platform::Ui {

/// The base of everything a Ref can point to.
class Tracked {
public:
    Tracked() : _alive(std::make_shared<char>()) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

private:
    template <class T>
    friend class Ref;
    std::shared_ptr<char> _alive;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : _target(target) { // NOLINT: a pointer converts to a reference to it
        if (target) _alive = static_cast<const Tracked*>(target)->_alive;
    }

    /// The target, or null when it was destroyed (or none was given).
    T* get() const { return _alive.expired() ? nullptr : _target; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    /// Same target, whether or not it still lives.
    bool operator==(const Ref& other) const { return _target == other._target; }

private:
    T* _target = nullptr;
    std::weak_ptr<char> _alive;
};

} // namespace Platform::Ui
