#pragma once
// The engine's pseudo-random generator: the same sequence for the same seed on every platform,
// compiler and library version, because every step below is integer arithmetic or a single
// correctly rounded IEEE operation.
//
// Algorithm (fixed; stored orders and golden tests depend on it):
// - Seeding: the 64-bit seed is the start of a SplitMix64 sequence (increment
//   0x9E3779B97F4A7C15, mix constants 0xBF58476D1CE4E5B9 and 0x94D049BB133111EB, shifts 30, 27,
//   31). Its first two outputs, each split low 32 bits first, are the four 32-bit state words
//   s0..s3 of xoshiro128**. A signed seed is widened with sign extension (-1 is 2^64 - 1).
// - Step: xoshiro128** 1.1 (result = rotl(s1 * 5, 7) * 9; then t = s1 << 9, s2 ^= s0,
//   s3 ^= s1, s1 ^= s2, s0 ^= s3, s2 ^= t, s3 = rotl(s3, 11)).
// - Value(): the top 24 bits of one step divided by 2^24 - 1 in single precision: one of 2^24
//   evenly spaced floats, 0 and 1 included.
// - NextFloat(min, max): u = Value(); u == 1 gives max exactly, otherwise fma(max - min, u, min)
//   (one rounding, so no compiler may fuse or split it differently), kept inside [min, max].
// - NextInt(min, max): Lemire's multiply-and-reject on the span max - min: x = one step,
//   m = x * span (64-bit); while the low 32 bits of m are below (2^32 - span) mod span, draw
//   again; the result is min + (m >> 32). Unbiased; span 0 (max <= min) gives min, no draw.

#include <cstdint>

namespace Platform {

class Random {
public:
    /// A generator positioned at the start of the sequence of `seed`.
    explicit Random(std::uint64_t seed);

    /// A generator seeded from the high-resolution clock: a different sequence on every call.
    static Random FromClock();

    /// The engine's global random source (seeded from the clock at first use). Main thread only.
    static Random& Global();

    /// Restarts this generator at the start of the sequence of `seed`.
    void Seed(std::uint64_t seed);

    /// The next raw 32-bit output.
    std::uint32_t NextUInt32();

    /// Uniform in [0, 1], both ends included.
    float Value();

    /// Uniform in [min, max], both ends included; min > max draws from [max, min].
    float NextFloat(float min, float max);

    /// Uniform integer in [min, max), max excluded; max <= min gives min without drawing.
    std::int32_t NextInt(std::int32_t min, std::int32_t max);

private:
    std::uint32_t _state[4];
};

} // namespace Platform
