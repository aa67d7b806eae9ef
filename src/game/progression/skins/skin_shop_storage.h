#pragma once
// The skin shop's record in the key-value store ("SkinShopModel", StorageUtil's JSON).
//
// Loading reconciles a stored record with the skins of the settings: an ItemStates of another
// length is padded with Locked or cut to the number of skins; an ActiveSkin outside the list
// (or on a skin the player does not own) becomes -1; negative counters become 0; each with a
// warning naming the record and the field. Unreadable text is StorageUtil's warning, and the
// model keeps its values.

#include "game/progression/skins/skin_shop_model.h"
#include "game/progression/skins/skin_shop_settings.h"

namespace Game::Services {

/// Merges the stored record into `model`; true when one was read.
bool LoadSkinShop(Models::SkinShopModel& model, const Configs::SkinShopSettings& settings);
/// Stores the record and saves the store at once.
void SaveSkinShop(const Models::SkinShopModel& model);
/// The reconciliation above, on a model in memory.
void ReconcileSkinShop(Models::SkinShopModel& model, const Configs::SkinShopSettings& settings);

} // namespace Game::Services
