/*
 * Checks a component that turns the screen's safe area into anchors, keeping its node clear of the
 * insets. One test passes the rectangle and screen size in through the load options, the other
 * calls Apply directly.
 */
#include "ui/components/safe_area.h"

#include <gtest/gtest.h>

#include "platform/ui/node.h"
#include "ui_fixture.h"

namespace {

using Game::Components::SafeArea;
using Platform::ScreenRect;
using Platform::Vector2;

constexpr std::string_view Hud = R"({
  "name": "Hud", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0],
  "children": [ { "name": "SafeArea", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0],
                  "components": [ { "type": "SafeArea" } ] } ]
})";

class SafeAreaTest : public UiTest::UiFixture {};

TEST_F(SafeAreaTest, AnchorsFollowTheInsetsAsFractionsOfTheScreen) {
    struct Case {
        const char* what;
        ScreenRect safeArea;
        Vector2 anchorMin;
        Vector2 anchorMax;
    };
    // A rectangle is a corner and a size in pixels. In the last case the minimum is 54/1080 and
    // 96/1920, both 0.05, and the maximum (54 + 972)/1080 and (96 + 1728)/1920, both 0.95.
    const Case cases[] = {
        {"whole screen", {{0, 0}, {1080, 1920}}, {0, 0}, {1, 1}},
        {"notch on top", {{0, 0}, {1080, 1824}}, {0, 0}, {1, 0.95f}},
        {"home bar and corners", {{54, 96}, {972, 1728}}, {0.05f, 0.05f}, {0.95f, 0.95f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game::Components::UiDocumentOptions options;
        options.safeArea = c.safeArea;
        options.screenSize = ScreenSize;
        Platform::Ui::Node& hud = Load(Hud, options);
        const Platform::Ui::Node& area = *hud.Find("SafeArea");
        EXPECT_FLOAT_EQ(area.anchorMin().x, c.anchorMin.x);
        EXPECT_FLOAT_EQ(area.anchorMin().y, c.anchorMin.y);
        EXPECT_FLOAT_EQ(area.anchorMax().x, c.anchorMax.x);
        EXPECT_FLOAT_EQ(area.anchorMax().y, c.anchorMax.y);
        // With a zero sizeDelta the height is the anchor span times the parent's height, 0.95 of
        // the canvas for the notch.
        EXPECT_FLOAT_EQ(area.rect().height(), canvas.size().y * (c.anchorMax.y - c.anchorMin.y));
    }
}

TEST_F(SafeAreaTest, WithoutASafeAreaOrAScreenTheLayoutStaysAsDesigned) {
    Platform::Ui::Node& authored = *Load(Hud).Find("SafeArea");
    auto& area = *authored.GetWidget<SafeArea>();
    authored.SetAnchors({0.1f, 0.1f}, {0.9f, 0.9f});
    // The screen size is the divisor of the fractions, so at zero the anchors set above must stay
    // untouched.
    area.Apply({{0, 0}, {0, 0}}, {0, 0}); // a minimised window
    EXPECT_EQ(authored.anchorMin(), (Vector2{0.1f, 0.1f}));
    EXPECT_EQ(authored.anchorMax(), (Vector2{0.9f, 0.9f}));
}

} // namespace
