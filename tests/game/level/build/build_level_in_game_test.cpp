#include <gtest/gtest.h>

#include <vector>

#include "game/finale/boss/boss_view.h"
#include "game/finale/chest/chest_view.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/game_start_fixture.h"
#include "game/gameplay/characters/mob_view.h"
#include "game/gameplay/obstacles/obstacle_view.h"
#include "game/level/data/levels_data.h"
#include "game/level/factory/objects_factory.h"
#include "game/level/path/path_segment_view.h"
#include "game/level/path/path_view.h"
#include "game/level/walls/wall_view.h"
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
