/*
 * Converts between values and relative positions in a range, with GetPosition and
 * GetValueByPosition as inverse formulas. The clamped forms limit their input first and then reuse
 * those formulas. JSON reading and writing share the keys "Min" and "Max", so renaming one side
 * breaks stored data.
 */
#include "framework/values/ranges.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/random.h"

namespace Plugins::Tavix::DataTypes {
namespace {

constexpr float ZeroPosition = 0.0f;

float Unit(float p) { return std::clamp(p, 0.0f, 1.0f); }

// Min is tested first, which settles reversed bounds: with Min 10 and Max 0, 5 gives 10 and 20
// gives 0.
template <typename T>
T ClampToRange(T v, T min, T max) {
    if (v < min) return min;
    if (v > max) return max;
    return v;
}

} // namespace

float FloatRange::Clamp(float v) const { return ClampToRange(v, Min, Max); }

float FloatRange::GetPosition(float v) const {
    // Only exact equality is special; a reversed range still divides, so Min 10, Max 0 and v 7.5
    // give 0.25.
    if (Max == Min) return ZeroPosition;
    return (v - Min) / (Max - Min);
}

float FloatRange::GetClampedPosition(float v) const { return GetPosition(Clamp(v)); }

float FloatRange::GetValueByPosition(float p) const { return Min + (Max - Min) * p; }

float FloatRange::Lerp(float p) const { return GetValueByPosition(Unit(p)); }

// Seeding restarts the shared generator, so later draws from Random::Global() elsewhere also
// follow from this seed.
float FloatRange::RandomValue(std::int32_t seed) const {
    Platform::Random& random = Platform::Random::Global();
    random.Seed(static_cast<std::uint64_t>(seed));
    return random.NextFloat(Min, Max);
}

std::int32_t IntRange::Clamp(std::int32_t v) const { return ClampToRange(v, Min, Max); }

float IntRange::GetPosition(std::int32_t v) const {
    if (Max == Min) return ZeroPosition;
    // 64-bit differences: v - Min may leave the 32-bit range.
    return static_cast<float>(static_cast<std::int64_t>(v) - Min) /
           static_cast<float>(static_cast<std::int64_t>(Max) - Min);
}

float IntRange::GetClampedPosition(std::int32_t v) const { return GetPosition(Clamp(v)); }

float IntRange::GetValueByPosition(float p) const {
    // Widening before subtracting matters here too: from -2000000000 to 2000000000 the width is
    // 4000000000, beyond 32 bits.
    return static_cast<float>(Min) + static_cast<float>(static_cast<std::int64_t>(Max) - Min) * p;
}

float IntRange::Lerp(float p) const { return GetValueByPosition(Unit(p)); }

void to_json(nlohmann::json& json, const FloatRange& range) {
    json = nlohmann::json{{"Min", range.Min}, {"Max", range.Max}};
}

// at throws on a missing key; if only "Max" is missing, range.Min has already been overwritten.
void from_json(const nlohmann::json& json, FloatRange& range) {
    json.at("Min").get_to(range.Min);
    json.at("Max").get_to(range.Max);
}

void to_json(nlohmann::json& json, const IntRange& range) {
    json = nlohmann::json{{"Min", range.Min}, {"Max", range.Max}};
}

void from_json(const nlohmann::json& json, IntRange& range) {
    json.at("Min").get_to(range.Min);
    json.at("Max").get_to(range.Max);
}

} // namespace Plugins::Tavix::DataTypes
