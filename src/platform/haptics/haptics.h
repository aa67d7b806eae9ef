#pragma once
// The haptics service: light, medium, heavy and patterned feedback behind the player's master
// switch. Main thread only; the main loop calls Update once per frame with unscaled time.

#include <memory>
#include <span>

#include "platform/haptics/haptic_backend.h"

namespace Platform {

class Haptics {
public:
    /// Feedback through `backend`; a null backend is silent. Enabled at first.
    explicit Haptics(std::unique_ptr<HapticBackend> backend);

    void Light();
    void Medium();
    void Heavy();
    /// Plays `pulses` (1 ... MaxHapticPulses of them, durations >= 0, intensities in 0 ... 1);
    /// std::invalid_argument otherwise, whether enabled or not.
    void Pattern(std::span<const HapticPulse> pulses);

    /// The master switch. Switching off ends what plays; while off nothing reaches the backend.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }

    /// Advances what plays by `seconds` of unscaled time.
    void Update(float seconds) { _backend->Update(seconds); }

private:
    void Play(HapticKind kind, std::span<const HapticPulse> pulses);

    std::unique_ptr<HapticBackend> _backend;
    bool _enabled = true;
};

/// The haptics of the running application, installed at start-up. Throws std::logic_error
/// when none is installed.
Haptics& CurrentHaptics();
bool HasCurrentHaptics();

/// Installs `haptics` as the current one while it lives; the one before comes back when it
/// ends. The haptics must outlive this object.
class ScopedHaptics {
public:
    explicit ScopedHaptics(Haptics& haptics);
    ~ScopedHaptics();
    ScopedHaptics(const ScopedHaptics&) = delete;
    ScopedHaptics& operator=(const ScopedHaptics&) = delete;

private:
    Haptics* _previous;
};

} // namespace Platform
