/*
 * Checks the camera rig's view without a controller: which rigs it accepts, how it makes one
 * camera current and how it places the pointer and the running offset. A camera becomes current by
 * holding priority 1 while the others hold 0, and the brain follows that on its next frame. Rigs
 * come from the shared fixture, which can also build faulty ones.
 */
#include "game/gameplay/camera/camera_view.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "camera_fixture.h"
#include "platform/math/quaternion.h"

namespace {

using Game::Constants::GameCameraType;
using Game::Constants::GameCameraTypeCount;
using Game::Views::Gameplay::CameraView;

class CameraViewTest : public TestSupport::CameraRigFixture {
protected:
    /// The types whose cameras have priority 1.
    static std::vector<GameCameraType> Prioritised(const CameraView& view) {
        // Any priority other than 1 or 0 is reported here, so callers only compare the returned
        // list. EXPECT is used because ASSERT works only in functions that return void.
        std::vector<GameCameraType> found;
        for (std::size_t index = 0; index < GameCameraTypeCount; ++index) {
            const auto type = static_cast<GameCameraType>(index);
            if (view.GetCamera(type).priority() == CameraView::CurrentPriority) found.push_back(type);
            else EXPECT_EQ(view.GetCamera(type).priority(), 0);
        }
        return found;
    }
};

TEST_F(CameraViewTest, ARigThatIsNotTheTenCamerasInTypeOrderIsRefusedWhenItWakes) {
    struct Case {
        const char* label;
        std::vector<std::string> names;
        const char* message;
    };
    // Each faulty list differs from the right one in one way: a camera short, two neighbours
    // swapped, or a plain child at index 4. For the swap both indices are wrong, but only the
    // first, 1, is reported.
    std::vector<std::string> missing = StandardNames();
    missing.pop_back();
    std::vector<std::string> swapped = StandardNames();
    std::swap(swapped[1], swapped[2]);
    std::vector<std::string> plain = StandardNames();
    plain[4] = "-";
    const Case cases[] = {
        {"nine cameras", missing, "_cameras 'Cameras' must hold 10 virtual cameras (Idle, Running, Fighting, "
                                  "HeroFatality, BossFatality, FinishTrack, Loosing, Wall, GemRush, ChestOpen), not 9 children"},
        {"out of order", swapped, "camera 1 under 'Cameras' is 'Fighting', expected 'Running'"},
        {"no camera component", plain, "camera 4 under 'Cameras' is 'Plain', expected 'BossFatality'"},
    };
    for (const Case& test : cases) {
        CameraView* view = MakeRig(test.names);
        ASSERT_NE(view, nullptr);
        const std::vector<std::string> errors = log.Errors();
        ASSERT_EQ(errors.size(), 1u) << test.label;
        EXPECT_NE(errors[0].find("CameraView on 'Rig(Clone)': " + std::string(test.message)), std::string::npos)
            << test.label << ": " << errors[0];
        // The refused component still exists, so using it has to throw rather than switch cameras
        // in a rig whose order is wrong.
        EXPECT_THROW(view->ChangeCamera(GameCameraType::Running), std::logic_error) << test.label;
        // Keeps the count of exactly one error valid for the next case.
        log.entries.clear();
    }
}

TEST_F(CameraViewTest, OnlyTheCurrentCameraHasPriorityAndTheBrainBlendsToIt) {
    CameraView& view = *MakeRig();
    Platform::CameraBrain& brain = MakeMainCamera();
    EXPECT_EQ(view.CurrentCamera(), GameCameraType::Idle);
    EXPECT_EQ(Prioritised(view), std::vector<GameCameraType>{GameCameraType::Idle});
    AdvanceFrame(Frame);
    EXPECT_EQ(brain.activeCamera(), &view.GetCamera(GameCameraType::Idle));

    // Wall comes twice on purpose: selecting the current camera again must leave it with its
    // priority, which raising the new camera and then lowering the old one would take away.
    for (GameCameraType type : {GameCameraType::Wall, GameCameraType::Wall, GameCameraType::ChestOpen}) {
        view.ChangeCamera(type);
        EXPECT_EQ(view.CurrentCamera(), type);
        EXPECT_EQ(Prioritised(view), std::vector<GameCameraType>{type});
    }
    AdvanceFrame(Frame);
    EXPECT_EQ(brain.activeCamera(), &view.GetCamera(GameCameraType::ChestOpen));
    EXPECT_TRUE(brain.isBlending());
    // The count is one past the last valid type, the nearest value that must be refused.
    EXPECT_THROW(view.GetCamera(static_cast<GameCameraType>(GameCameraTypeCount)), std::logic_error);
}

TEST_F(CameraViewTest, ThePointerTakesHalfTheSidewaysPositionAndTheQuaternionYAsDegrees) {
    CameraView& view = *MakeRig();
    // A turn of 90 degrees about Y has the quaternion component y = sin(45 degrees), about 0.7071.
    // The view uses that number as the pointer's angle in degrees, and the check below pins this
    // down.
    const Platform::Quaternion turned = Platform::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    view.SetPointerTransform({2.0f, 1.5f, 30.0f}, turned);
    const Platform::Transform& pointer = view.CameraPointer();
    EXPECT_EQ(pointer.localPosition(), (Platform::Vector3{1.0f, 1.5f, 30.0f}));
    EXPECT_NEAR(pointer.localEulerAngles().y, turned.y, 1e-4f) << "about 0.71 degrees, not 90";

    // Only X and Y are passed; Z keeps the -8 that the rig's template gives the camera.
    view.SetRunningOffset(0.25f, 9.0f);
    EXPECT_EQ(view.GetCamera(GameCameraType::Running).follow.offset, (Platform::Vector3{0.25f, 9.0f, -8.0f}))
        << "z as designed";
}

} // namespace
