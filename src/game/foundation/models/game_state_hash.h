#pragma once
// A fingerprint of the game's state, to tell whether two runs ended alike (a replay against its
// recording): FNV-1a over the player record's fields, the level's counters and the hero's and
// boss's positions, as hexadecimal text.

#include <string>

#include "game/foundation/models/game_model.h"

namespace Game::Models {

std::string GameStateHash(const GameModel& model);

} // namespace Game::Models
