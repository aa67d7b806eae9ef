#pragma once
// Where haptic feedback goes: a device, nothing, or a recorder in tests. Main thread only.

#include <span>

#include "platform/haptics/haptic_pattern.h"

namespace Platform {

class HapticBackend {
public:
    virtual ~HapticBackend() = default;
    /// Starts `pulses` now, over whatever still plays; `kind` is what the game asked for.
    virtual void Play(HapticKind kind, std::span<const HapticPulse> pulses) = 0;
    /// Ends everything that plays.
    virtual void StopAll() = 0;
    /// Advances playback by `seconds` of unscaled time; the main loop calls it every frame.
    virtual void Update(float seconds) { (void)seconds; }
};

/// The backend of a machine without a haptic device: every call does nothing.
class SilentHapticBackend final : public HapticBackend {
public:
    void Play(HapticKind, std::span<const HapticPulse>) override {}
    void StopAll() override {}
};

} // namespace Platform
