/*
 * Checks how a canvas turns anchors, pivots, offsets, rotation and scale into screen rectangles,
 * and how its tree of nodes is searched, reordered, detached and destroyed. Each test builds its
 * own Canvas, whose nodes are owned by their parents, so the tests share no state and hold plain
 * references. The layout tests ask for screen values straight after the setters, without
 * PrepareFrame. Expected rectangles are a lower left corner and a size, in pixels with y running
 * up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/canvas.h"
#include "platform/ui/node.h"
#include "ui_test_support.h"

namespace NodeTestLocal {

using namespace Platform;
using namespace Platform::Ui;

// Expected values are written with three decimals and may be off by 0.0005; this leaves room for
// that and for float rounding.
constexpr float Tolerance = 1e-3f;

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& label) {
    EXPECT_NEAR(actual.min.x, expected.min.x, Tolerance) << label;
    EXPECT_NEAR(actual.min.y, expected.min.y, Tolerance) << label;
    EXPECT_NEAR(actual.size.x, expected.size.x, Tolerance) << label;
    EXPECT_NEAR(actual.size.y, expected.size.y, Tolerance) << label;
}

// A badge in the upper right corner, 40 units from both edges.
Node& AddCornerBadge(Node& parent) {
    Node& badge = parent.CreateChild("Badge");
    // With both anchors on one corner the size delta is the whole size. In a 1080 x 1920 parent
    // the pivot lands at (1040, 1880), so the lower left corner is (740, 1780).
    badge.SetAnchors({1, 1}, {1, 1});
    badge.SetPivot({1, 1});
    badge.SetAnchoredPosition({-40, -40});
    badge.SetSizeDelta({300, 100});
    return badge;
}

// A bar along the bottom edge, 50 units in from the sides and the bottom.
Node& AddBottomBar(Node& parent) {
    Node& bar = parent.CreateChild("Bar");
    // The anchors span the parent's width, so the x size delta is added to it: 1080 - 100 = 980.
    // Vertically they coincide, and 200 is the height itself.
    bar.SetAnchors({0, 0}, {1, 0});
    bar.SetPivot({0.5f, 0});
    bar.SetAnchoredPosition({0, 50});
    bar.SetSizeDelta({-100, 200});
    return bar;
}

TEST(CanvasLayout, AnchorsAndPivotsFollowTheScreenAtSeveralSizes) {
    // A match of 0 takes the scale from the width, 1 from the height. canvasSize is the screen
    // divided by the scale; badge and bar are in pixels. On 720 x 1600 the scale is 720 / 1080 =
    // 2/3, the canvas is 2400 high, and the badge's top edge lies at 2360 x 2/3 = 1573.333.
    struct Case {
        Vector2 screen;
        float match;
        float scale;
        Vector2 canvasSize;
        Rect badge;
        Rect bar;
    } cases[] = {
        {{1080, 1920}, 0.0f, 1.0f, {1080, 1920}, {{740, 1780}, {300, 100}}, {{50, 50}, {980, 200}}},
        {{540, 960}, 0.0f, 0.5f, {1080, 1920}, {{370, 890}, {150, 50}}, {{25, 25}, {490, 100}}},
        // A taller phone keeps the width; the badge follows the top edge.
        {{1080, 2340}, 0.0f, 1.0f, {1080, 2340}, {{740, 2200}, {300, 100}}, {{50, 50}, {980, 200}}},
        {{720, 1600}, 0.0f, 2.0f / 3.0f, {1080, 2400}, {{493.333f, 1506.667f}, {200, 66.667f}}, {{33.333f, 33.333f}, {653.333f, 133.333f}}},
        // Matching the height.
        {{1440, 2560}, 1.0f, 4.0f / 3.0f, {1080, 1920}, {{986.667f, 2373.333f}, {400, 133.333f}}, {{66.667f, 66.667f}, {1306.667f, 266.667f}}},
    };
    for (const Case& c : cases) {
        CanvasSettings settings;
        settings.matchWidthOrHeight = c.match;
        Canvas canvas(c.screen, settings);
        const std::string label = std::to_string(c.screen.x) + " x " + std::to_string(c.screen.y);
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, Tolerance) << label;
        EXPECT_NEAR(canvas.size().x, c.canvasSize.x, Tolerance) << label;
        EXPECT_NEAR(canvas.size().y, c.canvasSize.y, Tolerance) << label;
        ExpectRect(AddCornerBadge(canvas.root()).screenBounds(), c.badge, label + " badge");
        ExpectRect(AddBottomBar(canvas.root()).screenBounds(), c.bar, label + " bar");
    }
}

TEST(CanvasLayout, BetweenWidthAndHeightTheScaleBlendsLogarithmically) {
    CanvasSettings settings;
    settings.matchWidthOrHeight = 0.5f;
    Canvas canvas({2160, 1920}, settings); // twice the width, the same height
    // The width ratio is 2 and the height ratio 1; halfway between their logarithms is 2^0.5,
    // about 1.414, where a plain average would give 1.5.
    EXPECT_NEAR(canvas.scaleFactor(), std::sqrt(2.0f), Tolerance);
}

TEST(CanvasLayout, RotationAndScaleOfAParentCarryToItsChildren) {
    Canvas canvas({1080, 1920});
    Node& parent = canvas.root().CreateChild("Parent");
    // No anchors are set: the numbers below rely on a new node sitting at its parent's centre,
    // here (540, 960).
    parent.SetSizeDelta({200, 100});
    parent.SetLocalScale({2, 1});
    parent.SetLocalRotation(90);
    Node& child = parent.CreateChild("Child");
    child.SetAnchors({1, 0.5f}, {1, 0.5f}); // the middle of the parent's right edge
    child.SetSizeDelta({10, 10});

    // (100, 0) in the parent, scaled to (200, 0), turned a quarter to (0, 200), from the centre.
    EXPECT_NEAR(child.screenPosition().x, 540, Tolerance);
    EXPECT_NEAR(child.screenPosition().y, 1160, Tolerance);
    // The parent's x scale now runs up the screen: the 10-unit child covers 10 x 20 pixels.
    EXPECT_TRUE(child.ContainsScreenPoint({540, 1168}));
    EXPECT_FALSE(child.ContainsScreenPoint({546, 1160}));
}

TEST(CanvasLayout, CachedRectanglesFollowChangesOfParentsAndScreen) {
    Canvas canvas({1080, 1920});
    Node& panel = UiTest::AddBox(canvas.root(), "Panel", {100, 100}, {400, 400});
    Node& badge = AddCornerBadge(panel);
    // Reading the bounds before each change fills the cache, so a rectangle that was not
    // invalidated would show the old numbers.
    ExpectRect(badge.screenBounds(), {{160, 360}, {300, 100}}, "before");

    panel.SetSizeDelta({600, 400});
    ExpectRect(badge.screenBounds(), {{360, 360}, {300, 100}}, "wider parent");

    canvas.SetScreenSize({540, 960});
    ExpectRect(badge.screenBounds(), {{180, 180}, {150, 50}}, "smaller screen");

    // A zero scale has no inverse, so there is no local point to return. (200, 200) lay inside the
    // badge until now, so only the scale explains the miss.
    panel.SetLocalScale({0, 0});
    EXPECT_FALSE(badge.ScreenToLocal({200, 200}).has_value());
    EXPECT_FALSE(badge.ContainsScreenPoint({200, 200}));
    panel.SetLocalScale({1, 1});
    ExpectRect(badge.screenBounds(), {{180, 180}, {150, 50}}, "scale restored");
}

TEST(CanvasTree, PathsSiblingOrderAndMisuse) {
    Canvas canvas({1080, 1920});
    Node& popup = canvas.root().CreateChild("Popup");
    Node& claim = popup.CreateChild("Buttons").CreateChild("Claim");
    Node& close = popup.CreateChild("Close");
    // Find takes a path below the node it is called on, while path() starts with the root's own
    // name.
    EXPECT_EQ(canvas.root().Find("Popup/Buttons/Claim"), &claim);
    EXPECT_EQ(canvas.root().Find("Popup/Missing"), nullptr);
    EXPECT_EQ(claim.path(), "Canvas/Popup/Buttons/Claim");

    close.SetAsFirstSibling();
    EXPECT_EQ(&popup.GetChild(0), &close);
    EXPECT_EQ(close.siblingIndex(), 0);

    // Ownership of the subtree passes to the caller, which keeps Claim alive. Adding the subtree
    // to its own descendant would close a cycle of ownership, hence the exception.
    std::unique_ptr<Node> detached = popup.DetachChild(*popup.Find("Buttons"));
    Node& inner = *detached->Find("Claim");
    EXPECT_THROW(inner.AddChild(std::move(detached)), std::logic_error);
}

TEST(CanvasTree, DestroyWaitsForTheNextFrameAndCountsAsInactiveMeanwhile) {
    Canvas canvas({1080, 1920});
    Node& panel = canvas.root().CreateChild("Panel");
    Node& button = panel.CreateChild("Button");
    Ref<Node> reference(&button);

    panel.Destroy();
    EXPECT_FALSE(button.activeInHierarchy());
    EXPECT_TRUE(reference);
    // This frees the panel with its button, so from here on only the Ref may be asked, not the
    // plain references.
    canvas.PrepareFrame();
    EXPECT_FALSE(reference);
    EXPECT_EQ(canvas.root().childCount(), 0u);
    EXPECT_THROW(canvas.root().Destroy(), std::logic_error);
}

} // namespace NodeTestLocal
