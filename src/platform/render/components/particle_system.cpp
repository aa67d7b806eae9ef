#include "platform/render/components/particle_system.h"

#include <string>

#include "platform/particles/particle_effect_loader.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

namespace Platform {

void ParticleSystem::SetEffect(std::shared_ptr<const ParticleEffectData> data, std::uint64_t seed) {
    // Replaces any running effect. startColor and playOnAwake are applied in Awake alone, so an
    // effect set later needs its own colour and Play.
    _effect.emplace(std::move(data), seed);
}

void ParticleSystem::Awake() {
    if (!_effect) return;
    if (startColor) _effect->SetStartColor(*startColor);
    if (playOnAwake) _effect->Play();
}

void ParticleSystem::Update() {
    // An effect that neither emits nor has live particles has nothing to advance: it takes the
    // object's pose again with the first step after it is played.
    if (!_effect || !_effect->IsAlive()) return;
    const Transform& own = transform();
    _effect->SetPose({own.position(), own.rotation(), own.lossyScale()});
    _effect->Simulate(Time::deltaTime());
}

void ParticleSystem::LoadFields(ParticleSystem& system, FieldReader& fields, const std::filesystem::path& particlesFolder) {
    std::string name;
    fields.Read("effect", name);
    std::uint64_t seed = 0;
    fields.ReadOptional("seed", seed);
    fields.ReadOptional("playOnAwake", system.playOnAwake);
    Color color;
    if (fields.ReadOptional("startColor", color)) system.startColor = color;
    try {
        system.SetEffect(SharedParticleEffect(particlesFolder / (name + ".json")), seed);
    } catch (const std::exception& error) {
        fields.Fail("effect", error.what());
    }
}

} // namespace Platform
