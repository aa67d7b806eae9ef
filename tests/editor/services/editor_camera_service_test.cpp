/*
 * Runs the camera service inside the started editor with a real level open, and checks how it maps
 * between world and canvas and how far each camera may travel. Input goes through whole frames, so
 * the wheel and drag tests also cover the code that turns the pointer into camera movement.
 * Positions are read back through the service after each step.
 */
#include "editor/services/editor_camera_service.h"

#include <gtest/gtest.h>

#include "editor/editor_fixture.h"
#include "editor/views/editor_camera_view.h"
#include "editor/views/editor_screen_views.h"

namespace {

using LevelEditor::Constants::EditorCameraType;
using LevelEditor::Services::EditorCameraService;

class EditorCamerasTest : public TestSupport::EditorFixture {
protected:
    // StartEditor has to come first, since it creates the scene whose context OpenLevel dispatches
    // through. Levels count from 0, so 6 is the seventh regular level.
    void SetUp() override {
        StartEditor();
        OpenLevel(6);
    }
    EditorCameraService& Cameras() { return Get<EditorCameraService>(); }
    float TopZ() { return Cameras().GetCameraPosition(EditorCameraType::Top).z; }
};

TEST_F(EditorCamerasTest, TheTopViewLooksDownWithTheLevelRunningUpTheScreen) {
    const Platform::Vector2 near = Cameras().WorldToCanvasPosition({0, 0, TopZ()}, EditorCameraType::Top);
    const Platform::Vector2 far = Cameras().WorldToCanvasPosition({0, 0, TopZ() + 2}, EditorCameraType::Top);
    const Platform::Vector2 right = Cameras().WorldToCanvasPosition({1, 0, TopZ()}, EditorCameraType::Top);
    const float scale = Cameras().GetCanvasScaleForCamera(EditorCameraType::Top);
    // Canvas y grows with world z, so a point two units further along the level lies two scales
    // higher.
    EXPECT_NEAR(far.y - near.y, 2 * scale, 1e-3f);
    EXPECT_NEAR(right.x - near.x, scale, 1e-3f);
    const Platform::Vector3 back = Cameras().CanvasToWorldPosition(far, EditorCameraType::Top);
    EXPECT_NEAR(back.z, TopZ() + 2, 1e-3f);
    // The front view's scale: its viewport's height share of the screen over its view's height.
    const auto& front = *Get<LevelEditor::Views::EditorCameraView>().GetCameraByType(EditorCameraType::Front);
    // The orthographic size is half the view's height, hence the 2. For example, a viewport share
    // of 0.5 on the 900 high screen with size 5 gives 450 / 10 = 45 canvas units per world unit.
    EXPECT_FLOAT_EQ(Cameras().GetCanvasScaleForCamera(EditorCameraType::Front),
                    front.rect.height * ScreenHeight / (2 * front.orthographicSize));
}

// Both ways of moving the top camera stop at the level's ends: -5 becomes 0, and a huge move
// becomes the path's size.
TEST_F(EditorCamerasTest, TheTopCameraStaysOnTheLevel) {
    Cameras().SetCameraPositionZ(-5, EditorCameraType::Top);
    EXPECT_EQ(TopZ(), 0.0f);
    Cameras().MoveCameraPosition({0, 0, 1e6f}, EditorCameraType::Top);
    EXPECT_EQ(TopZ(), Model().PathSize);
    // Front and navigator are placed as asked.
    Cameras().SetCameraPositionZ(-5, EditorCameraType::Front);
    EXPECT_EQ(Cameras().GetCameraPosition(EditorCameraType::Front).z, -5.0f);
}

// SetPerspectivePosition places the camera at once, while SetCameraPositionZ only gives it a
// target. One frame covers 0.15625 of the 10 units between them: 20 + 1.5625 = 21.5625.
TEST_F(EditorCamerasTest, ThePerspectiveCameraApproachesItsTargetAShareOfTheWayPerFrame) {
    auto& view = Get<LevelEditor::Views::EditorCameraView>();
    view.SetPerspectivePosition(20);
    Cameras().SetCameraPositionZ(30, EditorCameraType::Perspective);
    RunFrame();
    EXPECT_FLOAT_EQ(Cameras().GetCameraPosition(EditorCameraType::Perspective).z, 21.5625f);
}

TEST_F(EditorCamerasTest, TheWheelScrollsTheTopViewUnlessThePrimaryButtonIsHeld) {
    Cameras().SetCameraPositionZ(10, EditorCameraType::Top);
    RunFrame([](Platform::Input& in) { in.MouseWheel({0, 3}); });
    EXPECT_EQ(TopZ(), 13.0f);
    HoldPointer();
    RunFrame([](Platform::Input& in) { in.MouseWheel({0, 3}); });
    EXPECT_EQ(TopZ(), 13.0f);
}

// Dragging the top view drags the level with the pointer, never past its end.
TEST_F(EditorCamerasTest, DraggingTheTopViewMovesTheLevelWithThePointerAndStopsAtItsEnd) {
    const float scale = Cameras().GetCanvasScaleForCamera(EditorCameraType::Top);
    Cameras().SetCameraPositionZ(10, EditorCameraType::Top);
    const Platform::Vector2 start{300, 300};
    RunFrame([&](Platform::Input& in) {
        in.MouseMove(start);
        in.MouseButtonDown(Platform::MouseButton::Left);
    });
    // The drag starts with the pointer already at `start`, so the next move is measured from
    // there. Moving down by four scales then takes z from 10 to 14.
    Get<LevelEditor::Views::EditorTopView>().Press();
    RunFrame([&](Platform::Input& in) { in.MouseMove({start.x, start.y - 4 * scale}); });
    EXPECT_NEAR(TopZ(), 14.0f, 1e-3f);
    RunFrame([&](Platform::Input& in) { in.MouseMove({start.x, start.y - 1e5f}); });
    EXPECT_EQ(TopZ(), Model().PathSize);
    ReleasePointer();
    // Going back up to `start` would pull the camera away from the end if the drag were still
    // running.
    RunFrame([&](Platform::Input& in) { in.MouseMove(start); });
    EXPECT_EQ(TopZ(), Model().PathSize) << "the drag ends with the button";
}

TEST_F(EditorCamerasTest, TheNavigatorSeesTheWholeLevelAndItsFrameMarksTheTopView) {
    // Opening a level runs no frame of its own, so one passes here before the navigator's frame is
    // read.
    RunFrame();
    const Platform::ViewportRect strip = Cameras().GetScreenRect(EditorCameraType::Navigator);
    const float start = Cameras().WorldToCanvasPosition({0, 0, 0}, EditorCameraType::Navigator).y;
    const float end = Cameras().WorldToCanvasPosition({0, 0, Model().PathSize}, EditorCameraType::Navigator).y;
    EXPECT_GE(start, strip.y);
    EXPECT_LE(end, strip.y + strip.height);
    const auto& frame = Get<LevelEditor::Views::EditorNavigatorView>().Rect();
    EXPECT_NEAR(frame.Center.y,
                Cameras().WorldToCanvasPosition({0, 0, TopZ()}, EditorCameraType::Navigator).y, 1e-3f);
    EXPECT_EQ(frame.Size.x, strip.width);
}

} // namespace
