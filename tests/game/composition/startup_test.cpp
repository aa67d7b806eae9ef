/*
 * Runs start-up from registering the scenes to a loaded player record, checking the order of its
 * stages, the level it begins on and the ways it can fail. Faults that RegisterGameScenes finds
 * come as a StartupError with no scene registered; a context that fails later, while frames run,
 * is reported through Failure() instead. Most tests share the fixture's engine, but the
 * broken-file cases each copy the assets to a folder of their own, spoil one file and build a
 * separate engine on it.
 */
#include "game/composition/startup.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "game/composition/game_start_fixture.h"
#include "game/foundation/data/player_state_storage.h"
#include "game/foundation/preloader.h"
#include "platform/scene/scene_manager.h"

namespace {

using Game::GameScenes;
using Game::Components::PreloaderComponent;

// Adds lookups by scene name to the shared fixture. Both ask the engine again on each call, since
// scenes come and go while frames run.
class StartupTest : public TestSupport::GameStartFixture {
protected:
    // False both for a scene that cannot be found and for one that is found but not loaded, so it
    // can serve as a RunUntil condition from the first frame on.
    bool SceneLoaded(const char* name) {
        const Platform::Scene* found = engine.Scenes().GetSceneByName(name);
        return found && found->isLoaded();
    }
    // Null until the preloader's scene is loaded. The search starts at the scene's first root
    // only. Fetch the pointer anew after running frames, because the scene is unloaded during
    // start-up.
    PreloaderComponent* Preloader() {
        Platform::Scene* found = engine.Scenes().GetSceneByName(GameScenes::PreloaderSceneName);
        if (!found || !found->isLoaded()) return nullptr;
        return found->GetRoot(0).GetComponentInChildren<PreloaderComponent>();
    }
};

// Each RunUntil continues from the frame where the previous one stopped, so the order of these
// calls is itself the order of stages being tested.
TEST_F(StartupTest, PreloaderThenMainSceneThenContextThenPlayerStateOnTheNextFrame) {
    StartGame();
    const int preloader = RunUntil([&] { return SceneLoaded(GameScenes::PreloaderSceneName); });
    // Counted from the frame on which the preloader appeared, not from the start. A result of 0
    // would mean that both scenes became loaded on the same frame.
    const int main = RunUntil([&] { return SceneLoaded(GameScenes::MainSceneName); });
    EXPECT_GT(main, 0) << "the main scene loads only once the preloader runs";
    ASSERT_NE(Preloader(), nullptr);
    EXPECT_LT(Preloader()->Progress(), 1.0f) << "the preloader is still shown when the main scene arrives";

    // Context() is used here without a null check, which relies on the wait for the main scene
    // above. RunUntil tests its condition before advancing, so the next line still sees the very
    // frame on which initialisation was noticed.
    RunUntil([&] { return scenes->Context()->IsInitialized(); });
    EXPECT_FALSE(PlayerStateLoaded()) << "the record is loaded on the frame after initialisation";
    // A single step instead of another RunUntil: it pins the delay to exactly one frame, where a
    // wait would accept up to 240.
    AdvanceFrame(Frame);
    EXPECT_TRUE(PlayerStateLoaded());
    EXPECT_EQ(preloader, 1) << "the preloader's scene is built at the end of the first frame";

    RunUntil([&] { return !SceneLoaded(GameScenes::PreloaderSceneName); });
    EXPECT_TRUE(SceneLoaded(GameScenes::MainSceneName));
    EXPECT_EQ(scenes->Failure(), std::nullopt);
}

// The counterpart of the exceptions tested below: registration inside StartGame must not throw
// here, and the fault has to surface while frames run.
TEST_F(StartupTest, AContextThatCannotStartIsReportedAsTheStartUpFailure) {
    const nlohmann::json main = nlohmann::json::parse(R"({
        "name": "GameplayContext",
        "components": [{"type": "GameplayContext", "fields": {"_mainCamera": null}}]
    })");
    // The component type is registered and the template loaded by hand before StartGame, so the
    // context that start-up creates has a null camera.
    Game::GameplayContext::Register(engine.Components());
    engine.Templates().Load(GameScenes::MainTemplate, main, "templates/Main.json");
    StartGame();
    RunUntil([&] { return scenes->Failure().has_value(); });
    // Stops the test if the wait ran out, because the next line dereferences the optional.
    ASSERT_TRUE(scenes->Failure());
    EXPECT_NE(scenes->Failure()->find("_mainCamera is not set"), std::string::npos) << *scenes->Failure();
    EXPECT_FALSE(scenes->Context()->IsInitialized());
}

// One row: the start options, and the level and mode the model must then hold. `level` counts from
// zero while LevelStartAt takes the number as shown to players, so Level 5 is expected as 4.
struct StartLevelCase {
    const char* name;
    Game::DataTypes::LevelStartData start;
    std::int32_t level;
    bool gemRush;
};

class StartLevelTest : public TestSupport::GameStartFixture, public ::testing::WithParamInterface<StartLevelCase> {
protected:
    // Different from the 4 and 5 that the other rows expect, so a start that ignored its options
    // would show up as 9. The "record" row repeats this value as a literal; change both together.
    static constexpr std::int32_t StoredLevel = 9;
};

TEST_P(StartLevelTest, TheFirstLevelIsTheOneTheOptionsName) {
    // The record must be saved before the game starts, since start-up loads it. The "record" row,
    // with empty options, passes only if this value is read back.
    Game::DataTypes::PlayerStateData stored;
    stored.Level = StoredLevel;
    Game::Services::SavePlayerState(stored);
    start = GetParam().start;
    StartAndLoad();
    EXPECT_EQ(Model().Level, GetParam().level);
    EXPECT_EQ(Model().IsGemRushMode, GetParam().gemRush);
}

// The shipped GemRushSettings put a gem-rush level after every third level.
INSTANTIATE_TEST_SUITE_P(
    Startup, StartLevelTest,
    ::testing::Values(StartLevelCase{"record", {}, 9, false},
                      StartLevelCase{"level_5", Game::LevelStartAt(5, false), 4, false},
                      StartLevelCase{"bonus_after_level_6", Game::LevelStartAt(6, true), 5, true}),
    [](const ::testing::TestParamInfo<StartLevelCase>& info) { return std::string(info.param.name); });

// Each row breaks one rule of the options. Level 4 is no multiple of 3, so no bonus level follows
// it; 2147483647, the largest 32-bit integer, lies above the limit of 1000000.
TEST_F(StartupTest, OptionsTheGameCannotRunStopStartUpSayingWhy) {
    struct Case {
        Game::StartupOptions options;
        std::string message;
    };
    // The third row fills in the start data directly, because LevelStartAt always takes a level
    // and so cannot express a gem-rush start without one.
    const Case cases[] = {
        {{Game::DataTypes::Host::Device, nullptr, {}},
         "The game needs the host's ads provider: StartupOptions::ads is not set."},
        {{Game::DataTypes::Host::Device, &ads, Game::LevelStartAt(4, true)},
         "--bonus: no gem-rush level follows Level 4. With LevelsBetweenGemRush 3 (settings/GemRushSettings.json) one "
         "follows Level 3, 6, 9 and every multiple of 3."},
        {{Game::DataTypes::Host::Device, &ads, {std::nullopt, true}},
         "A gem-rush start needs the regular level it follows (--bonus goes with --level N)."},
        {{Game::DataTypes::Host::Device, &ads, Game::LevelStartAt(0, false)},
         "The start level must be Level 1 or later, not Level 0."},
        {{Game::DataTypes::Host::Device, &ads, Game::LevelStartAt(2147483647, false)},
         "The start level must be Level 1000000 or earlier, not 2147483647."},
    };
    // All rows use the same engine, so a refused start must leave nothing behind that changes the
    // next one. ADD_FAILURE, unlike FAIL, lets the remaining rows run.
    for (const Case& c : cases) {
        try {
            Game::RegisterGameScenes(engine, c.options);
            ADD_FAILURE() << "start-up went on; expected: " << c.message;
        } catch (const Game::StartupError& error) {
            // Compares the whole text, as std::string on one side makes this a comparison of
            // contents and not of pointers.
            EXPECT_EQ(error.what(), c.message);
        }
    }
    EXPECT_EQ(engine.Scenes().sceneCountInBuildSettings(), 0) << "no scene is registered";
}

// A copy of the repository's assets in a temporary folder, with one file changed.
class BrokenAssets {
public:
    // The process id and the label keep parallel runs and cases apart. Ids recur, though, so a
    // folder left by an interrupted run is removed first; the copy would otherwise throw on files
    // that already exist.
    explicit BrokenAssets(const std::string& label)
        : _folder(std::filesystem::temp_directory_path() /
                  ("runner_broken_assets_" + std::to_string(::getpid()) + "_" + label)) {
        std::filesystem::remove_all(_folder);
        std::filesystem::copy(TestSupport::AssetsFolder(), _folder, std::filesystem::copy_options::recursive);
    }
    ~BrokenAssets() { std::filesystem::remove_all(_folder); }
    const std::filesystem::path& Folder() const { return _folder; }
    // Replaces the file's whole content. The temporary stream closes at the end of the statement,
    // so the text is on disk before an engine reads it.
    void Write(const std::string& file, const std::string& text) const { std::ofstream(_folder / file) << text; }
    void Remove(const std::string& file) const { std::filesystem::remove(_folder / file); }

private:
    std::filesystem::path _folder;
};

// One row of the broken-file test. `file` is relative to the assets folder and need not be the
// file the message names: a bad path in templates/Preloader.json is reported against
// ui/Preloader.json, where the path is looked up.
struct BrokenFileCase {
    const char* label;
    const char* file;
    /// The new text; none removes the file.
    std::optional<std::string> text;
    // Parts that must each occur somewhere in the message; their order is not checked.
    std::vector<std::string> expected;
};

/// The preloader's template with the given bar and bar-group paths.
std::string PreloaderTemplate(const std::string& bar, const std::string& barGroup) {
    // The raw string is closed and reopened around each argument. The paths go in unescaped, so
    // they must not hold quotes or backslashes.
    return R"({"name": "Preloader", "components": [{"type": "PreloaderComponent", "fields": {
        "_layout": "Preloader", "_progressBar": ")" + bar + R"(", "_progressBarContent": "ProgressBar",
        "_progressBarCanvasGroup": ")" + barGroup + R"(", "_preloaderCanvasGroup": ""}}]})";
}

class BrokenFileTest : public ::testing::TestWithParam<BrokenFileCase> {};

TEST_P(BrokenFileTest, StopsStartUpWithOneMessageNamingTheFileAndTheField) {
    const BrokenFileCase& broken = GetParam();
    // Declared before the engine and therefore destroyed after it, so the folder exists for as
    // long as the engine does.
    BrokenAssets assets(broken.label);
    if (broken.text)
        assets.Write(broken.file, *broken.text);
    else
        assets.Remove(broken.file);
    // Built only after the file has been changed, so it sees the broken state from the beginning.
    // The ads provider is set because options without one are refused too, which would hide the
    // fault under test.
    Platform::Engine engine({assets.Folder()});
    Platform::ScriptedAdsSdk ads(engine.Loop(), Platform::ScriptedAdsResult::Success);
    try {
        Game::RegisterGameScenes(engine, {Game::DataTypes::Host::Device, &ads, {}});
        FAIL() << "start-up went on";
    } catch (const Game::StartupError& error) {
        const std::string message = error.what();
        for (const std::string& part : broken.expected)
            EXPECT_NE(message.find(part), std::string::npos) << "'" << part << "' missing from: " << message;
    }
    EXPECT_EQ(engine.Scenes().sceneCountInBuildSettings(), 0) << "no scene is registered";
    // The flags are static and outlive the test. This suite does not use GameStartFixture, whose
    // destructor resets the host for the others, so it is done here.
    Game::DataTypes::GameFlags::Configure(Game::DataTypes::Host::Device);
}

// Each row keeps the rest of its file usable so that one fault stands out: the bad settings value
// has every other field in range, and the missing-group row points at a bar that exists but
// carries no CanvasGroup.
INSTANTIATE_TEST_SUITE_P(
    Startup, BrokenFileTest,
    ::testing::Values(
        BrokenFileCase{"missing_settings", "settings/DebugSettings.json", std::nullopt, {"DebugSettings.json"}},
        BrokenFileCase{"bad_settings_value",
                       "settings/DebugSettings.json",
                       R"({"IsCreativeMode": false, "DisableAds": false, "DisableBossAttack": false,
                           "Level": -1, "HeroLevel": 0, "BossLevel": 0, "MultiplierLevel": 0,
                           "KickLevel": 0, "GemsBalance": 0, "UnlockedSkins": 0, "BoughtSkins": 0,
                           "UnlockSkinProgress": 0})",
                       {"DebugSettings.json", "Level", ">= 0"}},
        BrokenFileCase{"settings_not_json", "settings/DebugSettings.json", "{", {"DebugSettings.json", "JSON"}},
        BrokenFileCase{"prefab_template_missing",
                       "settings/PrefabsSettings.json",
                       R"({"MobPrefab": "MobView", "PainterPrefab": "PainterView", "GemPrefab": "Missing", "LavaPrefab": "LavaView", "LavaColliderPrefab": "LavaColliderView", "RotatingCirclePrefab": "RotatingCircleView", "ArenaPrefab": "ArenaView", "CirclePrefab": "CircleView", "RoadPrefab": "RoadView", "StartCirclePrefab": "StartCircleView", "ObstaclePrefab_0": "ObstacleView_0", "ObstaclePrefab_1": "ObstacleView_1", "ObstaclePrefab_2": "ObstacleView_2", "ObstaclePrefab_3": "ObstacleView_3", "ObstaclePrefab_4": "ObstacleView_4", "ObstaclePrefab_5": "ObstacleView_5", "ObstaclePrefab_6": "ObstacleView_6", "ObstaclePrefab_7": "ObstacleView_7"})",
                       {"PrefabsSettings.json", "GemPrefab", "Missing"}},
        BrokenFileCase{"missing_main_template", "templates/Main.json", std::nullopt, {"templates/Main.json"}},
        BrokenFileCase{"main_template_bad_camera",
                       "templates/Main.json",
                       R"({"name": "GameplayContext",
                           "components": [{"type": "GameplayContext", "fields": {"_mainCamera": "Nowhere"}}]})",
                       {"templates/Main.json", "_mainCamera", "Nowhere"}},
        BrokenFileCase{"main_template_without_context", "templates/Main.json", R"({"name": "GameplayContext"})",
                       {"templates/Main.json", "GameplayContext component"}},
        BrokenFileCase{"preloader_bar_path",
                       "templates/Preloader.json",
                       PreloaderTemplate("ProgressBar/Missing", "ProgressBar"),
                       {"ui/Preloader.json", "_progressBar", "ProgressBar/Missing"}},
        BrokenFileCase{"preloader_group_missing",
                       "templates/Preloader.json",
                       PreloaderTemplate("ProgressBar/Bar", "ProgressBar/Bar"),
                       {"ui/Preloader.json", "_progressBarCanvasGroup", "CanvasGroup"}},
        BrokenFileCase{"preloader_layout_value",
                       "ui/Preloader.json",
                       R"({"name": "Preloader", "widgets": [{"type": "CanvasGroup", "alpha": 2}]})",
                       {"ui/Preloader.json", "alpha"}},
        BrokenFileCase{"hud_without_screen_button",
                       "ui/Hud.json",
                       R"({"name": "Hud", "children": [{"name": "ScreenButton"}]})",
                       {"ui/Hud.json", "_screenButton", "ScreenButton"}}),
    [](const ::testing::TestParamInfo<BrokenFileCase>& info) { return std::string(info.param.label); });

} // namespace
