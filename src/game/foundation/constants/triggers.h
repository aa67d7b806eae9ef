/*
 * Turns the names of animation triggers into integer ids at compile time, so that game code can
 * use a ready number instead of hashing text at run time.
 */
#pragma once

#include <cstdint>

#include "platform/animation/string_to_hash.h"

namespace Game::Constants {

/// Animation trigger ids: the animation system's id of each trigger's name, as the animator
/// controllers in assets/animations name them.
struct Triggers {
    Triggers() = delete;

    static constexpr std::int32_t Run = Platform::StringToHash("Run");
    static constexpr std::int32_t Attack = Platform::StringToHash("Attack");
    static constexpr std::int32_t Victory = Platform::StringToHash("Victory");
    static constexpr std::int32_t Restart = Platform::StringToHash("Restart");
    // The string decides the id, not the constant's name: this one is the id of "Punch_Left", with
    // the underscore. A trigger renamed in an animator controller needs the same change in its
    // string, while the constant can keep its name.
    static constexpr std::int32_t PunchLeft = Platform::StringToHash("Punch_Left");
    static constexpr std::int32_t PunchRight = Platform::StringToHash("Punch_Right");
    static constexpr std::int32_t Hurt = Platform::StringToHash("Hurt");
    static constexpr std::int32_t Fall = Platform::StringToHash("Fall");
    static constexpr std::int32_t Fatality = Platform::StringToHash("Fatality");
    static constexpr std::int32_t Kick = Platform::StringToHash("Kick");
    static constexpr std::int32_t Push = Platform::StringToHash("Push");
    static constexpr std::int32_t Pulse = Platform::StringToHash("Pulse");
    static constexpr std::int32_t FlyingStart = Platform::StringToHash("FlyingStart");
    static constexpr std::int32_t ChestOpen = Platform::StringToHash("ChestOpen");
    static constexpr std::int32_t ChestDamage = Platform::StringToHash("ChestDamage");
};

} // namespace Game::Constants
