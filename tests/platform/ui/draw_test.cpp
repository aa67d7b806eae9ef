/*
 * Checks what UI widgets draw by capturing the triangles of a frame and measuring their area,
 * bounds, texture coordinates and colours. The tests build a small node tree on a canvas, change a
 * widget and draw again through the fixture, which prepares the canvas before drawing it. Layout
 * positions run up from the bottom of the screen while captured vertices run down from the top, so
 * expected heights are converted with FromTop.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/canvas_group.h"
#include "platform/ui/custom_graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"
#include "ui_test_support.h"

namespace DrawTestLocal {

using namespace Platform;
using namespace Platform::Ui;
using UiTest::AddBox;

constexpr Vector2 Screen{1080, 1920};
constexpr float Tolerance = 0.01f;
constexpr TextureId SpriteTexture = 7;
// The area of the image from AddImage, 160,000 square units, against which the fills are measured
// as shares.
constexpr float BoxArea = 400.0f * 400.0f;

class DrawTest : public ::testing::Test {
protected:
    // Preparing comes before drawing in each frame, so changes made to the tree since the last
    // call are taken in before the triangles are captured.
    UiTest::DrawnTriangles DrawFrame() {
        canvas.PrepareFrame();
        return UiTest::Capture(host, Screen, [&](ImDrawList& list) { canvas.Draw(list); });
    }

    // A 400 x 400 image at (100, 100) of a sprite covering its whole texture.
    Image& AddImage() {
        Image& image = AddBox(canvas.root(), "Image", {100, 100}, {400, 400}).AddWidget<Image>();
        // Texture coordinates from (0, 0) to (1, 1) make a captured uv equal to the share of the
        // image at that point.
        image.SetSprite(Sprite{"Gem", SpriteTexture, {0, 0}, {1, 1}, {64, 64}});
        return image;
    }

    // The host is declared before the canvas, so the canvas is destroyed first. Both are given the
    // same shared fonts.
    ImGuiHost host{UiTest::SharedFonts()};
    Canvas canvas{Screen, {}, &UiTest::SharedFonts()};
};

// ImGui's y runs down from the top of the screen.
float FromTop(float y) { return Screen.y - y; }

void ExpectBounds(const std::pair<Vector2, Vector2>& actual, Vector2 min, Vector2 max, const char* label) {
    // The pair holds the smallest and the largest corner in ImGui coordinates. The upper edge
    // therefore has the smaller y and belongs in min.
    EXPECT_NEAR(actual.first.x, min.x, Tolerance) << label;
    EXPECT_NEAR(actual.first.y, min.y, Tolerance) << label;
    EXPECT_NEAR(actual.second.x, max.x, Tolerance) << label;
    EXPECT_NEAR(actual.second.y, max.y, Tolerance) << label;
}

TEST_F(DrawTest, RadialFillCoversTheSweptShareOfTheImage) {
    Image& image = AddImage();
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Radial360);
    for (float amount : {0.125f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        image.SetFillAmount(amount);
        // An eighth of a turn, for example, must cover 0.125 × 160,000 = 20,000. This holds for a
        // square because every eighth, counted from an edge's middle or a corner, has the same
        // area.
        EXPECT_NEAR(DrawFrame().Area(), amount * BoxArea, 1.0f) << amount;
    }

    // From the bottom, a quarter turn clockwise on screen ends at the left edge: the lower left
    // quarter. Counter-clockwise it is the lower right quarter.
    image.SetFillAmount(0.25f);
    image.SetFillOrigin(FillOrigin::Bottom);
    UiTest::DrawnTriangles clockwise = DrawFrame();
    // The box spans 100 to 500 with its centre at 300, so the lower left quarter runs from 100 to
    // 300 both ways. On screen its y goes from 1920 - 300 = 1620 down to 1820.
    ExpectBounds(clockwise.Bounds(), {100, FromTop(300)}, {300, FromTop(100)}, "clockwise");
    EXPECT_EQ(clockwise.textures.front(), reinterpret_cast<ImTextureID>(std::uintptr_t{SpriteTexture}));
    image.SetFillClockwise(false);
    ExpectBounds(DrawFrame().Bounds(), {300, FromTop(300)}, {500, FromTop(100)}, "counter-clockwise");

    image.SetFillAmount(0.0f);
    EXPECT_EQ(DrawFrame().triangleCount(), 0u);
}

TEST_F(DrawTest, LinearFillsShowTheirShareFromTheOrigin) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        Vector2 positionMin, positionMax; // ImGui coordinates
        // v grows downwards like ImGui's y: the lower half of the image has v from 0.5 to 1, the
        // upper half from 0 to 0.5.
        Vector2 uvMin, uvMax;
    } cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, {100, FromTop(500)}, {300, FromTop(100)}, {0, 0}, {0.5f, 1}},
        {FillMethod::Horizontal, FillOrigin::Right, {300, FromTop(500)}, {500, FromTop(100)}, {0.5f, 0}, {1, 1}},
        {FillMethod::Vertical, FillOrigin::Bottom, {100, FromTop(300)}, {500, FromTop(100)}, {0, 0.5f}, {1, 1}},
        {FillMethod::Vertical, FillOrigin::Top, {100, FromTop(500)}, {500, FromTop(300)}, {0, 0}, {1, 0.5f}},
    };
    Image& image = AddImage();
    image.SetType(ImageType::Filled);
    image.SetFillAmount(0.5f);
    for (const Case& c : cases) {
        // The method is set before the origin, because an origin is checked against the current
        // method, as the throw after the loop shows.
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        UiTest::DrawnTriangles drawn = DrawFrame();
        EXPECT_NEAR(drawn.Area(), 0.5f * BoxArea, 1.0f);
        // Half of a 400 unit side is 200, so the left half ends at x = 300 and the right half
        // starts there.
        ExpectBounds(drawn.Bounds(), c.positionMin, c.positionMax, "position");
        ExpectBounds(drawn.UvBounds(), c.uvMin, c.uvMax, "uv");
    }
    // The last case left the method at Vertical, which is why Left is refused here.
    EXPECT_THROW(image.SetFillOrigin(FillOrigin::Left), std::invalid_argument) << "vertical fills start at the bottom or top";
}

TEST_F(DrawTest, CanvasGroupsFadeWhatIsBelowThemAndInactiveNodesDrawNothing) {
    Node& panel = canvas.root().CreateChild("Panel");
    CanvasGroup& outer = panel.AddWidget<CanvasGroup>();
    Node& inner = panel.CreateChild("Inner");
    CanvasGroup& innerGroup = inner.AddWidget<CanvasGroup>();
    inner.AddWidget<Image>().SetColor(Color(1, 1, 1, 0.8f));
    outer.SetAlpha(0.5f);
    innerGroup.SetAlpha(0.5f);

    UiTest::DrawnTriangles drawn = DrawFrame();
    ASSERT_EQ(drawn.triangleCount(), 2u);
    // The alpha sits in the top byte of the packed colour, so the shift leaves the alpha alone.
    EXPECT_EQ(drawn.vertices.front().color >> IM_COL32_A_SHIFT, 51u); // 0.8 × 0.5 × 0.5 of 255

    inner.SetActive(false);
    EXPECT_EQ(DrawFrame().triangleCount(), 0u);
    inner.SetActive(true);
    // A group at zero alpha must drop the triangles altogether, not emit invisible ones.
    outer.SetAlpha(0.0f);
    EXPECT_EQ(DrawFrame().triangleCount(), 0u);
}

TEST_F(DrawTest, TextDrawsAQuadPerVisibleGlyphWhereItsAlignmentPutsIt) {
    // The box spans x from 100 to 900 and y from 100 to 300, so centred text should lie around
    // (500, 200).
    Node& label = AddBox(canvas.root(), "Label", {100, 100}, {800, 200});
    Text& text = label.AddWidget<Text>();
    text.SetText("Hi there");
    text.SetFontSize(60);
    text.SetAlignment(Alignment::MiddleCenter);

    UiTest::DrawnTriangles drawn = DrawFrame();
    EXPECT_EQ(drawn.triangleCount(), 2u * 7u) << "seven glyphs, the space draws nothing";
    auto [low, high] = drawn.Bounds();
    EXPECT_NEAR((low.x + high.x) / 2, 500, 4.0f);
    // The tolerance is wider than for x because the bounds enclose the drawn glyphs, which do not
    // fill the line evenly above and below.
    EXPECT_NEAR((low.y + high.y) / 2, FromTop(200), 12.0f);
    EXPECT_LT(high.y - low.y, 60.0f);

    text.SetAlignment(Alignment::UpperLeft);
    auto [upperLow, upperHigh] = DrawFrame().Bounds();
    EXPECT_NEAR(upperLow.x, 100, 8.0f);
    // The box's top edge is at 1920 - 300 = 1620 in ImGui coordinates. A larger y lies lower, so
    // the text starts inside the box and within 30 units of its top.
    EXPECT_GE(upperLow.y, FromTop(300));
    EXPECT_LT(upperLow.y, FromTop(300) + 30);
}

TEST_F(DrawTest, WrappedTextStaysWithinItsWidth) {
    // The box runs from x = 100 to 400, the limits that the wrapped lines must keep and the
    // unwrapped one must cross.
    Node& label = AddBox(canvas.root(), "Label", {100, 100}, {300, 600});
    Text& text = label.AddWidget<Text>();
    text.SetText("Collect the stickmen of your colour");
    text.SetFontSize(50);

    auto [low, high] = DrawFrame().Bounds();
    EXPECT_GE(low.x, 100.0f);
    EXPECT_LE(high.x, 400.0f);
    EXPECT_GT(high.y - low.y, 2 * 50.0f) << "several lines";

    // The same text on one line is lower than the font size but runs out past the right edge of
    // the box.
    text.SetWrap(false);
    auto [oneLow, oneHigh] = DrawFrame().Bounds();
    EXPECT_GT(oneHigh.x, 400.0f);
    EXPECT_LT(oneHigh.y - oneLow.y, 50.0f);
}

TEST_F(DrawTest, AMaskClipsTheDrawingAndTheHitsOfItsChildren) {
    Node& mask = AddBox(canvas.root(), "Mask", {100, 100}, {200, 200});
    mask.AddWidget<RectMask>();
    // The content starts below and left of the mask and is five times as wide and high, so it
    // would show outside the mask if nothing clipped it.
    AddBox(mask, "Content", {-100, -100}, {1000, 1000}).AddWidget<Image>();

    UiTest::DrawnTriangles drawn = DrawFrame();
    ASSERT_EQ(drawn.clipRects.size(), 2u);
    const ImVec4 clip = drawn.clipRects.front();
    // An ImGui clip rectangle holds its smallest corner in x and y and its largest in z and w. For
    // a mask from 100 to 300 that gives y from 1620 to 1820.
    EXPECT_FLOAT_EQ(clip.x, 100);
    EXPECT_FLOAT_EQ(clip.y, FromTop(300));
    EXPECT_FLOAT_EQ(clip.z, 300);
    EXPECT_FLOAT_EQ(clip.w, FromTop(100));
    EXPECT_NE(canvas.Raycast({150, 150}), nullptr);
    // This point lies on the content but outside the mask, so the mask must stop the hit. Raycast
    // takes y from the bottom, unlike the clip rectangle.
    EXPECT_EQ(canvas.Raycast({500, 500}), nullptr);
}

TEST_F(DrawTest, ACustomGraphicDrawsInTreeOrderWithTheGroupsAlpha) {
    Node& effect = AddBox(canvas.root(), "Effect", {100, 100}, {100, 100});
    effect.AddWidget<CanvasGroup>().SetAlpha(0.5f);
    std::vector<std::string> order;
    // The callback runs while the frame is drawn, so the order list fills up during DrawFrame and
    // its checks run there too.
    effect.AddWidget<CustomGraphic>().SetDraw([&](Painter& painter, const Node& node, Color color) {
        order.push_back(node.name());
        // The group's alpha arrives in the colour passed in, and the callback has to use that
        // colour to fade with its group.
        EXPECT_FLOAT_EQ(color.a, 0.5f);
        const Vector2 p = node.screenPosition();
        // A fan of three vertices makes a single triangle. The second callback draws none, so the
        // frame total is one.
        painter.Fan(0, std::array<UiVertex, 3>{UiVertex{p, painter.whitePixelUv()}, {p + Vector2{10, 0}, {}}, {p + Vector2{0, 10}, {}}},
                    color);
    });
    AddBox(canvas.root(), "Above", {100, 100}, {100, 100}).AddWidget<CustomGraphic>().SetDraw(
        [&](Painter&, const Node& node, Color) { order.push_back(node.name()); });

    EXPECT_EQ(DrawFrame().triangleCount(), 1u);
    EXPECT_EQ(order, (std::vector<std::string>{"Effect", "Above"}));
    // The point lies inside both boxes, so a hit on either graphic would be reported here.
    EXPECT_EQ(canvas.Raycast({150, 150}), nullptr) << "effects let pointers through";
}

TEST_F(DrawTest, ARawImageShowsItsTextureOnceTheRendererSuppliesIt) {
    RawImage& view = AddBox(canvas.root(), "Showcase", {100, 100}, {400, 400}).AddWidget<RawImage>();
    // Without a texture the widget draws nothing at all, not an untextured rectangle.
    EXPECT_EQ(DrawFrame().triangleCount(), 0u);
    view.SetTexture(SpriteTexture);
    UiTest::DrawnTriangles drawn = DrawFrame();
    ASSERT_EQ(drawn.triangleCount(), 2u);
    EXPECT_EQ(drawn.textures.front(), reinterpret_cast<ImTextureID>(std::uintptr_t{SpriteTexture}));
    // A render texture's first row is the bottom of its picture: v grows upwards on screen.
    for (const UiTest::DrawnVertex& v : drawn.vertices) EXPECT_FLOAT_EQ(v.uv.y, v.position.y < FromTop(300) ? 1.0f : 0.0f);
}

} // namespace DrawTestLocal
