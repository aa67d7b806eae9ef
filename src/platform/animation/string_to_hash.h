#pragma once
// The animation system's name → id function. Triggers, flags and states are addressed by the
// id of their name, so the game's trigger tables and the designer data agree without sharing
// strings at run time.

#include <cstdint>
#include <string_view>

namespace Platform {

/// 32-bit FNV-1a over the name's bytes (offset basis 2166136261, prime 16777619), read as a
/// signed 32-bit integer. Stable across runs, platforms and library versions; case-sensitive.
constexpr std::int32_t StringToHash(std::string_view name) {
    constexpr std::uint32_t OffsetBasis = 2166136261u;
    constexpr std::uint32_t Prime = 16777619u;
    std::uint32_t hash = OffsetBasis;
    for (char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= Prime;
    }
    return static_cast<std::int32_t>(hash);
}

} // namespace Platform
