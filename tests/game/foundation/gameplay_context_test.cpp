/*
 * Starts the whole game through the shared fixture and checks what the gameplay context has built
 * by the time it is loaded. One part compares the controllers, by type name and in order, for a
 * device, an editor and an autoplay run; another looks at the children that the level controller
 * makes for itself. The last part checks that the settings, the container, the flags and the
 * camera refer to the same live objects. The order of the lists is part of the contract, so adding
 * or moving a binding means changing them here.
 */
#include "game/foundation/gameplay_context.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <typeindex>
#include <vector>

#include "game/finale/finish_track/finish_track_settings.h"
#include "game/finale/health_bars/fighting_settings.h"
#include "game/foundation/configs/build_level_settings.h"
#include "game/foundation/configs/common_settings.h"
#include "game/foundation/configs/gem_rush_settings.h"
#include "game/foundation/configs/hero_settings.h"
#include "game/feature_modules/feature_settings.h"
#include "game/foundation/game_start_fixture.h"
#include "game/gameplay/camera/camera_settings.h"
#include "game/gameplay/characters/character_scale_util.h"
#include "game/gameplay/characters/color_util.h"
#include "game/gameplay/obstacles/lava_settings.h"
#include "game/gameplay/obstacles/obstacles_settings.h"
#include "game/level/data/levels_data.h"
#include "game/level/flow/level_controller.h"
#include "game/level/factory/prefabs_settings.h"
#include "game/level/walls/wall_settings.h"
#include "game/progression/skins/skin_shop_settings.h"
#include "game/progression/popups/win_popup_settings.h"
#include "game/progression/upgrades/upgrade_settings.h"
#include "platform/time/time.h"

namespace {

using Game::Controllers::Gameplay::PlayerStateController;

class GameplayContextTest : public TestSupport::GameStartFixture {};

// One start-up variant for the order test. Only the leading controllers differ between variants;
// the list they share is appended by the test.
struct HostControllers {
    Game::DataTypes::Host host;
    /// The host's input controllers, made first.
    std::vector<std::string> input;
    /// An autoplay run: its steering bot comes right after the input controllers.
    bool autoplay = false;
};

/// What both hosts make after their input controllers, in binding order.
const std::vector<std::string> GameControllers{
    "Game.Controllers.Infra.AttributionController",
    "Game.Controllers.Infra.AdsController",
    "Game.Controllers.Infra.AnalyticsController",
    "Game.Controllers.Infra.FeatureModulesController",
    "Game.Controllers.Gameplay.BuildLevelController",
    "Game.Controllers.Gameplay.CameraController",
    "Game.Controllers.Gameplay.GemsController",
    "Game.Controllers.Gameplay.HeroController",
    "Game.Controllers.Gameplay.HeroCrownController",
    "Game.Controllers.Gameplay.LavaController",
    "Game.Controllers.Gameplay.LevelController",
    "Game.Controllers.Gameplay.MobsController",
    "Game.Controllers.Gameplay.ObstaclesController",
    "Game.Controllers.Gameplay.PaintersController",
    "Game.Controllers.Gameplay.PathController",
    "Game.Controllers.Gameplay.PlayerStateController",
    "Game.Controllers.Gameplay.RotatingCirclesController",
    "Game.Controllers.Gameplay.SkinController",
    "Game.Controllers.Gameplay.WallsController",
    "Game.Controllers.Canvas.BalanceController",
    "Game.Controllers.Canvas.CanvasController",
    "Game.Controllers.Canvas.CollectablesController",
    "Game.Controllers.Canvas.FailPopupController",
    "Game.Controllers.Canvas.FlashController",
    "Game.Controllers.Canvas.FeedbackController",
    "Game.Controllers.Canvas.LevelNumberController",
    "Game.Controllers.Canvas.MessageController",
    "Game.Controllers.Canvas.SkinUnlockController",
    "Game.Controllers.Canvas.FeatureButtonsController",
    "Game.Controllers.Canvas.RestartButtonController",
    "Game.Controllers.Canvas.SettingsMenuController",
    "Game.Controllers.Canvas.TutorialController",
    "Game.Controllers.Canvas.WinPopupController",
};

// Joins the game-start fixture with a parameter, so each variant starts a game of its own and no
// controllers carry over from another.
class ControllerOrderTest : public GameplayContextTest, public ::testing::WithParamInterface<HostControllers> {};

TEST_P(ControllerOrderTest, CreatesTheSingletonControllersInBindingOrder) {
    // Set before StartAndLoad, because the controllers compared below are created during the start
    // and the bot has to be among them.
    if (GetParam().autoplay) autoplay = std::make_shared<Game::Autoplay::AutoplayRun>(1, nullptr, nullptr);
    StartAndLoad(GetParam().host);
    Game::GameplayContext& context = *scenes->Context();
    std::vector<std::string> created;
    // Walks the root's direct children only. The boss-mode controllers sit one level deeper, under
    // the level controller, and so do not appear here. ChildAt gives a reference, for which typeid
    // yields the object's actual class and not the base class.
    for (std::size_t i = 0; i < context.RootController()->ChildCount(); ++i)
        created.push_back(Tavix::QualifiedTypeName(typeid(context.RootController()->ChildAt(i))));
    std::vector<std::string> expected = GetParam().input;
    // The host's own controllers come first and the 33 shared ones after them: a device expects 34
    // names, while the editor and the autoplay run expect 35 each. Comparing whole vectors catches
    // a missing, surplus or swapped controller alike.
    expected.insert(expected.end(), GameControllers.begin(), GameControllers.end());
    EXPECT_EQ(created, expected);
}

TEST_F(GameplayContextTest, TheLevelFlowMakesTheBossModeControllersAsItsChildrenInTheirOrder) {
    StartAndLoad();
    const auto* level = FindController<Game::Controllers::Gameplay::LevelController>();
    // ASSERT ends the test here, since the loop below dereferences the pointer.
    ASSERT_NE(level, nullptr);
    std::vector<std::string> children;
    for (std::size_t i = 0; i < level->ChildCount(); ++i) {
        children.push_back(Tavix::QualifiedTypeName(typeid(level->ChildAt(i))));
        // The children exist and are active from the start, even though the level that is loaded
        // is a regular one and not a boss level.
        EXPECT_TRUE(level->ChildAt(i).IsActive()) << children.back() << " on a regular level";
    }
    EXPECT_EQ(children, (std::vector<std::string>{"Game.Controllers.Gameplay.BossController",
                                                  "Game.Controllers.Canvas.EnergyBarController",
                                                  "Game.Controllers.Gameplay.FinishTrackController",
                                                  "Game.Controllers.Gameplay.HealthBarsController",
                                                  "Game.Controllers.Gameplay.HeroFightingController",
                                                  "Game.Controllers.Canvas.SkinShopController",
                                                  "Game.Controllers.Canvas.UpgradeController"}));
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, ControllerOrderTest,
    ::testing::Values(HostControllers{Game::DataTypes::Host::Device, {"Game.Controllers.Input.TouchController"}},
                      HostControllers{Game::DataTypes::Host::Editor,
                                      {"Game.Controllers.Input.KeyboardController",
                                       "Game.Controllers.Input.MouseController"}},
                      HostControllers{Game::DataTypes::Host::Device,
                                      {"Game.Controllers.Input.TouchController",
                                       "Game.Controllers.Debugging.AutoplayController"},
                                      true}),
    [](const auto& info) {
        // Two variants use Host::Device, and GoogleTest needs a different name for each instance.
        // Autoplay is therefore tested first; by host alone both would be called "Device".
        if (info.param.autoplay) return "DeviceAutoplay";
        return info.param.host == Game::DataTypes::Host::Editor ? "Editor" : "Device";
    });

TEST_F(GameplayContextTest, InstallsTheSettingsTheModelAndTheSceneCamera) {
    StartAndLoad();
    Game::GameplayContext& context = *scenes->Context();
    std::vector<std::type_index> settings;
    // Collects the types in the order the settings are held. The comparison is strict about order
    // and number, so a settings type that is added, dropped or moved must be changed in the list
    // below as well.
    for (const auto& entry : scenes->Settings().Entries()) settings.push_back(entry.Type);
    EXPECT_EQ(settings, (std::vector<std::type_index>{
                            typeid(Game::Configs::BuildLevelSettings), typeid(Game::Configs::CameraSettings),
                            typeid(Game::Configs::ColorSettings),
                            typeid(Game::Configs::CommonSettings), typeid(Game::Configs::DebugSettings),
                            typeid(Game::Configs::FightingSettings), typeid(Game::Configs::FinishTrackSettings),
                            typeid(Game::Configs::GemRushSettings), typeid(Game::Configs::HeroSettings),
                            typeid(Game::Configs::LavaSettings), typeid(Game::Configs::LevelsData),
                            typeid(Game::Configs::ObstaclesSettings), typeid(Game::Configs::PrefabsSettings),
                            typeid(Game::Configs::ScaleSettings), typeid(Game::Configs::SkinShopSettings),
                            typeid(Game::Configs::UpgradeSettings), typeid(Game::Configs::WallSettings),
                            typeid(Game::Configs::WinPopupSettings),
                            typeid(Tavix::Hyper::Features::Missions::Data::MissionsSettings),
                            typeid(Tavix::Hyper::Features::ChestRoom::Data::ChestRoomSettings),
                            typeid(Game::Configs::MissionsFeedSettings)}));
    // Resolving the helper from the container shows that it is bound, and the scale of 1 at index
    // 0 shows that it already gives usable results.
    EXPECT_EQ(context.Container().GetInstance<Game::Services::CharacterScaleUtil>().GetScale(0), 1.0f);
    // The colour the helper returns must be the one in the installed ColorSettings, which ties the
    // helper to the same settings the scene holds.
    EXPECT_EQ(context.Container().GetInstance<Game::Services::ColorUtil>().GetColorValue(Game::Constants::ColorType::First),
              scenes->Settings().Get<Game::Configs::ColorSettings>().MobColorA);
    // Addresses are compared, not contents: the container has to hand out the very object held in
    // the scene's settings. An equal copy would pass a comparison of values, but later changes to
    // one would not show in the other.
    EXPECT_EQ(&context.Container().GetInstance<Game::Configs::LevelsData>(),
              &scenes->Settings().Get<Game::Configs::LevelsData>());
    // The static flags must point at the installed object too, so that a debug setting changed
    // while the game runs is seen by the flag queries.
    EXPECT_EQ(Game::DataTypes::GameFlags::Settings(), &scenes->Settings().Get<Game::Configs::DebugSettings>());
    const auto& levels = scenes->Settings().Get<Game::Configs::LevelsData>();
    EXPECT_GT(levels.GetTotalLevels(Game::Constants::LevelType::Regular), 0) << "ready for use";
    EXPECT_EQ(Platform::Time::targetFrameRate(), 60);

    auto& camera = context.Container().GetInstance<Platform::CameraBrain>();
    // The scene and the parent are checked separately: the first shows that the camera lives in
    // the same scene as the context, the second that it hangs directly below the context's own
    // transform.
    EXPECT_EQ(&camera.gameObject().scene(), &context.gameObject().scene()) << "the live copy, not the template";
    EXPECT_EQ(camera.gameObject().transform().parent(), &context.gameObject().transform());
}

} // namespace
