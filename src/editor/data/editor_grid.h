#pragma once
// Where a road's grid cells lie and which of them the views show.
//
// A cell (gx, gy, gz) sits at (gx x SegmentStepX / 4 - SegmentStepX, gy x SegmentStepY,
// SegmentStepZ + gz x SegmentStepZ / 4) inside its road: a quarter step fine across and along
// the road, column 0 on the left edge, row 0 one full step after the road's start.

#include <cstdint>

#include "editor/constants/editor_snap.h"
#include "editor/constants/editor_types.h"
#include "editor/data/editor_cells.h"
#include "editor/data/editor_settings.h"
#include "editor/lava/lava_grid.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace LevelEditor::DataTypes {

/// The position of a cell inside its road's content.
Platform::Vector3 CellLocalPosition(const EditorSettings& settings, Platform::Vector3 gridPosition);

/// Whether a grid coordinate is on the drawing grid of that snap: every 4th at snap 1, every
/// 2nd at snap 0.5, every one otherwise.
bool IsOnSnap(std::int32_t coordinate, float snap);

/// Whether the top view shows the button of column x, row z: full steps only with the lava
/// tool, otherwise as the snaps say.
bool IsTopButtonVisible(std::int32_t x, std::int32_t z, Constants::EditorTool tool, float snapX, float snapZ);

/// Whether the front view shows the button of column x, layer y: none with the lava tool, the
/// ground layer only with the mob tool, columns as the snap says.
bool IsFrontButtonVisible(std::int32_t x, std::int32_t y, Constants::EditorTool tool, float snapX);

/// A button grid: columns per line and the size of one cell in pixels.
struct GridLayout {
    std::int32_t Columns = 0;
    Platform::Vector2 CellSize;
};

/// The top view's grid: snap (1, 1) with the lava tool, else (SnapX, SnapZ); columns 2 / sx + 1
/// (3, 5 or 9); a cell sx x k x SegmentStepX wide and sz x k x SegmentStepZ long, k being the
/// top camera's pixels per world unit.
GridLayout TopViewLayout(const EditorSettings& settings, Constants::EditorTool tool, float snapX, float snapZ,
                         float pixelsPerUnit);

/// The front view's grid: columns 2 / SnapX + 1, a cell k x SegmentStepX x SnapX wide and
/// k x SegmentStepY high, k being the front camera's pixels per world unit.
GridLayout FrontViewLayout(const EditorSettings& settings, float snapX, float pixelsPerUnit);

/// The lava flags of a road's grid: ceil(MaxX / step) columns by ceil(rows / step) rows; cell
/// (c, r) is set when the cell (c x step, 0, r x step) holds lava. Lava elsewhere is not drawn.
LavaGrid BuildLavaGrid(const EditorCells& cells, std::int32_t lavaGridStep);

} // namespace LevelEditor::DataTypes
