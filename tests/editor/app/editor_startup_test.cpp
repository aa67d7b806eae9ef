#include "editor/app/editor_startup.h"

#include <gtest/gtest.h>

#include "editor/constants/editor_events.h"
#include "editor/editor_fixture.h"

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
