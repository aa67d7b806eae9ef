#include "editor/app/editor_startup.h"

#include <gtest/gtest.h>

#include "editor/constants/editor_events.h"
#include "editor/editor_fixture.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "support/log_recorder.h"
#include "support/temporary_folder.h"

namespace {

using LevelEditor::Constants::EditorEvents;
using LevelEditor::DataTypes::EditorLevelData;
using Game::Constants::LevelType;

class EditorStartupTest : public TestSupport::EditorFixture {};

TEST_F(EditorStartupTest, WithoutALastLevelTheEditorOpensAnEmptyTrackOfRoadsAndPlatforms) {
    StartEditor();
    EXPECT_EQ(Model().LevelNumber, -1);
    EXPECT_FALSE(Model().IsSaved);
    ASSERT_EQ(Level().ChildCount(), 5u);
    EXPECT_EQ(Roads().size(), 3u);
    EXPECT_EQ(Platforms().size(), 2u);
    EXPECT_EQ(scene->Failure(), std::nullopt);
}

TEST_F(EditorStartupTest, ALoadedLevelShowsItsSegmentsInOrder) {
    StartEditor();
    OpenLevel(1);
    const auto& level = Levels().GetEditorLevelData(1, LevelType::Regular);
    ASSERT_EQ(Level().ChildCount(), level.Segments.size());
    EXPECT_EQ(Model().LevelNumber, 1);
    EXPECT_TRUE(Model().IsSaved);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

} // namespace

namespace {

// Designer data the editor cannot work with stops its start with the file and the field.
TEST(EditorStartupFaultsTest, BadEditorSettingsStopTheStartNamingTheFileAndField) {
    TestSupport::LogRecorder log;
    TestSupport::TemporaryFolder assets{"runner-editor-assets"};
    std::filesystem::copy(TestSupport::AssetsFolder(), assets.Path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path settingsFile = assets / "settings" / "EditorSettings.json";
    const nlohmann::json shipped = nlohmann::json::parse(std::ifstream(settingsFile));
    const std::pair<std::pair<const char*, nlohmann::json>, std::string> cases[] = {
        {{"SegmentStepZ", 5}, "EditorSettings.json: SegmentStepZ must be 6 (4 rows of BuildLevelSettings.GridSizeZ"},
        {{"MobPrefab", "Nope"}, "EditorSettings.json: MobPrefab: no template \"Nope\""},
        {{"MaxX", 8}, "EditorSettings.json: MaxX must be 9"},
    };
    for (const auto& [change, expected] : cases) {
        SCOPED_TRACE(change.first);
        nlohmann::json broken = shipped;
        broken[change.first] = change.second;
        std::ofstream(settingsFile) << broken.dump(4);
        Platform::Engine engine({assets.Path()});
        try {
            LevelEditor::RegisterEditorScene(engine, {assets / "levels" / "LevelsData.json"});
            ADD_FAILURE() << "started";
        } catch (const LevelEditor::EditorStartupError& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
}

} // namespace
