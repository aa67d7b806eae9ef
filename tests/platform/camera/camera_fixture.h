/*
 * Compares camera poses with a tolerance and drives a camera brain by hand. The two comparison
 * helpers return assertion results, so a failing EXPECT_TRUE prints the numbers involved. The test
 * class sets up one brain object; derived classes can add cameras and targets in their member
 * initialisers, because the base members exist by then. Step then feeds frames straight into the
 * brain.
 */
#pragma once
// A scene with a camera brain, and helpers to add virtual cameras and compare camera poses.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/camera/camera_brain.h"
#include "platform/camera/virtual_camera.h"
#include "support/scene_fixture.h"

namespace CameraTesting {

inline constexpr float Tolerance = 1e-4f;

// Checks each axis on its own, so the accepted region is a box around `expected`. A NaN coordinate
// fails, because comparisons with NaN are false.
inline testing::AssertionResult Near(Platform::Vector3 actual, Platform::Vector3 expected, float tolerance = Tolerance) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within "
                                       << tolerance << " of (" << expected.x << ", " << expected.y << ", "
                                       << expected.z << ")";
}

/// Rotations are equal when they turn every vector alike (q and -q included).
inline testing::AssertionResult SameRotation(Platform::Quaternion actual, Platform::Quaternion expected,
                                             float degrees = 0.01f) {
    float angle = Platform::Quaternion::Angle(actual, expected);
    if (angle <= degrees) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the rotations differ by " << angle << " degrees";
}

class CameraRigTest : public TestSupport::SceneTest {
protected:
    // Must stay declared before `brain`, whose initialiser adds a component to this object:
    // members are initialised in declaration order.
    Platform::GameObject& brainObject = scene.CreateGameObject("Main Camera");
    Platform::CameraBrain& brain = brainObject.AddComponent<Platform::CameraBrain>();

    /// A camera on a new object at `position`, looking along +z unless `rotation` says otherwise.
    Platform::VirtualCamera& AddCamera(const std::string& name, int priority, Platform::Vector3 position = {},
                                       Platform::Quaternion rotation = {}) {
        Platform::GameObject& object = scene.CreateGameObject(name);
        // The object is placed before it gets the component, so the camera starts out at the
        // requested pose.
        object.transform().SetPositionAndRotation(position, rotation);
        auto& camera = object.AddComponent<Platform::VirtualCamera>();
        camera.SetPriority(priority);
        return camera;
    }
    Platform::Transform& AddTarget(const std::string& name, Platform::Vector3 position) {
        Platform::Transform& target = scene.CreateGameObject(name).transform();
        target.SetPosition(position);
        return target;
    }
    void Step(float deltaTime, int frames = 1) {
        // Each frame gets the whole `deltaTime`: Step(0.1f, 3) passes 0.3 s in total.
        for (int frame = 0; frame < frames; ++frame) brain.ManualUpdate(deltaTime);
    }
};

} // namespace CameraTesting
