/*
 * Evaluates the curve in local space through BezierMath and carries the result into world space
 * with the object's transform, so moving the object leaves the stored points untouched.
 */
#include "framework/geometry/bezier_curve.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/geometry/bezier_math.h"
#include "platform/scene/game_object.h"

namespace Tavix::Splines::Components {

void BezierCurve::Reset() { _points = {{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}}; }

Platform::Vector3 BezierCurve::GetPoint(float t) const {
    return transform().TransformPoint(Utils::BezierMath::GetCubicBezierPoint(_points[0], _points[1], _points[2], _points[3], t));
}

Platform::Vector3 BezierCurve::GetVelocity(float t) const {
    const Platform::Vector3 derivative =
        Utils::BezierMath::GetFirstDerivative(_points[0], _points[1], _points[2], _points[3], t);
    // TransformPoint also adds the object's position, which a derivative must not contain, so it
    // is subtracted again.
    return transform().TransformPoint(derivative) - transform().position();
}

Platform::Vector3 BezierCurve::GetDirection(float t) const { return GetVelocity(t).normalized(); }

void BezierCurve::LoadFields(BezierCurve& curve, Platform::FieldReader& fields) {
    std::vector<Platform::Vector3> points;
    if (!fields.ReadOptional("points", points)) return;
    // The destination is a fixed array of four points, so another count has to be refused before
    // the copy.
    if (points.size() != PointCount)
        fields.Fail("points", "expected " + std::to_string(PointCount) + " points, got " + std::to_string(points.size()));
    std::copy(points.begin(), points.end(), curve._points.begin());
}

} // namespace Tavix::Splines::Components
