#pragma once
// The wind around the hero in rage mode: an object of the scene beside the hero (not below him)
// carrying the wind effect; RageController moves it with the hero while rage mode lasts.
//
// Template fields ("RageView"): "_windFx" (a ParticleSystem path, or null).

#include "game/gameplay/characters/character_effects.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_reader.h"

namespace Game::Views::Gameplay {

class RageView final : public Platform::Cloneable<RageView> {
public:
    static constexpr const char* TemplateTypeName = "RageView";

    RageView() = default;
    RageView(const RageView& other) = default;

    void PlayWindFx();
    void StopWindFx();
    bool IsWindPlaying() const;
    /// Places the object at local height `y` and depth `z` (its x stays) with uniform scale
    /// `scale`.
    void Follow(float y, float z, float scale);

    static void LoadFields(RageView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

private:
    EffectRef _windFx;
};

} // namespace Game::Views::Gameplay
