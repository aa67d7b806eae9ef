#pragma once
// A contact volume that reports the hero: raises TriggerEnter when a body tagged "Hero" enters a
// trigger collider on its object while the volume is enabled. Bodies with other tags, and
// everything while it is disabled, are ignored. Its own enabled flag is separate from the
// component's: a disabled volume stays in the physics world and simply stays silent.
//
// Obstacles use it for their dangerous parts and their buttons, walls for the volume ahead of
// the wall and for the wall itself.

#include "framework/core/signal.h"
#include "platform/physics/components/collider.h"
#include "platform/scene/component.h"

namespace Game::Views::Gameplay {

class HeroTrigger final : public Platform::Cloneable<HeroTrigger>, public Platform::ColliderTriggerListener {
public:
    HeroTrigger() = default;
    /// Copies the enabled flag; the copy has no listeners.
    HeroTrigger(const HeroTrigger& other) : Cloneable(other), _isEnabled(other._isEnabled) {}

    /// Raised when the hero enters while the volume is enabled.
    Tavix::Signals::Signal<> TriggerEnter;

    /// Whether an entering hero is reported.
    bool IsTriggerEnabled() const { return _isEnabled; }
    /// Arms or silences the volume.
    void SetTriggerEnabled(bool enabled) { _isEnabled = enabled; }

    void OnTriggerEnter(Platform::Collider& other) override;

private:
    bool _isEnabled = true;
};

} // namespace Game::Views::Gameplay
