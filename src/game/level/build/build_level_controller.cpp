/*
 * Builds a level along the z axis when LoadLevel arrives: clears the previous one, lays roads and
 * circles end to end, and closes with an arena that holds the boss or, in gem rush, the chest.
 * _cursorZ is the free end of the track; the segment builders place their piece there and move it
 * on, so the order of calls is the order in the world. _maxHeroLevel travels with it as the level
 * the hero can have reached by that point: mobs of the current colour and rotating circles raise
 * it, walls lower it, and walls, obstacles and the boss are measured against it. _currentColor
 * changes at each painter and decides which later mobs count.
 */
#include "game/level/build/build_level_controller.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "framework/core/callback.h"
#include "framework/values/list_ext.h"
#include "game/finale/boss/boss_view.h"
#include "game/finale/chest/chest_view.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"
#include "game/foundation/data/road_position_data.h"
#include "game/gameplay/gems/gem_view.h"
#include "game/gameplay/lava/lava_collider_view.h"
#include "game/gameplay/lava/lava_view.h"
#include "game/gameplay/characters/mob_view.h"
#include "game/gameplay/obstacles/rotating_circle_view.h"
#include "game/gameplay/painters/painter_view.h"
#include "game/level/path/road_view.h"
#include "game/level/walls/wall_view.h"
#include "platform/render/mesh.h"
#include "platform/engine/engine.h"
#include "platform/math/quaternion.h"
#include "platform/random.h"
#include "platform/scene/layer_mask.h"

namespace Game::Controllers::Gameplay {

namespace {

using Constants::LevelObjectType;
using Constants::LevelSegmentType;
using Constants::LevelType;
using Constants::RoadProfileType;
using Constants::RoadType;
using namespace Views::Gameplay;

constexpr float FacingBackDegrees = -180.0f;
constexpr float FullTurnDegrees = 360.0f;
constexpr float Half = 0.5f;
/// The lava volume's width is a quarter lava cell per road column from the centre.
constexpr float LavaColumnShare = 0.25f;
/// The lava volume is narrower than its cell so that neighbouring cells do not overlap.
constexpr float LavaColliderInsetX = 0.3f;
/// A lava volume is four road rows long.
constexpr float LavaColliderRows = 4.0f;

const Platform::Vector3 Up{0, 1, 0};
const Platform::Vector3 Down{0, -1, 0};

// The mask is looked up at the first raycast, not during static initialisation, and then kept for
// the rest of the run.
Platform::PhysicsLayerMask RoadsLayerMask() {
    static const Platform::PhysicsLayerMask mask = Platform::LayerMask::GetMask({"Roads"});
    return mask;
}

// Replaces the whole local rotation: a tilt around x or z that the transform had before is lost.
void SetLocalRotationY(Platform::Transform& transform, float degrees) {
    transform.SetLocalRotation(Platform::Quaternion::AngleAxis(degrees, Up));
}

} // namespace

BuildLevelController::BuildLevelController(
    ChestView& chestView, BossView& bossView, std::vector<PathSegmentView*>& pathSegments,
    std::vector<ObstacleView*>& obstacles, Models::GameModel& model, Services::CharacterScaleUtil& scaleUtil,
    Services::ObjectsFactory& objectsFactory, const Configs::BuildLevelSettings& settings,
    Services::WallBuilder& wallBuilder, const Configs::WallSettings& wallSettings,
    const Configs::HeroSettings& heroSettings, const Configs::ObstaclesSettings& obstaclesSettings,
    const Configs::GemRushSettings& gemRushSettings, Services::ColorUtil& colorUtil,
    Configs::LevelsData& levelsData, Views::Gameplay::RoadProfileLibrary& roadProfiles,
    Platform::Resources& resources, DataTypes::GameFailure& failure)
    : _chestView(chestView), _bossView(bossView), _pathSegments(pathSegments), _obstacles(obstacles),
      _model(model), _scaleUtil(scaleUtil), _objectsFactory(objectsFactory), _settings(settings),
      _wallBuilder(wallBuilder), _wallSettings(wallSettings), _heroSettings(heroSettings),
      _obstaclesSettings(obstaclesSettings), _gemRushSettings(gemRushSettings), _colorUtil(colorUtil),
      _levelsData(levelsData), _roadProfiles(roadProfiles), _resources(resources), _failure(failure) {
    // The grid's measures are copied once, here; a later change to the settings would not reach
    // _grid, although other methods read the same sizes from _settings directly.
    _grid.SizeX = settings.GridSizeX;
    _grid.SizeY = settings.GridSizeY;
    _grid.SizeZ = settings.GridSizeZ;
    _grid.CellsX = settings.GridCellsX;
    _grid.SpeedScale = heroSettings.SpeedScale;
    AddListener(Constants::Events::LoadLevel, Tavix::Signals::BindMethod<&BuildLevelController::OnLoadLevel>(this));
}

// A level that cannot be built stops the game with the fault: LevelLoaded never follows, so
// nothing plays a half-built level.
std::string BuildLevelController::LavaMeshName(std::int32_t roadId) {
    // Puts the road's id in place of "{0}", so road 12 gives a path with "12" there. LavaMeshPath
    // must contain the placeholder: without it find returns npos and replace throws
    // std::out_of_range.
    std::string path(LavaMeshPath);
    const auto placeholder = path.find("{0}");
    path.replace(placeholder, 3, std::to_string(roadId));
    return path;
}

void BuildLevelController::OnLoadLevel() {
    try {
        // Clearing comes before the hero's speed is set, so nothing the model's Clear does can
        // undo the new speed. It also runs inside the try, so a std::exception thrown while
        // clearing is reported like a building fault.
        ClearLevel();
        if (_model.IsGemRushMode) {
            _model.HeroSpeed = _gemRushSettings.HeroSpeed;
            BuildLevel(LevelType::GemRush);
        } else {
            ApplyDifficulty();
            BuildLevel(LevelType::Regular);
        }
    } catch (const std::exception& fault) {
        // Levels count from 0 in the model and from 1 in the message, so Level 0 is reported as
        // "Level 1". Widening to 64 bits before adding 1 keeps the sum from overflowing at the top
        // of the 32-bit range.
        _failure.Report((_model.IsGemRushMode ? "The gem-rush level after Level " : "Level ") +
                        std::to_string(static_cast<std::int64_t>(_model.Level) + 1) + " could not be built: " +
                        fault.what());
        return;
    }
    // A load may allocate: the engine's lists and pools get room here for play that runs more
    // at once than the levels before.
    if (Platform::Engine* engine = Platform::Engine::Current()) engine->ReserveHeadroom();
    // Sent outside the try, so an exception from a listener is not reported as a level that could
    // not be built.
    DispatchEvent(Constants::Events::LevelLoaded);
}

// LevelClear goes out while the old level's objects and lists are still in place, LevelCleared
// once they have been cleared. _obstacles and _pathSegments hold plain pointers to objects from
// the factory, so they must be emptied before LevelCleared lets other code run.
void BuildLevelController::ClearLevel() {
    DispatchEvent(Constants::Events::LevelClear);
    // The level starts on ColorType::First whatever order the shuffle below gives _colors.
    _currentColor = Constants::ColorType::First;
    _maxHeroLevel = 0;
    Tavix::Basics::Extensions::ListExt::Shuffle(_colors, Platform::Random::Global());
    _engagedPositions.clear();
    _wallBuilder.Clear();
    _objectsFactory.Clear();
    _model.Clear();
    _obstacles.clear();
    _pathSegments.clear();
    DispatchEvent(Constants::Events::LevelCleared);
}

void BuildLevelController::ApplyDifficulty() {
    // Difficulty rows are looked up by the level number counted from 1. When no row is found,
    // _bossLevelDelta keeps the value of the level built before.
    if (const auto* row = LevelLayout::DifficultyRowFor(_levelsData.DifficultyData(), _model.Level + 1)) {
        _bossLevelDelta = row->BossLevelDelta();
        _model.HeroSpeed = row->HeroSpeed();
    }
}

// Gives the index into the level table of that type. Gem-rush levels have their own numbering,
// derived from the regular level and the spacing between gem rushes; editor mode skips that and
// uses the model's number as it is.
std::int32_t BuildLevelController::LevelNumber(LevelType type) const {
    if (type == LevelType::Regular || DataTypes::GameFlags::IsEditorMode) return _model.Level;
    return LevelLayout::GemRushLevelNumber(_model.Level, _gemRushSettings.LevelsBetweenGemRush);
}

void BuildLevelController::BuildLevel(LevelType type) {
    const bool isGemRush = type == LevelType::GemRush;
    const std::int32_t levelNumber = LevelNumber(type);
    const std::int32_t total = _levelsData.GetTotalLevels(type);
    const DataTypes::LevelData* level = _levelsData.GetLevelData(levelNumber, type);
    const std::int32_t iteration = _levelsData.GetRegularLevelIteration(levelNumber);
    _maxHeroLevel = isGemRush ? _gemRushSettings.HeroLevelInGemRush : 0;

    // Numbers count from 0, so with 30 levels in the table 0 to 29 are built as listed and 30 is
    // the first varied one. The road indices are updated before the segment loop, because
    // CreateRoad then asks for random roads.
    const bool isVaried = levelNumber >= total;
    if (isVaried) {
        if (isGemRush)
            _levelsData.UpdateGemRushRoadIndices(levelNumber);
        else
            _levelsData.UpdateRoadIndices(levelNumber);
    }

    _cursorZ = 0.0f;
    _pathSegments.push_back(&_objectsFactory.Instantiate<StartCircleView>());
    // The very first level goes from the start circle straight into its own segments.
    if (_model.Level != 0) CreateFlatSegment(_settings.FirstSegmentScale);

    std::int32_t gemCirclesBuilt = 0;
    // With no level data the track is still complete: start circle, flat pieces and arena, with
    // nothing between them.
    if (level != nullptr) {
        for (const DataTypes::LevelSegmentData& segment : level->Segments) {
            switch (segment.Type()) {
            case LevelSegmentType::Road: CreateRoad(segment.Value(), isVaried, isGemRush); break;
            case LevelSegmentType::Painter: CreatePainter(); break;
            case LevelSegmentType::Wall: CreateWall(); break;
            case LevelSegmentType::Obstacle: CreateObstacle(segment.Value(), iteration); break;
            case LevelSegmentType::RotatingCircle: CreateRotatingCircle(); break;
            // Gem circles in one level take consecutive patterns: in level 7 the first uses index
            // 7 and the second 8. CreateGemsCircle wraps the index to the table.
            case LevelSegmentType::GemsCircle: CreateGemsCircle(levelNumber + gemCirclesBuilt++); break;
            default: break;  // forks build nothing
            }
        }
    }

    // These floors matter for gem rush; in a regular level PlaceBoss writes both values again
    // further down.
    _model.HeroMaxLevel = std::max(_model.HeroMaxLevel, 1);
    _model.HeroTargetLevel = std::max(_model.HeroTargetLevel, 1);
    CreateFlatSegment(_settings.LastSegmentScale);

    // The arena begins where the last flat piece ends. It does not move the cursor, so the boss
    // and the chest are centred from this same z, half an arena further on.
    const float arenaZ = _cursorZ;
    _pathSegments.push_back(&_objectsFactory.Instantiate<ArenaView>(arenaZ));

    _chestView.SetVisibility(isGemRush);
    _bossView.SetVisibility(!isGemRush);
    // The chest's controller reads GameModel.ChestPosition from the chest when the level loads.
    if (isGemRush) {
        _chestView.transform().SetLocalPosition({0, 0, arenaZ + _settings.ArenaSize * Half});
    } else {
        PlaceBoss(arenaZ);
    }
}

// Makes one road piece at the cursor and records its z range in the model. With the cursor at 40
// and a stretched length of 10, the entry covers 40 to 50 and the cursor moves to 50. The range
// must be recorded before the cursor moves.
void BuildLevelController::CreateRoadSegment(float length, RoadProfileType profile, bool hasLava) {
    const float width = Stretched(length);
    auto& road = _objectsFactory.Instantiate<RoadView>(Platform::Vector3{0, 0, _cursorZ});
    const RoadProfileMeshes& meshes = _roadProfiles.Get(profile);
    road.Initialize(width, *meshes.Mesh, *meshes.ColliderMesh, hasLava);
    _pathSegments.push_back(&road);
    _model.RoadPositions.emplace_back(profile, _cursorZ, _cursorZ + width, _heroSettings.MaxMoveOffsetX);
    _cursorZ += width;
}

void BuildLevelController::CreateFlatSegment(float length) { CreateRoadSegment(length, RoadProfileType::Flat, false); }

// Circles advance the cursor by their plain size, without Stretched, and add no entry to
// RoadPositions, so the recorded ranges have gaps where circles lie. Callers that put something in
// the middle of the circle must work out its z before this call, or correct for the move.
void BuildLevelController::CreateCircle() {
    _pathSegments.push_back(&_objectsFactory.Instantiate<CircleView>(Platform::Vector3{0, 0, _cursorZ}));
    _cursorZ += _settings.CircleSize;
}

void BuildLevelController::CreateRoad(std::int32_t roadId, bool isVaried, bool isGemRush) {
    const DataTypes::RoadData& road =
        isVaried ? _levelsData.GetRandomRoadData(roadId) : std::as_const(_levelsData).GetRoadData(roadId);
    // A road of another type is skipped in gem rush before anything is placed, so the cursor stays
    // and the next segment closes up without a gap.
    if (isGemRush && road.Type() != RoadType::GemRush) return;

    // A bonus road without lava has no lead-in and ends like a gem-rush road; one with lava gets
    // the regular sizes at both ends.
    const bool isBonus = road.Type() == RoadType::Bonus && !road.HasLava;
    const float startSize = isBonus ? 0.0f : isGemRush ? _settings.GemRushRoadStartSize : _settings.RoadStartSize;
    const float endSize = (isGemRush || isBonus) ? _settings.GemRushRoadEndSize : _settings.RoadEndSize;
    // The road is as long as its farthest object needs: with the last object in row 12 it measures
    // start size + 12 × GridSizeZ + end size before stretching. A road without objects keeps just
    // its two ends.
    float maxRow = 0.0f;
    for (const DataTypes::LevelObjectData& object : road.Objects()) maxRow = std::max(maxRow, object.GridPosition().z);

    const RoadProfileType profile = road.ProfileType();
    const bool isSplit = DataTypes::RoadPositionData::IsSplit(profile);
    if (isSplit) CreateFlatSegment(_settings.BeforeSlideSegmentSize);
    // Taken after the flat piece that leads into a split road, so that piece does not shift the
    // objects. Row 0 then lies one stretched start size into the road.
    const float roadStart = _cursorZ;
    CreateRoadSegment(startSize + _settings.GridSizeZ * maxRow + endSize, profile, road.HasLava);
    if (isSplit) CreateFlatSegment(_settings.AfterSlideSegmentSize);

    const float segmentZ = roadStart + Stretched(startSize);
    if (road.HasLava) CreateLava(road.Id(), segmentZ);
    // Must follow CreateRoadSegment: on a road that is not flat the objects get their height from
    // a raycast, which needs the road piece to exist already.
    CreateRoadObjects(road, segmentZ);
}

void BuildLevelController::CreateRoadObjects(const DataTypes::RoadData& road, float segmentZ) {
    const bool isFlat = road.ProfileType() == RoadProfileType::Flat;
    for (const DataTypes::LevelObjectData& object : road.Objects()) {
        Platform::Vector3 position = _grid.ToWorld(object.GridPosition(), segmentZ);
        // Flat roads keep the grid's height and save the raycast; on other profiles the surface
        // decides.
        if (!isFlat) position.y = RoadHeight(position);
        switch (object.Type()) {
        case LevelObjectType::MobA:
        case LevelObjectType::MobB:
        case LevelObjectType::MobC: CreateMob(object.Type(), position, FacingBackDegrees, nullptr, true); break;
        case LevelObjectType::Gem: CreateGem(position); break;
        case LevelObjectType::Lava: CreateLavaCollider(position); break;
        default: break;  // keys are not placed on the road
        }
    }
}

void BuildLevelController::CreateLava(std::int32_t roadId, float z) {
    // The shown mesh is this level's own copy of the resource, kept per road, so a rebuild
    // reads and copies nothing.
    std::shared_ptr<Platform::Mesh>& mesh = _lavaMeshes[roadId];
    // If loading throws, the slot stays empty and the next build of this road tries again.
    if (!mesh) mesh = std::make_shared<Platform::Mesh>(*_resources.Load<Platform::Mesh>(LavaMeshName(roadId)));
    auto& lava = _objectsFactory.Instantiate<LavaView>(z);
    lava.SetMesh(mesh, _heroSettings.SpeedScale);
}

// The ray starts RaycastDistance above the point and sees the road pieces made so far. The
// height is the hit point's, so an object on a raised height step gets the surface's height and
// not its own start height minus the distance; and the ray reaches down to y = 0 at least, so a
// surface below a raised object's grid height is found too.
float BuildLevelController::RoadHeight(Platform::Vector3 position) const {
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return 0.0f;
    const Platform::Vector3 origin{position.x, position.y + RaycastDistance, position.z};
    // For a point at y = 3 the ray starts at 3 + RaycastDistance and is RaycastDistance + 3 long,
    // so it ends at y = 0. For a point below zero it ends at the point itself. A miss gives height
    // 0.
    const float reach = RaycastDistance + std::max(position.y, 0.0f);
    const auto hit = engine->Raycast(origin, Down, reach, RoadsLayerMask());
    return hit ? hit->point.y : 0.0f;
}

// Places a mob and, when it counts, raises the level the hero can reach. Position and rotation are
// local to `parent`. Mobs on a rotating circle pass isCounted = false, since their z is relative
// to the circle and would give row keys unrelated to the track.
void BuildLevelController::CreateMob(LevelObjectType kind, Platform::Vector3 position, float rotationY,
                                     Platform::Transform* parent, bool isCounted) {
    const Constants::ColorType color = LevelLayout::MobColor(_colors, _currentColor, kind);
    auto& mob = _objectsFactory.Instantiate<MobView>(parent);
    mob.transform().SetLocalPosition(position);
    SetLocalRotationY(mob.transform(), rotationY);
    mob.Initialize(color, _colorUtil.GetColorValue(color));
    // Mobs of the current colour that share a row key raise the level once: three of them side by
    // side add 1, not 3. _engagedPositions is kept sorted for the binary search, so a new key must
    // go in at the position lower_bound found.
    if (!isCounted || color != _currentColor) return;
    const std::int32_t key = LevelLayout::RowKey(position.z);
    const auto at = std::lower_bound(_engagedPositions.begin(), _engagedPositions.end(), key);
    if (at != _engagedPositions.end() && *at == key) return;
    _engagedPositions.insert(at, key);
    ++_maxHeroLevel;
    ++_model.MaxMobsInLevel;
}

void BuildLevelController::CreateGem(Platform::Vector3 position) {
    _objectsFactory.Instantiate<GemView>(position);
    ++_model.GemsInLevel;
}

void BuildLevelController::CreateLavaCollider(Platform::Vector3 position) {
    // Dividing by GridSizeX turns x back into columns from the centre. Columns 0 and 4 then lie
    // one LavaStepX apart (4 × 0.25), and the inset leaves a gap of 0.3 between their volumes.
    const Platform::Vector3 local{position.x / _settings.GridSizeX * LavaColumnShare * _settings.LavaStepX, position.y,
                                  position.z};
    auto& collider = _objectsFactory.Instantiate<LavaColliderView>(local);
    collider.SetColliderSize({_settings.LavaStepX - LavaColliderInsetX, _settings.LavaStepY,
                              Stretched(_settings.GridSizeZ * LavaColliderRows)});
}

void BuildLevelController::CreatePainter() {
    // The colour changes before the painter is made, so the painter shows the new colour and the
    // mobs of the segments after it are coloured and counted by it.
    _currentColor = LevelLayout::NextColor(_colors, _currentColor);
    auto& painter = _objectsFactory.Instantiate<PainterView>(_cursorZ + _settings.CircleSize * Half);
    painter.SetColor(_currentColor, _colorUtil.GetColorValue(_currentColor));
    CreateCircle();
}

void BuildLevelController::CreateWall() {
    WallView& wall = _wallBuilder.CreateWall(_cursorZ + _settings.CircleSize * Half);
    // The wall is as many bricks high as the hero is expected to be tall, rounded up: scale 1.5 ×
    // length 2 over bricks of 0.4 is 7.5, so 8 rows.
    const auto rows = static_cast<std::int32_t>(
        std::ceil(_scaleUtil.GetScale(_maxHeroLevel) * _settings.HeroLength / _wallSettings.BrickSize.y));
    const std::int32_t damage = _wallSettings.GetWallDamage(_maxHeroLevel - _wallSettings.WallMaxLevelDelta);
    // The wall is given the level the hero can arrive with; the damage is taken off afterwards,
    // never below 0, so that later segments reckon with the weakened hero.
    wall.Initialize(_maxHeroLevel, damage, _wallBuilder, rows);
    _maxHeroLevel = std::max(0, _maxHeroLevel - damage);
    CreateCircle();
    CreateFlatSegment(_settings.AfterWallSegmentSize);
}

void BuildLevelController::CreateRotatingCircle() {
    CreateFlatSegment(_settings.CircleBeforeSegmentSize);
    auto& circle = _objectsFactory.Instantiate<RotatingCircleView>(_cursorZ + _settings.CircleSize * Half);
    const std::int32_t count = _settings.CircleMobsAmount;
    for (std::int32_t i = 0; i < count; ++i) {
        // Spreads the mobs evenly: 4 of them stand at 0, 90, 180 and 270 degrees. Half a turn back
        // from that angle points a mob's z axis at the centre. With a count of 0 the loop does not
        // run, so nothing is divided by zero.
        const float angle = FullTurnDegrees / static_cast<float>(count) * static_cast<float>(i);
        const Platform::Vector3 position =
            Platform::Quaternion::AngleAxis(angle, Up) * Platform::Vector3{0, 0, _settings.CircleMobDistance};
        CreateMob(LevelLayout::CircleMobKind(i), position, angle + FacingBackDegrees, &circle.MobsContainer(), false);
    }
    // The circle is worth a fixed number of levels, whatever the number of mobs placed on it.
    _maxHeroLevel += RotatingCircleLevels;
    CreateCircle();
    CreateFlatSegment(_settings.CircleAfterSegmentSize);
}

void BuildLevelController::CreateObstacle(std::int32_t segmentKind, std::int32_t iteration) {
    // In iteration 0 the hero's scale is not looked up and ObstacleKind receives 0.
    const float scale = iteration != 0 ? _scaleUtil.GetScale(_maxHeroLevel) : 0.0f;
    const std::int32_t kind =
        LevelLayout::ObstacleKind(segmentKind, iteration, scale, _obstaclesSettings.BigSizeForObstacles,
                                  _obstaclesSettings.GoodForBigSizeTypes, _obstaclesSettings.GoodForSmallSizeTypes);
    // The obstacle is made before its approach, because whether it has a button sets the length of
    // that flat piece. It can be positioned only afterwards, once the cursor stands at its circle.
    ObstacleView& obstacle = _objectsFactory.InstantiateObstacle(kind);
    obstacle.Type = kind;
    _obstacles.push_back(&obstacle);
    CreateFlatSegment(obstacle.HasButton() ? _settings.ObstacleButtonSegmentSize : _settings.BeforeObstacleSegmentSize);
    obstacle.transform().SetLocalPosition({0, 0, _cursorZ + _settings.CircleSize * Half});
    CreateCircle();
    CreateFlatSegment(_settings.AfterObstacleSegmentSize);
}

void BuildLevelController::CreateGemsCircle(std::int32_t patternIndex) {
    // Loading refuses an empty pattern table, so the looped access always finds one.
    const auto& patterns = _settings.GemsCirclesPatterns;
    const auto count = static_cast<std::int32_t>(patterns.size());
    // The double remainder also keeps a negative index in range: with 5 patterns, 7 gives 2 and −1
    // gives (−1 + 5) % 5 = 4.
    const auto& pattern = patterns[static_cast<std::size_t>(((patternIndex % count) + count) % count)];
    _gemPositions.clear();
    LevelLayout::AppendGemPositions(pattern, {0, 0, _cursorZ + _settings.CircleSize * Half}, _gemPositions);
    for (const Platform::Vector3& position : _gemPositions) CreateGem(position);
    CreateCircle();
}

void BuildLevelController::PlaceBoss(float arenaZ) {
    // The boss stands _bossLevelDelta below the level the hero can reach, but at 1 at least: 20
    // with a delta of 3 gives 17, 2 with a delta of 5 gives 1. That level also sets its scale and
    // becomes the hero's target. _maxHeroLevel must be final here, so this runs after all segments
    // are built.
    const std::int32_t bossLevel = std::max(1, _maxHeroLevel - _bossLevelDelta);
    const Platform::Vector3 position{0, 0, arenaZ + _settings.ArenaSize * Half};
    SetLocalRotationY(_bossView.transform(), FacingBackDegrees);
    _bossView.transform().SetLocalPosition(position);
    _bossView.SetScale(_scaleUtil.GetScale(bossLevel));
    _model.BossPosition = position;
    _model.BossLevel = bossLevel;
    _model.HeroTargetLevel = bossLevel;
    _model.HeroMaxLevel = _maxHeroLevel;
}

} // namespace Game::Controllers::Gameplay
