#pragma once
// The skin shop's tuning and its list of skins, designer data in
// assets/settings/SkinShopSettings.json: the unlock pace, the prices, the unlock screen's delay,
// the resource folders of the models and sprites, and every skin in unlock order. A skin's
// resources are its folder + "/" + its Name.

#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "framework/values/ranges.h"
#include "game/foundation/settings/field.h"
#include "game/foundation/settings/field_path.h"
#include "game/progression/skins/skin_shop_item_data.h"

namespace Game::Configs {

class SkinShopSettings {
public:
    /// Added to every unlock increment, so that n increments of 1 / n reach 1 in single precision.
    static constexpr float Presicion = 0.00001f;

    /// Seconds before the unlock screen's decline button shows.
    float SecondButtonDelay = 0.0f;
    /// Price growth per bought skin, as a share of the base price.
    float PriceIncrement = 0.5f;
    /// Seconds before the win popup's unlock bar starts filling.
    float FillDelay = 0.2f;
    /// Skins that progress unlocks (the first ones of the list).
    std::int32_t TotalCommonSkins = 27;
    /// Gems a rewarded video gives in the shop, as a multiple of the base price.
    float EarnGemsMultiplier = 1.5f;
    /// Won levels per unlock: Min for the first skin, up to Max for the last common one.
    Plugins::Tavix::DataTypes::IntRange LevelsToUnlockRange;
    /// Resource folders of the showcase models, the models the hero wears, and the sprites.
    std::string HighPolyPath = "Hats/HiPoly";
    std::string LowPolyPath = "Hats/LowPoly";
    std::string SpritesPath = "Hats/Sprites";

    /// Every skin, in unlock order.
    std::span<const SkinShopItemData> Skins() const { return _skins; }
    std::int32_t TotalSkins() const { return static_cast<std::int32_t>(_skins.size()); }
    /// The skin at `index`, or null outside the list.
    const SkinShopItemData* FindSkin(std::int32_t index) const;

    /// The share of an unlock one won level adds: 1 / n + Presicion, n the levels per unlock at
    /// `ratio` (0 for the first skin, 1 for the last common one) between LevelsToUnlockRange's
    /// Min and Max, rounded to the nearest integer (halves to even) and never below 1.
    float GetUnlockIncrement(float ratio) const;

    static constexpr auto Fields() {
        return std::tuple{Field("SecondButtonDelay", &SkinShopSettings::SecondButtonDelay).Min(0),
                          Field("PriceIncrement", &SkinShopSettings::PriceIncrement).Min(0),
                          Field("FillDelay", &SkinShopSettings::FillDelay).Min(0),
                          Field("TotalCommonSkins", &SkinShopSettings::TotalCommonSkins).Min(1),
                          Field("EarnGemsMultiplier", &SkinShopSettings::EarnGemsMultiplier).Min(0),
                          Field("LevelsToUnlockRange", &SkinShopSettings::LevelsToUnlockRange).Min(1),
                          Field("HighPolyPath", &SkinShopSettings::HighPolyPath).NonEmpty(),
                          Field("LowPolyPath", &SkinShopSettings::LowPolyPath).NonEmpty(),
                          Field("SpritesPath", &SkinShopSettings::SpritesPath).NonEmpty(),
                          Field("_skins", &SkinShopSettings::_skins).NonEmpty()};
    }
    /// LevelsToUnlockRange.Max not below its Min; no more common skins than skins.
    void Validate(const FieldPath& path) const;

private:
    std::vector<SkinShopItemData> _skins;
};

} // namespace Game::Configs
