#pragma once

#include <cstdint>

namespace Game::Constants {

/// What the hero is doing; stored as its 32-bit value.
enum class HeroState : std::int32_t {
    Idle = 0,
    Running = 1,
    Attack = 2,
    Hurt = 3,
    Punch = 4,
    Kick = 5,
    CounterAttacked = 6,
    Fatality = 7,
    Locked = 8,
};

} // namespace Game::Constants
