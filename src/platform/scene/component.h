#pragma once
// The base of everything attached to a scene object, and the engine calls it receives.
//
// Order of the calls (the scene manager makes them; see docs/architecture.md):
// - Awake once, when the object is first active in a loaded scene (whether or not the component
//   is enabled); then OnEnable when the component is enabled there.
// - Start once, in the frame's StartPending, before the component's first Update, LateUpdate or
//   FixedUpdate, and only while it is enabled.
// - OnEnable / OnDisable follow the effective state: enabled, object active in the hierarchy,
//   scene loaded, not being destroyed.
// - On destruction: OnDisable (if it was enabled), then OnDestroy (if it had its Awake). After
//   that nothing is called again.
// An exception thrown by a call is logged and the walk goes on with the next call.
//
// Timed sequences (StartCoroutine): the component owns them. They stop when its object stops
// being active in a loaded scene (deactivated, its scene unloaded) and when the component is
// destroyed; disabling the component alone does not stop them, as in the common engine
// convention. Nothing resumes on a destroyed component.

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/scene/object.h"
#include "platform/sequences/sequence_runner.h"

namespace Platform {

class GameObject;
class Transform;

enum class EngineCall : std::uint8_t { Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy };

std::string_view ToString(EngineCall call);

namespace SceneInternal {
struct Lifecycle;
struct PhaseDetector;
class ComponentList;

/// The per-frame calls a component type overrides; the scene manager walks only those.
enum PhaseBits : std::uint8_t {
    FixedUpdatePhase = 1 << 0,
    UpdatePhase = 1 << 1,
    LateUpdatePhase = 1 << 2,
    AllPhases = FixedUpdatePhase | UpdatePhase | LateUpdatePhase,
};
inline constexpr int PhaseListCount = 3;
inline constexpr int StartListIndex = PhaseListCount;
inline constexpr std::uint32_t NoSlot = UINT32_MAX;
} // namespace SceneInternal

class Component : public Object {
public:
    Component& operator=(const Component&) = delete;
    ~Component() override;

    /// The object it is attached to.
    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    /// The object's name.
    const std::string& name() const;

    bool enabled() const { return _enabled; }
    /// Enables or disables the component; OnEnable / OnDisable follow when the effective state
    /// changes.
    void SetEnabled(bool enabled);
    /// True while it is enabled on an object active in a loaded scene (between OnEnable and
    /// OnDisable).
    bool isActiveAndEnabled() const { return _active; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    /// Starts a timed sequence owned by this component: it runs at once up to its first wait,
    /// then the main loop resumes it. Throws std::logic_error when the object is not active in a
    /// loaded scene (or is being destroyed), and std::invalid_argument for an empty routine.
    SequenceHandle StartCoroutine(Routine routine);
    /// Starts an awaiting method as a sequence of this component; its result comes through the handle.
    template <class T>
    TaskHandle<T> StartCoroutine(Task<T> task) {
        return Sequences("StartCoroutine").Start(std::move(task));
    }
    /// Stops one of this component's sequences; other handles and ended sequences are ignored.
    void StopCoroutine(const SequenceHandle& handle);
    /// Stops every sequence of this component.
    void StopAllCoroutines();
    /// Sequences of this component that have not ended.
    std::size_t RunningCoroutineCount() const { return _sequences ? _sequences->RunningCount() : 0; }

    /// A new component with this one's fields, not attached; Instantiate attaches it to the copy
    /// of the object and remaps its ObjectRef fields. Derive from Cloneable<T> to get it from
    /// the copy constructor.
    virtual std::unique_ptr<Component> Clone() const = 0;

protected:
    Component() = default;
    /// Copies the enabled flag; the copy is not attached and has not been called yet.
    Component(const Component& other) : Object(other), _enabled(other._enabled) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend struct SceneInternal::Lifecycle;
    friend struct SceneInternal::PhaseDetector;
    /// The runner, made at the first start; throws when sequences cannot start now.
    SequenceRunner& Sequences(const char* operation);

    friend class SceneInternal::ComponentList;
    friend class SceneManager;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _active = false;
    bool _awoken = false;
    bool _started = false;
    bool _destroyRequested = false; // Destroy was called on it
    bool _destroyPending = false;   // on it or on its object or an ancestor: no more per-frame calls
    bool _destroying = false;
    bool _destroyNotified = false;
    std::uint8_t _phases = SceneInternal::AllPhases;
    std::uint32_t _walkStamp = 0;
    std::array<std::uint32_t, SceneInternal::PhaseListCount + 1> _slots{
        SceneInternal::NoSlot, SceneInternal::NoSlot, SceneInternal::NoSlot, SceneInternal::NoSlot};
    // Last, so that its sequences are destroyed while the rest of the component still exists.
    // Made at the first StartCoroutine, in place: no allocation per component.
    std::optional<SequenceRunner> _sequences;
};

/// Gives Derived a Clone made by its copy constructor.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

namespace SceneInternal {

// A type that does not override a call inherits Component's own, so &T::Call names a member of
// Component. An override the detector cannot see (not public) counts as overriding.
struct PhaseDetector {
    template <class T>
    static constexpr std::uint8_t PhasesOf() {
        return (OverridesFixedUpdate<T> ? FixedUpdatePhase : 0) | (OverridesUpdate<T> ? UpdatePhase : 0) |
               (OverridesLateUpdate<T> ? LateUpdatePhase : 0);
    }

private:
    using Call = void (Component::*)();
    template <class T>
    static constexpr bool OverridesFixedUpdate = !requires { { &T::FixedUpdate } -> std::same_as<Call>; };
    template <class T>
    static constexpr bool OverridesUpdate = !requires { { &T::Update } -> std::same_as<Call>; };
    template <class T>
    static constexpr bool OverridesLateUpdate = !requires { { &T::LateUpdate } -> std::same_as<Call>; };
};

} // namespace SceneInternal
} // namespace Platform
