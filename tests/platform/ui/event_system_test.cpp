/*
 * Sends pointers to an EventSystem with one canvas and checks what the widgets report, which for
 * buttons is collected in order in `log`. Most tests call PointerDown, PointerMove and PointerUp
 * themselves; the last two fill an Input frame by frame and pass it to Process. A press goes to
 * the topmost target under the pointer, and that target keeps the pointer until the release. The
 * click comes last, and only when the release is over the same button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "ui_test_support.h"

namespace {

using namespace Platform;
using namespace Platform::Ui;
using UiTest::AddBox;

constexpr int Finger = 0;

class EventSystemTest : public ::testing::Test {
protected:
    EventSystemTest() { events.AddCanvas(canvas); }

    // A button with an image over the box, recording its events into `log` as "<name> <event>".
    Button& AddButton(Node& parent, const std::string& name, Vector2 position, Vector2 size) {
        Node& node = AddBox(parent, name.c_str(), position, size);
        // The image is the graphic that a raycast hits; the slider and toggle tests add one for
        // the same reason.
        node.AddWidget<Image>();
        Button& button = node.AddWidget<Button>();
        // The name is captured by copy because the listener outlives this call.
        button.onPress.AddListener([this, name] { log.push_back(name + " press"); });
        button.onRelease.AddListener([this, name] { log.push_back(name + " release"); });
        button.onClick.AddListener([this, name] { log.push_back(name + " click"); });
        return button;
    }

    void Tap(Vector2 position) {
        events.PointerDown(Finger, position);
        events.PointerUp(Finger, position);
    }

    Canvas canvas{{1080, 1920}};
    // Declared after the canvas, so it is destroyed first and doesn't outlive the canvas it was
    // given.
    EventSystem events;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(EventSystemTest, OnlyTheTopMostButtonReceivesThePress) {
    AddButton(canvas.root(), "lower", {0, 0}, {400, 400});
    AddButton(canvas.root(), "upper", {200, 200}, {400, 400});

    // (300, 300) lies in both boxes, which overlap from 200 to 400. The button added later is
    // drawn on top and takes the press.
    Tap({300, 300});
    EXPECT_EQ(log, (Log{"upper press", "upper release", "upper click"}));
    log.clear();
    Tap({100, 100});
    EXPECT_EQ(log, (Log{"lower press", "lower release", "lower click"}));
    log.clear();
    Tap({900, 900});
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, CanvasGroupsSwallowPressesOrLetThemThrough) {
    struct Case {
        bool interactable;
        bool blocksRaycasts;
        Log expected;
    } cases[] = {
        {true, true, {"upper press", "upper release", "upper click"}},
        {false, true, {}}, // a panel that is not interactable keeps taps from what lies below it
        {true, false, {"lower press", "lower release", "lower click"}},
        {false, false, {"lower press", "lower release", "lower click"}},
    };
    AddButton(canvas.root(), "lower", {0, 0}, {400, 400});
    Node& panel = canvas.root().CreateChild("Panel");
    // Anchors from corner to corner with no size delta stretch the panel over the whole canvas.
    // "upper" then covers the same box as "lower", and a tap at (100, 100) could reach either.
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetSizeDelta({0, 0});
    CanvasGroup& group = panel.AddWidget<CanvasGroup>();
    Button& upper = AddButton(panel, "upper", {0, 0}, {400, 400});
    for (const Case& c : cases) {
        // The cases share one set of widgets, so each sets both flags and clears the log to leave
        // nothing of the case before.
        group.SetInteractable(c.interactable);
        group.SetBlocksRaycasts(c.blocksRaycasts);
        log.clear();
        Tap({100, 100});
        EXPECT_EQ(log, c.expected) << "interactable " << c.interactable << ", blocks " << c.blocksRaycasts;
        // The state depends on `interactable` alone: a group that lets pointers through still
        // shows its button as Normal.
        EXPECT_EQ(upper.state(), c.interactable ? SelectionState::Normal : SelectionState::Disabled);
    }
}

TEST_F(EventSystemTest, AClickNeedsTheReleaseOverTheButtonThatWasPressed) {
    Button& button = AddButton(canvas.root(), "button", {0, 0}, {400, 400});

    events.PointerDown(Finger, {100, 100});
    EXPECT_EQ(button.state(), SelectionState::Pressed);
    EXPECT_EQ(events.PressTarget(Finger), &button);
    events.PointerMove(Finger, {700, 100});
    EXPECT_EQ(button.state(), SelectionState::Normal); // held, but the finger is off it
    events.PointerUp(Finger, {700, 100});
    // The pressed button hears of the release even with the finger elsewhere; only the click is
    // lost.
    EXPECT_EQ(log, (Log{"button press", "button release"}));

    log.clear();
    events.PointerDown(Finger, {100, 100});
    events.PointerMove(Finger, {700, 100});
    // Leaving the button doesn't cancel the press: coming back before the release brings the click
    // again.
    events.PointerMove(Finger, {150, 120});
    events.PointerUp(Finger, {150, 120});
    EXPECT_EQ(log, (Log{"button press", "button release", "button click"}));

    log.clear();
    button.SetInteractable(false);
    Tap({100, 100});
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, ASliderFollowsThePointerFromThePressOn) {
    Node& node = AddBox(canvas.root(), "Slider", {100, 100}, {800, 50});
    node.AddWidget<Image>();
    Node& fillArea = node.CreateChild("Fill Area");
    fillArea.SetAnchors({0, 0}, {1, 1});
    fillArea.SetSizeDelta({0, 0});
    Node& fill = fillArea.CreateChild("Fill");
    // With no size delta the fill is exactly as large as the span of its anchors, and the slider
    // sets those from its value.
    fill.SetSizeDelta({0, 0});
    Slider& slider = node.AddWidget<Slider>();
    slider.SetFillRect(&fill);
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });

    events.PointerDown(Finger, {300, 120});
    events.PointerMove(Finger, {302, 120}); // a slider has no drag threshold
    events.PointerMove(Finger, {700, 120});
    events.PointerMove(Finger, {2000, 120});
    events.PointerUp(Finger, {2000, 120});
    // Four pointer positions give four values; the release at the last position adds none.
    ASSERT_EQ(values.size(), 4u);
    // The value is the pointer's place along the box: (300 - 100) / 800 = 0.25, and 302 gives
    // 0.2525. At 2000 the pointer is past the end and the value stops at 1.
    EXPECT_FLOAT_EQ(values[0], 0.25f);
    EXPECT_FLOAT_EQ(values[1], 0.2525f);
    EXPECT_FLOAT_EQ(values[2], 0.75f);
    EXPECT_FLOAT_EQ(values[3], 1.0f);
    EXPECT_EQ(fill.anchorMax(), (Vector2{1, 1}));

    slider.SetInteractable(false);
    events.PointerDown(Finger, {300, 120});
    events.PointerUp(Finger, {300, 120});
    // An enabled slider would have gone to 0.25 on this press.
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
}

TEST_F(EventSystemTest, AToggleFlipsOnEachClickAndShowsItsCheckmarkWhileOn) {
    Node& node = AddBox(canvas.root(), "Toggle", {0, 0}, {100, 100});
    node.AddWidget<Image>();
    Node& mark = node.CreateChild("Checkmark");
    Toggle& toggle = node.AddWidget<Toggle>();
    toggle.SetCheckmark(&mark);
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

    // New nodes are active, so the mark is hidden because SetCheckmark applies the toggle's
    // current state at once, before any click.
    EXPECT_FALSE(mark.activeSelf());
    Tap({50, 50});
    EXPECT_TRUE(mark.activeSelf());
    Tap({50, 50});
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(mark.activeSelf());
}

TEST_F(EventSystemTest, AButtonMayDestroyItsOwnNodeWhenClicked) {
    Button& button = AddButton(canvas.root(), "button", {0, 0}, {100, 100});
    // Destroys the node while its own click event is still being raised. The listener from
    // AddButton was added earlier and has logged the click by then.
    button.onClick.AddListener([&button] { button.node().Destroy(); });
    Tap({50, 50});
    // The count is checked only after a frame is prepared, so the node may stay in the tree until
    // then.
    canvas.PrepareFrame();
    EXPECT_EQ(canvas.root().childCount(), 0u);
    Tap({50, 50}); // nothing left to hit
    EXPECT_EQ(log, (Log{"button press", "button release", "button click"}));
}

TEST_F(EventSystemTest, FramesOfInputReachTheButtonsUnlessTheToolsWantThePointer) {
    AddButton(canvas.root(), "button", {0, 0}, {100, 100});
    Input input;
    input.SetScreenSize({1080, 1920});
    input.SetMouseActsAsTouch(true);
    auto frame = [&](auto&& feed, bool toolsWantPointer) {
        input.BeginFrame();
        feed();
        // Process sees the frame as a whole, after everything has been fed in, so each call of
        // `frame` stands for one frame of the game.
        events.Process(input, toolsWantPointer);
    };

    frame([&] { input.MouseMove({50, 50}); input.MouseButtonDown(MouseButton::Left); }, true);
    // The tools no longer want the pointer in this frame, so only the memory of who took the press
    // keeps the release from the button.
    frame([&] { input.MouseButtonUp(MouseButton::Left); }, false);
    EXPECT_TRUE(log.empty()) << "a press the tool windows took stays theirs";

    // The mouse isn't moved again: Input keeps (50, 50) from the first frame.
    frame([&] { input.MouseButtonDown(MouseButton::Left); }, false);
    frame([&] { input.MouseButtonUp(MouseButton::Left); }, true);
    EXPECT_EQ(log, (Log{"button press", "button release", "button click"})) << "a press under way goes on";
}

TEST_F(EventSystemTest, TheMouseHighlightsWhatItHoversWhereItIsNotAFinger) {
    Button& button = AddButton(canvas.root(), "button", {0, 0}, {100, 100});
    Input input;
    input.SetScreenSize({1080, 1920});
    input.BeginFrame();
    // SetMouseActsAsTouch isn't called in this test, so the mouse can hover without a button held
    // down.
    input.MouseMove({50, 50});
    events.Process(input, false);
    EXPECT_EQ(button.state(), SelectionState::Highlighted);
    EXPECT_EQ(button.tint(), ColorBlock::DefaultHighlighted);

    input.BeginFrame();
    input.MouseButtonDown(MouseButton::Left);
    events.Process(input, false);
    EXPECT_EQ(button.state(), SelectionState::Pressed);

    input.BeginFrame();
    input.MouseButtonUp(MouseButton::Left);
    // Release and movement fall into one frame, and the release counts at the frame's final
    // position. That is off the button, so no click follows although the button went up first.
    input.MouseMove({500, 500});
    events.Process(input, false);
    EXPECT_EQ(button.state(), SelectionState::Normal);
    EXPECT_EQ(log, (Log{"button press", "button release"}));
}

} // namespace
