#pragma once
// A particle effect on a scene object ("ParticleSystem"): owns a ParticleEffect, hands it the
// object's world pose and advances it with game time in Update while it plays or has particles. Views call Play, Stop and
// SetStartColor through effect(). A ParticleRenderer on the same object draws it.
//
// Template fields: {"effect": name of assets/particles/<name>.json, "playOnAwake"?: bool,
// "seed"?: integer, "startColor"?: {r, g, b, a}}. The effect's data is read when the template is
// loaded and shared by every copy.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/math/color.h"
#include "platform/particles/particle_effect.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"

namespace Platform {

class ParticleSystem final : public Cloneable<ParticleSystem> {
public:
    ParticleSystem() = default;
    ParticleSystem(std::shared_ptr<const ParticleEffectData> data, std::uint64_t seed) { SetEffect(std::move(data), seed); }

    /// Replaces the effect with an idle one of `data`.
    void SetEffect(std::shared_ptr<const ParticleEffectData> data, std::uint64_t seed);
    /// The effect; null before SetEffect.
    ParticleEffect* effect() { return _effect ? &*_effect : nullptr; }
    const ParticleEffect* effect() const { return _effect ? &*_effect : nullptr; }

    /// Starts playing when the object wakes.
    bool playOnAwake = true;
    /// Applied at wake-up when set (a template's colour override).
    std::optional<Color> startColor;

    /// Reads the template fields; `particlesFolder` holds the effect files.
    static void LoadFields(ParticleSystem& system, FieldReader& fields, const std::filesystem::path& particlesFolder);

protected:
    void Awake() override;
    void Update() override;

private:
    std::optional<ParticleEffect> _effect;
};

} // namespace Platform
