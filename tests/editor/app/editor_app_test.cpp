// runner-editor's command line, run in this process without a window.
#include "editor/app/editor_app.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "editor/app/editor_options.h"
#include "editor/app/level_data_comparison.h"
#include "game/foundation/settings/settings_loader.h"
#include "support/engine_fixture.h"
#include "support/log_recorder.h"
#include "support/temporary_folder.h"

namespace {

using LevelEditor::EditorOptions;
using LevelEditor::EditorOptionsError;
using LevelEditor::ParseEditorOptions;

std::variant<EditorOptions, EditorOptionsError> Parse(std::vector<std::string_view> arguments) {
    return ParseEditorOptions(arguments);
}

TEST(EditorOptionsTest, TheCommandLineNamesTheLevelToOpenAndWhereToSaveIt) {
    const auto parsed = Parse({"--headless", "--levels-file", "a/levels/L.json", "--open", "gemrush:2", "--save-as",
                               "b/levels/L.json"});
    ASSERT_TRUE(std::holds_alternative<EditorOptions>(parsed));
    const auto& options = std::get<EditorOptions>(parsed);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.levelsFile, std::filesystem::path("a/levels/L.json"));
    EXPECT_EQ(options.openType, Game::Constants::LevelType::GemRush);
    EXPECT_EQ(options.openNumber, 2);
    EXPECT_EQ(options.saveAs, std::filesystem::path("b/levels/L.json"));
}

TEST(EditorOptionsTest, CommandLinesThatCannotRunSayWhy) {
    const std::pair<std::vector<std::string_view>, std::string> cases[] = {
        {{"--open", "regular"}, "--open needs TYPE:N"},
        {{"--open", "bonus:1"}, "--open needs TYPE:N"},
        {{"--open", "regular:0"}, "--open needs TYPE:N"},
        {{"--save"}, "give --open TYPE:N"},
        {{"--open", "regular:1", "--save", "--save-as", "x/levels/a.json"}, "not both"},
        {{"--screenshot", "a.png", "--headless"}, "cannot go with --headless"},
        {{"--popup", "shop"}, "not a popup"},
        {{"--frames", "0"}, "at least 1"},
        {{"--levels-file"}, "needs a file"},
        {{"--fly"}, "unknown option --fly"},
    };
    for (const auto& [arguments, message] : cases) {
        const auto parsed = Parse(arguments);
        ASSERT_TRUE(std::holds_alternative<EditorOptionsError>(parsed)) << message;
        EXPECT_NE(std::get<EditorOptionsError>(parsed).message.find(message), std::string::npos)
            << std::get<EditorOptionsError>(parsed).message;
    }
}

class EditorProgramTest : public ::testing::Test {
protected:
    EditorProgramTest() {
        std::filesystem::create_directories(folder / "levels");
        std::filesystem::copy_file(TestSupport::AssetsFolder() / "levels" / "LevelsData.json", Source());
    }
    std::filesystem::path Source() const { return folder / "levels" / "LevelsData.json"; }
    int Run(std::vector<std::string> arguments) {
        std::vector<std::string_view> views(arguments.begin(), arguments.end());
        return LevelEditor::RunEditor(views, "runner-editor", TestSupport::AssetsFolder());
    }

    TestSupport::LogRecorder log;
    TestSupport::TemporaryFolder folder{"runner-editor-program"};
};

TEST_F(EditorProgramTest, AHeadlessOpenAndSaveAsWritesTheLevelDataAndItsLavaMeshes) {
    const std::filesystem::path target = folder / "copy" / "levels" / "LevelsData.json";
    ASSERT_EQ(Run({"--headless", "--levels-file", Source().string(), "--open", "regular:7", "--save-as",
                   target.string()}),
              0);
    Game::Configs::LevelsData before;
    Game::Configs::LoadSettingsFile(Source(), before);
    Game::Configs::LevelsData after;
    Game::Configs::LoadSettingsFile(target, after);
    TestSupport::ExpectSameLevelData(before, after);
    EXPECT_TRUE(std::filesystem::exists(folder / "copy" / "meshes" / "lava_mesh_21.mesh"));
    // Saved as: the opened file is left as it was, and no backup was needed.
    EXPECT_FALSE(std::filesystem::exists(Source().string() + ".bak"));
}

TEST_F(EditorProgramTest, BadFilesAndLevelsStopTheProgramWithAMessage) {
    EXPECT_EQ(Run({"--headless", "--levels-file", (folder / "L.json").string()}), 1);
    EXPECT_EQ(Run({"--headless", "--levels-file", Source().string(), "--open", "regular:99", "--save"}), 1);
    EXPECT_EQ(Run({"--headless", "--levels-file", Source().string(), "--open", "regular:1", "--save-as",
                   (folder / "elsewhere.json").string()}),
              1);
    EXPECT_EQ(Run({"--open"}), 2);
    const std::filesystem::path broken = folder / "broken" / "levels" / "LevelsData.json";
    std::filesystem::create_directories(broken.parent_path());
    std::ofstream(broken) << "{\"_levels\": [}";
    EXPECT_EQ(Run({"--headless", "--levels-file", broken.string()}), 1);
}

} // namespace
