#pragma once
// The editor's tuning, designer data in assets/settings/EditorSettings.json. The grid fields
// fix how a road's cells map onto the game's grid, so the editor checks them at load: a road
// has MaxX = 9 columns a quarter step apart across -SegmentStepX ... +SegmentStepX, MaxZ = 4
// rows per step, lava on every LavaGridStep = 4th column and row; and its steps, heights and
// lava quads must be the game's own (CheckAgainstGame), or what a designer draws would be built
// somewhere else in the game.

#include <array>
#include <cstdint>
#include <string>
#include <tuple>

#include "editor/lava/road_lava_meshes.h"
#include "game/foundation/configs/build_level_settings.h"
#include "game/foundation/settings/field.h"
#include "game/foundation/settings/field_path.h"
#include "platform/math/color.h"

namespace LevelEditor::DataTypes {

struct EditorSettings {
    /// The grid the content is laid out on: 9 columns on every quarter step across the road,
    /// 4 rows per step, lava cells every 4th column and row.
    static constexpr std::int32_t RequiredMaxX = 9;
    static constexpr std::int32_t RequiredMaxZ = 4;
    static constexpr std::int32_t RequiredLavaGridStep = 4;
    /// Grid cells per road step across and along the road.
    static constexpr float CellsPerStep = 4.0f;

    // Look.
    /// Display colour of a drawn mob, indexed by ColorType (First, Second, Third).
    std::array<Platform::Color, 3> MobColors{};
    /// Segments of a new level.
    std::int32_t EmptyTrackSize = 0;
    /// Share of the way to the pointer the navigator frame moves per frame while dragged.
    float NavigationLerpFactor = 0.0f;
    /// Distance of the front and perspective cameras behind the selected cell.
    float FrontCameraOffset = 0.0f;
    float PerspectiveCameraOffset = 0.0f;

    // Grid.
    /// Half the width of a road (it spans -SegmentStepX ... +SegmentStepX), the height of one
    /// grid layer and the length of one road step.
    float SegmentStepX = 0.0f;
    float SegmentStepY = 0.0f;
    float SegmentStepZ = 0.0f;
    /// Raise of the front view's button grid, in world units.
    float OffsetY = 0.0f;
    /// Grid columns, layers (heights) and rows per step of a road.
    std::int32_t MaxX = 0;
    std::int32_t MaxY = 0;
    std::int32_t MaxZ = 0;
    /// Fewest, most and default steps of a road.
    std::int32_t MinSegmentRows = 0;
    std::int32_t MaxSegmentRows = 0;
    std::int32_t DefaultSegmentRows = 0;

    // Lava.
    /// Spacing, in grid cells, of the cells that carry lava.
    std::int32_t LavaGridStep = 0;
    /// Width, depth and length of one lava quad.
    float LavaStepX = 0.0f;
    float LavaStepY = 0.0f;
    float LavaStepZ = 0.0f;

    // Templates (names in assets/templates; each root carries the view named).
    std::string MobPrefab;           ///< EditorMobView
    std::string GemPrefab;           ///< EditorGemView
    std::string KeyPrefab;           ///< EditorKeyView
    std::string LavaPrefab;          ///< the game's LavaView
    std::string SegmentPrefab;       ///< EditorRoadView
    std::string SegmentCanvasPrefab; ///< EditorRoadCanvasView
    std::string CirclePrefab;        ///< EditorCircleView
    std::string CircleCanvasPrefab;  ///< EditorCircleCanvasView
    std::string AddButtonPrefab;     ///< EditorButton
    std::string CellButton;          ///< EditorCellButton

    /// Steps of a road the editor lays out in `rows` rows: rows = MaxZ x (steps - 1) + 1.
    std::int32_t RowsForSteps(std::int32_t steps) const { return steps <= 0 ? 0 : MaxZ * (steps - 1) + 1; }

    /// How a road's lava cells become the mesh the game loads: one quad of LavaStepX by
    /// LavaStepZ per lava cell, LavaStepY deep, row r centred on grid row r x LavaGridStep, where
    /// the game puts that cell's lava volume.
    Services::LavaMeshLayout LavaLayout() const {
        return {LavaGridStep, MaxX, MaxZ, LavaStepX, LavaStepY, LavaStepZ, 0.0f};
    }

    static constexpr auto Fields() {
        using Game::Configs::Field;
        using S = EditorSettings;
        return std::tuple{Field("MobColors", &S::MobColors).Min(0).Max(1),
                          Field("EmptyTrackSize", &S::EmptyTrackSize).Min(1),
                          Field("NavigationLerpFactor", &S::NavigationLerpFactor).Above(0).Max(1),
                          Field("FrontCameraOffset", &S::FrontCameraOffset).Above(0),
                          Field("PerspectiveCameraOffset", &S::PerspectiveCameraOffset).Above(0),
                          Field("SegmentStepX", &S::SegmentStepX).Above(0),
                          Field("SegmentStepY", &S::SegmentStepY).Above(0),
                          Field("SegmentStepZ", &S::SegmentStepZ).Above(0),
                          Field("OffsetY", &S::OffsetY),
                          Field("MaxX", &S::MaxX),
                          Field("MaxY", &S::MaxY).Min(1),
                          Field("MaxZ", &S::MaxZ),
                          Field("MinSegmentRows", &S::MinSegmentRows).Min(1),
                          Field("MaxSegmentRows", &S::MaxSegmentRows).Min(1),
                          Field("DefaultSegmentRows", &S::DefaultSegmentRows).Min(1),
                          Field("LavaGridStep", &S::LavaGridStep),
                          Field("LavaStepX", &S::LavaStepX).Above(0),
                          Field("LavaStepY", &S::LavaStepY).Above(0),
                          Field("LavaStepZ", &S::LavaStepZ).Above(0),
                          Field("MobPrefab", &S::MobPrefab).NonEmpty(),
                          Field("GemPrefab", &S::GemPrefab).NonEmpty(),
                          Field("KeyPrefab", &S::KeyPrefab).NonEmpty(),
                          Field("LavaPrefab", &S::LavaPrefab).NonEmpty(),
                          Field("SegmentPrefab", &S::SegmentPrefab).NonEmpty(),
                          Field("SegmentCanvasPrefab", &S::SegmentCanvasPrefab).NonEmpty(),
                          Field("CirclePrefab", &S::CirclePrefab).NonEmpty(),
                          Field("CircleCanvasPrefab", &S::CircleCanvasPrefab).NonEmpty(),
                          Field("AddButtonPrefab", &S::AddButtonPrefab).NonEmpty(),
                          Field("CellButton", &S::CellButton).NonEmpty()};
    }

    /// The fixed grid (MaxX, MaxZ, LavaGridStep) and the order of the step counts.
    void Validate(const Game::Configs::FieldPath& path) const;

    /// The grid and lava steps against the game's level construction tuning: a column is
    /// GridSizeX wide (SegmentStepX = GridSizeX x 4), a row GridSizeZ long (SegmentStepZ =
    /// GridSizeZ x MaxZ), a layer GridSizeY high, MaxX = GridCellsX, and a lava quad is
    /// LavaStepX wide and one step long (LavaStepZ = SegmentStepZ). Throws FieldError naming the
    /// editor's field and the game's value it must match.
    void CheckAgainstGame(const Game::Configs::BuildLevelSettings& build) const;
};

} // namespace LevelEditor::DataTypes
