/*
 * Resets what level construction fills and leaves the player record untouched.
 */
#include "game/foundation/models/game_model.h"

namespace Game::Models {

void GameModel::Clear() {
    RoadPositions.clear();
    GemsInLevel = 0;
    MaxMobsInLevel = 0;
}

} // namespace Game::Models
