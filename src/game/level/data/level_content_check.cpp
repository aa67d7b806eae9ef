/*
 * Works through the level data by arithmetic alone, without a scene, and reports where a hero who
 * steers well would still fall short. Each road is analysed once for the mob rows it adds and the
 * rows that one lane can reach; then each level number is walked segment by segment with two
 * running totals, `budget` (what construction counts) and `reach` (what the player can collect).
 * Walls and the boss take their levels from the budget and are compared with the reach, while
 * obstacles are judged after the walk, once the boss level is known. Roads must come first because
 * a walk looks up their yields by id. Faults are collected, not thrown, so one run reports them
 * all together with their places.
 */
#include "game/level/data/level_content_check.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "game/foundation/data/road_position_data.h"
#include "game/foundation/models/game_model.h"
#include "game/gameplay/characters/character_scale_util.h"
#include "game/level/build/level_layout.h"

namespace Game::Configs {
namespace {

using Constants::LevelObjectType;
using Constants::LevelSegmentType;
using Constants::LevelType;
using Constants::RoadType;
using DataTypes::LevelObjectData;
using DataTypes::RoadData;
using DataTypes::RoadPositionData;

/// Slack for comparing positions computed in floats with the limits.
constexpr float PositionTolerance = 1e-4f;
/// Budget a rotating circle adds, as construction counts it.
constexpr std::int32_t RotatingCircleBudget = 2;

/// The x range a hero keeps to on one road.
struct Lane {
    float Min = 0.0f;
    float Max = 0.0f;
    // The tolerance widens both ends, so a mob standing exactly on a limit is not lost to float
    // rounding.
    bool Holds(float x) const { return x >= Min - PositionTolerance && x <= Max + PositionTolerance; }
};

// Stream formatting drops trailing zeros: 2.5 reads "2.5", where std::to_string would give
// "2.500000".
std::string Text(float value) {
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

std::string LaneText(const Lane& lane) { return "[" + Text(lane.Min) + ", " + Text(lane.Max) + "]"; }

std::string RowList(const std::vector<float>& rows) {
    std::string text;
    for (float row : rows) text += (text.empty() ? "" : ", ") + Text(row);
    return text;
}

/// What one road gives the level budget and what a player who steers well takes from it.
struct RoadYield {
    // CountedRows are the rows with at least one MobA, however many stand in the row;
    // ReachableRows are those among them with a MobA in the chosen lane, so they never exceed
    // CountedRows.
    std::int32_t CountedRows = 0;
    std::int32_t ReachableRows = 0;
};

// Made for a single Run, which moves the report out. It keeps references to the levels, rules and
// walls, so these must outlive it.
class ContentWalker {
public:
    ContentWalker(LevelsData& levels, const LevelContentRules& rules, const WallSettings& walls)
        : _levels(levels), _rules(rules), _walls(walls) {
        // Without obstacle rules the pointer stays null; Walk then records no obstacles, and so
        // CheckObstacle never meets a null pointer.
        if (_rules.Obstacles.IsSet())
            _scaleUtil = std::make_unique<Services::CharacterScaleUtil>(*_rules.Obstacles.Scale, _scaleModel);
    }

    LevelContentReport Run(std::int32_t rotations) {
        // Construction counts a row by its z rounded to an integer, halves to even. Even a spacing
        // of exactly 1 can merge two rows: z 1.5 and 2.5 both round to 2. Above 1, neighbours
        // always get different keys. The negated form also catches NaN.
        if (!(_rules.RowSpacing() > 1.0f))
            Fault("rules: grid rows lie " + Text(_rules.RowSpacing()) +
                  " apart; mobs of neighbouring rows may then count once, which this check does not model "
                  "(it needs GridSizeZ x SpeedScale > 1)");
        for (std::size_t i = 0; i < _levels.Roads().size(); ++i) AnalyseRoad(*_levels.Roads()[i], i);
        for (LevelType type : {LevelType::Regular, LevelType::GemRush}) {
            const std::int32_t total = _levels.GetTotalLevels(type);
            const std::int32_t rotation = type == LevelType::Regular
                                              ? static_cast<std::int32_t>(_levels.ShuffledRegularLevels().size())
                                              : total;
            // Walks the fixed levels and then `rotations` further turns. With 20 regular levels,
            // 15 of them in the shuffled list, and 2 rotations, the numbers run from 0 to 49;
            // gem-rush levels repeat their full list, so 4 of them give 0 to 11. Ascending order
            // matters because BossLevelDelta carries its last value forward.
            for (std::int32_t number = 0; number < total + rotations * rotation; ++number) Walk(number, type);
        }
        // A member is not moved implicitly on return, so the move avoids copying the whole report.
        return std::move(_report);
    }

private:
    // Faults and FaultPlaces run in parallel: entry i of both describes the same fault, so they
    // must grow together. The place is whatever AnalyseRoad or Walk has set at that moment.
    void Fault(std::string text) {
        _report.Faults.push_back(std::move(text));
        _report.FaultPlaces.push_back(_place);
    }

    // An unsplit road is one lane over the full steering range. A split road is cut at its
    // dividing line, with a gap on each side sized for the largest hero: with limit 3, a line
    // share of 0.2 and a gap of 0.5, the line lies at 0.6 and the lanes are [-3, 0.1] and [1.1,
    // 3].
    std::vector<Lane> Lanes(Constants::RoadProfileType profile) const {
        const float limit = _rules.MaxMoveOffsetX;
        if (!RoadPositionData::IsSplit(profile)) return {{-limit, limit}};
        const float middle = RoadPositionData::DividingLineShare(profile) * limit;
        const float gap = RoadPositionData::OffsetX * _rules.MaxHeroScale;
        return {{-limit, middle - gap}, {middle + gap, limit}};
    }

    // Checks one road's grid and stores its yield. Apart from cells with a fractional column or
    // row, an object with a fault still takes part in the later checks.
    void AnalyseRoad(const RoadData& road, std::size_t index) {
        const std::string name = "road " + std::to_string(road.Id()) + " (_roads[" + std::to_string(index) + "])";
        _place = {-1, road.Id()};
        // Rows count from 0, so 4 steps of 10 rows end at row 30. The max keeps a road with no
        // steps from getting a negative last row.
        const float lastRow = static_cast<float>(_rules.RowsPerStep * std::max(0, road.Steps - 1));

        std::map<float, std::vector<float>> mobRows;           // row -> x of its MobA
        std::map<float, std::set<float>> otherColourColumns;  // row -> columns of MobB, MobC
        std::map<float, std::set<float>> lavaColumns;         // row -> lava columns
        bool hasLavaCells = false;
        for (std::size_t i = 0; i < road.Objects().size(); ++i) {
            const LevelObjectData& object = road.Objects()[i];
            const Platform::Vector3 at = object.GridPosition();
            const std::string where = name + " _objects[" + std::to_string(i) + "]";
            // Whole numbers are required before anything is stored: rows and columns serve as
            // float keys in the maps and sets below, and the search for a free column relies on
            // exact equality.
            if (std::floor(at.x) != at.x || std::floor(at.z) != at.z) {
                Fault(where + ": grid column and row must be whole numbers (" + Text(at.x) + ", " + Text(at.z) + ")");
                continue;
            }
            const float x = _rules.ColumnX(at.x);
            if (std::abs(x) > _rules.RoadHalfWidth + PositionTolerance)
                Fault(where + ": column " + Text(at.x) + " lies at x " + Text(x) + ", off the road (its edges are at ±" +
                      Text(_rules.RoadHalfWidth) + ")");
            if (at.z > lastRow)
                Fault(where + ": row " + Text(at.z) + " lies beyond the road's last row " + Text(lastRow) + " (Steps " +
                      std::to_string(road.Steps) + ")");
            switch (object.Type()) {
            // MobA is kept by world x because it is compared with the lanes; the other colours are
            // kept by grid column because the search for a free column goes through column
            // numbers.
            case LevelObjectType::MobA: mobRows[at.z].push_back(x); break;
            case LevelObjectType::MobB:
            case LevelObjectType::MobC: otherColourColumns[at.z].insert(at.x); break;
            case LevelObjectType::Lava: {
                // Set even for a cell off the lava grid, so the HasLava comparison sees it; only
                // cells on the grid enter lavaColumns and count towards a closed row.
                hasLavaCells = true;
                const auto step = static_cast<float>(_rules.LavaGridStep);
                if (at.y != 0.0f || std::fmod(at.x, step) != 0.0f || std::fmod(at.z, step) != 0.0f)
                    Fault(where + ": lava at (" + Text(at.x) + ", " + Text(at.y) + ", " + Text(at.z) +
                          ") is off the lava grid (every " + std::to_string(_rules.LavaGridStep) +
                          "th column and row, height 0); the lava mesh does not draw it");
                else
                    lavaColumns[at.z].insert(at.x);
                break;
            }
            default: break;
            }
        }

        if (hasLavaCells && !road.HasLava)
            Fault(name + ": has lava cells but HasLava is false; the game would put lava volumes there and show no lava");
        if (road.HasLava && !hasLavaCells) Fault(name + ": HasLava is true but no cell is lava; its lava mesh is empty");
        // Division rounded up: 9 columns with a step of 2 give (9 + 1) / 2 = 5 lava lanes, namely
        // columns 0, 2, 4, 6 and 8. The sets drop duplicates, so two lava objects in one cell
        // cannot make a row look closed.
        const std::size_t lavaLanes = static_cast<std::size_t>((_rules.GridCellsX + _rules.LavaGridStep - 1) / _rules.LavaGridStep);
        for (const auto& [row, columns] : lavaColumns)
            if (columns.size() >= lavaLanes) Fault(name + ": row " + Text(row) + " is lava across the whole road");

        // The hero keeps to one lane of a split road; he takes the one with more of his mobs.
        const std::vector<Lane> lanes = Lanes(road.ProfileType());
        std::size_t best = 0;
        std::vector<std::int32_t> reachable(lanes.size(), 0);
        for (std::size_t l = 0; l < lanes.size(); ++l) {
            for (const auto& [row, xs] : mobRows)
                if (std::any_of(xs.begin(), xs.end(), [&](float x) { return lanes[l].Holds(x); })) ++reachable[l];
            // The strict comparison keeps the earlier lane on a tie, which is the one with the
            // lower x. A road without any MobA therefore uses the first lane.
            if (reachable[l] > reachable[best]) best = l;
        }
        const Lane& lane = lanes[best];
        // Rows whose MobA all stand outside the chosen lane. If rows 0, 5 and 10 hold MobA and
        // only row 5 has them solely in the other lane, row 5 is reported and the yield becomes 3
        // counted, 2 reachable.
        std::vector<float> missed;
        for (const auto& [row, xs] : mobRows)
            if (std::none_of(xs.begin(), xs.end(), [&](float x) { return lane.Holds(x); })) missed.push_back(row);
        if (!missed.empty())
            Fault(name + ": the mobs of the hero's colour in rows " + RowList(missed) +
                  " are out of his reach (he keeps to x in " + LaneText(lane) +
                  (lanes.size() > 1 ? " on this split road" : "") + ")");

        for (const auto& [row, taken] : otherColourColumns) {
            bool freeColumn = false;
            // One column inside the lane and without another colour is enough, and a column
            // holding a MobA counts as free.
            for (std::int32_t column = 0; column < _rules.GridCellsX && !freeColumn; ++column)
                freeColumn = lane.Holds(_rules.ColumnX(static_cast<float>(column))) &&
                             !taken.contains(static_cast<float>(column));
            if (!freeColumn)
                Fault(name + ": row " + Text(row) + " holds mobs of other colours in every column the hero can run "
                      "through (x in " + LaneText(lane) + ")");
        }

        _yields[road.Id()] = {static_cast<std::int32_t>(mobRows.size()), reachable[best]};
        _place = {};
    }

    // Scans from the last row back and takes the first one that applies. With MinLevel 1, 10 and
    // 20, level number 9 is shown as 10 and takes the middle row. If no row applies, the delta of
    // the previously walked level stays in force, so the result depends on the order of the walks.
    std::int32_t BossLevelDelta(std::int32_t levelNumber) {
        const auto& rows = _levels.DifficultyData();
        for (auto row = rows.rbegin(); row != rows.rend(); ++row)
            if (row->MinLevel() <= levelNumber + 1) return _bossLevelDelta = row->BossLevelDelta();
        return _bossLevelDelta;
    }

    void Walk(std::int32_t levelNumber, LevelType type) {
        const bool isGemRush = type == LevelType::GemRush;
        const DataTypes::LevelData& level = *_levels.GetLevelData(levelNumber, type);
        LevelWalk walk;
        walk.Type = type;
        walk.LevelNumber = levelNumber;
        walk.LevelIndex = level.Id;
        // Numbers past the fixed list replay levels with roads drawn anew, so their segments go
        // through GetRandomRoadData.
        walk.IsVaried = levelNumber >= _levels.GetTotalLevels(type);
        _place = {level.Id, -1};
        const std::string name = std::string(isGemRush ? "gem-rush" : "regular") + " level number " +
                                 std::to_string(levelNumber) + " (_levels[" + std::to_string(level.Id) + "]" +
                                 (walk.IsVaried ? ", varied roads)" : ")");
        // Must come before the segment loop, which asks LevelsData for the varied roads of this
        // level.
        if (walk.IsVaried) {
            if (isGemRush) _levels.UpdateGemRushRoadIndices(levelNumber);
            else _levels.UpdateRoadIndices(levelNumber);
        }

        // Both totals start equal, at 0 on regular levels; from here they drift apart only through
        // road rows out of reach and through the clamp at zero after a wall.
        std::int32_t budget = isGemRush ? _rules.HeroLevelInGemRush : 0;
        std::int32_t reach = budget;
        // The level number the game has while this level is played (a bonus level follows the
        // regular level that leads to it): scales and obstacle speeds go by it.
        const std::int32_t modelLevel =
            isGemRush ? (levelNumber + 1) * std::max(_rules.Obstacles.LevelsBetweenGemRush, 1) - 1 : levelNumber;
        // For example, with 5 levels between gem-rush levels, gem-rush number 2 is played at model
        // level 3 x 5 - 1 = 14. The max treats an interval of 0 as 1, so the formula then yields
        // the level number itself.
        _scaleModel.Level = modelLevel;
        // The boss level is unknown until the walk ends, so scales taken during the walk use a
        // target of 0.
        _scaleModel.HeroTargetLevel = 0;
        const std::int32_t iteration = _levels.GetRegularLevelIteration(levelNumber);
        for (std::size_t s = 0; s < level.Segments.size(); ++s) {
            const DataTypes::LevelSegmentData& segment = level.Segments[s];
            const std::string where = name + " Segments[" + std::to_string(s) + "]";
            switch (segment.Type()) {
            case LevelSegmentType::Road: {
                const RoadData& road =
                    walk.IsVaried ? _levels.GetRandomRoadData(segment.Value()) : _levels.GetRoadData(segment.Value());
                // Such a road adds nothing to either total. It is a fault only on a fixed level,
                // where the level itself names the road, not on a varied one, where the road was
                // drawn.
                if (isGemRush && road.Type() != RoadType::GemRush) {
                    if (!walk.IsVaried)
                        Fault(where + ": road " + std::to_string(road.Id()) +
                              " is not a GemRush road; gem-rush levels build nothing for it");
                    break;
                }
                // Run has analysed every road beforehand; `at` throws for an unknown id instead of
                // quietly adding an empty yield.
                const RoadYield& yield = _yields.at(road.Id());
                budget += yield.CountedRows;
                reach += yield.ReachableRows;
                break;
            }
            case LevelSegmentType::Wall: {
                // The wall is recorded before its damage is taken off, and both totals lose the
                // same amount. With budget 40, reach 34 and a break share of 0.8, the hero needs
                // 32 and passes; damage of 12 then leaves 28 and 22. The share is a fraction that
                // multiplies the budget directly.
                const std::int32_t damage = _walls.GetWallDamage(budget - _walls.WallMaxLevelDelta);
                walk.Walls.push_back({s, budget, damage, reach});
                const float needed = _walls.WallBreakMinPercent * static_cast<float>(budget);
                if (!isGemRush && needed > static_cast<float>(reach))
                    Fault(where + ": the wall has level " + std::to_string(budget) + " and needs hero level " +
                          Text(needed) + " to break; a player who steers well arrives with " + std::to_string(reach));
                budget = std::max(0, budget - damage);
                reach = std::max(0, reach - damage);
                break;
            }
            // Counted in full on both sides, so a circle never widens the gap between budget and
            // reach.
            case LevelSegmentType::RotatingCircle:
                budget += RotatingCircleBudget;
                reach += RotatingCircleBudget;
                break;
            case LevelSegmentType::Obstacle:
                if (_scaleUtil) {
                    const ObstaclesSettings& obstacles = *_rules.Obstacles.Settings;
                    // The scale follows the budget, not the reach, because the swap of kinds
                    // belongs to how the level is built. On iteration 0 no swap takes place, so 0
                    // stands in for the scale.
                    const float budgetScale = iteration != 0 ? _scaleUtil->GetScale(budget) : 0.0f;
                    const std::int32_t kind = Controllers::Gameplay::LevelLayout::ObstacleKind(
                        segment.Value(), iteration, budgetScale, obstacles.BigSizeForObstacles,
                        obstacles.GoodForBigSizeTypes, obstacles.GoodForSmallSizeTypes);
                    ObstaclePassing& passing = walk.Obstacles.emplace_back();
                    passing.Segment = s;
                    passing.SegmentKind = segment.Value();
                    passing.Kind = kind;
                    passing.ForBigHero = iteration != 0 && budgetScale >= obstacles.BigSizeForObstacles;
                    passing.CycleLength = obstacles.GetCycleLength(kind, modelLevel);
                    // Takes the larger total, as a bigger hero has less room. HeroScale and
                    // ClosingScale are filled in later by CheckObstacle.
                    passing.HeroLevel = std::max(budget, reach);
                }
                break;
            default: break;
            }
        }
        walk.FinalBudget = budget;
        walk.ReachableLevel = reach;
        if (!isGemRush) {
            // A budget of 30 with a delta of 4 gives a boss of level 26, so a reach of 25 is a
            // fault. A negative delta puts the boss above the budget, and the max keeps its level
            // at 1 or more.
            walk.BossLevel = std::max(1, budget - BossLevelDelta(levelNumber));
            if (reach < walk.BossLevel)
                Fault(name + ": the boss has level " + std::to_string(walk.BossLevel) +
                      "; a player who steers well arrives with " + std::to_string(reach));
        }
        // The hero's scale on the first level is measured against the boss, known only now.
        _scaleModel.HeroTargetLevel = walk.BossLevel;
        // Goes by reference so that the scales CheckObstacle writes end up in the report; it must
        // therefore run before the walk is moved away.
        for (ObstaclePassing& passing : walk.Obstacles)
            CheckObstacle(passing, iteration, name + " Segments[" + std::to_string(passing.Segment) + "]");
        _report.Walks.push_back(std::move(walk));
        _place = {};
    }

    // No steering passes an obstacle that closes at the hero's scale (obstacle_passage.h).
    void CheckObstacle(ObstaclePassing& passing, std::int32_t iteration, const std::string& where) {
        passing.HeroScale = _scaleUtil->GetScale(passing.HeroLevel);
        passing.ClosingScale = _rules.Obstacles.ClosingScale(passing.Kind, passing.CycleLength);
        if (passing.HeroScale < passing.ClosingScale) return;
        // Steps down to the lowest level in an unbroken run that still reaches the closing scale,
        // for the message: a hero of level 18 on an obstacle that closes from level 14 gives 14.
        // It stops at level 0 at the latest.
        std::int32_t closingLevel = passing.HeroLevel;
        while (closingLevel > 0 && _scaleUtil->GetScale(closingLevel - 1) >= passing.ClosingScale) --closingLevel;
        const std::string kind = std::to_string(passing.Kind);
        // On iteration 0 the kind shown is the one in the level data; later turns may shift or
        // swap it, so the message also gives the level's own kind to help find the segment.
        const std::string origin = iteration == 0 ? ""
                                   : " (the level's kind " + std::to_string(passing.SegmentKind) +
                                         " on the rotation's turn " + std::to_string(iteration) +
                                         (passing.ForBigHero ? ", for a big hero)" : ", for a small hero)");
        Fault(where + ": obstacle kind " + kind + origin +
              " leaves a hero of scale " + Text(passing.ClosingScale) + " or more (level " +
              std::to_string(closingLevel) + " and up) no room to steer past it, and the hero the level is built "
              "for arrives with level " + std::to_string(passing.HeroLevel) + " (scale " + Text(passing.HeroScale) +
              "). Place the obstacle where the hero is smaller, give a hero that big room between its moving parts "
              "and the road's limit (the ObstacleView_" + kind + " template), or build other kinds for big heroes "
              "(ObstaclesSettings.GoodForBigSizeTypes)");
    }

    LevelsData& _levels;
    const LevelContentRules& _rules;
    const WallSettings& _walls;
    LevelContentReport _report;
    std::map<std::int32_t, RoadYield> _yields;
    // Holds a level id and a road id, with -1 for the one that does not apply; it is reset after
    // each road and each walk so that no later fault inherits it.
    LevelContentFaultPlace _place;
    // Starts at 0 for levels walked before any difficulty row applies.
    std::int32_t _bossLevelDelta = 0;
    // Hero scales as the game measures them, for the level number being walked.
    Models::GameModel _scaleModel;
    // Declared after _scaleModel, which its constructor receives: members are built in order and
    // destroyed in reverse, so the model is there for the whole life of the util.
    std::unique_ptr<Services::CharacterScaleUtil> _scaleUtil;
};

} // namespace

// Centres the columns on x = 0: 9 columns of width 0.5 give an offset of 2, so column 0 lies at
// -2, column 4 at 0 and column 8 at 2. The offset is the one GridMetrics::OffsetX computes for
// construction, so the two must change together.
float LevelContentRules::ColumnX(float column) const {
    const float gridOffsetX = static_cast<float>(GridCellsX - 1) * GridSizeX * 0.5f;
    return GridSizeX * column - gridOffsetX;
}

// With `rotations` 0 only the fixed levels are walked. `levels` is not const because varied walks
// update its road indices, so it need not come back in the state it was passed in.
LevelContentReport CheckLevelContent(LevelsData& levels, const LevelContentRules& rules, const WallSettings& walls,
                                     std::int32_t rotations) {
    return ContentWalker(levels, rules, walls).Run(rotations);
}

} // namespace Game::Configs
