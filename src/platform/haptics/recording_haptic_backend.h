#pragma once
// A backend for tests: it lists every call instead of playing it.

#include <vector>

#include "platform/haptics/haptic_backend.h"

namespace Platform {

class RecordingHapticBackend final : public HapticBackend {
public:
    struct Call {
        HapticKind kind;
        std::vector<HapticPulse> pulses;
    };

    void Play(HapticKind kind, std::span<const HapticPulse> pulses) override {
        _calls.push_back({kind, {pulses.begin(), pulses.end()}});
    }
    void StopAll() override { ++_stops; }

    /// Every Play so far, in order.
    const std::vector<Call>& Calls() const { return _calls; }
    /// The kinds of Calls(), in order.
    std::vector<HapticKind> Kinds() const {
        std::vector<HapticKind> kinds;
        for (const Call& call : _calls) kinds.push_back(call.kind);
        return kinds;
    }
    int StopCount() const { return _stops; }

private:
    std::vector<Call> _calls;
    int _stops = 0;
};

} // namespace Platform
