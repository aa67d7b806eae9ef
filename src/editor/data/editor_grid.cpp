/*
 * Turns grid coordinates into positions inside a road, decides by tool and snap which cell buttons
 * show, and sizes the button grids to match. The lava tool replaces the snaps by full steps in
 * both the top visibility test and the top layout; the two must agree, or the visible buttons
 * would not fill the layout's columns. BuildLavaGrid reads the cells themselves and reduces them
 * to one flag per lava step.
 */
#include "editor/data/editor_grid.h"

#include <algorithm>
#include <cmath>

namespace LevelEditor::DataTypes {
namespace {

constexpr std::int32_t CellsPerStep = static_cast<std::int32_t>(EditorSettings::CellsPerStep);
constexpr std::int32_t HalfStepCells = CellsPerStep / 2;
/// A road spans two steps across (-SegmentStepX ... +SegmentStepX).
constexpr float StepsAcross = 2.0f;

// Rounds up for values from 0 and positive divisors: 9 columns at step 4 give (9 + 3) / 4 = 3.
std::int32_t CeilDiv(std::int32_t value, std::int32_t divisor) { return (value + divisor - 1) / divisor; }

// Both road edges carry a column, hence the + 1: snap 0.5 gives 2 / 0.5 + 1 = 5.
std::int32_t ColumnsFor(float snap) { return static_cast<std::int32_t>(std::lround(StepsAcross / snap + 1.0f)); }

} // namespace

Platform::Vector3 CellLocalPosition(const EditorSettings& settings, Platform::Vector3 gridPosition) {
    // Column 4 lies at SegmentStepX - SegmentStepX = 0, the middle of the road, and column 8 at
    // +SegmentStepX.
    return {gridPosition.x * settings.SegmentStepX / EditorSettings::CellsPerStep - settings.SegmentStepX,
            gridPosition.y * settings.SegmentStepY,
            settings.SegmentStepZ + gridPosition.z * settings.SegmentStepZ / EditorSettings::CellsPerStep};
}

bool IsOnSnap(std::int32_t coordinate, float snap) {
    if (snap == Constants::EditorSnap::Full) return coordinate % CellsPerStep == 0;
    if (snap == Constants::EditorSnap::Half) return coordinate % HalfStepCells == 0;
    return true;
}

bool IsTopButtonVisible(std::int32_t x, std::int32_t z, Constants::EditorTool tool, float snapX, float snapZ) {
    if (tool == Constants::EditorTool::Lava) return x % CellsPerStep == 0 && z % CellsPerStep == 0;
    return IsOnSnap(x, snapX) && IsOnSnap(z, snapZ);
}

bool IsFrontButtonVisible(std::int32_t x, std::int32_t y, Constants::EditorTool tool, float snapX) {
    if (tool == Constants::EditorTool::Lava) return false;
    if (tool == Constants::EditorTool::Mob && y != 0) return false;
    return IsOnSnap(x, snapX);
}

GridLayout TopViewLayout(const EditorSettings& settings, Constants::EditorTool tool, float snapX, float snapZ,
                         float pixelsPerUnit) {
    const bool lava = tool == Constants::EditorTool::Lava;
    const float sx = lava ? Constants::EditorSnap::Full : snapX;
    const float sz = lava ? Constants::EditorSnap::Full : snapZ;
    return {ColumnsFor(sx), {sx * pixelsPerUnit * settings.SegmentStepX, sz * pixelsPerUnit * settings.SegmentStepZ}};
}

GridLayout FrontViewLayout(const EditorSettings& settings, float snapX, float pixelsPerUnit) {
    return {ColumnsFor(snapX), {pixelsPerUnit * settings.SegmentStepX * snapX, pixelsPerUnit * settings.SegmentStepY}};
}

LavaGrid BuildLavaGrid(const EditorCells& cells, std::int32_t lavaGridStep) {
    // A step of 0 would divide by zero and never advance the loops, so at least 1 is used.
    const std::int32_t step = std::max(1, lavaGridStep);
    LavaGrid grid(CeilDiv(cells.MaxX(), step), CeilDiv(cells.MaxZ(), step));
    for (std::int32_t x = 0; x < cells.MaxX(); x += step)
        for (std::int32_t z = 0; z < cells.MaxZ(); z += step) {
            // Layer 0 is the first cell of column x, at x * MaxY in its row.
            const EditorCell& cell = cells.Row(z)[static_cast<std::size_t>(x * cells.MaxY())];
            if (cell.ObjectType == Constants::EditorObjectType::Lava) grid.Set(x / step, z / step);
        }
    return grid;
}

} // namespace LevelEditor::DataTypes
