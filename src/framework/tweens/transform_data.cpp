/*
 * Copies x/y placement between plain fields and two scene nodes. Init pulls from the outer node,
 * tweens then change the fields, and Apply pushes to both nodes; field changes do not reach the
 * scene until Apply runs.
 */
#include "framework/tweens/transform_data.h"

namespace Plugins::Engine::Tweens {

namespace {

// Each vector is read first because the setters take all three components and z has to survive.
void Place(ITransformNode& node, float x, float y, float scaleX, float scaleY) {
    const Platform::Vector3 position = node.localPosition();
    node.SetLocalPosition({x, y, position.z});
    const Platform::Vector3 scale = node.localScale();
    node.SetLocalScale({scaleX, scaleY, scale.z});
}

} // namespace

TransformData::TransformData(ITransformNode& transform, ITransformNode& localTransform)
    : _transform(&transform), _localTransform(&localTransform) {}

void TransformData::Init() {
    const Platform::Vector3 scale = _transform->localScale();
    const Platform::Vector3 placed = _transform->localPosition();
    scaleX = scale.x;
    scaleY = scale.y;
    x = placed.x;
    y = placed.y;
}

// The outer node is written last, so when both pointers name one node its values win.
void TransformData::Apply() {
    Place(*_localTransform, localX, localY, localScaleX, localScaleY);
    Place(*_transform, x, y, scaleX, scaleY);
}

void TransformData::Reset() {
    localScaleX = localScaleY = scaleX = scaleY = 1.0f;
    localX = localY = x = y = 0.0f;
}

Platform::Vector2 TransformData::position() const { return _transform->localPosition().xy(); }

} // namespace Plugins::Engine::Tweens
