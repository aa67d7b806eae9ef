/*
 * Sends viewport points through the camera into world space and back through CanvasUtil, then
 * compares the result with an offset from the canvas centre. The HUD has to start first, because
 * the canvas size, the camera and the converter all come from the live context.
 */
#include "game/hud/canvas/canvas_util.h"

#include <gtest/gtest.h>

#include "hud_fixture.h"

namespace {

using Platform::Vector3;

class CanvasUtilTest : public TestSupport::HudFixture {};

TEST_F(CanvasUtilTest, WorldPointsBecomeOffsetsFromTheCanvasCentreUnclamped) {
    StartHud();
    auto& canvasUtil = scenes->Context()->Container().GetInstance<Game::Services::CanvasUtil>();
    const auto& camera = scenes->Context()->Container().GetInstance<Platform::CameraBrain>();
    const Platform::Vector2 size = view->RectTransform().rect().size;
    ASSERT_GT(size.x, 0.0f);
    ASSERT_GT(size.y, 0.0f);

    struct Case {
        const char* what;
        Vector3 viewport;
        Vector3 expected;
    };
    // Each expected offset is (viewport - 0.5) times the canvas size: 1.5 gives 1.0 * size.x and
    // -0.25 gives -0.75 * size.y, so nothing is cut off at the edge.
    const Case cases[] = {
        {"screen centre", {0.5f, 0.5f, 10.0f}, {0, 0, 0}},
        {"upper right corner", {1.0f, 1.0f, 10.0f}, {size.x / 2, size.y / 2, 0}},
        {"lower left, farther", {0.0f, 0.0f, 50.0f}, {-size.x / 2, -size.y / 2, 0}},
        {"off the screen", {1.5f, -0.25f, 10.0f}, {size.x, -size.y * 0.75f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector3 world = camera.Projection().ViewportToWorldPoint(c.viewport);
        const Vector3 canvas = canvasUtil.WorldToCanvasPosition(world);
        EXPECT_NEAR(canvas.x, c.expected.x, 0.05f);
        EXPECT_NEAR(canvas.y, c.expected.y, 0.05f);
        EXPECT_EQ(canvas.z, 0.0f);
    }
}

} // namespace
