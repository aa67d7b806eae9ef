/*
 * Loads one layout holding three kinds of toggle button and checks what each does to the nodes
 * around it. Each test starts from a freshly loaded tree under the fixture's canvas, so no toggle
 * state carries over between tests. One test sends pointer events through the canvas, while the
 * others call the components directly and read the result back from the Image and Text widgets.
 */
#include "ui/components/toggle_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui_fixture.h"

namespace {

using namespace Game::Components;
using Platform::Color;
using namespace Platform::Ui;

// TwoColours and the root stretch over their whole parent, so a pointer at the screen centre (540,
// 960) lands on that button. Its two child images switch off raycastTarget so that they don't take
// the press from it.
constexpr std::string_view Toggles = R"({
  "name": "Toggles", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0],
  "children": [
    { "name": "Colour", "widgets": [ { "type": "Image" }, { "type": "Button" } ],
      "components": [ { "type": "ToggleColorButton", "_colorImage": "Swatch", "_icon": "Icon",
                        "_activeColor": "#FFFFFF", "_unactiveColor": "#404040" } ],
      "children": [ { "name": "Swatch", "widgets": [ { "type": "Image" } ] },
                    { "name": "Icon", "widgets": [ { "type": "Image" } ] } ] },
    { "name": "Text", "widgets": [ { "type": "Image" }, { "type": "Button" } ],
      "components": [ { "type": "ToggleTextButton", "_text": "Label" } ],
      "children": [ { "name": "Label", "widgets": [ { "type": "Text" } ] } ] },
    { "name": "TwoColours", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0],
      "widgets": [ { "type": "Image" }, { "type": "Button" } ],
      "components": [ { "type": "ToggleTwoColorsButton", "_firstColorImage": "First", "_secondColorImage": "Second" } ],
      "children": [ { "name": "First", "widgets": [ { "type": "Image", "raycastTarget": false } ] },
                    { "name": "Second", "widgets": [ { "type": "Image", "raycastTarget": false } ] } ] }
  ]
})";

class ToggleButtonTest : public UiTest::UiFixture {
protected:
    ToggleButtonTest() : root(Load(Toggles)) {}

    template <class T>
    T& Component(const char* path) {
        // Neither lookup is checked, so the path and the type must both exist in Toggles. Paths
        // start below the root: "Colour", not "Toggles/Colour".
        return *root.Find(path)->GetWidget<T>();
    }

    Node& root;
};

TEST_F(ToggleButtonTest, PressAndClickAreReportedInOrder) {
    auto& toggle = Component<ToggleTwoColorsButton>("TwoColours");
    std::vector<std::string> heard;
    toggle.Pressed.AddListener([&] { heard.push_back("Pressed"); });
    toggle.Clicked.AddListener([&] { heard.push_back("Clicked"); });
    events.PointerDown(Finger, ScreenCentre);
    // Comparing the whole list between down and up proves that Clicked waits for the release; the
    // second comparison also proves that Pressed isn't repeated.
    EXPECT_EQ(heard, (std::vector<std::string>{"Pressed"}));
    events.PointerUp(Finger, ScreenCentre);
    EXPECT_EQ(heard, (std::vector<std::string>{"Pressed", "Clicked"}));
}

TEST_F(ToggleButtonTest, TheStateTintsTheImage) {
    auto& toggle = Component<ToggleColorButton>("Colour");
    const Image& image = *root.Find("Colour")->GetWidget<Image>();
    // The tint goes on the button's own Image, not on Swatch. Off gives "#404040", which is 0x40
    // in each channel, and on gives "#FFFFFF".
    toggle.SetToggle(false);
    EXPECT_EQ(image.color(), Color::FromBytes(0x40, 0x40, 0x40));
    toggle.SetToggle(true);
    EXPECT_EQ(image.color(), Color::white());
}

TEST_F(ToggleButtonTest, VariantsShowTheirColoursTextAndIcon) {
    auto& colour = Component<ToggleColorButton>("Colour");
    colour.SetColor(Color::red());
    EXPECT_EQ(colour.Color(), Color::red());
    EXPECT_EQ(root.Find("Colour/Swatch")->GetWidget<Image>()->color(), Color::red());
    // A default sprite is enough, because only its presence is checked.
    const Sprite hat{};
    colour.SetIconSprite(hat);
    EXPECT_TRUE(colour.IconSprite().has_value());

    auto& two = Component<ToggleTwoColorsButton>("TwoColours");
    two.SetColors(Color::green(), Color::blue());
    EXPECT_EQ(two.FirstColor(), Color::green());
    EXPECT_EQ(two.SecondColor(), Color::blue());
    EXPECT_FALSE(two.IconSprite().has_value()) << "no icon, no picture";

    auto& text = Component<ToggleTextButton>("Text");
    text.SetText("x2");
    EXPECT_EQ(root.Find("Text/Label")->GetWidget<Text>()->text(), "x2");
}

} // namespace
