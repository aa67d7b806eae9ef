/*
 * Checks feedback requests, passes them to a backend while the master switch is on, and keeps the
 * one process-wide pointer to the current service. Fixed and custom feedback meet in Play, the
 * only place that tests the switch before starting pulses. Scoped installers nest by remembering
 * the pointer they replaced, so they must end in reverse order of creation.
 */
#include "platform/haptics/haptics.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Platform {
namespace {

Haptics*& Installed() {
    static Haptics* installed = nullptr;
    return installed;
}

// Throws at the first bad pulse, before anything plays. A duration of zero passes.
void Validate(std::span<const HapticPulse> pulses) {
    if (pulses.empty() || pulses.size() > MaxHapticPulses)
        throw std::invalid_argument("Haptic pattern has " + std::to_string(pulses.size()) +
                                    " pulses; give 1 to " + std::to_string(MaxHapticPulses) + ".");
    for (std::size_t i = 0; i < pulses.size(); ++i) {
        const HapticPulse& pulse = pulses[i];
        // The range test is negated so that a NaN intensity, which fails every comparison, is
        // rejected too.
        if (!std::isfinite(pulse.seconds) || pulse.seconds < 0.0f ||
            !(pulse.intensity >= 0.0f && pulse.intensity <= 1.0f))
            throw std::invalid_argument("Haptic pattern pulse " + std::to_string(i) + " (" +
                                        std::to_string(pulse.seconds) + " s at " +
                                        std::to_string(pulse.intensity) +
                                        ") needs a duration >= 0 and an intensity in 0 ... 1.");
    }
}

} // namespace

// Replacing null here lets the other methods use _backend without a check.
Haptics::Haptics(std::unique_ptr<HapticBackend> backend)
    : _backend(backend ? std::move(backend) : std::make_unique<SilentHapticBackend>()) {}

void Haptics::Light() { Play(HapticKind::Light, HapticPatterns::Light); }
void Haptics::Medium() { Play(HapticKind::Medium, HapticPatterns::Medium); }
void Haptics::Heavy() { Play(HapticKind::Heavy, HapticPatterns::Heavy); }

void Haptics::Pattern(std::span<const HapticPulse> pulses) {
    Validate(pulses);
    Play(HapticKind::Pattern, pulses);
}

void Haptics::Play(HapticKind kind, std::span<const HapticPulse> pulses) {
    if (_enabled) _backend->Play(kind, pulses);
}

void Haptics::SetEnabled(bool enabled) {
    // Only the change from on to off stops playback; switching off again sends nothing.
    if (_enabled && !enabled) _backend->StopAll();
    _enabled = enabled;
}

Haptics& CurrentHaptics() {
    if (Installed() == nullptr)
        throw std::logic_error(
            "No haptics are installed: create them at start-up and install them with "
            "ScopedHaptics before playing feedback.");
    return *Installed();
}

bool HasCurrentHaptics() { return Installed() != nullptr; }

ScopedHaptics::ScopedHaptics(Haptics& haptics) : _previous(Installed()) { Installed() = &haptics; }

ScopedHaptics::~ScopedHaptics() { Installed() = _previous; }

} // namespace Platform
