#pragma once
// The state of the edited level shared by the editor's controllers (one per editor context).

#include <cstdint>
#include <vector>

#include "editor/constants/editor_types.h"
#include "game/foundation/constants/color_type.h"
#include "game/foundation/constants/level_types.h"
#include "platform/math/vector3.h"

namespace LevelEditor::DataTypes {

struct EditorModel {
    /// The level is being played inside the editor.
    bool IsSimulationMode = false;
    /// What the editor shows is what the level data holds: set by loading and saving, cleared by
    /// a new level and by every edit. New, Open and the level keys ask before discarding a level
    /// that is not saved.
    bool IsSaved = false;
    /// Position of the edited level in its type's list; -1 for a new level never saved.
    std::int32_t LevelNumber = -1;
    /// Length along z of all segments of the edited level.
    float PathSize = 0.0f;
    /// Snap of the drawing grid across and along the road (EditorSnap values).
    float SnapX = 1.0f;
    float SnapZ = 1.0f;
    Game::Constants::LevelType LevelType = Game::Constants::LevelType::Regular;
    /// The colour of mobs drawn with the mob tool.
    Game::Constants::ColorType ActiveColor = Game::Constants::ColorType::First;
    Constants::EditorTool ActiveTool = Constants::EditorTool::Cursor;
    /// Local start of every segment in level order, then the end marker's position.
    std::vector<Platform::Vector3> SegmentPositions;

    /// Called by every edit of the level.
    void MarkEdited() { IsSaved = false; }
};

} // namespace LevelEditor::DataTypes
