/*
 * Looks up skins by index, turns the range of levels into the progress of one won level, and
 * checks the rules that tie two settings together, which the one-field limits in Fields cannot
 * express.
 */
#include "game/progression/skins/skin_shop_settings.h"

#include <algorithm>
#include <string>

#include "framework/values/rounding.h"

namespace Game::Configs {

namespace {

constexpr std::int32_t FewestLevelsPerUnlock = 1;

} // namespace

const SkinShopItemData* SkinShopSettings::FindSkin(std::int32_t index) const {
    if (index < 0 || index >= TotalSkins()) return nullptr;
    return &_skins[static_cast<std::size_t>(index)];
}

float SkinShopSettings::GetUnlockIncrement(float ratio) const {
    const auto min = static_cast<float>(LevelsToUnlockRange.Min);
    const auto max = static_cast<float>(LevelsToUnlockRange.Max);
    // The ratio is not clamped, so a value outside 0 to 1 runs past the range; the floor of 1
    // keeps the divisor from reaching 0. With Min 2, Max 6 and ratio 0.5, levels is 4 and the
    // result 0.25001, so four wins add up to just over 1.
    const std::int32_t levels = std::max(FewestLevelsPerUnlock, Tavix::Basics::RoundToInt(min + (max - min) * ratio));
    return 1.0f / static_cast<float>(levels) + Presicion;
}

void SkinShopSettings::Validate(const FieldPath& path) const {
    if (LevelsToUnlockRange.Max < LevelsToUnlockRange.Min)
        path.FailAt("LevelsToUnlockRange.Max", "must be >= LevelsToUnlockRange.Min (" +
                                                   std::to_string(LevelsToUnlockRange.Min) + "), not " +
                                                   std::to_string(LevelsToUnlockRange.Max));
    if (TotalCommonSkins > TotalSkins())
        path.FailAt("TotalCommonSkins", "must be <= the number of skins in _skins (" + std::to_string(TotalSkins()) +
                                            "), not " + std::to_string(TotalCommonSkins));
}

} // namespace Game::Configs
