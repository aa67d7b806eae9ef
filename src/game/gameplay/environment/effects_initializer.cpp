/*
 * Resolves the effect paths in Awake, so that the sequence launched by Start has its particle
 * systems at hand.
 */
#include "game/gameplay/environment/effects_initializer.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/sequences/wait_conditions.h"

namespace Game::Components {

void EffectsInitializer::LoadFields(EffectsInitializer& initializer, Platform::FieldReader& fields) {
    initializer._effects.Read(fields, "_effects");
}

void EffectsInitializer::Register(Platform::ComponentRegistry& registry) {
    registry.Register<EffectsInitializer>(TemplateTypeName, &EffectsInitializer::LoadFields);
}

void EffectsInitializer::Awake() { _effects.Resolve(*this); }

void EffectsInitializer::Start() { StartCoroutine(WarmUp()); }

Platform::Routine EffectsInitializer::WarmUp() {
    for (const Views::Gameplay::EffectRef& effect : _effects.All()) Views::Gameplay::PlayEffect(effect);
    // All effects are already playing here and share one wait: ten effects still take two frames,
    // not twenty.
    for (int frame = 0; frame < WarmUpFrames; ++frame) co_await Platform::NextFrame{};
    for (const Views::Gameplay::EffectRef& effect : _effects.All()) Views::Gameplay::StopEffect(effect);
    // Comes last because the sequence runs on this very object.
    Platform::Destroy(gameObject());
}

} // namespace Game::Components
