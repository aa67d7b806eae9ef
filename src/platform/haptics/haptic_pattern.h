#pragma once
// Haptic feedback as the device plays it: a list of pulses, each a duration at an intensity.

#include <array>
#include <cstddef>

namespace Platform {

struct HapticPulse {
    float seconds = 0.0f;
    float intensity = 0.0f; // 0 ... 1; 0 is a pause between pulses

    friend constexpr bool operator==(const HapticPulse&, const HapticPulse&) = default;
};

/// What the game asked for; a backend may render each kind in its own way.
enum class HapticKind { Light, Medium, Heavy, Pattern };

/// The longest pattern a backend must hold.
inline constexpr std::size_t MaxHapticPulses = 16;

/// The engine's feedback patterns, tuned to feel like a phone's impact feedback.
namespace HapticPatterns {
inline constexpr std::array<HapticPulse, 1> Light{{{0.015f, 0.35f}}};
inline constexpr std::array<HapticPulse, 1> Medium{{{0.03f, 0.6f}}};
inline constexpr std::array<HapticPulse, 1> Heavy{{{0.05f, 1.0f}}};
inline constexpr std::array<HapticPulse, 3> ShortDouble{{{0.03f, 0.7f}, {0.06f, 0.0f}, {0.03f, 0.7f}}};
inline constexpr std::array<HapticPulse, 3> LongDouble{{{0.08f, 0.7f}, {0.1f, 0.0f}, {0.08f, 0.7f}}};
inline constexpr std::array<HapticPulse, 5> Triple{
    {{0.03f, 0.8f}, {0.05f, 0.0f}, {0.03f, 0.8f}, {0.05f, 0.0f}, {0.03f, 0.8f}}};
} // namespace HapticPatterns

} // namespace Platform
