/*
 * Sends a scripted mouse through the pointer router one frame at a time and checks what each
 * target hears. Listeners on two cells, an insert button and the top view all append to one shared
 * list, so the expected vectors fix the order across targets as well as the events themselves.
 */
#include "editor/gui/editor_pointer_router.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine_fixture.h"

namespace {

using LevelEditor::Components::EditorButton;
using LevelEditor::Components::EditorCellButton;
using LevelEditor::Gui::EditorPointerRouter;

class EditorPointerRouterTest : public TestSupport::EngineFixture {
protected:
    EditorPointerRouterTest() {
        Record(cellA, "A");
        Record(cellB, "B");
        cellA.SetRect({{50, 50}, {20, 20}});
        cellB.SetRect({{70, 50}, {20, 20}});
        insert.SetRect({{50, 150}, {20, 20}});
        insert.Pressed.AddListener([this] { events.push_back("insert down"); });
        insert.Clicked.AddListener([this] { events.push_back("insert click"); });
        top.PointerDown.AddListener([this] { events.push_back("top view"); });
        // The area limits where its cells can be reached. The cells are 20 wide and 20 apart, so
        // they touch and the pointer passes straight from one to the other.
        targets.cells = {{{0, 0, 100, 100}, {&cellA, &cellB}}};
        targets.buttons = {{0, 0, 200, 200}, {&insert}};
        targets.topView = &top;
        targets.topArea = {0, 0, 200, 200};
    }
    void Record(EditorCellButton& cell, const char* name) {
        cell.PointerEnter.AddListener([this, name] { events.push_back(std::string(name) + " enter"); });
        cell.PointerExit.AddListener([this, name] { events.push_back(std::string(name) + " exit"); });
        cell.Pressed.AddListener([this, name] { events.push_back(std::string(name) + " down"); });
        cell.Released.AddListener([this, name] { events.push_back(std::string(name) + " up"); });
    }
    // BeginFrame must come first so that the move and button changes count for this frame. The
    // button keeps its state between calls, so a call with neither flag leaves a held button held.
    void Frame(Platform::Vector2 pointer, bool down = false, bool up = false, bool blocked = false) {
        input.BeginFrame();
        input.MouseMove(pointer);
        if (down) input.MouseButtonDown(Platform::MouseButton::Left);
        if (up) input.MouseButtonUp(Platform::MouseButton::Left);
        router.Route(input, blocked, targets);
    }

    EditorCellButton cellA;
    EditorCellButton cellB;
    EditorButton insert;
    LevelEditor::Views::EditorTopView top;
    EditorPointerRouter::Targets targets;
    EditorPointerRouter router;
    Platform::Input input;
    std::vector<std::string> events;
};

// The release arrives over B, yet A hears it, because the cell that took the press also gets its
// end. B is only entered and left.
TEST_F(EditorPointerRouterTest, CellsAreEnteredPressedAndLeftAsThePointerGoes) {
    Frame({50, 50}, true);
    Frame({70, 50});
    Frame({70, 50}, false, true);
    Frame({300, 300});
    EXPECT_EQ(events, (std::vector<std::string>{"A enter", "A down", "A exit", "B enter", "A up", "B exit"}));
}

TEST_F(EditorPointerRouterTest, APressOffTheCellsGoesToAnInsertButtonOrTheTopView) {
    Frame({50, 150}, true);
    Frame({50, 150}, false, true);
    Frame({120, 120}, true);
    Frame({120, 120}, false, true);
    EXPECT_EQ(events, (std::vector<std::string>{"insert down", "insert click", "top view"}));
}

// The blocked press gives no "A down", only the exit of the hovered cell. The later blocked frame
// lets the button go, so the last press is a new one.
TEST_F(EditorPointerRouterTest, APointerTheToolWindowsTakeReachesNothingAndLeavesItsCell) {
    Frame({50, 50});
    Frame({50, 50}, true, false, true);
    EXPECT_EQ(events, (std::vector<std::string>{"A enter", "A exit"}));
    // A cell outside its area (scrolled under the toolbar) cannot be reached.
    Frame({50, 50}, false, true, true);
    // The area now ends at 40, so the point (50, 50) misses cell A although its rectangle has not
    // moved, and the press falls through to the top view.
    targets.cells[0].area = {0, 0, 40, 40};
    Frame({50, 50}, true);
    EXPECT_EQ(events.back(), "top view");
}

} // namespace
