/*
 * Starts the whole game on the fixture's headless engine and checks what start-up has assembled:
 * the root's child controllers for each host and profile, the mode controllers below the level
 * flow, and the settings, services and camera. Every test calls StartAndLoad first and then reads
 * the result through the fixture's scenes pointer. Controllers are compared by qualified type name
 * in creation order, so adding, dropping or moving one means changing the lists here. The host,
 * profile and autoplay run reach the game through StartGame, which copies them into the options,
 * so a test must set them before that call.
 */
#include "game/composition/gameplay_context.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <typeindex>
#include <vector>

#include "game/composition/game_start_fixture.h"
#include "game/feature_modules/feature_settings.h"
#include "game/finale/finish_track/finish_track_settings.h"
#include "game/finale/health_bars/fighting_settings.h"
#include "game/finale/rage/rage_settings.h"
#include "game/foundation/configs/build_level_settings.h"
#include "game/foundation/configs/common_settings.h"
#include "game/foundation/configs/gem_rush_settings.h"
#include "game/foundation/configs/hero_settings.h"
#include "game/gameplay/camera/camera_settings.h"
#include "game/gameplay/characters/character_scale_util.h"
#include "game/gameplay/characters/color_util.h"
#include "game/gameplay/environment/environment_settings.h"
#include "game/gameplay/obstacles/lava_settings.h"
#include "game/gameplay/obstacles/obstacles_settings.h"
#include "game/gameplay/slowmo/slow_mo_settings.h"
#include "game/gameplay/sound/sound_settings.h"
#include "game/level/data/levels_data.h"
#include "game/level/factory/prefabs_settings.h"
#include "game/level/flow/level_controller.h"
#include "game/level/walls/wall_settings.h"
#include "game/progression/popups/win_popup_settings.h"
#include "game/progression/skins/skin_shop_settings.h"
#include "game/progression/upgrades/upgrade_settings.h"
#include "platform/time/time.h"

namespace {

using Game::Controllers::Gameplay::PlayerStateController;

// Empty on purpose: it gives the plain tests here their suite name and is the base of the
// parameterised fixture below.
class GameplayContextTest : public TestSupport::GameStartFixture {};

// One row of the controller-order test. Rows are filled by position, so the order of the fields is
// part of their meaning: a new field belongs at the end, with a default, or the rows below shift.
struct HostControllers {
    Game::DataTypes::Host host;
    /// The host's input controllers, made first.
    std::vector<std::string> input;
    /// An autoplay run: its steering bot comes right after the input controllers.
    bool autoplay = false;
    /// A development version (the editor host, or the development profile): the FPS counter
    /// among the canvas controllers, the debug tools last.
    bool development = false;
    // Handed to the game, but the expected list is chosen from `development` alone. A row that
    // sets Development here must therefore also set that flag to true.
    Game::DataTypes::Profile profile = Game::DataTypes::Profile::Player;
};

/// What both hosts make after their input controllers, in binding order.
const std::vector<std::string> GameControllers{
    "Game.Controllers.Infra.AttributionController",
    "Game.Controllers.Infra.AdsController",
    "Game.Controllers.Infra.AnalyticsController",
    "Game.Controllers.Infra.FeatureModulesController",
    "Game.Controllers.Gameplay.BuildLevelController",
    "Game.Controllers.Gameplay.CameraController",
    "Game.Controllers.Gameplay.EnvironmentController",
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
    "Game.Controllers.Gameplay.RageController",
    "Game.Controllers.Gameplay.RotatingCirclesController",
    "Game.Controllers.Gameplay.SkinController",
    "Game.Controllers.Gameplay.SlowMoController",
    "Game.Controllers.Gameplay.SoundController",
    "Game.Controllers.Gameplay.TapticController",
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
    "Game.Controllers.Canvas.RageBarController",
    "Game.Controllers.Canvas.FeatureButtonsController",
    "Game.Controllers.Canvas.RestartButtonController",
    "Game.Controllers.Canvas.SettingsMenuController",
    "Game.Controllers.Canvas.TutorialController",
    "Game.Controllers.Canvas.WinPopupController",
};

// The base already derives from the GoogleTest Test class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class ControllerOrderTest : public GameplayContextTest, public ::testing::WithParamInterface<HostControllers> {};

// Builds the expected list from the row and compares it with the root's children. The counts that
// follow are 40 for the plain device (1 input + 39 shared), 41 with autoplay, 44 for the
// development profile and 45 for the editor (2 + 39 + 1 + 3).
TEST_P(ControllerOrderTest, CreatesTheSingletonControllersInBindingOrder) {
    // Autoplay and the profile must be in place before StartAndLoad, because StartGame copies them
    // into the start-up options; a later change would not reach the game.
    if (GetParam().autoplay) autoplay = std::make_shared<Game::Autoplay::AutoplayRun>(1, nullptr, nullptr);
    profile = GetParam().profile;
    StartAndLoad(GetParam().host);
    Game::GameplayContext& context = *scenes->Context();
    std::vector<std::string> created;
    // ChildAt gives a reference to a polymorphic base, so typeid yields the type of the actual
    // controller and not of the base.
    for (std::size_t i = 0; i < context.RootController()->ChildCount(); ++i)
        created.push_back(Tavix::QualifiedTypeName(typeid(context.RootController()->ChildAt(i))));
    std::vector<std::string> expected = GetParam().input;
    expected.insert(expected.end(), GameControllers.begin(), GameControllers.end());
    if (GetParam().development) {
        // Inserts the counter directly after FlashController, ahead of FeedbackController. The
        // searched name has to stay in GameControllers: without it find returns end(), and
        // stepping past that is undefined.
        expected.insert(std::find(expected.begin(), expected.end(), "Game.Controllers.Canvas.FlashController") + 1,
                        "Game.Controllers.Canvas.FpsCounterController");
        // Appended after the shared list, so these three follow WinPopupController, its last
        // entry.
        for (const char* tool : {"Game.Controllers.Debugging.ConsoleController",
                                 "Game.Controllers.Debugging.DebugController",
                                 "Game.Controllers.Debugging.DebugPanelController"})
            expected.push_back(tool);
    }
    // Comparing whole vectors catches a missing, extra or doubled controller as well as a wrong
    // order.
    EXPECT_EQ(created, expected);
}

// The controllers of both modes stay children of the level controller all the time; a change of
// mode only flips which of them are active. The test goes regular, gem rush, regular, so it also
// sees that a round trip neither adds, drops nor reorders a child.
TEST_F(GameplayContextTest, TheLevelFlowMakesTheModeControllersAsItsChildrenInTheirOrder) {
    const std::vector<std::string> bossMode{"Game.Controllers.Gameplay.BossController",
                                            "Game.Controllers.Canvas.EnergyBarController",
                                            "Game.Controllers.Gameplay.FinishTrackController",
                                            "Game.Controllers.Gameplay.HealthBarsController",
                                            "Game.Controllers.Gameplay.HeroFightingController",
                                            "Game.Controllers.Canvas.SkinShopController",
                                            "Game.Controllers.Canvas.UpgradeController"};
    const std::vector<std::string> gemRush{"Game.Controllers.Gameplay.ChestController",
                                           "Game.Controllers.Gameplay.GemRushController",
                                           "Game.Controllers.Gameplay.HeroGemRushController"};
    StartAndLoad();
    // FindController looks only at the root's direct children. The mode controllers sit one step
    // deeper, which is why they are absent from GameControllers. The assertion ends the test
    // before the lambda below could use a null pointer.
    auto* level = FindController<Game::Controllers::Gameplay::LevelController>();
    ASSERT_NE(level, nullptr);
    // Reads the children afresh on each call, so every check sees the state after the latest
    // LoadLevel. Each entry pairs the type name with whether that child is active.
    const auto children = [level] {
        std::vector<std::pair<std::string, bool>> found;
        for (std::size_t i = 0; i < level->ChildCount(); ++i)
            found.emplace_back(Tavix::QualifiedTypeName(typeid(level->ChildAt(i))), level->ChildAt(i).IsActive());
        return found;
    };
    // The order is the same in both modes: seven boss-mode names, then three gem-rush names. For a
    // gem-rush level this gives seven entries with false followed by three with true.
    const auto expected = [&](bool onGemRush) {
        std::vector<std::pair<std::string, bool>> list;
        for (const std::string& name : bossMode) list.emplace_back(name, !onGemRush);
        for (const std::string& name : gemRush) list.emplace_back(name, onGemRush);
        return list;
    };
    EXPECT_EQ(children(), expected(false)) << "a regular level";
    // LoadLevel takes no argument, so the mode travels through the model and has to be set there
    // first.
    Model().IsGemRushMode = true;
    level->LoadLevel();
    EXPECT_EQ(children(), expected(true)) << "a gem-rush level";
    Model().IsGemRushMode = false;
    level->LoadLevel();
    EXPECT_EQ(children(), expected(false)) << "the next regular level";
}

// The editor row keeps the Player profile and still expects the development tools, while the third
// row expects them on a device because of its profile. Together they show that either one is
// enough.
INSTANTIATE_TEST_SUITE_P(
    Hosts, ControllerOrderTest,
    ::testing::Values(HostControllers{Game::DataTypes::Host::Device, {"Game.Controllers.Input.TouchController"}},
                      HostControllers{Game::DataTypes::Host::Editor,
                                      {"Game.Controllers.Input.KeyboardController",
                                       "Game.Controllers.Input.MouseController"},
                                      false,
                                      true},
                      HostControllers{Game::DataTypes::Host::Device,
                                      {"Game.Controllers.Input.TouchController"},
                                      false,
                                      true,
                                      Game::DataTypes::Profile::Development},
                      HostControllers{Game::DataTypes::Host::Device,
                                      {"Game.Controllers.Input.TouchController",
                                       "Game.Controllers.Debugging.AutoplayController"},
                                      true}),
    [](const auto& info) {
        // Three of the four rows share the Device host, so autoplay and the profile are tested
        // before it. Asking for the host first would give those rows the same name, and GoogleTest
        // requires unique names within a suite.
        if (info.param.autoplay) return "DeviceAutoplay";
        if (info.param.profile == Game::DataTypes::Profile::Development) return "DeviceDevelopment";
        return info.param.host == Game::DataTypes::Host::Editor ? "Editor" : "Device";
    });

// Checks identity wherever a copy would be wrong: settings, debug flags and the camera's scene are
// compared by address, not by value.
TEST_F(GameplayContextTest, InstallsTheSettingsTheModelAndTheSceneCamera) {
    StartAndLoad();
    Game::GameplayContext& context = *scenes->Context();
    // type_info objects cannot be copied into a vector, so the types are held as type_index, which
    // can also be compared.
    std::vector<std::type_index> settings;
    for (const auto& entry : scenes->Settings().Entries()) settings.push_back(entry.Type);
    // The comparison is ordered. The game's own 22 settings come first, alphabetically by class
    // name, and the three of the feature modules follow; a new settings type has to be listed at
    // the place where Entries() reports it.
    EXPECT_EQ(settings, (std::vector<std::type_index>{
                            typeid(Game::Configs::BuildLevelSettings), typeid(Game::Configs::CameraSettings),
                            typeid(Game::Configs::ColorSettings),
                            typeid(Game::Configs::CommonSettings), typeid(Game::Configs::DebugSettings),
                            typeid(Game::Configs::EnvironmentSettings),
                            typeid(Game::Configs::FightingSettings), typeid(Game::Configs::FinishTrackSettings),
                            typeid(Game::Configs::GemRushSettings), typeid(Game::Configs::HeroSettings),
                            typeid(Game::Configs::LavaSettings), typeid(Game::Configs::LevelsData),
                            typeid(Game::Configs::ObstaclesSettings), typeid(Game::Configs::PrefabsSettings),
                            typeid(Game::Configs::RageSettings), typeid(Game::Configs::ScaleSettings),
                            typeid(Game::Configs::SkinShopSettings), typeid(Game::Configs::SlowMoSettings),
                            typeid(Game::Configs::SoundSettings),
                            typeid(Game::Configs::UpgradeSettings), typeid(Game::Configs::WallSettings),
                            typeid(Game::Configs::WinPopupSettings),
                            typeid(Tavix::Hyper::Features::Missions::Data::MissionsSettings),
                            typeid(Tavix::Hyper::Features::ChestRoom::Data::ChestRoomSettings),
                            typeid(Game::Configs::MissionsFeedSettings)}));
    EXPECT_EQ(context.Container().GetInstance<Game::Services::CharacterScaleUtil>().GetScale(0), 1.0f);
    EXPECT_EQ(context.Container().GetInstance<Game::Services::ColorUtil>().GetColorValue(Game::Constants::ColorType::First),
              scenes->Settings().Get<Game::Configs::ColorSettings>().MobColorA);
    // The container has to hand out the very object the settings store owns. An equal copy would
    // fail here.
    EXPECT_EQ(&context.Container().GetInstance<Game::Configs::LevelsData>(),
              &scenes->Settings().Get<Game::Configs::LevelsData>());
    // GameFlags is static and points into the settings that belong to this run. The fixture's
    // destructor passes it nullptr before its members are destroyed, so the pointer does not
    // outlast them.
    EXPECT_EQ(Game::DataTypes::GameFlags::Settings(), &scenes->Settings().Get<Game::Configs::DebugSettings>());
    const auto& levels = scenes->Settings().Get<Game::Configs::LevelsData>();
    EXPECT_GT(levels.GetTotalLevels(Game::Constants::LevelType::Regular), 0) << "ready for use";
    EXPECT_EQ(Platform::Time::targetFrameRate(), 60);

    auto& camera = context.Container().GetInstance<Platform::CameraBrain>();
    EXPECT_EQ(&camera.gameObject().scene(), &context.gameObject().scene()) << "the live copy, not the template";
    // The camera must hang directly under the context's object; a deeper place would fail even
    // within the same scene.
    EXPECT_EQ(camera.gameObject().transform().parent(), &context.gameObject().transform());
}

} // namespace
