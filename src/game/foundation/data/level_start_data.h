#pragma once

#include <cstdint>
#include <optional>

namespace Game::DataTypes {

/// Where a run starts when the command line chose it (runner --level N [--bonus]); the gameplay
/// context binds one, empty unless start-up was given one.
struct LevelStartData {
    /// The GameModel.Level to start at (from 0; players see Level + 1), in place of the stored
    /// record's. None: the record's level.
    std::optional<std::int32_t> Level;
    /// Start on the gem-rush level that follows Level.
    bool IsGemRushMode = false;
};

} // namespace Game::DataTypes
