#pragma once
// Advances the animated components of the engine's scenes (Animator, ClipPlayer) and delivers
// their animation events to the listener components of their objects. The engine calls
// AdvanceFrame once per frame after the scene's Update and AdvanceFixedStep once per fixed step
// after FixedUpdate; each advances the enabled components of its update modes in the order they
// were enabled.

#include <cstddef>
#include <string_view>

#include "platform/animation/animation_assets.h"
#include "platform/animation/components/rig_animation_component.h"
#include "platform/engine/component_listeners.h"
#include "platform/engine/service_list.h"

namespace Platform {

class FrameClock;
class SceneManager;

class SceneAnimation {
public:
    /// All three must outlive this object.
    SceneAnimation(SceneManager& scenes, const FrameClock& clock, const AnimationAssets& assets);
    SceneAnimation(const SceneAnimation&) = delete;
    SceneAnimation& operator=(const SceneAnimation&) = delete;

    /// The animation service serving the component's scene manager (the running engine's).
    /// Throws std::logic_error naming the component when there is none.
    static SceneAnimation& Of(const Component& component);

    /// The rigs, clips and controllers the components are built from.
    const AnimationAssets& Assets() const { return _assets; }

    /// Normal components with the frame's game time, UnscaledTime ones with its real time.
    void AdvanceFrame();
    /// AnimatePhysics components with the fixed step.
    void AdvanceFixedStep();
    /// Enabled animated components on active objects.
    std::size_t ActiveCount() const { return _active.size(); }

private:
    friend class RigAnimationComponent;

    void Add(RigAnimationComponent& component) { _active.Add(component); }
    void Remove(RigAnimationComponent& component) { _active.Remove(component); }
    /// Hands an animation event to the listeners on the object.
    void Deliver(GameObject& object, std::string_view handler);

    SceneManager& _scenes;
    const FrameClock& _clock;
    const AnimationAssets& _assets;
    ServiceList<RigAnimationComponent, &RigAnimationComponent::_slot> _active;
    ComponentListeners<AnimationEventListener> _listeners;
};

} // namespace Platform
