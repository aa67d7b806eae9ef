#pragma once
// Identifies a level of the level data by its type and its position in that type's list. The
// level editor sends it to the game scene it play-tests in, and stores the last opened level
// as this record.

#include <cstdint>

#include <nlohmann/json.hpp>

#include "game/foundation/constants/level_types.h"

namespace LevelEditor::DataTypes {

struct EditorLevelData {
    /// Position of the level in its type's list, from 0.
    std::int32_t LevelNumber = 0;
    Game::Constants::LevelType LevelType = Game::Constants::LevelType::Regular;

    EditorLevelData() = default;
    EditorLevelData(std::int32_t levelNumber, Game::Constants::LevelType levelType)
        : LevelNumber(levelNumber), LevelType(levelType) {}

    friend bool operator==(const EditorLevelData&, const EditorLevelData&) = default;
};

// Stored with the field names above, the level type as its integer.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EditorLevelData, LevelNumber, LevelType)

} // namespace LevelEditor::DataTypes
