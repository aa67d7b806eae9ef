/*
 * Validates the dimensions of box, sphere and capsule colliders, stores them, then announces the
 * new shape through ShapeChanged. A refused value throws before anything is stored, so the old
 * shape stays.
 */
#include "platform/physics/components/primitive_colliders.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Platform {

namespace {

[[noreturn]] void Reject(const char* where, const std::string& problem) {
    throw std::invalid_argument(std::string(where) + ": " + problem);
}

void RequirePositive(float value, const char* where, const char* what) {
    // NaN compares false with everything, so `value <= 0` alone would let it through; isfinite
    // catches it.
    if (!std::isfinite(value) || value <= 0.0f) Reject(where, std::string(what) + " must be a finite value > 0, got " + std::to_string(value));
}

} // namespace

void BoxCollider::SetSize(Vector3 size) {
    for (float extent : {size.x, size.y, size.z})
        if (!std::isfinite(extent) || extent < 0.0f)
            Reject("BoxCollider::SetSize", "each extent must be a finite value ≥ 0, got (" + std::to_string(size.x) +
                                               ", " + std::to_string(size.y) + ", " + std::to_string(size.z) + ")");
    _size = size;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    RequirePositive(radius, "SphereCollider::SetRadius", "the radius");
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetDimensions(float radius, float height) {
    // The radius goes first because the height check relies on it: a NaN radius would make `height
    // < 2 * radius` false. Radius 0.5 accepts a height of exactly 1.
    RequirePositive(radius, "CapsuleCollider::SetDimensions", "the radius");
    if (!std::isfinite(height) || height < 2.0f * radius)
        Reject("CapsuleCollider::SetDimensions", "the height must be at least twice the radius (" +
                                                     std::to_string(2.0f * radius) + "), got " + std::to_string(height));
    _radius = radius;
    _height = height;
    ShapeChanged();
}

} // namespace Platform
