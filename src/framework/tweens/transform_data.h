#pragma once
// The 2D placement a pooled tween drives: an outer node and an inner node, each with an x/y
// scale and an x/y position. Tweens change the fields; Apply() writes them to the nodes. The
// nodes belong to the scene and must outlive the data.

#include "framework/tweens/transform_node.h"
#include "platform/math/vector2.h"

namespace Plugins::Engine::Tweens {

class TransformData {
public:
    /// `transform` is the outer node, `localTransform` the inner one (they may be the same).
    TransformData(ITransformNode& transform, ITransformNode& localTransform);

    /// Takes scaleX, scaleY, x and y from the outer node's local scale and position.
    void Init();
    /// Writes the inner node's local position and scale (localX, localY, localScaleX,
    /// localScaleY), then the outer node's (x, y, scaleX, scaleY); z of both is kept.
    void Apply();
    /// Scales back to 1, positions back to 0 (the nodes are untouched).
    void Reset();
    /// The outer node's local position in the plane.
    Platform::Vector2 position() const;

    float localScaleX = 1.0f;
    float localScaleY = 1.0f;
    float localX = 0.0f;
    float localY = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float x = 0.0f;
    float y = 0.0f;

private:
    ITransformNode* _transform;
    ITransformNode* _localTransform;
};

} // namespace Plugins::Engine::Tweens
