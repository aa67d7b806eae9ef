#include "editor/controllers/editor_level_controller.h"

#include <gtest/gtest.h>

#include "editor/editor_fixture.h"
#include "editor/controllers/editor_canvas_controller.h"
#include "editor/services/editor_level_check.h"
#include "framework/values/storage_util.h"
#include "game/foundation/settings/settings_loader.h"

namespace {

using LevelEditor::Constants::EditorEvents;
using LevelEditor::Constants::EditorTool;
using LevelEditor::Controllers::EditorLevelController;
using LevelEditor::DataTypes::EditorLevelData;
using Game::Constants::LevelSegmentType;
using Game::Constants::LevelType;
using Game::DataTypes::LevelSegmentData;

class EditorLevelControllerTest : public TestSupport::EditorFixture {
protected:
    std::vector<LevelSegmentType> PlatformTypes() {
        std::vector<LevelSegmentType> types;
        for (auto* platform : Platforms()) types.push_back(platform->Type());
        return types;
    }
    void Edit() {
        PickTool(EditorTool::Gem);
        PressCell(*Roads().front(), 4, 0);
        ReleasePointer();
    }
    std::int32_t Total(LevelType type) { return Levels().GetTotalLevels(type); }
    auto& Dialog() { return Get<LevelEditor::Views::EditorDialogPopupView>(); }
};

TEST_F(EditorLevelControllerTest, ANewLevelIsATrackOfRoadsAndPlatformsOfItsType) {
    StartEditor();
    EXPECT_EQ(Roads().size(), 3u);
    EXPECT_EQ(PlatformTypes(), (std::vector{LevelSegmentType::Painter, LevelSegmentType::Painter}));
    // The segments are laid out one after the other; the last position is the level's end.
    ASSERT_EQ(Model().SegmentPositions.size(), 6u);
    EXPECT_EQ(Model().SegmentPositions.front().z, 0.0f);
    EXPECT_EQ(Model().SegmentPositions.back().z, Model().PathSize);
    EXPECT_EQ(Model().SegmentPositions[1].z, Roads().front()->RoadView().Size());

    Model().LevelType = LevelType::GemRush;
    Dispatch(EditorEvents::NewLevel);
    AnswerYesIfAsked();
    EXPECT_EQ(PlatformTypes(), (std::vector{LevelSegmentType::GemsCircle, LevelSegmentType::GemsCircle}));
}

TEST_F(EditorLevelControllerTest, SavingANewLevelAppendsItWritesTheFileAndRemembersIt) {
    StartEditor();
    const std::int32_t before = Total(LevelType::Regular);
    Edit();
    Save();
    EXPECT_EQ(Model().LevelNumber, before);
    EXPECT_EQ(Total(LevelType::Regular), before + 1);
    EXPECT_TRUE(Model().IsSaved);
    EXPECT_EQ(Get<LevelEditor::Views::EditorPanelView>().LevelLabel(), std::to_string(before + 1));
    EXPECT_EQ(Game::Services::StorageUtil::LoadData<EditorLevelData>(EditorLevelController::LastOpenedLevelDataKey),
              EditorLevelData(before, LevelType::Regular));
    const auto infos = log.MessagesAt(Platform::LogLevel::Info);
    EXPECT_NE(std::find(infos.begin(), infos.end(), EditorLevelController::SavedMessage), infos.end());

    // The file holds the new level, the previous file is the backup.
    const auto saved = Game::Configs::LoadSettings<Game::Configs::LevelsData>(folder.Path());
    EXPECT_EQ(saved.Levels().size(), Levels().Levels().size());
    EXPECT_TRUE(std::filesystem::exists(scene->LevelFile().BackupFile()));
    EXPECT_FALSE(std::filesystem::exists(LevelsFile().string() + ".partial"));
}

TEST_F(EditorLevelControllerTest, TheLastOpenedLevelIsOpenedAtStartWhenItExists) {
    Game::Services::StorageUtil::SaveData(EditorLevelData(2, LevelType::GemRush),
                                          EditorLevelController::LastOpenedLevelDataKey);
    StartEditor();
    EXPECT_EQ(Model().LevelNumber, 2);
    EXPECT_EQ(Model().LevelType, LevelType::GemRush);
    EXPECT_TRUE(Model().IsSaved);
}

TEST_F(EditorLevelControllerTest, AStoredLevelThatDoesNotExistGivesAnEmptyTrack) {
    Game::Services::StorageUtil::SaveData(EditorLevelData(99, LevelType::Regular),
                                          EditorLevelController::LastOpenedLevelDataKey);
    StartEditor();
    EXPECT_EQ(Model().LevelNumber, -1);
    EXPECT_EQ(Level().ChildCount(), 5u);
}

TEST_F(EditorLevelControllerTest, TheBracketKeysStepThroughTheLevelsWrappingAtBothEnds) {
    StartEditor();
    OpenLevel(0);
    Tap(Platform::Key::LeftBracket);
    EXPECT_EQ(Model().LevelNumber, Total(LevelType::Regular) - 1);
    Tap(Platform::Key::RightBracket);
    EXPECT_EQ(Model().LevelNumber, 0);
    Tap(Platform::Key::RightBracket);
    EXPECT_EQ(Model().LevelNumber, 1);
}

// Nothing that is not saved is thrown away without asking: New, Open and the bracket keys ask,
// and cancelling keeps the level as it is.
TEST_F(EditorLevelControllerTest, NewOpenAndTheBracketKeysAskBeforeDiscardingEdits) {
    StartEditor();
    OpenLevel(4);
    EXPECT_TRUE(Model().IsSaved);
    Edit();
    EXPECT_FALSE(Model().IsSaved);
    const std::size_t segments = Level().ChildCount();

    const std::function<void()> discards[] = {
        [&] { Dispatch(EditorEvents::NewLevel); },
        [&] { Dispatch(EditorEvents::LoadLevel, EditorLevelData(1, LevelType::Regular)); },
        [&] { Tap(Platform::Key::RightBracket); },
        [&] { Tap(Platform::Key::LeftBracket); },
    };
    for (const auto& discard : discards) {
        discard();
        ASSERT_TRUE(Dialog().IsShown());
        EXPECT_EQ(Dialog().Message(), EditorLevelController::DiscardQuestion);
        Dialog().CancelButton().Click();
        EXPECT_EQ(Model().LevelNumber, 4);
        EXPECT_EQ(Level().ChildCount(), segments);
        EXPECT_FALSE(Model().IsSaved);
    }
    Tap(Platform::Key::RightBracket);
    Dialog().OkButton().Click();
    EXPECT_EQ(Model().LevelNumber, 5);
    EXPECT_TRUE(Model().IsSaved);
    Tap(Platform::Key::RightBracket);
    EXPECT_FALSE(Dialog().IsShown()) << "a saved level is left without a question";
    EXPECT_EQ(Model().LevelNumber, 6);
}

// A level saved under another type becomes a new level of that type; the level it was opened
// as and the levels of the other type stay as they were.
TEST_F(EditorLevelControllerTest, SavingALoadedLevelAsAnotherTypeMakesANewLevelOfThatType) {
    StartEditor();
    OpenLevel(1, LevelType::GemRush);
    const auto regularLevels = Total(LevelType::Regular);
    const auto gemRushLevels = Total(LevelType::GemRush);
    const auto regularOne = Levels().GetEditorLevelData(1, LevelType::Regular).Segments;
    const auto gemRushOne = Levels().GetEditorLevelData(1, LevelType::GemRush).Segments;

    Dispatch(EditorEvents::SaveLevelDialog, {});
    auto& savePopup = Get<LevelEditor::Views::EditorSaveLevelPopupView>();
    savePopup.TypeButtons().Button(LevelType::Regular).Click();
    savePopup.OkButton().Click();
    RunFrame();

    EXPECT_EQ(Model().LevelType, LevelType::Regular);
    EXPECT_EQ(Model().LevelNumber, regularLevels);
    EXPECT_EQ(Total(LevelType::Regular), regularLevels + 1);
    EXPECT_EQ(Total(LevelType::GemRush), gemRushLevels);
    EXPECT_EQ(Levels().GetEditorLevelData(1, LevelType::Regular).Segments, regularOne);
    EXPECT_EQ(Levels().GetEditorLevelData(1, LevelType::GemRush).Segments, gemRushOne);
    EXPECT_EQ(Levels().GetEditorLevelData(regularLevels, LevelType::Regular).Segments, gemRushOne);
    EXPECT_EQ(Levels().GetEditorLevelData(regularLevels, LevelType::Regular).Type, LevelType::Regular);
    EXPECT_FALSE(scene->LevelFile().StatusIsError()) << scene->LevelFile().Status();
}

// The game builds nothing for forks and unknown segments, but a save keeps them where they are.
TEST_F(EditorLevelControllerTest, ForkAndUnknownSegmentsSurviveASave) {
    StartEditor();
    auto& segments = Levels().GetEditorLevelData(3, LevelType::Regular).Segments;
    segments.insert(segments.begin() + 1, LevelSegmentData(LevelSegmentType::Fork, 0));
    segments.emplace_back(LevelSegmentType::Unknown, 7);
    const auto before = segments;
    OpenLevel(3);
    EXPECT_EQ(Level().ChildCount(), before.size());
    Save();
    EXPECT_EQ(Levels().GetEditorLevelData(3, LevelType::Regular).Segments, before);
}

TEST_F(EditorLevelControllerTest, InsertButtonsOpenTheInsertPopupWhichInsertsBeforeThatSegment) {
    StartEditor();
    OpenLevel(2);
    const auto& insertButtons = Controller<LevelEditor::Controllers::EditorCanvasController>().AddButtons();
    ASSERT_EQ(insertButtons.size(), Level().ChildCount() + 1);
    insertButtons[1]->Click();
    auto& popup = Get<LevelEditor::Views::EditorCreateSegmentPopupView>();
    ASSERT_TRUE(popup.IsShown());
    EXPECT_FALSE(popup.KindButton(2).IsInteractable()) << "the game builds nothing for a fork";
    popup.KindButton(1).Click();
    popup.CreateButton().Click();
    EXPECT_FALSE(popup.IsShown());
    EXPECT_EQ(insertButtons.size(), Level().ChildCount() + 1);
    EXPECT_NE(dynamic_cast<LevelEditor::Controllers::EditorCircleController*>(&Level().ChildAt(1)), nullptr);
    EXPECT_FALSE(Model().IsSaved);
    Save();
    EXPECT_EQ(Levels().GetEditorLevelData(2, LevelType::Regular).Segments[1].Type(), LevelSegmentType::Painter);
}

} // namespace

namespace {

// The content check runs on every save and keeps what it finds about the edited level.
TEST_F(EditorLevelControllerTest, ASaveListsWhatKeepsTheLevelFromBeingWon) {
    StartEditor();
    OpenLevel(5);
    const auto& check = Get<LevelEditor::Services::EditorLevelCheck>();
    ASSERT_TRUE(check.HasRun());
    EXPECT_EQ(check.Faults(), std::vector<std::string>{}) << "the shipped level can be won";
    // A row of lava across the whole road leaves the hero no lane.
    auto& road = *Roads().front();
    PickTool(EditorTool::Lava);
    for (int column : {0, 4, 8}) PressCell(road, column, 4);
    ReleasePointer();
    Save();
    const std::string expected = "road " + std::to_string(road.RoadId()) + " (";
    ASSERT_EQ(check.Faults().size(), 1u);
    EXPECT_TRUE(check.Faults()[0].starts_with(expected)) << check.Faults()[0];
    EXPECT_NE(check.Faults()[0].find("row 4 is lava across the whole road"), std::string::npos) << check.Faults()[0];
}

} // namespace
