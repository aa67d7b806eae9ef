/*
 * Lays out a button made of two nested boxes, a column holding a title and a row, and a row
 * holding an icon and a text. Sizes pass upwards: the text's preferred width sets the row's width,
 * and the row and title set the button's. Expected sizes are computed from PreferredSize, since
 * the width of a text depends on the font.
 */
#include <gtest/gtest.h>

#include "platform/ui/box_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui_test_support.h"

namespace {

using namespace Platform;
using namespace Platform::Ui;

constexpr float Tolerance = 1e-3f;
constexpr float IconSize = 64;
constexpr float Spacing = 10;
// In the order left, right, top, bottom: the row gains 40 in width and 16 in height.
constexpr Padding Sides{20, 20, 8, 8};

// A claim button: a title above a row of a gem icon and the amount, each box as large as what
// it holds.
struct RewardsButton {
    // Members are built in the order they are declared, so the canvas must come first: the
    // references below are all to nodes and widgets made under its root.
    Canvas canvas{{1080, 1920}, {}, &UiTest::SharedFonts()};
    Node& button = canvas.root().CreateChild("Button");
    BoxLayout& column = button.AddWidget<BoxLayout>();
    Text& title = button.CreateChild("Title").AddWidget<Text>();
    Node& rewards = button.CreateChild("Rewards");
    BoxLayout& row = rewards.AddWidget<BoxLayout>();
    Node& icon = rewards.CreateChild("Icon");
    Text& amount = rewards.CreateChild("Amount").AddWidget<Text>();

    RewardsButton() {
        column.SetAxis(LayoutAxis::Vertical);
        column.SetFitContent(true);
        title.SetText("Claim");
        row.SetSpacing(Spacing);
        row.SetPadding(Sides);
        row.SetFitContent(true);
        icon.AddWidget<Image>();
        icon.SetSizeDelta({IconSize, IconSize});
        amount.SetFontSize(48);
        amount.SetText("1.2K");
    }
};

TEST(BoxLayout, ARowIsAsLargeAsWhatItHoldsAndGrowsWithItsText) {
    RewardsButton f;
    f.canvas.PrepareFrame();
    const float textWidth = f.amount.PreferredSize().x;
    ASSERT_GT(textWidth, 0.0f);
    // Apart from the text, the width is fixed: 20 + 64 + 10 + 20 = 114.
    EXPECT_NEAR(f.rewards.rect().width(), Sides.left + IconSize + Spacing + textWidth + Sides.right, Tolerance);
    // 64 + 8 + 8 = 80. The icon sets the height, which holds only while the text is no taller than
    // 64.
    EXPECT_NEAR(f.rewards.rect().height(), IconSize + Sides.top + Sides.bottom, Tolerance);
    const Rect row = f.rewards.screenBounds();
    const Rect icon = f.icon.screenBounds();
    const Rect text = f.amount.node().screenBounds();
    EXPECT_NEAR(icon.min.x, row.min.x + Sides.left, Tolerance);
    EXPECT_NEAR(text.min.x, icon.max().x + Spacing, Tolerance);
    EXPECT_NEAR(text.center().y, icon.center().y, Tolerance) << "centred across the row";

    f.amount.SetText("12.5K");
    f.canvas.PrepareFrame(); // one frame: the row and the column around it both follow
    const float widerText = f.amount.PreferredSize().x;
    EXPECT_GT(widerText, textWidth);
    EXPECT_NEAR(f.amount.node().rect().width(), widerText, Tolerance);
    EXPECT_NEAR(f.button.rect().width(), std::max(f.title.PreferredSize().x, f.rewards.rect().width()), Tolerance);
    // The column keeps its default spacing and padding, so its height is the plain sum of its
    // children and its width that of the wider one.
    EXPECT_NEAR(f.button.rect().height(), f.title.PreferredSize().y + f.rewards.rect().height(), Tolerance);
}

TEST(BoxLayout, ARebuildCanBeForcedAtOnce) {
    RewardsButton f;
    f.canvas.PrepareFrame();
    const float before = f.button.rect().width();
    f.amount.SetText("1234567");
    // PrepareFrame isn't called after the text changed, so the new width can only come from this
    // call.
    f.canvas.ForceRebuildLayout(f.button);
    EXPECT_GT(f.button.rect().width(), before);
}

} // namespace
