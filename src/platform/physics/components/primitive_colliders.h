#pragma once
// Colliders of the primitive shapes. Sizes are in the object's space and scale with it; setters
// throw std::invalid_argument for values that are negative, zero where a size must be > 0, or
// not finite.

#include "platform/physics/components/collider.h"

namespace Platform {

class BoxCollider final : public Cloneable<BoxCollider, Collider> {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vector3 size) { SetSize(size); }

    /// Full extent along x, y and z; each ≥ 0 (a zero extent is a flat box).
    Vector3 size() const { return _size; }
    void SetSize(Vector3 size);
    ColliderShape Shape() const override { return BoxShape{_size}; }

private:
    Vector3 _size = Vector3::one();
};

class SphereCollider final : public Cloneable<SphereCollider, Collider> {
public:
    static constexpr float DefaultRadius = 0.5f;

    SphereCollider() = default;
    explicit SphereCollider(float radius) { SetRadius(radius); }

    float radius() const { return _radius; }
    /// Must be > 0.
    void SetRadius(float radius);
    ColliderShape Shape() const override { return SphereShape{_radius}; }

private:
    float _radius = DefaultRadius;
};

/// A capsule standing along the object's y axis.
class CapsuleCollider final : public Cloneable<CapsuleCollider, Collider> {
public:
    static constexpr float DefaultRadius = 0.5f;
    static constexpr float DefaultHeight = 2.0f;

    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height) { SetDimensions(radius, height); }

    float radius() const { return _radius; }
    /// Full height, caps included.
    float height() const { return _height; }
    /// Radius > 0 and height ≥ 2 × radius.
    void SetDimensions(float radius, float height);
    ColliderShape Shape() const override { return CapsuleShape{_radius, _height}; }

private:
    float _radius = DefaultRadius;
    float _height = DefaultHeight;
};

} // namespace Platform
