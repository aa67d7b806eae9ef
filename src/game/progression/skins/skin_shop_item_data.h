#pragma once

#include <string>
#include <tuple>

#include "game/foundation/settings/field.h"

namespace Game::Configs {

/// One skin (a hat) of the shop, an element of SkinShopSettings' list.
struct SkinShopItemData {
    /// The icon of the shop and the win popup, by name in the sprites folder.
    std::string Sprite;
    /// Resource name of the skin's models and sprite (below each resource folder).
    std::string Name;
    /// Uniform scale of the showcase model on the unlock screen.
    float Scale = 0.0f;
    /// Height of the showcase model there.
    float OffsetY = 0.0f;
    /// How high the flying crown hovers above this hat, at scale 1.
    float Height = 0.0f;

    static constexpr auto Fields() {
        return std::tuple{Field("Sprite", &SkinShopItemData::Sprite).NonEmpty(),
                          Field("Name", &SkinShopItemData::Name).NonEmpty(),
                          Field("Scale", &SkinShopItemData::Scale).Above(0),
                          Field("OffsetY", &SkinShopItemData::OffsetY),
                          Field("Height", &SkinShopItemData::Height).Min(0)};
    }
};

} // namespace Game::Configs
