#pragma once
// The small records that travel in the editor's events and controller data.

#include <cstdint>
#include <string>

#include "editor/constants/editor_types.h"
#include "framework/core/callback.h"
#include "game/foundation/constants/level_types.h"
#include "game/foundation/data/editor_level_data.h"

namespace LevelEditor::Views {
class EditorRoadView;
class EditorRoadCanvasView;
} // namespace LevelEditor::Views

namespace LevelEditor::DataTypes {

class EditorCells;

/// The data of one segment controller: its position in the level, its type and its value (the
/// road id, -1 for a road not saved yet; the obstacle kind of an obstacle; else as stored).
struct EditorSegmentData {
    std::int32_t Index = 0;
    Game::Constants::LevelSegmentType Type = Game::Constants::LevelSegmentType::Unknown;
    std::int32_t Value = 0;
};

/// A request to insert a segment of a kind before position Index (at the end for the count).
struct EditorCreateSegmentData {
    std::int32_t Index = 0;
    Constants::EditorSegmentType Type = Constants::EditorSegmentType::Road;
};

/// A yes/no question and what to run on yes.
struct EditorDialogData {
    std::string Message;
    Tavix::Signals::Callback<> Callback;
};

/// What a road hands its lava controller: the road id (written when the road saves), its grid
/// and its two views. The road outlives its lava controller, which is its child.
struct EditorLavaControllerData {
    std::int32_t Id = -1;
    EditorCells* Cells = nullptr;
    Views::EditorRoadView* RoadView = nullptr;
    Views::EditorRoadCanvasView* CanvasView = nullptr;
};

} // namespace LevelEditor::DataTypes
