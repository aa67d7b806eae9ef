/*
 * Checks that the helpers which set or add single coordinates and Euler angles of a rigid body
 * leave the other axes alone and that the result holds while physics steps run. Each test gets a
 * brick without gravity, places it, advances fixed steps and reads the pose back.
 */
#include "framework/geometry/rigid_body_extension.h"

#include <gtest/gtest.h>

#include "platform/physics/components/primitive_colliders.h"
#include "support/engine_fixture.h"

namespace {

namespace Body = Plugins::Tavix::Extensions::RigidBodyExtension;
using Platform::Vector3;

class RigidBodyExtensionTest : public TestSupport::EngineFixture {
protected:
    Platform::Rigidbody& MakeFloatingBrick() {
        Platform::GameObject& brick = Create("Brick");
        brick.AddComponent<Platform::BoxCollider>();
        Platform::Rigidbody& body = brick.AddComponent<Platform::Rigidbody>();
        // Gravity would pull y away from the placed value during the steps.
        body.SetUseGravity(false);
        AdvanceFixedSteps(1);
        return body;
    }
};

TEST_F(RigidBodyExtensionTest, PlacesTheBodyByCoordinateAndTheSimulationKeepsIt) {
    Platform::Rigidbody& body = MakeFloatingBrick();
    // No step runs between the three calls, so each must build on the one before: SetXY has to
    // keep z = 5.
    Body::SetX(body, 2.0f);
    Body::AddZ(body, 5.0f);
    Body::SetXY(body, 2.0f, 1.5f);
    AdvanceFixedSteps(3);
    Vector3 position = body.gameObject().transform().position();
    EXPECT_NEAR(position.x, 2.0f, 1e-4f);
    EXPECT_NEAR(position.y, 1.5f, 1e-4f);
    EXPECT_NEAR(position.z, 5.0f, 1e-4f);
    EXPECT_NEAR(body.velocity().sqrMagnitude(), 0.0f, 1e-6f) << "a placement is not a push";
}

TEST_F(RigidBodyExtensionTest, TurnsTheBodyByEulerAngles) {
    Platform::Rigidbody& body = MakeFloatingBrick();
    Body::SetRotationY(body, 90.0f);
    Body::AddRotationY(body, 45.0f);
    AdvanceFixedSteps(2);
    EXPECT_NEAR(Body::GetRotationY(body), 135.0f, 1e-2f);
    EXPECT_NEAR(Body::GetRotationX(body), 0.0f, 1e-2f);
}

} // namespace
