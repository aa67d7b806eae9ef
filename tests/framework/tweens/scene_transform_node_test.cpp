/*
 * Drives two scene transforms through TransformData and its nodes, then destroys one to see the
 * next write refused.
 */
#include "framework/tweens/scene_transform_node.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/tweens/transform_data.h"
#include "platform/scene/game_object.h"
#include "support/scene_fixture.h"

namespace {

using Platform::Vector3;
using Plugins::Engine::Tweens::SceneTransformNode;
using Plugins::Engine::Tweens::TransformData;

class SceneTransformNodeTest : public TestSupport::SceneTest {};

TEST_F(SceneTransformNodeTest, PooledTweensDriveSceneTransformsAndRefuseDestroyedOnes) {
    Platform::GameObject& button = scene.CreateGameObject("Button");
    Platform::GameObject& icon = button.CreateChild("Icon");
    button.transform().SetLocalPosition({1, 2, 5});
    SceneTransformNode outer(button.transform());
    SceneTransformNode inner(icon.transform());
    TransformData data(outer, inner);
    // Init loads the outer transform's values, so the fields are changed after it; a scaleX set
    // earlier would be overwritten.
    data.Init();
    data.scaleX = 2;
    data.localY = 3;
    data.Apply();

    // Apply writes x and y but keeps the depth, so z stays 5.
    EXPECT_EQ(button.transform().localPosition(), (Vector3{1, 2, 5}));
    EXPECT_EQ(button.transform().localScale().x, 2.0f);
    EXPECT_EQ(icon.transform().localPosition().y, 3.0f);

    Platform::DestroyImmediate(icon);
    EXPECT_THROW(data.Apply(), std::logic_error);
}

} // namespace
