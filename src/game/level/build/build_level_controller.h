#pragma once
// Turns the selected level into the objects of the scene on every LoadLevel: the start
// platform, the road pieces with their mobs, gems and lava, painter, wall, obstacle, rotating
// circle and gem platforms, the closing piece, the arena, and the boss or the chest. Along the
// way it sums the level budget (the hero level reachable at each point) and writes the level's
// facts into GameModel.
//
// The level runs along +z from z = 0, x lateral and centred, y up; a cursor advances piece by
// piece. Every object comes from the pools of ObjectsFactory and WallBuilder and goes back to
// them at the next clear, so a rebuild makes no new scene objects.
//
// Events, in this order during one LoadLevel: LevelClear, LevelCleared, LevelLoaded.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/controller.h"
#include "game/foundation/configs/build_level_settings.h"
#include "game/foundation/configs/gem_rush_settings.h"
#include "game/foundation/configs/hero_settings.h"
#include "game/foundation/constants/color_type.h"
#include "game/foundation/data/game_failure.h"
#include "game/foundation/models/game_model.h"
#include "game/gameplay/characters/character_scale_util.h"
#include "game/gameplay/characters/color_util.h"
#include "game/gameplay/obstacles/obstacle_view.h"
#include "game/gameplay/obstacles/obstacles_settings.h"
#include "game/level/build/level_layout.h"
#include "game/level/data/level_segment_data.h"
#include "game/level/data/levels_data.h"
#include "game/level/factory/objects_factory.h"
#include "game/level/path/path_segment_view.h"
#include "game/level/path/road_profile_library.h"
#include "game/level/walls/wall_builder.h"
#include "game/level/walls/wall_settings.h"
#include "platform/math/vector3.h"
#include "platform/resources/resources.h"

namespace Game::Views::Gameplay {
class BossView;
class ChestView;
} // namespace Game::Views::Gameplay

namespace Game::Controllers::Gameplay {

class BuildLevelController final : public Tavix::Essence::Controller<> {
    TAVIX_BASE(BuildLevelController, Tavix::Essence::Controller<>)

public:
    /// Resource path of a road's lava mesh; {0} is the road id.
    static constexpr std::string_view LavaMeshPath = "Meshes/lava_mesh_{0}";
    /// LavaMeshPath for the road `roadId`.
    static std::string LavaMeshName(std::int32_t roadId);
    /// Height above an object from which the road-height ray starts, and its longest reach.
    static constexpr float RaycastDistance = 10.0f;
    static constexpr std::int32_t TotalObstacles = DataTypes::LevelSegmentData::ObstacleKinds;
    /// Levels a rotating circle adds to the level budget (its mobs are not counted one by one).
    static constexpr std::int32_t RotatingCircleLevels = 2;

    BuildLevelController(Views::Gameplay::ChestView& chestView, Views::Gameplay::BossView& bossView,
                         std::vector<Views::Gameplay::PathSegmentView*>& pathSegments,
                         std::vector<Views::Gameplay::ObstacleView*>& obstacles, Models::GameModel& model,
                         Services::CharacterScaleUtil& scaleUtil, Services::ObjectsFactory& objectsFactory,
                         const Configs::BuildLevelSettings& settings, Services::WallBuilder& wallBuilder,
                         const Configs::WallSettings& wallSettings, const Configs::HeroSettings& heroSettings,
                         const Configs::ObstaclesSettings& obstaclesSettings,
                         const Configs::GemRushSettings& gemRushSettings, Services::ColorUtil& colorUtil,
                         Configs::LevelsData& levelsData, Views::Gameplay::RoadProfileLibrary& roadProfiles,
                         Platform::Resources& resources, DataTypes::GameFailure& failure);

private:
    void OnLoadLevel();
    void ClearLevel();
    void ApplyDifficulty();
    std::int32_t LevelNumber(Constants::LevelType type) const;
    void BuildLevel(Constants::LevelType type);

    void CreateRoadSegment(float length, Constants::RoadProfileType profile, bool hasLava);
    void CreateFlatSegment(float length);
    void CreateCircle();
    void CreateRoad(std::int32_t roadId, bool isVaried, bool isGemRush);
    void CreateRoadObjects(const DataTypes::RoadData& road, float segmentZ);
    void CreateLava(std::int32_t roadId, float z);
    void CreateMob(Constants::LevelObjectType kind, Platform::Vector3 position, float rotationY,
                   Platform::Transform* parent, bool isCounted);
    void CreateGem(Platform::Vector3 position);
    void CreateLavaCollider(Platform::Vector3 position);
    void CreatePainter();
    void CreateWall();
    void CreateRotatingCircle();
    void CreateObstacle(std::int32_t segmentKind, std::int32_t iteration);
    void CreateGemsCircle(std::int32_t patternIndex);
    void PlaceBoss(float arenaZ);
    float RoadHeight(Platform::Vector3 position) const;
    float Stretched(float length) const { return length * _heroSettings.SpeedScale; }

    Views::Gameplay::ChestView& _chestView;
    Views::Gameplay::BossView& _bossView;
    std::vector<Views::Gameplay::PathSegmentView*>& _pathSegments;
    std::vector<Views::Gameplay::ObstacleView*>& _obstacles;
    Models::GameModel& _model;
    Services::CharacterScaleUtil& _scaleUtil;
    Services::ObjectsFactory& _objectsFactory;
    const Configs::BuildLevelSettings& _settings;
    Services::WallBuilder& _wallBuilder;
    const Configs::WallSettings& _wallSettings;
    const Configs::HeroSettings& _heroSettings;
    const Configs::ObstaclesSettings& _obstaclesSettings;
    const Configs::GemRushSettings& _gemRushSettings;
    Services::ColorUtil& _colorUtil;
    Configs::LevelsData& _levelsData;
    Views::Gameplay::RoadProfileLibrary& _roadProfiles;
    Platform::Resources& _resources;
    DataTypes::GameFailure& _failure;

    /// Sorted; a vector so that its storage is kept from level to level.
    std::vector<std::int32_t> _engagedPositions;
    std::array<Constants::ColorType, 3> _colors{Constants::ColorType::First, Constants::ColorType::Second,
                                                Constants::ColorType::Third};
    LevelLayout::GridMetrics _grid;
    Constants::ColorType _currentColor = Constants::ColorType::First;
    std::int32_t _maxHeroLevel = 0;
    std::int32_t _bossLevelDelta = 0;
    float _cursorZ = 0.0f;
    std::vector<Platform::Vector3> _gemPositions;
    std::unordered_map<std::int32_t, std::shared_ptr<Platform::Mesh>> _lavaMeshes;
};

} // namespace Game::Controllers::Gameplay
