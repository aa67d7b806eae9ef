#pragma once
// A scene object's transform as pooled tweens (TransformData) read and write it. The transform
// is held weakly: using the node once its object is destroyed throws std::logic_error instead of
// touching freed memory.

#include "framework/tweens/transform_node.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/transform.h"

namespace Plugins::Engine::Tweens {

class SceneTransformNode final : public ITransformNode {
public:
    explicit SceneTransformNode(Platform::Transform& transform) : _transform(transform) {}

    Platform::Vector3 localPosition() const override { return _transform->localPosition(); }
    void SetLocalPosition(Platform::Vector3 position) override { _transform->SetLocalPosition(position); }
    Platform::Vector3 localScale() const override { return _transform->localScale(); }
    void SetLocalScale(Platform::Vector3 scale) override { _transform->SetLocalScale(scale); }

private:
    Platform::ObjectRef<Platform::Transform> _transform;
};

} // namespace Plugins::Engine::Tweens
