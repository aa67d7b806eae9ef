#pragma once

#include <cstdint>

namespace Game::Constants {

/// The outcome a boss fight is set up to have, chosen when the fight starts; stored as its
/// 32-bit value.
enum class FightingMode : std::int32_t { Winner = 0, AlmostLoose = 1, Looser = 2 };

} // namespace Game::Constants
