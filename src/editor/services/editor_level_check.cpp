/*
 * Runs the game's content check with rules gathered from the settings and keeps the faults that
 * concern one level. The constructor fills the rules once; Run then replaces the kept faults
 * together with the type and number they belong to, and Reset drops them. While a check runs, the
 * obstacle rule calls back into Passage, which builds its measuring object on first use and keeps
 * it for later checks.
 */
#include "editor/services/editor_level_check.h"

#include <algorithm>
#include <set>

#include "game/level/factory/prefab_templates.h"
#include "game/level/path/road_profile_library.h"

namespace LevelEditor::Services {

using Game::Constants::LevelSegmentType;

EditorLevelCheck::EditorLevelCheck(const Game::Configs::BuildLevelSettings& build,
                                   const Game::Configs::HeroSettings& hero,
                                   const Game::Configs::GemRushSettings& gemRush,
                                   const Game::Configs::WallSettings& walls, const DataTypes::EditorSettings& editor,
                                   const Game::Configs::ObstaclesSettings& obstacles,
                                   const Game::Configs::ScaleSettings& scale,
                                   const Game::Configs::PrefabsSettings& prefabs)
    : _scale(scale), _prefabs(prefabs), _walls(walls) {
    // The callback captures this, so the object must stay at one address after construction. The
    // obstacle and scale settings are held by pointer and must outlive it.
    _rules.Obstacles = {&obstacles, &scale,
                        [this](std::int32_t kind, float cycleLength) { return Passage().ClosingScale(kind, cycleLength); },
                        gemRush.LevelsBetweenGemRush};
    _rules.GridCellsX = static_cast<std::int32_t>(build.GridCellsX);
    _rules.GridSizeX = build.GridSizeX;
    _rules.GridSizeZ = build.GridSizeZ;
    _rules.SpeedScale = hero.SpeedScale;
    _rules.MaxMoveOffsetX = hero.MaxMoveOffsetX;
    _rules.HeroLevelInGemRush = gemRush.HeroLevelInGemRush;
    _rules.RowsPerStep = editor.MaxZ;
    _rules.LavaGridStep = editor.LavaGridStep;
    // Mobs must stand on the narrowest surface of any profile.
    const Game::Views::Gameplay::RoadProfileLibrary library({.HalfWidth = build.RoadHalfWidth,
                                                             .MaxOffsetX = hero.MaxMoveOffsetX});
    _rules.RoadHalfWidth = build.RoadHalfWidth;
    // Measures the profile values from 0 to RightThird; a profile added after RightThird would be
    // left out until this bound changes.
    for (std::int32_t type = 0; type <= static_cast<std::int32_t>(Game::Constants::RoadProfileType::RightThird);
         ++type) {
        const auto& bounds = library.Get(static_cast<Game::Constants::RoadProfileType>(type)).ColliderMesh->bounds();
        // The nearer edge on either side of x = 0 counts, so a lopsided surface is judged by its
        // short side: bounds from -1 to 3 with a half width of 3 give 1.
        _rules.RoadHalfWidth = std::min({_rules.RoadHalfWidth, bounds.max().x, -bounds.min().x});
    }
}

void EditorLevelCheck::Run(Game::Configs::LevelsData& levels, Game::Constants::LevelType type,
                           std::int32_t levelNumber) {
    const Game::DataTypes::LevelData& level = levels.GetEditorLevelData(levelNumber, type);
    // Only road segments contribute, since the ids are matched against a fault's RoadId below.
    std::set<std::int32_t> roads;
    for (const auto& segment : level.Segments)
        if (segment.Type() == LevelSegmentType::Road) roads.insert(segment.Value());

    const Game::Configs::LevelContentReport report = Game::Configs::CheckLevelContent(levels, _rules, _walls);
    // Cleared only after the check has returned, so an exception from it leaves the earlier result
    // whole.
    _faults.clear();
    for (std::size_t i = 0; i < report.Faults.size(); ++i) {
        // Faults and FaultPlaces run in parallel: entry i of one describes entry i of the other.
        const Game::Configs::LevelContentFaultPlace& place = report.FaultPlaces[i];
        // A fault tied to neither a level nor a road is kept for whichever level is checked. For
        // level id 7 with roads 3 and 5, a fault on road 5 stays, while one on level 8 and road 9
        // is dropped.
        const bool aboutNothing = place.LevelIndex < 0 && place.RoadId < 0;
        if (aboutNothing || place.LevelIndex == level.Id || roads.contains(place.RoadId))
            _faults.push_back(report.Faults[i]);
    }
    _hasRun = true;
    _type = type;
    _number = levelNumber;
}

Game::Views::Gameplay::ObstacleTemplatePassage& EditorLevelCheck::Passage() {
    if (!_passage)
        _passage = std::make_unique<Game::Views::Gameplay::ObstacleTemplatePassage>(
            _prefabs, Game::Services::RunningTemplates("EditorLevelCheck"), _rules.MaxMoveOffsetX, _scale.MaxScale);
    return *_passage;
}

void EditorLevelCheck::Reset() {
    _faults.clear();
    _hasRun = false;
    // The type keeps its old value, so it means something only while HasRun is true.
    _number = -1;
}

} // namespace LevelEditor::Services
