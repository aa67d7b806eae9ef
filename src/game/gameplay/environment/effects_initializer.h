#pragma once
// Prepares particle effects at start-up so their first real use does not stall a frame: when
// the component starts it plays every effect of "_effects" (paths of objects with a
// ParticleSystem, below this one; each with its child emitters), waits two frames, stops them all
// and destroys its own object. Place it out of sight.

#include "game/gameplay/characters/character_effects.h"
#include "platform/scene/component.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_reader.h"
#include "platform/sequences/routine.h"

namespace Game::Components {

class EffectsInitializer final : public Platform::Cloneable<EffectsInitializer> {
public:
    static constexpr const char* TemplateTypeName = "EffectsInitializer";
    static constexpr int WarmUpFrames = 2;

    static void LoadFields(EffectsInitializer& initializer, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

    void Awake() override;
    void Start() override;

private:
    Platform::Routine WarmUp();

    Views::Gameplay::EffectList _effects;
};

} // namespace Game::Components
