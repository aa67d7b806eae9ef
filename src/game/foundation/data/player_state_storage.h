#pragma once
// The stored player record: PlayerStateData as JSON text under PlayerStateData::PlayerStateKey
// in the current key-value store, through StorageUtil.
//
// Loading merges: a stored record changes the fields it holds and leaves the others as they
// are, so a record written by an older version that lacks a field keeps that field's current
// (new-player) value. Each field is read on its own: one of the wrong kind (a level that is not
// a 32-bit integer, a switch that is not true or false) keeps its current value and one out of
// its limits (a negative balance, a level above PlayerStateData::MaxLevel) takes the nearest
// limit, each with a warning naming the field, and every other field is still read. Text that
// breaks off keeps the fields before the break; text that is no JSON object is unreadable
// (StorageUtil warns "Can't load T from key "PlayerState": <reason>") and changes nothing.
// Saving keeps the fields this version does not know, so a newer version's survive.

#include "game/foundation/data/player_state_data.h"

namespace Game::Services {

/// Merges the stored record into `state` as described above. True when at least one field was
/// read; false when nothing is stored or nothing could be read.
bool LoadPlayerState(DataTypes::PlayerStateData& state);

/// Stores the record's fields of `state` (never a GameModel's own fields) with the stored
/// fields it does not know, and saves the store at once; a failed save is logged and the
/// record goes with the next successful one.
void SavePlayerState(const DataTypes::PlayerStateData& state);

} // namespace Game::Services
