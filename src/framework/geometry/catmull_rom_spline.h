#pragma once
// A Catmull-Rom spline through a list of control points, sampled at a fixed number of points
// per segment. The samples are regenerated whenever the points, the resolution or the closed
// flag change; the last segment's final sample lies on its end point.

#include <span>
#include <vector>

#include "platform/math/vector3.h"

namespace Tavix::Splines::DataTypes {

struct CatmullRomSplinePoint {
    Platform::Vector3 Position;
    /// Unit direction of travel; zero where the spline stands still.
    Platform::Vector3 Tangent;
    /// Half-length sideways direction, tangent × world up; zero where the tangent is vertical.
    Platform::Vector3 Normal;
};

class CatmullRomSpline {
public:
    static constexpr int MinResolution = 2;

    /// Throws std::invalid_argument "Invalid control points" for an empty list, and for a
    /// resolution below MinResolution.
    CatmullRomSpline(std::vector<Platform::Vector3> controlPoints, int resolution, bool isClosed);

    /// Replaces everything and regenerates; the same checks as the constructor, and a failed
    /// call changes nothing.
    void Setup(std::vector<Platform::Vector3> controlPoints, int resolution, bool isClosed);
    /// Throws std::invalid_argument "Invalid control points" for an empty list.
    void SetControlPoints(std::vector<Platform::Vector3> controlPoints);
    /// Throws std::out_of_range for an index outside the control points.
    void SetControlPoint(int index, Platform::Vector3 point);
    /// Throws std::invalid_argument for a resolution below MinResolution.
    void SetResolution(int resolution);
    void SetIsClosed(bool isClosed);

    /// Throws std::out_of_range for an index outside the control points.
    Platform::Vector3 GetControlPoint(int index) const;
    int ControlPointCount() const { return static_cast<int>(_controlPoints.size()); }
    int Resolution() const { return _resolution; }
    bool IsClosed() const { return _isClosed; }
    /// The samples: segments × resolution of them, segment by segment (segments = the control
    /// point count when closed, one less when open).
    std::span<const CatmullRomSplinePoint> GetPoints() const { return _splinePoints; }

private:
    static void RequireControlPoints(const std::vector<Platform::Vector3>& controlPoints);
    static void RequireResolution(int resolution);
    void RequireIndex(int index, const char* operation) const;
    void Generate();

    int _resolution = MinResolution;
    bool _isClosed = false;
    std::vector<Platform::Vector3> _controlPoints;
    std::vector<CatmullRomSplinePoint> _splinePoints;
};

} // namespace Tavix::Splines::DataTypes
