#pragma once
// The common base of the animated characters (hero, boss): the punch and fatality effects, and
// the signals that the characters' animations raise at their key moments through animation
// events ("OnPunchDamage" raises PunchDamage, and so on), which the fight listens to.
//
// Template fields: those of AnimatedView, "_punchFX" and "_fatalityFX" (paths of
// ParticleSystem objects, or null).

#include <optional>
#include <string_view>

#include "framework/core/signal.h"
#include "game/components/animated_view.h"
#include "game/gameplay/characters/character_effects.h"
#include "platform/animation/animation_events.h"

namespace Game::Views::Gameplay {

class CharacterBaseView : public Components::AnimatedView, public Platform::AnimationEventListener {
public:
    /// A punch animation reached its end.
    Tavix::Signals::Signal<> PunchCompleted;
    /// A punch animation reached the moment of the hit.
    Tavix::Signals::Signal<> PunchDamage;
    /// A hurt animation ended.
    Tavix::Signals::Signal<> HurtCompleted;
    /// A fatality animation reached the moment of the hit.
    Tavix::Signals::Signal<> FatalityDamage;
    /// A fall reached the ground.
    Tavix::Signals::Signal<> Falling;
    /// A fall ended.
    Tavix::Signals::Signal<> FallingCompleted;
    /// A victory animation ended.
    Tavix::Signals::Signal<> VictoryCompleted;

    void PlayPunchFX();
    void PlayFatalityFX();

    /// Runs the handler of an animation event; a name no character handles is logged once.
    void OnAnimationEvent(std::string_view handler) final;

    static void LoadFields(CharacterBaseView& view, Platform::FieldReader& fields);

protected:
    CharacterBaseView() = default;
    /// A copy has its own signals, with no listeners.
    CharacterBaseView(const CharacterBaseView& other);

    /// The scale a view may take for `requested`: none (with a warning naming `operation`) for a
    /// value that is not a finite number, 0 for one below 0.
    std::optional<float> UsableScale(float requested, const char* operation) const;
    /// Handlers of a derived view's own events; true when `handler` was one of them.
    virtual bool HandleAnimationEvent(std::string_view handler);
    /// Clears the signals.
    void OnDestroy() override;

private:
    EffectRef _punchFX;
    EffectRef _fatalityFX;
    bool _warnedUnknownEvent = false;
};

} // namespace Game::Views::Gameplay
