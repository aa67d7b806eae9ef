/*
 * Moves the skin shop's model to and from the key-value store and repairs what was read, so that
 * the model ends with one state per skin and at most one worn skin. LoadSkinShop copies the record
 * into the model and then reconciles it; ReconcileSkinShop also works alone on a model already in
 * memory. Repairs change only the model, and the record follows at the next SaveSkinShop.
 */
#include "game/progression/skins/skin_shop_storage.h"

#include <string>

#include "framework/values/storage_util.h"
#include "platform/log.h"

namespace Game::Services {

using DataTypes::SkinShopItemState;
using Models::SkinShopModel;

namespace {

void Warn(const std::string& what) {
    Platform::Log::Warning("Stored record \"" + std::string(SkinShopModel::SkinShopModelKey) + "\": " + what);
}

void ClampCounter(std::int32_t& value, const char* name) {
    if (value >= 0) return;
    Warn(std::string(name) + " " + std::to_string(value) + " is below 0; 0 is used instead.");
    value = 0;
}

bool IsOwned(SkinShopItemState state) { return state == SkinShopItemState::Bought || state == SkinShopItemState::Equipped; }

} // namespace

void ReconcileSkinShop(SkinShopModel& model, const Configs::SkinShopSettings& settings) {
    const auto total = static_cast<std::size_t>(settings.TotalSkins());
    if (model.ItemStates.size() != total) {
        Warn("ItemStates holds " + std::to_string(model.ItemStates.size()) + " states for " + std::to_string(total) +
             " skins; " + (model.ItemStates.size() < total ? "the new skins start Locked." : "the extra states are dropped."));
        // This must come before the steps below: they index ItemStates by a skin number that is
        // checked only against the settings.
        model.ItemStates.resize(total, SkinShopItemState::Locked);
    }
    ClampCounter(model.BoughtSkins, "BoughtSkins");
    ClampCounter(model.UnlockedSkins, "UnlockedSkins");
    // Written as a negated >= so that NaN, for which the comparison is false, is reset to 0 as
    // well.
    if (!(model.UnlockProgress >= 0.0f)) {
        Warn("UnlockProgress " + std::to_string(model.UnlockProgress) + " is below 0; 0 is used instead.");
        model.UnlockProgress = 0.0f;
    }
    // With states Equipped, Equipped, Locked and ActiveSkin 1, the loop leaves Bought, Equipped,
    // Locked. With NoSkin no index matches, so every Equipped becomes Bought.
    const std::int32_t active = model.ActiveSkin;
    // One skin at most is worn: any other marked Equipped is owned and off.
    for (std::size_t i = 0; i < model.ItemStates.size(); ++i)
        if (model.ItemStates[i] == SkinShopItemState::Equipped && static_cast<std::int32_t>(i) != active)
            model.ItemStates[i] = SkinShopItemState::Bought;
    if (active == SkinShopModel::NoSkin) return;
    if (active < 0 || active >= settings.TotalSkins()) {
        Warn("ActiveSkin " + std::to_string(active) + " is not one of the " + std::to_string(total) +
             " skins; no skin is worn.");
        model.ActiveSkin = SkinShopModel::NoSkin;
        return;
    }
    auto& state = model.ItemStates[static_cast<std::size_t>(active)];
    if (!IsOwned(state)) {
        Warn("ActiveSkin " + std::to_string(active) + " is a skin the player does not own; no skin is worn.");
        model.ActiveSkin = SkinShopModel::NoSkin;
        return;
    }
    // An active skin stored as Bought is promoted here without a warning, so that ActiveSkin and
    // its state agree.
    state = SkinShopItemState::Equipped;
}

bool LoadSkinShop(SkinShopModel& model, const Configs::SkinShopSettings& settings) {
    const auto stored = StorageUtil::LoadData<SkinShopModel>(SkinShopModel::SkinShopModelKey);
    // Without a record the model is neither changed nor reconciled.
    if (!stored) return false;
    model.CopyFrom(&*stored);
    ReconcileSkinShop(model, settings);
    return true;
}

void SaveSkinShop(const SkinShopModel& model) { StorageUtil::SaveData(model, SkinShopModel::SkinShopModelKey); }

} // namespace Game::Services
