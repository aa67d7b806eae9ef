/*
 * Drives the editor's popups the way a designer would: a test opens a level, dispatches the event
 * that shows a popup, clicks its buttons and then reads the result from the shared model. The open
 * popup changes the level when OK is clicked, while the save popup changes the level type on the
 * click itself. A callback handed over with an event belongs to that one showing, so a cancelled
 * popup must not run it later.
 */
#include "editor/controllers/editor_popup_controllers.h"

#include <gtest/gtest.h>

#include "editor/editor_fixture.h"

namespace {

using LevelEditor::Constants::EditorEvents;
using LevelEditor::Controllers::EditorOpenLevelPopupController;
using LevelEditor::DataTypes::EditorDialogData;
using LevelEditor::Views::EditorOpenLevelPopupView;
using Game::Constants::LevelType;

class EditorPopupsTest : public TestSupport::EditorFixture {
protected:
    void SetUp() override { StartEditor(); }
    EditorOpenLevelPopupView& OpenPopup() { return Get<EditorOpenLevelPopupView>(); }
    EditorOpenLevelPopupController& OpenController() { return Controller<EditorOpenLevelPopupController>(); }
    // Returns the index of the first selected button, or -1 when no button is selected. It also
    // returns -1 when there are no buttons, since the loop then has nothing to visit.
    std::int32_t MarkedButton() {
        for (std::int32_t i = 0; i < OpenPopup().LevelCount(); ++i)
            if (OpenPopup().LevelButton(i).IsSelected()) return i;
        return -1;
    }
};

// The marked level is the one OK opens: the edited level when it is of the type shown,
// clamped to the levels there are, or the one clicked.
TEST_F(EditorPopupsTest, TheOpenPopupOpensTheLevelItMarks) {
    OpenLevel(13);
    Dispatch(EditorEvents::OpenLevelDialog);
    ASSERT_TRUE(OpenPopup().IsShown());
    EXPECT_EQ(OpenPopup().LevelCount(), Levels().GetTotalLevels(LevelType::Regular));
    EXPECT_EQ(OpenPopup().LevelButton(0).Label(), "1");
    EXPECT_EQ(MarkedButton(), 13);

    // Three gem-rush levels: the mark is clamped to the last one, and OK opens that one.
    OpenPopup().TypeButtons().Button(LevelType::GemRush).Click();
    const std::int32_t gemRush = Levels().GetTotalLevels(LevelType::GemRush);
    EXPECT_EQ(OpenPopup().LevelCount(), gemRush);
    EXPECT_EQ(MarkedButton(), gemRush - 1);
    OpenPopup().OkButton().Click();
    EXPECT_FALSE(OpenPopup().IsShown());
    EXPECT_EQ(Model().LevelType, LevelType::GemRush);
    EXPECT_EQ(Model().LevelNumber, gemRush - 1);

    // The popup opens again on a gem-rush level, so switching to the regular type and clicking
    // button 5 replaces the mark before OK reads it.
    Dispatch(EditorEvents::OpenLevelDialog);
    OpenPopup().TypeButtons().Button(LevelType::Regular).Click();
    OpenPopup().LevelButton(5).Click();
    EXPECT_EQ(MarkedButton(), 5);
    OpenPopup().OkButton().Click();
    EXPECT_EQ(Model().LevelType, LevelType::Regular);
    EXPECT_EQ(Model().LevelNumber, 5);
}

TEST_F(EditorPopupsTest, ATypeWithoutLevelsMarksNothingAndOkKeepsThePopupOpen) {
    OpenLevel(2);
    // The list is reached through a const reference, so the cast is needed to take the gem-rush
    // levels out. Initialize then runs again before the popup looks at the changed list.
    auto& levels = const_cast<std::vector<std::unique_ptr<Game::DataTypes::LevelData>>&>(Levels().Levels());
    std::erase_if(levels, [](const auto& level) { return level->Type == LevelType::GemRush; });
    Levels().Initialize();
    Dispatch(EditorEvents::OpenLevelDialog);
    OpenPopup().TypeButtons().Button(LevelType::GemRush).Click();
    EXPECT_EQ(OpenPopup().LevelCount(), 0);
    // The controller is asked directly, because MarkedButton would give -1 for an empty list
    // whatever the controller holds.
    EXPECT_EQ(OpenController().MarkedLevel(), -1);
    OpenPopup().OkButton().Click();
    EXPECT_TRUE(OpenPopup().IsShown());
    EXPECT_EQ(Model().LevelNumber, 2);
    OpenPopup().CancelButton().Click();
    EXPECT_FALSE(OpenPopup().IsShown());
}

TEST_F(EditorPopupsTest, TheSavePopupSetsTheTypeAtOnceAndRunsItsActionAfterSaving) {
    OpenLevel(4);
    int runs = 0;
    const auto action = [&runs] { ++runs; };
    Dispatch(EditorEvents::SaveLevelDialog, Tavix::Signals::Callback<>(action));
    auto& popup = Get<LevelEditor::Views::EditorSaveLevelPopupView>();
    ASSERT_TRUE(popup.IsShown());
    EXPECT_TRUE(popup.TypeButtons().Button(LevelType::Regular).IsSelected());
    popup.TypeButtons().Button(LevelType::GemRush).Click();
    EXPECT_EQ(Model().LevelType, LevelType::GemRush);
    popup.CancelButton().Click();
    EXPECT_EQ(Model().LevelType, LevelType::GemRush) << "cancel does not undo the type";
    // Cancel leaves the action unrun, and the count of 1 further down also shows that it was not
    // kept for the next OK.
    EXPECT_EQ(runs, 0);

    Dispatch(EditorEvents::SaveLevelDialog, Tavix::Signals::Callback<>(action));
    popup.TypeButtons().Button(LevelType::Regular).Click();
    popup.OkButton().Click();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Model().IsSaved);
}

TEST_F(EditorPopupsTest, TheDialogRunsItsActionOnYesOnly) {
    int yes = 0;
    Dispatch(EditorEvents::ShowDialog, EditorDialogData{"Sure?", [&yes] { ++yes; }});
    auto& dialog = Get<LevelEditor::Views::EditorDialogPopupView>();
    EXPECT_EQ(dialog.Message(), "Sure?");
    dialog.CancelButton().Click();
    EXPECT_EQ(yes, 0);
    Dispatch(EditorEvents::ShowDialog, EditorDialogData{"Sure?", [&yes] { ++yes; }});
    // The second click comes after the question was answered. The count stays at 1, so neither
    // that click nor the cancelled question before it runs an action.
    dialog.OkButton().Click();
    dialog.OkButton().Click();
    EXPECT_EQ(yes, 1);
}

TEST_F(EditorPopupsTest, TheNewLevelPopupStartsANewLevel) {
    OpenLevel(3);
    Dispatch(EditorEvents::NewLevelDialog);
    auto& popup = Get<LevelEditor::Views::EditorNewLevelPopupView>();
    ASSERT_TRUE(popup.IsShown());
    popup.OkButton().Click();
    EXPECT_FALSE(popup.IsShown());
    // The new level is numbered -1 in place of the 3 that was open, and its five child objects
    // exist as soon as the popup closes.
    EXPECT_EQ(Model().LevelNumber, -1);
    EXPECT_EQ(Level().ChildCount(), 5u);
}

} // namespace
