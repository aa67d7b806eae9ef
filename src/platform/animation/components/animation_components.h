#pragma once
// Registers the animation components under their template names: Animator, ClipPlayer,
// RecordedMotion and PosedRig. Their fields name assets, which are checked when the template is read.
//
// Template fields: Animator "controller" (required: a controller of assets/animations) and
// "updateMode" ("Normal", "AnimatePhysics" or "UnscaledTime"); ClipPlayer "clips" (required: a
// clip library), "clip" (the default clip), "playAutomatically" (default true) and "updateMode";
// RecordedMotion "motions" (required: a motion library) and "updateMode"; PosedRig "rig"
// (required: a rig).

namespace Platform {

class AnimationAssets;
class ComponentRegistry;

/// `assets` must outlive the registry.
void RegisterAnimationComponents(ComponentRegistry& registry, const AnimationAssets& assets);

} // namespace Platform
