#include "editor/controllers/editor_panel_controller.h"

#include <gtest/gtest.h>

#include "editor/constants/editor_snap.h"
#include "editor/editor_fixture.h"

namespace {

using LevelEditor::Constants::EditorSnap;
using LevelEditor::Constants::EditorTool;
using LevelEditor::Controllers::EditorPanelController;
using LevelEditor::Views::EditorPanelView;
using Platform::Key;

class EditorPanelControllerTest : public TestSupport::EditorFixture {
protected:
    EditorPanelView& Panel() { return Get<EditorPanelView>(); }
    std::int32_t SelectedTool() {
        for (std::int32_t i = 0; i < LevelEditor::Constants::EditorToolCount; ++i)
            if (Panel().ToolButton(i).IsSelected()) return i;
        return -1;
    }
};

TEST_F(EditorPanelControllerTest, TheMobToolIsPickedAtFirstAndTheLastButtonPickAfterwards) {
    StartEditor();
    EXPECT_EQ(Model().ActiveTool, EditorTool::Mob);
    EXPECT_EQ(SelectedTool(), static_cast<std::int32_t>(EditorTool::Mob));
    EXPECT_EQ(Panel().SnapXButton().Label(), "X 1.0");

    PickTool(EditorTool::Gem);
    EXPECT_EQ(store.FindInt(EditorPanelController::LastToolIndexKey), static_cast<std::int32_t>(EditorTool::Gem));
    Tap(Key::L);
    EXPECT_EQ(Model().ActiveTool, EditorTool::Lava);
    EXPECT_EQ(SelectedTool(), static_cast<std::int32_t>(EditorTool::Lava));
    EXPECT_EQ(store.FindInt(EditorPanelController::LastToolIndexKey), static_cast<std::int32_t>(EditorTool::Gem))
        << "keys do not change the remembered tool";
}

TEST_F(EditorPanelControllerTest, TheRememberedToolIsPickedAtStart) {
    store.SetInt(EditorPanelController::LastToolIndexKey, static_cast<std::int32_t>(EditorTool::Key));
    StartEditor();
    EXPECT_EQ(Model().ActiveTool, EditorTool::Key);
}

TEST_F(EditorPanelControllerTest, KeysPickToolsColoursAndSnaps) {
    StartEditor();
    const std::pair<Key, EditorTool> tools[] = {
        {Key::C, EditorTool::Cursor}, {Key::F2, EditorTool::Erase}, {Key::G, EditorTool::Gem},
        {Key::F4, EditorTool::Mob},   {Key::K, EditorTool::Key},    {Key::F6, EditorTool::Lava},
    };
    for (const auto& [key, tool] : tools) {
        Tap(key);
        EXPECT_EQ(Model().ActiveTool, tool) << Platform::ToString(key);
    }
    Tap(Key::Alpha3);
    EXPECT_EQ(Model().ActiveColor, Game::Constants::ColorType::Third);
    EXPECT_TRUE(Panel().ColorButton(2).IsSelected());
    Tap(Key::X);
    Tap(Key::X);
    EXPECT_EQ(Model().SnapX, EditorSnap::Quart);
    EXPECT_EQ(Panel().SnapXButton().Label(), "X 0.25");
    Tap(Key::Z);
    EXPECT_EQ(Model().SnapZ, EditorSnap::Half);
}

// While Control is held only S acts (save); releasing Control and pressing X in one frame snaps.
TEST_F(EditorPanelControllerTest, ControlHeldTurnsSIntoSaveAndSilencesTheOtherKeys) {
    StartEditor();
    RunFrame([](Platform::Input& in) { in.KeyDown(Key::LeftControl); });
    RunFrame([](Platform::Input& in) { in.KeyDown(Key::X); });
    EXPECT_EQ(Model().SnapX, EditorSnap::Full);
    RunFrame([](Platform::Input& in) {
        in.KeyUp(Key::X);
        in.KeyDown(Key::S);
    });
    EXPECT_TRUE(Get<LevelEditor::Views::EditorSaveLevelPopupView>().IsShown());
    Get<LevelEditor::Views::EditorSaveLevelPopupView>().CancelButton().Click();
    RunFrame([](Platform::Input& in) { in.KeyUp(Key::S); });
    RunFrame([](Platform::Input& in) {
        in.KeyUp(Key::LeftControl);
        in.KeyDown(Key::X);
    });
    EXPECT_EQ(Model().SnapX, EditorSnap::Half);
}

} // namespace
