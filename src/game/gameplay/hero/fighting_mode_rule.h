#pragma once
// The outcome a finale fight is set up to have, chosen when the hero starts fighting.

#include <cstdint>

#include "game/foundation/constants/fighting_mode.h"

namespace Game::Controllers::Gameplay {

/// Winner on the first level (number 0) and whenever heroLevel >= bossLevel; otherwise
/// AlmostLoose when minBossScaleForWin × bossLevel <= heroLevel (in floating point), else Looser.
constexpr Constants::FightingMode ChooseFightingMode(std::int32_t levelNumber, std::int32_t heroLevel,
                                                     std::int32_t bossLevel, float minBossScaleForWin) {
    if (levelNumber == 0 || heroLevel >= bossLevel) return Constants::FightingMode::Winner;
    if (minBossScaleForWin * static_cast<float>(bossLevel) <= static_cast<float>(heroLevel))
        return Constants::FightingMode::AlmostLoose;
    return Constants::FightingMode::Looser;
}

} // namespace Game::Controllers::Gameplay
