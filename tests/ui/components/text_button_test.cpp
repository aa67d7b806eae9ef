/*
 * Loads one claim button from JSON and works it from two sides: pointer input, counted by a
 * listener on Clicked, and calls that change its texts, parts and enabled state. The results are
 * read from the widgets on the node and its children, not from the button itself. The button fills
 * the screen, so a press at the centre lands on it.
 */
#include "ui/components/text_button.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "ui/components/rewards_button.h"
#include "ui_fixture.h"

namespace {

using Game::Components::RewardsButton;
using Game::Components::TextButton;
using Platform::Color;
using namespace Platform::Ui;

// A full-screen claim button with an icon, a label and a reward line.
constexpr std::string_view ClaimButton = R"({
  "name": "Claim", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0],
  "widgets": [ { "type": "Image" }, { "type": "Button" }, { "type": "CanvasGroup" } ],
  "components": [ { "type": "RewardsButton", "_text": "Label", "_icon": "Icon", "_rewardsText": "Rewards/Amount",
                    "_rewardsContainer": "Rewards", "_normalColor": "#00FF00", "_disabledColor": "#808080" } ],
  "children": [
    { "name": "Icon", "widgets": [ { "type": "Image", "raycastTarget": false } ] },
    { "name": "Label", "widgets": [ { "type": "Text", "text": "CLAIM", "raycastTarget": false } ] },
    { "name": "Rewards", "widgets": [ { "type": "BoxLayout", "fitContent": true } ],
      "children": [ { "name": "Amount", "widgets": [ { "type": "Text", "raycastTarget": false } ] } ] }
  ]
})";

class TextButtonTest : public UiTest::UiFixture {
protected:
    TextButtonTest() : node(Load(ClaimButton)), button(*node.GetWidget<RewardsButton>()) {
        button.Clicked.AddListener([this] { ++clicks; });
    }

    // The path may lead through several levels, such as Rewards/Amount. The results are
    // dereferenced unchecked, so the node and its widget must exist.
    Image& Graphic(const char* path) { return *node.Find(path)->GetWidget<Image>(); }
    Text& Label(const char* path) { return *node.Find(path)->GetWidget<Text>(); }

    // Declared before button, which is looked up on it during construction.
    Node& node;
    RewardsButton& button;
    int clicks = 0;
};

TEST_F(TextButtonTest, EachCompletedClickRaisesClicked) {
    Tap();
    Tap();
    EXPECT_EQ(clicks, 2);
    events.PointerDown(Finger, ScreenCentre);
    EXPECT_EQ(clicks, 2) << "a press alone is no click";
}

TEST_F(TextButtonTest, DisablingDimsTintsAndLocksAndEnablingUndoesIt) {
    struct Case {
        bool enabled;
        float alpha;
        Color buttonColor;
        bool rewardsShown;
    };
    // Disabled comes first so that the second case has something to undo. The expected colours are
    // _disabledColor and _normalColor from the JSON.
    const Case cases[] = {
        {false, TextButton::DisabledAlpha, Color::FromBytes(0x80, 0x80, 0x80), false},
        {true, 1.0f, Color::FromBytes(0x00, 0xFF, 0x00), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enabled ? "enabled" : "disabled");
        button.SetEnabled(c.enabled);
        // The icon and label are checked for their alpha alone, while the button's own image takes
        // on the whole colour.
        EXPECT_EQ(Graphic("Icon").color().a, c.alpha);
        EXPECT_EQ(Label("Label").color().a, c.alpha);
        EXPECT_EQ(node.GetWidget<Image>()->color(), c.buttonColor);
        EXPECT_EQ(node.GetWidget<CanvasGroup>()->interactable(), c.enabled);
        EXPECT_EQ(node.Find("Rewards")->activeSelf(), c.rewardsShown);
        // Clicks add up over both cases, so the tap is measured against the count just before it.
        const int before = clicks;
        Tap();
        EXPECT_EQ(clicks, before + (c.enabled ? 1 : 0));
    }
}

TEST_F(TextButtonTest, TextsIconAndActivation) {
    button.SetText("TAKE");
    button.SetRewards("+250");
    EXPECT_EQ(Label("Label").text(), "TAKE");
    EXPECT_EQ(Label("Rewards/Amount").text(), "+250");
    EXPECT_EQ(button.RectTransform(), &node);

    button.SetIconVisibility(false);
    EXPECT_FALSE(node.Find("Icon")->activeSelf());
    button.SetActive(false);
    EXPECT_FALSE(node.activeSelf());
}

TEST_F(TextButtonTest, APartThatIsGoneLeavesTheRestWorking) {
    node.Find("Label")->Destroy();
    // Takes the canvas through a frame step without the label before the button is used again.
    canvas.PrepareFrame();
    button.SetText("gone"); // the label is gone: nothing to write, nothing to crash on
    Tap();
    EXPECT_EQ(clicks, 1);
}

} // namespace
