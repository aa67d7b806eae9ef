#include "editor/controllers/editor_circle_controller.h"

#include <gtest/gtest.h>

#include "editor/editor_fixture.h"

namespace {

using LevelEditor::Controllers::EditorCircleController;
using Game::Constants::LevelSegmentType;
using Game::Constants::LevelType;

class EditorCircleControllerTest : public TestSupport::EditorFixture {
protected:
    void SetUp() override { StartEditor(); }
};

TEST_F(EditorCircleControllerTest, TheArrowsGoThroughThePlatformKindsWrappingAtBothEnds) {
    EditorCircleController& platform = *Platforms().front();
    ASSERT_EQ(platform.Type(), LevelSegmentType::Painter);
    platform.CanvasView().SwitchLeftButton().Click();
    EXPECT_EQ(platform.Type(), LevelSegmentType::GemsCircle);
    EXPECT_EQ(platform.CircleView().ShownPart()->name(), "GemsCircle");
    platform.CanvasView().SwitchRightButton().Click();
    EXPECT_EQ(platform.Type(), LevelSegmentType::Painter);
    const LevelSegmentType order[] = {LevelSegmentType::Wall, LevelSegmentType::RotatingCircle,
                                      LevelSegmentType::Obstacle, LevelSegmentType::GemsCircle,
                                      LevelSegmentType::Painter};
    for (LevelSegmentType expected : order) {
        platform.CanvasView().SwitchRightButton().Click();
        EXPECT_EQ(platform.Type(), expected);
    }
    EXPECT_FALSE(Model().IsSaved);
}

TEST_F(EditorCircleControllerTest, AnObstacleShowsItsKindAndTheStepperChangesIt) {
    EditorCircleController& platform = *Platforms().front();
    for (int i = 0; i < 3; ++i) platform.CanvasView().SwitchRightButton().Click();
    ASSERT_EQ(platform.Type(), LevelSegmentType::Obstacle);
    auto& stepper = platform.CanvasView().Stepper();
    EXPECT_TRUE(stepper.IsShown());
    EXPECT_EQ(stepper.MaxValue(), platform.CircleView().TotalObstacles() - 1);
    EXPECT_EQ(platform.CircleView().TotalObstacles(), 8);
    for (int i = 0; i < 10; ++i) stepper.PressIncrease();
    EXPECT_EQ(platform.Value(), 7);
    EXPECT_EQ(platform.CircleView().ShownPart()->name(), "Obstacle_8");
    stepper.PressDecrease();
    EXPECT_EQ(platform.Value(), 6);
    platform.CanvasView().SwitchRightButton().Click();
    EXPECT_FALSE(stepper.IsShown());
    EXPECT_EQ(platform.Value(), 6) << "the value stays with the platform";

    platform.CanvasView().SwitchLeftButton().Click();
    Save();
    const auto& segments = Levels().GetEditorLevelData(Model().LevelNumber, LevelType::Regular).Segments;
    EXPECT_EQ(segments[1], Game::DataTypes::LevelSegmentData(LevelSegmentType::Obstacle, 6));
}

TEST_F(EditorCircleControllerTest, AKeptForkEntersThePlatformKindsAtEitherEnd) {
    auto& segments = Levels().GetEditorLevelData(3, LevelType::Regular).Segments;
    segments.insert(segments.begin(), Game::DataTypes::LevelSegmentData(LevelSegmentType::Fork, 0));
    OpenLevel(3);
    EditorCircleController& fork = *Platforms().front();
    EXPECT_EQ(fork.Type(), LevelSegmentType::Fork);
    EXPECT_EQ(fork.CircleView().ShownPart(), nullptr);
    fork.CanvasView().SwitchLeftButton().Click();
    EXPECT_EQ(fork.Type(), LevelSegmentType::GemsCircle);
}

} // namespace
