#pragma once
// Numeric ranges that designers fill in settings assets, stored as {"Min": .., "Max": ..}.
// Nothing enforces Min <= Max. Positions are inverse interpolations, not clamped unless named so;
// an empty range (Min == Max) has position 0 everywhere instead of a division by zero.

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace Plugins::Tavix::DataTypes {

struct FloatRange {
    float Min = 0.0f;
    float Max = 0.0f;

    constexpr FloatRange() = default;
    constexpr FloatRange(float min, float max) : Min(min), Max(max) {}

    /// Min below Min, Max above Max, otherwise v.
    float Clamp(float v) const;
    /// (v - Min) / (Max - Min), not clamped; 0 when Min == Max.
    float GetPosition(float v) const;
    /// GetPosition(Clamp(v)).
    float GetClampedPosition(float v) const;
    /// Min + (Max - Min) * p, p not clamped.
    float GetValueByPosition(float p) const;
    /// Min + (Max - Min) * p with p clamped to 0 ... 1.
    float Lerp(float p) const;
    /// Re-seeds the engine's global random source with `seed`, then draws from [Min, Max].
    float RandomValue(std::int32_t seed) const;

    friend bool operator==(const FloatRange&, const FloatRange&) = default;
};

struct IntRange {
    std::int32_t Min = 0;
    std::int32_t Max = 0;

    constexpr IntRange() = default;
    constexpr IntRange(std::int32_t min, std::int32_t max) : Min(min), Max(max) {}

    /// Min below Min, Max above Max, otherwise v.
    std::int32_t Clamp(std::int32_t v) const;
    /// (v - Min) / (Max - Min) as a float, not clamped; 0 when Min == Max.
    float GetPosition(std::int32_t v) const;
    /// GetPosition(Clamp(v)).
    float GetClampedPosition(std::int32_t v) const;
    /// Min + (Max - Min) * p as a float, not rounded, p not clamped.
    float GetValueByPosition(float p) const;
    /// Min + (Max - Min) * p as a float with p clamped to 0 ... 1.
    float Lerp(float p) const;

    friend bool operator==(const IntRange&, const IntRange&) = default;
};

/// Both fields are required when reading.
void to_json(nlohmann::json& json, const FloatRange& range);
void from_json(const nlohmann::json& json, FloatRange& range);
void to_json(nlohmann::json& json, const IntRange& range);
void from_json(const nlohmann::json& json, IntRange& range);

} // namespace Plugins::Tavix::DataTypes
