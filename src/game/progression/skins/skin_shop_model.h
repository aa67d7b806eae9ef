#pragma once
// The skin shop's lasting state, a record of its own apart from the player record: the worn
// skin, the shop's counters and one state per skin of the settings. Its stored form is JSON with
// the five fields by name, the states as their integers, under SkinShopModelKey.
//
// Reading a stored record (from_json) refuses, with an exception, text whose fields have the
// wrong kind or whose states are outside the enumeration; StorageUtil::LoadData turns that into
// a warning and no record, so the new-player values stay.

#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/progression/skins/skin_shop_item_state.h"

namespace Game::Models {

class SkinShopModel {
public:
    /// The key of the stored record.
    static constexpr std::string_view SkinShopModelKey = "SkinShopModel";
    /// ActiveSkin while the hero wears no skin.
    static constexpr std::int32_t NoSkin = -1;

    /// Index of the worn skin in the settings' list, NoSkin for none.
    std::int32_t ActiveSkin = NoSkin;
    /// Skins bought with gems (they raise the price of the next one).
    std::int32_t BoughtSkins = 0;
    /// Skins unlocked so far; the next one to unlock has this index.
    std::int32_t UnlockedSkins = 0;
    /// Progress towards the next unlock, which comes at 1 or more.
    float UnlockProgress = 0.0f;
    /// One state per skin.
    std::vector<DataTypes::SkinShopItemState> ItemStates;

    /// `totalItems` states, all Locked. Throws std::invalid_argument when it is negative.
    void Initialize(std::int32_t totalItems);
    /// Takes over the four numbers and a copy of the states of `data` (whatever their number);
    /// nothing when `data` is null.
    void CopyFrom(const SkinShopModel* data);
    /// The highest index whose state is Unlocked, or 0 when there is none.
    std::int32_t GetLastUnlockedSkinIndex() const;
    /// True when any skin is Unlocked.
    bool HasNewSkins() const;

    friend bool operator==(const SkinShopModel&, const SkinShopModel&) = default;
};

void to_json(nlohmann::json& json, const SkinShopModel& model);
/// A field the stored record lacks keeps its value in `model`; throws std::invalid_argument
/// naming the field whose value has the wrong kind.
void from_json(const nlohmann::json& json, SkinShopModel& model);

} // namespace Game::Models
