/*
 * Stores an axis-aligned box as centre and half size and derives its corners on demand. Growing
 * the box goes through the corners and back through FromMinMax, so the centre shifts too, while an
 * affine transform works on centre and half size directly.
 */
#pragma once

#include "platform/math/matrix4x4.h"
#include "platform/math/vector3.h"

namespace Platform {

/// An axis-aligned box given by its centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    // Corners (0, 0, 0) and (4, 2, 2) give centre (2, 1, 1) and extents (2, 1, 1). Neither corner
    // is sorted: a min above max on one axis makes that extent negative, and Contains then rejects
    // every point.
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }

    /// Grows the box to hold the point.
    void Encapsulate(Vector3 point) { *this = FromMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
    }
    bool Contains(Vector3 point) const {
        Vector3 low = min(), high = max();
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y && point.z >= low.z &&
               point.z <= high.z;
    }
    /// The axis-aligned box around this box after an affine transform.
    Bounds Transformed(const Matrix4x4& transform) const {
        Vector3 newCenter = transform.MultiplyPoint3x4(center);
        Vector3 newExtents;
        // Absolute values add up the furthest reach of the corners along each axis: extents (2, 1,
        // 1) turned 90 degrees about z become (1, 2, 1).
        for (int row = 0; row < 3; ++row) {
            float extent = std::fabs(transform.at(row, 0)) * extents.x + std::fabs(transform.at(row, 1)) * extents.y +
                           std::fabs(transform.at(row, 2)) * extents.z;
            (row == 0 ? newExtents.x : row == 1 ? newExtents.y : newExtents.z) = extent;
        }
        return {newCenter, newExtents};
    }
    bool operator==(const Bounds&) const = default;
};

} // namespace Platform
