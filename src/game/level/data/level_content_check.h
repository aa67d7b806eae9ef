#pragma once
// Whether the authored levels can be won by a player who steers well. The check walks every
// level as level construction does (the same level selection, road variation and level
// budget: +1 per row holding a mob of the hero's colour, +2 per rotating circle, minus each
// wall's damage) and beside the budget follows the level such a player reaches: only the rows
// whose mobs of his colour he can steer to (within his lateral limit, and on split roads on
// the one part he keeps to). It reports every wall he could not break, every boss stronger
// than him, every obstacle that leaves no way past a hero of his size (given the obstacle
// rules below), and every road that cheats him: mobs off the road or out of reach, a row of
// other colours or of lava without a free lane, lava cells the lava mesh does not draw.
//
// Mob rows are counted by row, which is what construction's counting by rounded z amounts to
// while grid rows lie more than one world unit apart (RowSpacing() > 1, checked).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/foundation/constants/level_types.h"
#include "game/gameplay/characters/scale_settings.h"
#include "game/gameplay/obstacles/obstacles_settings.h"
#include "game/level/data/levels_data.h"
#include "game/level/walls/wall_settings.h"

namespace Game::Configs {

/// What the check needs to meet the obstacles: how construction picks each obstacle's kind for
/// the hero's size and how fast it moves (ObstaclesSettings), how big a hero of each level is
/// (ScaleSettings), and the smallest hero scale at which each kind, moving one cycle per a
/// cycle length, leaves no way past (ObstaclePassage::ClosingScale, measured on the obstacle
/// templates). Without all three, obstacles are not checked.
struct ObstacleContentRules {
    const ObstaclesSettings* Settings = nullptr;
    const ScaleSettings* Scale = nullptr;
    std::function<float(std::int32_t kind, float cycleLength)> ClosingScale;
    /// GemRushSettings.LevelsBetweenGemRush: which level's obstacle speed a bonus level has.
    std::int32_t LevelsBetweenGemRush = 1;

    bool IsSet() const { return Settings != nullptr && Scale != nullptr && static_cast<bool>(ClosingScale); }
};

/// The tuning of level construction and of the hero that the check measures the levels with.
/// The defaults are the values the shipped content is laid out for.
struct LevelContentRules {
    /// BuildLevelSettings: grid columns of a road, their width, the length of a grid row.
    std::int32_t GridCellsX = 9;
    float GridSizeX = 0.875f;
    float GridSizeZ = 1.5f;
    /// HeroSettings: stretch of road lengths, and the hero's lateral limit either side.
    float SpeedScale = 1.0f;
    float MaxMoveOffsetX = 3.5f;
    /// Half the width of the narrowest road profile surface (from the road profile meshes).
    float RoadHalfWidth = 4.0f;
    /// The largest scale a hero reaches; his clearance from a split road's dividing line is
    /// RoadPositionData::OffsetX times his scale.
    float MaxHeroScale = 2.5f;
    /// GemRushSettings: the hero's level on gem-rush levels.
    std::int32_t HeroLevelInGemRush = 10;
    /// Editor layout of a road: grid rows per step, and the spacing of the lava cells.
    std::int32_t RowsPerStep = 4;
    std::int32_t LavaGridStep = 4;
    ObstacleContentRules Obstacles;

    /// World distance between two grid rows.
    float RowSpacing() const { return GridSizeZ * SpeedScale; }
    /// World x of grid column `column`, as construction places it.
    float ColumnX(float column) const;
};

/// One wall as the walk met it.
struct WallPassage {
    std::size_t Segment = 0;
    /// The wall's level (the budget where it stands) and the levels breaking it costs.
    std::int32_t WallLevel = 0;
    std::int32_t Damage = 0;
    /// The level a player who steers well has when he reaches it.
    std::int32_t ReachableLevel = 0;
};

/// One obstacle as the walk met it.
struct ObstaclePassing {
    std::size_t Segment = 0;
    /// The segment's kind, and the kind construction builds there: on the rotation's later
    /// turns moved on by the turn and swapped for the hero's size (for a big hero when his
    /// budget scale is at least ObstaclesSettings.BigSizeForObstacles).
    std::int32_t SegmentKind = 0;
    std::int32_t Kind = 0;
    bool ForBigHero = false;
    /// The obstacle's distance per motion cycle.
    float CycleLength = 0.0f;
    /// The hero's level there: the level budget, or what a player who steers well has if that
    /// is more; and his scale then.
    std::int32_t HeroLevel = 0;
    float HeroScale = 0.0f;
    /// The smallest hero scale the obstacle lets no one by at (infinite: none).
    float ClosingScale = 0.0f;
};

/// One level number as the walk built it.
struct LevelWalk {
    Constants::LevelType Type = Constants::LevelType::Regular;
    std::int32_t LevelNumber = 0;
    /// Position of the level played in LevelsData::Levels().
    std::int32_t LevelIndex = 0;
    /// Built with varied roads (a level number beyond the authored levels).
    bool IsVaried = false;
    std::vector<WallPassage> Walls;
    /// Filled when the obstacle rules are given.
    std::vector<ObstaclePassing> Obstacles;
    /// The budget and the reachable level at the arena; the boss's level (regular levels).
    std::int32_t FinalBudget = 0;
    std::int32_t ReachableLevel = 0;
    std::int32_t BossLevel = 0;
};

/// What a fault is about: a level (its position in LevelsData::Levels()) or a road (its id);
/// -1 where it is about neither (the rules themselves).
struct LevelContentFaultPlace {
    std::int32_t LevelIndex = -1;
    std::int32_t RoadId = -1;
};

struct LevelContentReport {
    /// Every level number walked: each authored one, then `rotations` turns of the endless
    /// rotation of each type.
    std::vector<LevelWalk> Walks;
    /// What makes a level unwinnable or a road unfair, each naming the level or road.
    std::vector<std::string> Faults;
    /// Beside each fault, the level or road it is about (the editor lists a level's own).
    std::vector<LevelContentFaultPlace> FaultPlaces;
};

/// Walks the levels of an initialised LevelsData (bundle counters are used as construction
/// uses them). `walls` gives the wall rule and damage.
LevelContentReport CheckLevelContent(LevelsData& levels, const LevelContentRules& rules, const WallSettings& walls,
                                     std::int32_t rotations = 2);

} // namespace Game::Configs
