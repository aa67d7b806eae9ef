#include "game/foundation/gameplay_context.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "game/foundation/game_start_fixture.h"
#include "game/gameplay/obstacles/lava_settings.h"
#include "game/gameplay/obstacles/obstacles_settings.h"
#include "game/level/data/levels_data.h"
#include "game/level/factory/prefabs_settings.h"
#include "game/level/walls/wall_settings.h"
#include "platform/time/time.h"

namespace {

using Game::Controllers::Gameplay::PlayerStateController;

class GameplayContextTest : public TestSupport::GameStartFixture {};

TEST_F(GameplayContextTest, CreatesTheSingletonControllersInBindingOrder) {
    StartAndLoad();
    Game::GameplayContext& context = *scenes->Context();
    std::vector<std::string> created;
    for (std::size_t i = 0; i < context.RootController()->ChildCount(); ++i)
        created.push_back(Tavix::QualifiedTypeName(typeid(context.RootController()->ChildAt(i))));
    EXPECT_EQ(created, (std::vector<std::string>{"Game.Controllers.Gameplay.PlayerStateController",
                                                 "Game.Controllers.Canvas.CanvasController"}));
}

TEST_F(GameplayContextTest, InstallsTheSettingsTheModelAndTheSceneCamera) {
    StartAndLoad();
    Game::GameplayContext& context = *scenes->Context();
    std::vector<std::type_index> settings;
    for (const auto& entry : scenes->Settings().Entries()) settings.push_back(entry.Type);
    EXPECT_EQ(settings, (std::vector<std::type_index>{typeid(Game::Configs::DebugSettings),
                                                      typeid(Game::Configs::LavaSettings),
                                                      typeid(Game::Configs::LevelsData),
                                                      typeid(Game::Configs::ObstaclesSettings),
                                                      typeid(Game::Configs::PrefabsSettings),
                                                      typeid(Game::Configs::WallSettings)}));
    EXPECT_EQ(&context.Container().GetInstance<Game::Configs::LevelsData>(),
              &scenes->Settings().Get<Game::Configs::LevelsData>());
    EXPECT_EQ(Game::DataTypes::GameFlags::Settings(), &scenes->Settings().Get<Game::Configs::DebugSettings>());
    const auto& levels = scenes->Settings().Get<Game::Configs::LevelsData>();
    EXPECT_GT(levels.GetTotalLevels(Game::Constants::LevelType::Regular), 0) << "ready for use";
    EXPECT_EQ(Platform::Time::targetFrameRate(), 60);

    auto& camera = context.Container().GetInstance<Platform::CameraBrain>();
    EXPECT_EQ(&camera.gameObject().scene(), &context.gameObject().scene()) << "the live copy, not the template";
    EXPECT_EQ(camera.gameObject().transform().parent(), &context.gameObject().transform());
}

} // namespace
