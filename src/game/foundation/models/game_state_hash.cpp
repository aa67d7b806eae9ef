/*
 * Feeds chosen model fields into a 64-bit running hash and prints it as text. The order and types
 * of the Add calls shape the result, so changing either makes earlier hashes incomparable.
 */
#include "game/foundation/models/game_state_hash.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>

namespace Game::Models {

namespace {

constexpr std::uint64_t FnvOffset = 14695981039346656037ull;
constexpr std::uint64_t FnvPrime = 1099511628211ull;

class Fnv {
public:
    // Shifting takes the lowest byte first whatever the machine's byte order: 0x0102 feeds 02, 01,
    // 00, 00. The multiplication wraps modulo 2^64, as the hash expects.
    void Add(std::uint32_t value) {
        for (int byte = 0; byte < 4; ++byte) {
            _hash ^= (value >> (byte * 8)) & 0xffu;
            _hash *= FnvPrime;
        }
    }
    void Add(std::int32_t value) { Add(static_cast<std::uint32_t>(value)); }
    void Add(bool value) { Add(static_cast<std::uint32_t>(value)); }
    // Hashes the exact bits, so the smallest rounding difference counts, and 0.0 differs from
    // -0.0.
    void Add(float value) { Add(std::bit_cast<std::uint32_t>(value)); }
    void Add(Platform::Vector3 value) {
        Add(value.x);
        Add(value.y);
        Add(value.z);
    }
    std::uint64_t Value() const { return _hash; }

private:
    std::uint64_t _hash = FnvOffset;
};

} // namespace

std::string GameStateHash(const GameModel& model) {
    Fnv hash;
    hash.Add(model.Level);
    hash.Add(model.GemsBalance);
    hash.Add(model.KeysBalance);
    hash.Add(model.MultiplierLevel);
    hash.Add(model.KickLevel);
    hash.Add(model.IsGemRushMode);
    hash.Add(model.IsHeroBeaten);
    hash.Add(model.IsBossBeaten);
    hash.Add(model.HeroLevel);
    hash.Add(model.BossLevel);
    hash.Add(model.MobsCollected);
    hash.Add(model.GemsCollected);
    hash.Add(model.ActiveMultiplier);
    hash.Add(model.HeroPosition);
    hash.Add(model.BossPosition);
    // Sixteen digits plus the terminating null; zero padding keeps the length fixed.
    std::array<char, 17> text{};
    std::snprintf(text.data(), text.size(), "%016llx", static_cast<unsigned long long>(hash.Value()));
    return text.data();
}

} // namespace Game::Models
