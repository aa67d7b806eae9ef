/*
 * Mixes several pulse patterns into commands for one motor. Play stores a pattern as a voice and
 * Update advances the voices; both call Locate to find each voice's pulse, then Refresh to drop
 * finished voices. Refresh commands the motor only when told that something changed, so frames
 * within a pulse send nothing.
 */
#include "platform/haptics/rumble_backend.h"

#include <algorithm>
#include <limits>

namespace Platform {

RumbleBackend::RumbleBackend(std::unique_ptr<RumbleDevice> device) : _device(std::move(device)) {}

void RumbleBackend::Play(HapticKind, std::span<const HapticPulse> pulses) {
    if (pulses.empty()) return;
    std::size_t slot = _voiceCount;
    if (_voiceCount == MaxVoices) {
        auto oldest =
            std::max_element(_voices.begin(), _voices.end(),
                             [](const Voice& a, const Voice& b) { return a.elapsed < b.elapsed; });
        slot = static_cast<std::size_t>(oldest - _voices.begin());
    } else {
        ++_voiceCount;
    }
    Voice& voice = _voices[slot];
    voice.count = std::min(pulses.size(), MaxHapticPulses);
    std::copy_n(pulses.begin(), voice.count, voice.pulses.begin());
    voice.elapsed = 0.0f;
    Locate(voice);
    Refresh(true);
}

void RumbleBackend::StopAll() {
    _voiceCount = 0;
    Refresh(true);
}

void RumbleBackend::Update(float seconds) {
    bool changed = false;
    for (std::size_t i = 0; i < _voiceCount; ++i) {
        Voice& voice = _voices[i];
        std::size_t before = voice.current;
        // A negative step counts as zero, so a pattern cannot run backwards.
        voice.elapsed += std::max(seconds, 0.0f);
        Locate(voice);
        changed = changed || voice.current != before;
    }
    Refresh(changed);
}

// Walks from the first pulse on each call: with pulses of 0.25 s and 0.5 s, 0.3 s elapsed gives
// index 1, and 0.75 s gives 2, the count, which means done.
void RumbleBackend::Locate(Voice& voice) {
    float start = 0.0f;
    voice.current = 0;
    while (voice.current < voice.count && voice.elapsed >= start + voice.pulses[voice.current].seconds)
        start += voice.pulses[voice.current++].seconds;
}

void RumbleBackend::Refresh(bool changed) {
    // Finished voices leave; the order of the rest does not matter.
    for (std::size_t i = 0; i < _voiceCount;) {
        if (_voices[i].current < _voices[i].count) {
            ++i;
            continue;
        }
        // The last voice fills the gap, so i stays put to test that voice next.
        _voices[i] = _voices[--_voiceCount];
    }
    if (!changed) return;

    float intensity = 0.0f;
    float untilChange = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < _voiceCount; ++i) {
        const Voice& voice = _voices[i];
        float end = 0.0f;
        for (std::size_t p = 0; p <= voice.current; ++p) end += voice.pulses[p].seconds;
        intensity = std::max(intensity, voice.pulses[voice.current].intensity);
        // The earliest pulse end wins: 0.45 s left in one voice and 0.2 s in another send 0.25 s
        // with the overlap.
        untilChange = std::min(untilChange, end - voice.elapsed);
    }
    if (intensity > 0.0f) {
        _device->Rumble(intensity, untilChange + OverlapSeconds);
    } else if (_sentIntensity > 0.0f) {
        _device->Stop();
    }
    _sentIntensity = intensity;
}

} // namespace Platform
