#pragma once
// The stored player record: PlayerStateData as JSON text under PlayerStateData::PlayerStateKey
// in the current key-value store, through StorageUtil.
//
// Loading merges: a stored record changes the fields it holds and leaves the others as they
// are, so a record written by an older version that lacks a field keeps that field's current
// (new-player) value. Stored text that is not JSON, not an object, or holds a field of the
// wrong kind (a level that is not a 32-bit integer, a switch that is not true or false) is
// unreadable: StorageUtil logs "Can't load T from key "PlayerState": <reason>", nothing changes,
// and the text stays stored until the next save replaces it. Fields the record does not know
// are ignored.

#include "game/foundation/data/player_state_data.h"

namespace Game::Services {

/// Merges the stored record into `state` as described above. A stored Level, MultiplierLevel
/// or KickLevel below 0 is set to 0 with a warning naming the field and the stored value.
/// True when a stored record was read; false when there is none or it is unreadable.
bool LoadPlayerState(DataTypes::PlayerStateData& state);

/// Stores the record's fields of `state` (never a GameModel's own fields) and saves the store
/// at once; a failed save is logged and the record goes with the next successful one.
void SavePlayerState(const DataTypes::PlayerStateData& state);

} // namespace Game::Services
