#pragma once
// One cubic Bezier curve whose four points lie in the component's local space.

#include <array>

#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"

namespace Tavix::Splines::Components {

class BezierCurve : public Platform::Cloneable<BezierCurve> {
public:
    static constexpr int PointCount = 4;
    using Points = std::array<Platform::Vector3, PointCount>;

    /// Starts with the points of Reset.
    BezierCurve() { Reset(); }

    /// Points (1, 0, 0), (2, 0, 0), (3, 0, 0), (4, 0, 0).
    void Reset();
    /// The four points, local to the component's object.
    const Points& GetPoints() const { return _points; }
    void SetPoints(const Points& points) { _points = points; }

    /// The world point at t (clamped to 0 … 1).
    Platform::Vector3 GetPoint(float t) const;
    /// The world-space derivative at t: the local derivative taken as a point into world space,
    /// minus the object's world position.
    Platform::Vector3 GetVelocity(float t) const;
    /// GetVelocity normalised; zero where the curve does not move.
    Platform::Vector3 GetDirection(float t) const;

    /// Template fields: "points" (optional, four points).
    static void LoadFields(BezierCurve& curve, Platform::FieldReader& fields);

private:
    Points _points;
};

} // namespace Tavix::Splines::Components
