#pragma once

#include "platform/math/vector3.h"

namespace Plugins::Engine::Tweens {

/// The local placement of a scene node as pooled tweens read and write it. Scene transforms
/// plug in through a small adapter.
class ITransformNode {
public:
    virtual ~ITransformNode() = default;

    /// Position relative to the parent.
    virtual Platform::Vector3 localPosition() const = 0;
    virtual void SetLocalPosition(Platform::Vector3 position) = 0;
    /// Scale relative to the parent.
    virtual Platform::Vector3 localScale() const = 0;
    virtual void SetLocalScale(Platform::Vector3 scale) = 0;
};

} // namespace Plugins::Engine::Tweens
