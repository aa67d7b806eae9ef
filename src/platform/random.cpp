/*
 * Produces a repeatable stream of random numbers from a seed. Seeding expands one 64-bit value
 * into four state words; each step returns a 32-bit word and advances that state, and the float
 * and integer draws are built on it. One extra draw shifts everything after it, and NextInt may
 * use more than one step.
 */
#include "platform/random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Platform {
namespace {

constexpr std::uint64_t SplitMixIncrement = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t SplitMixMultiplier1 = 0xBF58476D1CE4E5B9ull;
constexpr std::uint64_t SplitMixMultiplier2 = 0x94D049BB133111EBull;

// A float holds 24 significant bits, so each drawn integer and the divisor 16777215 convert
// exactly.
constexpr int UnitBits = 24;
constexpr int UnitShift = 32 - UnitBits;
constexpr float UnitDivisor = static_cast<float>((1u << UnitBits) - 1u);

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += SplitMixIncrement);
    z = (z ^ (z >> 30)) * SplitMixMultiplier1;
    z = (z ^ (z >> 27)) * SplitMixMultiplier2;
    return z ^ (z >> 31);
}

// k must be 1 to 31, because a shift by 32 is undefined.
constexpr std::uint32_t RotateLeft(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

} // namespace

Random::Random(std::uint64_t seed) : _state{} { Seed(seed); }

Random Random::FromClock() {
    auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return Random(static_cast<std::uint64_t>(ticks));
}

Random& Random::Global() {
    static Random instance = FromClock();
    return instance;
}

void Random::Seed(std::uint64_t seed) {
    // SplitMix64 is a bijection of its counter, so two consecutive outputs are never both zero:
    // the state never takes the one value xoshiro cannot leave.
    std::uint64_t splitMix = seed;
    std::uint64_t first = SplitMix64(splitMix);
    std::uint64_t second = SplitMix64(splitMix);
    _state[0] = static_cast<std::uint32_t>(first);
    _state[1] = static_cast<std::uint32_t>(first >> 32);
    _state[2] = static_cast<std::uint32_t>(second);
    _state[3] = static_cast<std::uint32_t>(second >> 32);
}

std::uint32_t Random::NextUInt32() {
    const std::uint32_t result = RotateLeft(_state[1] * 5u, 7) * 9u;
    const std::uint32_t t = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = RotateLeft(_state[3], 11);
    return result;
}

float Random::Value() { return static_cast<float>(NextUInt32() >> UnitShift) / UnitDivisor; }

float Random::NextFloat(float min, float max) {
    const float unit = Value();
    // max - min is rounded, so the formula below could miss max at this end.
    if (unit == 1.0f) return max;
    const float drawn = std::fma(max - min, unit, min);
    // clamp needs its lower bound first, and min may exceed max.
    return std::clamp(drawn, std::min(min, max), std::max(min, max));
}

std::int32_t Random::NextInt(std::int32_t min, std::int32_t max) {
    if (max <= min) return min;
    // Subtracted in 64 bits because the difference can exceed int32: the widest range gives
    // 4294967295, which still fits the unsigned span.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt32()) * span;
    auto low = static_cast<std::uint32_t>(product);
    // The threshold is below span, so a low word of at least span is accepted without the modulo.
    if (low < span) {
        // Equals 2^32 mod span, for example 4 for a span of 6.
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextUInt32()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    // With min 10, span 6 and a draw of 3000000000, the product's high word is 4 and the result
    // 14.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(min) +
                                     static_cast<std::int64_t>(product >> 32));
}

} // namespace Platform
