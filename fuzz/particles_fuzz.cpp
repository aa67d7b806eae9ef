// Particle effects: an effect that reads is played for a few steps.

#include <memory>

#include "fuzz_support.h"
#include "platform/json_text.h"
#include "platform/particles/particle_effect.h"
#include "platform/particles/particle_effect_loader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Declared outside the try so that playing happens after the catch: text that fails to read is
    // dropped quietly, while an exception during play escapes and counts as a finding.
    std::shared_ptr<const Platform::ParticleEffectData> effect;
    try {
        effect = std::make_shared<const Platform::ParticleEffectData>(
            Platform::ParseParticleEffect(Platform::ParseJsonText(Fuzz::Text(data, size)), "fuzz.json", "Fuzz"));
    } catch (const std::exception&) {
        return 0;
    }
    constexpr float Step = 1.0f / 60.0f;
    constexpr int Steps = 4;
    Platform::ParticleEffect playing(effect, 1);
    playing.Play();
    // The fixed count bounds the work per input: 4 steps of 1/60 s, about 0.067 s of effect time.
    for (int i = 0; i < Steps; ++i) playing.Simulate(Step);
    return 0;
}
