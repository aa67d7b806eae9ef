#pragma once
// Small emitters built in code, for tests that need exact numbers.

#include <memory>
#include <utility>

#include "platform/particles/particle_effect_data.h"

namespace TestSupport {

/// An emitter that lives long enough not to lose particles during a test.
inline Platform::EmitterData LongLivedEmitter(float duration, std::int32_t maxParticles) {
    Platform::EmitterData data;
    data.duration = duration;
    data.maxParticles = maxParticles;
    data.startLifetime = Platform::ParticleRange::Constant(100.0f);
    return data;
}

inline std::shared_ptr<const Platform::ParticleEffectData> EffectOf(Platform::EmitterData root) {
    return std::make_shared<const Platform::ParticleEffectData>(
        Platform::ParticleEffectData{"Test", std::move(root)});
}

} // namespace TestSupport
