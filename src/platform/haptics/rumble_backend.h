#pragma once
// Haptic patterns played on a rumble motor, which only knows "this strong for this long".
// Several patterns may overlap (a heavy hit followed at once by a triple pulse): the motor runs
// at the strongest pulse that plays. Each rumble is sent for the time until the next change
// plus a little more, so a late frame never leaves a gap, and a missed stop ends by itself.

#include <array>
#include <memory>

#include "platform/haptics/haptic_backend.h"

namespace Platform {

/// A device with a rumble motor.
class RumbleDevice {
public:
    virtual ~RumbleDevice() = default;
    /// Rumbles at `intensity` (0 ... 1) for `seconds`, replacing the rumble in progress.
    virtual void Rumble(float intensity, float seconds) = 0;
    /// Ends the rumble in progress.
    virtual void Stop() = 0;
};

class RumbleBackend final : public HapticBackend {
public:
    /// The most patterns that play at once; a new one beyond replaces the oldest.
    static constexpr std::size_t MaxVoices = 4;
    /// How long each rumble outlasts the time until its planned change.
    static constexpr float OverlapSeconds = 0.05f;

    explicit RumbleBackend(std::unique_ptr<RumbleDevice> device);

    void Play(HapticKind kind, std::span<const HapticPulse> pulses) override;
    void StopAll() override;
    void Update(float seconds) override;

private:
    struct Voice {
        std::array<HapticPulse, MaxHapticPulses> pulses{};
        std::size_t count = 0;
        float elapsed = 0.0f;
        std::size_t current = 0; // index of the pulse playing at `elapsed`; count when done
    };

    static void Locate(Voice& voice);
    void Refresh(bool changed);

    std::unique_ptr<RumbleDevice> _device;
    std::array<Voice, MaxVoices> _voices{};
    std::size_t _voiceCount = 0;
    float _sentIntensity = 0.0f;
};

} // namespace Platform
