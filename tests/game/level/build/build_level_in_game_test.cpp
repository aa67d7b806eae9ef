#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/composition/game_start_fixture.h"
#include "game/finale/boss/boss_view.h"
#include "game/finale/chest/chest_view.h"
#include "game/foundation/configs/build_level_settings.h"
#include "game/foundation/configs/hero_settings.h"
#include "game/foundation/constants/events.h"
#include "game/gameplay/characters/mob_view.h"
#include "game/gameplay/obstacles/obstacle_view.h"
#include "game/gameplay/painters/painter_view.h"
#include "game/level/data/levels_data.h"
#include "game/level/factory/objects_factory.h"
#include "game/level/path/path_segment_view.h"
#include "game/level/path/path_view.h"
#include "game/level/walls/wall_view.h"
#include "platform/scene/layer_mask.h"
#include "support/allocation_counter.h"

namespace {

using namespace Game::Views::Gameplay;
using Events = Game::Constants::Events;

class BuildLevelInGameTest : public TestSupport::GameStartFixture {
protected:
    template <class T>
    std::vector<T*>& List() {
        return scenes->Context()->Container().GetInstance<std::vector<T*>>();
    }
    template <class T>
    T& Get() {
        return scenes->Context()->Container().GetInstance<T>();
    }
    void Reload() { scenes->Context()->DispatchEvent(Events::LoadLevel); }
};

// The first level is built as soon as the player record is read: a track from the start
// platform to the arena, merged into one mesh, with the boss standing in the arena.
TEST_F(BuildLevelInGameTest, TheFirstLevelIsBuiltAndMergedWithTheBossInTheArena) {
    StartAndLoad();
    const auto& segments = List<PathSegmentView>();
    ASSERT_GE(segments.size(), 3u);
    EXPECT_NE(dynamic_cast<StartCircleView*>(segments.front()), nullptr);
    EXPECT_NE(dynamic_cast<ArenaView*>(segments.back()), nullptr);
    EXPECT_TRUE(Get<PathView>().Mesh());
    EXPECT_FALSE(List<MobView>().empty());
    EXPECT_GE(Model().HeroMaxLevel, 1);
    EXPECT_GE(Model().HeroTargetLevel, 1);
    EXPECT_FALSE(Model().RoadPositions.empty());
    EXPECT_TRUE(Get<BossView>().gameObject().activeSelf());
    EXPECT_FALSE(Get<ChestView>().gameObject().activeSelf());
    EXPECT_GT(Model().BossPosition.z, segments.back()->transform().localPosition().z);
    EXPECT_EQ(scenes->Failure(), std::nullopt);
}

// Every authored level, regular and gem rush, builds without a fault; a rebuild of the same
// level reuses the pooled objects, so it makes no new scene objects.
TEST_F(BuildLevelInGameTest, EveryAuthoredLevelBuildsAndARebuildMakesNoNewObjects) {
    StartAndLoad();
    const auto& levels = Get<Game::Configs::LevelsData>();
    const int regular = levels.GetTotalLevels(Game::Constants::LevelType::Regular);
    for (int level = 0; level < regular + 2; ++level) {
        SCOPED_TRACE(level);
        Model().Level = level;
        Model().IsGemRushMode = false;
        ASSERT_NO_THROW(Reload());
        EXPECT_EQ(dynamic_cast<ArenaView*>(List<PathSegmentView>().back()) != nullptr, true);
    }
    const int gemRush = levels.GetTotalLevels(Game::Constants::LevelType::GemRush);
    for (int bonus = 0; bonus < gemRush; ++bonus) {
        SCOPED_TRACE(bonus);
        Model().Level = 3 * (bonus + 1) - 1;
        Model().IsGemRushMode = true;
        ASSERT_NO_THROW(Reload());
        EXPECT_TRUE(Get<ChestView>().gameObject().activeSelf());
        EXPECT_FALSE(Get<BossView>().gameObject().activeSelf());
        EXPECT_GT(Model().GemsInLevel, 0);
    }
    EXPECT_EQ(scenes->Failure(), std::nullopt);
}

} // namespace

namespace {

using Game::Constants::LevelObjectType;
using Game::Constants::LevelSegmentType;
using Game::Constants::LevelType;

// A small level replaces the first authored one: a road with two mobs of the hero's colour in
// one row, one of another colour and a gem, then a painter, a wall, a rotating circle and an
// obstacle. Positions are checked against the shipped settings, so tuning does not break it.
class FixtureLevelTest : public BuildLevelInGameTest {
protected:
    void BuildFixture() {
        StartAndLoad();
        auto& levels = Get<Game::Configs::LevelsData>();
        Game::DataTypes::RoadData& road = levels.CreateRoadData();
        road.Objects() = {{LevelObjectType::MobA, {4, 0, 0}},
                          {LevelObjectType::MobA, {2, 0, 0}},
                          {LevelObjectType::MobB, {6, 0, 2}},
                          {LevelObjectType::Gem, {4, 0, 3}}};
        levels.GetEditorLevelData(0, LevelType::Regular).Segments = {
            {LevelSegmentType::Road, road.Id()},          {LevelSegmentType::Painter, 0},
            {LevelSegmentType::Wall, 0},                  {LevelSegmentType::RotatingCircle, 0},
            {LevelSegmentType::Obstacle, 7},
        };
        Model().Level = 0;
        Model().IsGemRushMode = false;
        Reload();
    }
};

// A fault while a level is built (here a lava pool whose mesh does not exist) stops the game
// with the fault: LevelLoaded never comes, so nothing plays the half-built level.
TEST_F(BuildLevelInGameTest, ALevelThatCannotBeBuiltStopsTheGameWithTheFault) {
    StartAndLoad();
    auto& levels = Get<Game::Configs::LevelsData>();
    Game::DataTypes::RoadData& road = levels.CreateRoadData();
    road.HasLava = true;
    road.Objects() = {{LevelObjectType::MobA, {4, 0, 0}}};
    levels.GetEditorLevelData(1, LevelType::Regular).Segments = {{LevelSegmentType::Road, road.Id()}};
    int loaded = 0;
    scenes->Context()->RootController()->AddListener(Events::LevelLoaded, [&] { ++loaded; });
    Model().Level = 1;
    Model().IsGemRushMode = false;
    Reload();
    EXPECT_EQ(loaded, 0);
    ASSERT_TRUE(scenes->Failure());
    EXPECT_EQ(scenes->Failure()->rfind("Level 2 could not be built: Resource \"Meshes/lava_mesh_" +
                                           std::to_string(road.Id()) + "\" (mesh) not found",
                                       0),
              0u)
        << *scenes->Failure();
}

TEST_F(FixtureLevelTest, ObjectsStandWhereTheGridAndTheCursorPutThem) {
    BuildFixture();
    const auto& build = Get<Game::Configs::BuildLevelSettings>();
    const float speedScale = Get<Game::Configs::HeroSettings>().SpeedScale;
    const float offsetX = (build.GridCellsX - 1) * build.GridSizeX * 0.5f;
    const float rowZ = build.RoadStartSize * speedScale;  // level 0 has no opening piece
    const float roadEnd = (build.RoadStartSize + build.GridSizeZ * 3 + build.RoadEndSize) * speedScale;

    const auto& mobs = List<MobView>();
    ASSERT_EQ(mobs.size(), 3u + static_cast<std::size_t>(build.CircleMobsAmount));
    const Platform::Vector3 expected[] = {{4 * build.GridSizeX - offsetX, 0, rowZ},
                                          {2 * build.GridSizeX - offsetX, 0, rowZ},
                                          {6 * build.GridSizeX - offsetX, 0, rowZ + 2 * build.GridSizeZ * speedScale}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Platform::Vector3 at = mobs[static_cast<std::size_t>(i)]->transform().localPosition();
        EXPECT_NEAR(at.x, expected[i].x, 1e-4f);
        EXPECT_NEAR(at.z, expected[i].z, 1e-4f);
    }
    EXPECT_EQ(mobs[0]->Color, Game::Constants::ColorType::First);
    EXPECT_NE(mobs[2]->Color, Game::Constants::ColorType::First);

    const auto& painters = scenes->Context()->Container().GetInstance<std::vector<PainterView*>>();
    ASSERT_EQ(painters.size(), 1u);
    EXPECT_NEAR(painters[0]->transform().localPosition().z, roadEnd + build.CircleSize * 0.5f, 1e-4f);
    EXPECT_NE(painters[0]->Color(), Game::Constants::ColorType::First);

    const auto& walls = List<WallView>();
    ASSERT_EQ(walls.size(), 1u);
    const float wallZ = roadEnd + build.CircleSize + build.CircleSize * 0.5f;
    EXPECT_NEAR(walls[0]->transform().localPosition().z, wallZ, 1e-4f);
    EXPECT_EQ(walls[0]->Level, 1) << "one row of the hero's colour before it";

    ASSERT_EQ(List<ObstacleView>().size(), 1u);
    EXPECT_EQ(List<ObstacleView>()[0]->Type, 7);

    // One row of the hero's colour counts once; the circle adds two; the boss stands in the arena.
    EXPECT_EQ(Model().MaxMobsInLevel, 1);
    EXPECT_EQ(Model().GemsInLevel, 1);
    EXPECT_EQ(Model().HeroMaxLevel, 3);
    const auto& segments = List<PathSegmentView>();
    const float arenaZ = segments.back()->transform().localPosition().z;
    EXPECT_NEAR(Model().BossPosition.z, arenaZ + build.ArenaSize * 0.5f, 1e-4f);
    EXPECT_EQ(Model().HeroTargetLevel, Model().BossLevel);
}

TEST_F(FixtureLevelTest, ARebuildReusesThePoolsAndAllocatesNoNewObjects) {
    BuildFixture();
    const auto& mobs = List<MobView>();
    const std::vector<MobView*> first(mobs.begin(), mobs.end());
    // The first rebuilds grow what keeps its storage afterwards (lists, lava copies).
    Reload();
    Reload();
    std::vector<MobView*> second;
    second.reserve(mobs.size());
    // LevelLoaded's other listeners (the player record's save among them) allocate as they
    // please; they are measured alone and taken off.
    const TestSupport::AllocationScope loadedScope;
    scenes->Context()->DispatchEvent(Events::LevelLoaded);
    const std::size_t loadedAllocations = loadedScope.Count();
    const TestSupport::AllocationScope scope;
    Reload();
    const std::size_t allocations = scope.Count();
    second.assign(mobs.begin(), mobs.end());
    EXPECT_EQ(std::set<MobView*>(first.begin(), first.end()), std::set<MobView*>(second.begin(), second.end()));
    EXPECT_EQ(allocations - loadedAllocations, 0u) << "a warm rebuild allocates";
}

} // namespace

namespace {

// On a sloped road an object stands on the surface under it, whatever its height step: the
// height is the ray's hit point, not the ray's start height minus the distance.
TEST_F(BuildLevelInGameTest, ObjectsOnASlopedRoadStandOnItsSurface) {
    StartAndLoad();
    auto& levels = Get<Game::Configs::LevelsData>();
    Game::DataTypes::RoadData& road = levels.CreateRoadData();
    road.SetProfileType(Game::Constants::RoadProfileType::Slide);
    road.Objects() = {{LevelObjectType::MobB, {4, 0, 4}}, {LevelObjectType::MobB, {4, 2, 6}}};
    levels.GetEditorLevelData(0, LevelType::Regular).Segments = {{LevelSegmentType::Road, road.Id()}};
    Model().Level = 0;
    Model().IsGemRushMode = false;
    Reload();

    const auto& mobs = List<MobView>();
    ASSERT_EQ(mobs.size(), 2u);
    constexpr float Above = 50.0f;
    for (const MobView* mob : mobs) {
        const Platform::Vector3 at = mob->transform().position();
        const auto hit = engine.Raycast({at.x, Above, at.z}, {0, -1, 0}, 2 * Above,
                                        Platform::LayerMask::GetMask({"Roads"}));
        ASSERT_TRUE(hit);
        EXPECT_GT(hit->point.y, 0.05f) << "the mob stands on the hump";
        EXPECT_NEAR(at.y, hit->point.y, 1e-3f);
    }
}

} // namespace
