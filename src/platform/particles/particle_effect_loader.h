#pragma once
// Particle effects from designer data. An effect file holds its root emitter:
//
//   { "duration": 0.5, "looping": false, "maxParticles": 24,
//     "startLifetime": {"min": 0.3, "max": 0.6}, "startSpeed": 4, "startSize": 0.2,
//     "startColor": "#FFD040", "bursts": [{"time": 0, "count": 16}],
//     "shape": {"type": "sphere", "radius": 0.2}, "simulationSpace": "world",
//     "sizeOverLifetime": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
//     "colorOverLifetime": {"colorKeys": [{"time": 0, "color": "#FFFFFF"}],
//                           "alphaKeys": [{"time": 0, "alpha": 1}, {"time": 1, "alpha": 0}]},
//     "children": [ { ...another emitter, with "position" and "rotation" ... } ] }
//
// Required: duration, maxParticles, and startLifetime when maxParticles > 0. Every other field
// has the default of EmitterData. A range is a number or {"min", "max"}; a colour is "#RRGGBB",
// "#RRGGBBAA" or [r, g, b(, a)] in 0 ... 1; a colour range is a colour or {"min", "max"}; a curve
// is a number or {"keys": [...]} whose keys are joined by straight lines; key times lie in 0 ... 1
// and increase. Unknown fields are errors. Every error names the file and the field:
// "assets/particles/Hit.json: children[0].bursts[1].count must be <= maxParticles (24)".

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/particles/particle_effect_data.h"
#include "platform/resources/resources.h"

namespace Platform {

class ParticleEffectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Limits that keep designer data within what the engine draws per frame.
inline constexpr std::int32_t MaxParticlesPerEmitter = 10000;
inline constexpr float MaxRateOverTime = 10000.0f;
inline constexpr float MinimumCycleSeconds = 0.01f;
inline constexpr int MaxEmitterDepth = 8;

/// The effect in `document`; `file` names it in messages, `name` becomes its name.
ParticleEffectData ParseParticleEffect(const nlohmann::json& document, std::string_view file,
                                       std::string name);

/// Reads, parses and checks an effect file; its name is the file's name without extension.
ParticleEffectData LoadParticleEffect(const std::filesystem::path& file);
/// The effect of `file`, read once and shared by every caller while the file stays as it was
/// (the templates that play an effect and the start-up check read it once between them).
std::shared_ptr<const ParticleEffectData> SharedParticleEffect(const std::filesystem::path& file);

/// Registers the loader of ParticleEffectData (kind "particle effect", extension ".json").
void RegisterParticleEffectLoader(Resources& resources);

} // namespace Platform
