/*
 * Implements the shop record's queries and its JSON form. Writing and reading share one set of
 * field names. Reading passes each field through a helper that checks its kind before converting,
 * because a plain conversion could silently alter a number. The length of the state list is not
 * compared with the number of skins, so code that indexes it has to check the size.
 */
#include "game/progression/skins/skin_shop_model.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace Game::Models {

namespace {

using DataTypes::SkinShopItemState;
using Json = nlohmann::json;

// These names are part of the stored form: after a rename, the field of an existing record would
// count as absent and its value would be dropped without an error.
constexpr const char* ActiveSkinName = "ActiveSkin";
constexpr const char* BoughtSkinsName = "BoughtSkins";
constexpr const char* UnlockedSkinsName = "UnlockedSkins";
constexpr const char* UnlockProgressName = "UnlockProgress";
constexpr const char* ItemStatesName = "ItemStates";

bool IsInt32(const Json& value) {
    // The library keeps non-negative integers it parses as unsigned, so they are compared as such;
    // read as signed, a huge one could wrap to a negative number and pass. 4294967295 is refused
    // here, -1 takes the signed path below, and 3.0 is refused as a float.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max();
}

[[noreturn]] void Refuse(const std::string& field, const std::string& expected, const Json& value) {
    throw std::invalid_argument(field + " must be " + expected + ", not " + value.dump());
}

void ReadInt(const Json& json, const char* name, std::int32_t& value) {
    const auto found = json.find(name);
    if (found == json.end()) return;
    if (!IsInt32(*found)) Refuse(name, "a 32-bit integer", *found);
    value = found->get<std::int32_t>();
}

void ReadFloat(const Json& json, const char* name, float& value) {
    const auto found = json.find(name);
    if (found == json.end()) return;
    // Integers count as numbers too, so a progress stored as plain 0 or 1 is accepted.
    if (!found->is_number()) Refuse(name, "a number", *found);
    value = found->get<float>();
}

void ReadStates(const Json& json, std::vector<SkinShopItemState>& states) {
    const auto found = json.find(ItemStatesName);
    if (found == json.end()) return;
    if (!found->is_array()) Refuse(ItemStatesName, "a list of skin states", *found);
    std::vector<SkinShopItemState> read;
    read.reserve(found->size());
    for (std::size_t i = 0; i < found->size(); ++i) {
        const Json& state = (*found)[i];
        const std::string field = std::string(ItemStatesName) + "[" + std::to_string(i) + "]";
        // The integer check comes before the conversion and the range check before the cast, since
        // a cast of 7 would give a state that no case handles. The message names the element, such
        // as ItemStates[2].
        if (!IsInt32(state)) Refuse(field, "a skin state from 0 to 3", state);
        const auto value = state.get<std::int32_t>();
        if (value < static_cast<std::int32_t>(SkinShopItemState::Locked) ||
            value > static_cast<std::int32_t>(SkinShopItemState::Equipped))
            Refuse(field, "a skin state from 0 to 3", state);
        read.push_back(static_cast<SkinShopItemState>(value));
    }
    // The stored list replaces the present one whole, so the length set by Initialize does not
    // survive a record of another length.
    states = std::move(read);
}

} // namespace

void SkinShopModel::Initialize(std::int32_t totalItems) {
    if (totalItems < 0)
        throw std::invalid_argument("SkinShopModel::Initialize: the number of skins must be >= 0, not " +
                                    std::to_string(totalItems));
    // Replaces whatever states there were, but leaves the worn skin, the counters and the progress
    // as they are.
    ItemStates.assign(static_cast<std::size_t>(totalItems), SkinShopItemState::Locked);
}

void SkinShopModel::CopyFrom(const SkinShopModel* data) {
    if (!data) return;
    ActiveSkin = data->ActiveSkin;
    BoughtSkins = data->BoughtSkins;
    UnlockedSkins = data->UnlockedSkins;
    UnlockProgress = data->UnlockProgress;
    ItemStates = data->ItemStates;
}

std::int32_t SkinShopModel::GetLastUnlockedSkinIndex() const {
    // Searches from the back. For Locked, Unlocked, Bought, Unlocked, Locked it stops at index 3,
    // whose distance to rend is 4, and 4 - 1 gives the index again.
    const auto last = std::find(ItemStates.rbegin(), ItemStates.rend(), SkinShopItemState::Unlocked);
    // A result of 0 can also mean that skin 0 is Unlocked; HasNewSkins tells the two cases apart.
    if (last == ItemStates.rend()) return 0;
    return static_cast<std::int32_t>(std::distance(last, ItemStates.rend()) - 1);
}

bool SkinShopModel::HasNewSkins() const {
    return std::find(ItemStates.begin(), ItemStates.end(), SkinShopItemState::Unlocked) != ItemStates.end();
}

void to_json(nlohmann::json& json, const SkinShopModel& model) {
    Json states = Json::array();
    for (SkinShopItemState state : model.ItemStates) states.push_back(static_cast<std::int32_t>(state));
    json = Json::object();
    json[ActiveSkinName] = model.ActiveSkin;
    json[BoughtSkinsName] = model.BoughtSkins;
    json[UnlockedSkinsName] = model.UnlockedSkins;
    json[UnlockProgressName] = model.UnlockProgress;
    json[ItemStatesName] = std::move(states);
}

// Read into a copy first, so that a record refused half-way changes nothing.
void from_json(const nlohmann::json& json, SkinShopModel& model) {
    if (!json.is_object()) Refuse("the record", "a JSON object", json);
    SkinShopModel read = model;
    ReadInt(json, ActiveSkinName, read.ActiveSkin);
    ReadInt(json, BoughtSkinsName, read.BoughtSkins);
    ReadInt(json, UnlockedSkinsName, read.UnlockedSkins);
    ReadFloat(json, UnlockProgressName, read.UnlockProgress);
    ReadStates(json, read.ItemStates);
    model = std::move(read);
}

} // namespace Game::Models
