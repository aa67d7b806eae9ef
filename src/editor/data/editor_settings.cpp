/*
 * Rejects editor settings whose grid would not line up with itself or with the game. Validate
 * needs only the editor's own fields; CheckAgainstGame compares them with the level construction
 * settings and throws at the first difference. The messages carry the required value, the reason
 * and the value found, so the field can be corrected from the text alone.
 */
#include "editor/data/editor_settings.h"

#include <sstream>

#include "game/foundation/settings/settings_error.h"

namespace LevelEditor::DataTypes {
namespace {

// A stream prints 0.5 as 0.5, where std::to_string would write 0.500000.
std::string Text(float value) {
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

void RequireExactly(const Game::Configs::FieldPath& path, std::string_view field, std::int32_t value,
                    std::int32_t required, std::string_view reason) {
    if (value != required)
        path.FailAt(field, "must be " + std::to_string(required) + " (" + std::string(reason) + "), not " +
                               std::to_string(value));
}

void RequireMatch(std::string_view field, float value, float required, const std::string& because) {
    // The comparison is exact, without a tolerance. Scaling by 4 adds no rounding to a float, so
    // decimal settings such as 0.1 and 0.4 still match.
    if (value != required)
        throw Game::Configs::FieldError(std::string(field), std::string(field) + " must be " + Text(required) + " (" +
                                                                because + "), not " + Text(value));
}

} // namespace

void EditorSettings::Validate(const Game::Configs::FieldPath& path) const {
    RequireExactly(path, "MaxX", MaxX, RequiredMaxX, "columns on every quarter step across the road");
    RequireExactly(path, "MaxZ", MaxZ, RequiredMaxZ, "rows per step: the grid is a quarter step fine");
    RequireExactly(path, "LavaGridStep", LavaGridStep, RequiredLavaGridStep,
                   "lava cells lie on every full step, where the game's lava volumes are");
    // Tested before the default, whose range MinSegmentRows ... MaxSegmentRows would otherwise be
    // empty.
    if (MaxSegmentRows < MinSegmentRows)
        path.FailAt("MaxSegmentRows", "must be >= MinSegmentRows (" + std::to_string(MinSegmentRows) + "), not " +
                                          std::to_string(MaxSegmentRows));
    if (DefaultSegmentRows < MinSegmentRows || DefaultSegmentRows > MaxSegmentRows)
        path.FailAt("DefaultSegmentRows", "must lie within MinSegmentRows ... MaxSegmentRows (" +
                                              std::to_string(MinSegmentRows) + " ... " +
                                              std::to_string(MaxSegmentRows) + "), not " +
                                              std::to_string(DefaultSegmentRows));
}

void EditorSettings::CheckAgainstGame(const Game::Configs::BuildLevelSettings& build) const {
    const std::string game = "BuildLevelSettings.";
    RequireMatch("MaxX", static_cast<float>(MaxX), build.GridCellsX, game + "GridCellsX");
    // A GridSizeX of 0.5 calls for a SegmentStepX of 0.5 x 4 = 2.
    RequireMatch("SegmentStepX", SegmentStepX, build.GridSizeX * CellsPerStep,
                 "4 columns of " + game + "GridSizeX " + Text(build.GridSizeX));
    RequireMatch("SegmentStepZ", SegmentStepZ, build.GridSizeZ * static_cast<float>(MaxZ),
                 std::to_string(MaxZ) + " rows of " + game + "GridSizeZ " + Text(build.GridSizeZ));
    RequireMatch("SegmentStepY", SegmentStepY, build.GridSizeY, game + "GridSizeY");
    RequireMatch("LavaStepX", LavaStepX, build.LavaStepX, game + "LavaStepX, the width of a lava volume");
    // SegmentStepZ has been matched with the game's rows by now, so equality with it ties the lava
    // quad to the game as well.
    RequireMatch("LavaStepZ", LavaStepZ, SegmentStepZ, "one step, the length of a lava volume");
}

} // namespace LevelEditor::DataTypes
