/*
 * Turns control points into a precomputed list of samples, each with a position, a unit tangent
 * and a normal. The setters check their input, store it and call Generate, which rebuilds the
 * whole list, so the samples stay in step with the control points, resolution and closed flag.
 * Changing several settings through Setup costs one rebuild instead of one per setter.
 */
#include "framework/geometry/catmull_rom_spline.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Tavix::Splines::DataTypes {

namespace {

using Platform::Vector3;

constexpr float TangentScale = 0.5f; // Catmull-Rom: half the difference of the neighbours
constexpr float NormalLength = 0.5f;

// Cubic Hermite segment from p0 to p1 with tangents m0 and m1.
CatmullRomSplinePoint Sample(Vector3 p0, Vector3 m0, Vector3 p1, Vector3 m1, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    const Vector3 position = p0 * (2 * t3 - 3 * t2 + 1) + m0 * (t3 - 2 * t2 + t) + p1 * (-2 * t3 + 3 * t2) + m1 * (t3 - t2);
    // The derivative of the position formula, normalised, so it gives the direction but not the
    // speed.
    const Vector3 tangent =
        (p0 * (6 * t2 - 6 * t) + m0 * (3 * t2 - 4 * t + 1) + p1 * (6 * t - 6 * t2) + m1 * (3 * t2 - 2 * t)).normalized();
    // Perpendicular to both the tangent and up, with length 0.5 rather than 1. For a tangent
    // parallel to up the cross product is zero and gives no sideways direction.
    const Vector3 normal = Vector3::Cross(tangent, Vector3::up()).normalized() * NormalLength;
    return {position, tangent, normal};
}

} // namespace

CatmullRomSpline::CatmullRomSpline(std::vector<Vector3> controlPoints, int resolution, bool isClosed) {
    Setup(std::move(controlPoints), resolution, isClosed);
}

void CatmullRomSpline::RequireControlPoints(const std::vector<Vector3>& controlPoints) {
    if (controlPoints.empty()) throw std::invalid_argument("Invalid control points");
}

void CatmullRomSpline::RequireResolution(int resolution) {
    // Generate divides by resolution - 1 in the last segment, so a resolution of 1 would divide by
    // zero there.
    if (resolution < MinResolution)
        throw std::invalid_argument("Invalid resolution " + std::to_string(resolution) + ": a Catmull-Rom spline needs at least " +
                                    std::to_string(MinResolution) + " samples per segment");
}

void CatmullRomSpline::RequireIndex(int index, const char* operation) const {
    if (index < 0 || index >= ControlPointCount())
        throw std::out_of_range(std::string("CatmullRomSpline::") + operation + ": control point " + std::to_string(index) +
                                " is outside 0 … " + std::to_string(ControlPointCount() - 1));
}

void CatmullRomSpline::Setup(std::vector<Vector3> controlPoints, int resolution, bool isClosed) {
    // Both checks come before the first assignment, so a rejected call leaves the existing spline
    // unchanged.
    RequireControlPoints(controlPoints);
    RequireResolution(resolution);
    _controlPoints = std::move(controlPoints);
    _resolution = resolution;
    _isClosed = isClosed;
    Generate();
}

void CatmullRomSpline::SetControlPoints(std::vector<Vector3> controlPoints) {
    RequireControlPoints(controlPoints);
    _controlPoints = std::move(controlPoints);
    Generate();
}

void CatmullRomSpline::SetControlPoint(int index, Vector3 point) {
    RequireIndex(index, "SetControlPoint");
    _controlPoints[static_cast<std::size_t>(index)] = point;
    Generate();
}

void CatmullRomSpline::SetResolution(int resolution) {
    RequireResolution(resolution);
    _resolution = resolution;
    Generate();
}

void CatmullRomSpline::SetIsClosed(bool isClosed) {
    _isClosed = isClosed;
    Generate();
}

Vector3 CatmullRomSpline::GetControlPoint(int index) const {
    RequireIndex(index, "GetControlPoint");
    return _controlPoints[static_cast<std::size_t>(index)];
}

void CatmullRomSpline::Generate() {
    const int count = ControlPointCount();
    // A closed spline has one more segment, from the last point back to the first. A single point
    // on an open spline gives no segments and an empty sample list.
    const int segments = _isClosed ? count : count - 1;
    auto point = [this](int i) { return _controlPoints[static_cast<std::size_t>(i)]; };
    _splinePoints.resize(static_cast<std::size_t>(segments * _resolution));
    for (int i = 0; i < segments; ++i) {
        const Vector3 p0 = point(i);
        const Vector3 p1 = _isClosed && i == count - 1 ? point(0) : point(i + 1);
        // At the ends of an open spline the missing neighbour is replaced by the segment's own end
        // point, so the tangent there becomes half of p1 - p0.
        const Vector3 previous = i > 0 ? point(i - 1) : (_isClosed ? point(count - 1) : p0);
        const Vector3 next = _isClosed ? point((i + 2) % count) : (i < count - 2 ? point(i + 2) : p1);
        const Vector3 m0 = (p1 - previous) * TangentScale;
        const Vector3 m1 = (next - p0) * TangentScale;
        // The last segment ends on its end point instead of just before it.
        const int divisions = i == segments - 1 ? _resolution - 1 : _resolution;
        // A segment's end is left to the next segment's first sample, so junctions are not
        // doubled. With resolution 10, t runs from 0 to 0.9, but in the last segment it is j / 9
        // and reaches 1.
        for (int j = 0; j < _resolution; ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(divisions);
            _splinePoints[static_cast<std::size_t>(i * _resolution + j)] = Sample(p0, m0, p1, m1, t);
        }
    }
}

} // namespace Tavix::Splines::DataTypes
