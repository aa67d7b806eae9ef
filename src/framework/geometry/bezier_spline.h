#pragma once
// A chain of cubic Bezier curves in the component's local space. Point 3k is the k-th junction,
// points 3k − 1 and 3k + 1 are its handles; each junction has a mode that keeps its handles in
// line. In a loop the last junction is the first one (same point, same mode).

#include <vector>

#include "framework/geometry/spline_constants.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"

namespace Tavix::Splines::Components {

class BezierSpline : public Platform::Cloneable<BezierSpline> {
public:
    using Mode = Constants::BezierControlPointMode;

    static constexpr int PointsInCurve = 4;
    /// The spacing along +z of the points that Reset and AddCurve lay.
    static constexpr float DefaultStep = 0.2f;

    /// Starts with the single curve of Reset.
    BezierSpline() { Reset(); }

    int ControlPointCount() const { return static_cast<int>(_points.size()); }
    int CurveCount() const { return (ControlPointCount() - 1) / (PointsInCurve - 1); }
    bool Loop() const { return _loop; }
    /// Switching the loop on gives the last junction the first one's mode and place.
    void SetLoop(bool loop);
    /// A flag for editing tools; the spline itself ignores it.
    bool LockY() const { return _lockY; }

    /// One curve (0, 0, 0.2) … (0, 0, 0.8), both junctions Free, no loop.
    void Reset();

    /// Throws std::out_of_range for an index outside 0 … ControlPointCount − 1.
    Platform::Vector3 GetControlPoint(int index) const;
    /// Moves a point. A junction carries its handles along (in a loop, the first and last
    /// junction move together); then the mode at `index` is enforced. Throws std::out_of_range.
    void SetControlPoint(int index, Platform::Vector3 point);
    /// The mode of the junction that point `index` belongs to. Throws std::out_of_range.
    Mode GetControlPointMode(int index) const;
    /// Sets the mode of the junction that point `index` belongs to and enforces it, keeping the
    /// handle on `index`'s side. Throws std::out_of_range.
    void SetControlPointMode(int index, Mode mode);

    /// Appends a curve that runs on along +z from the last point, with the last junction's mode.
    void AddCurve();
    /// Drops the last curve; a spline keeps at least one. A loop stays closed.
    void RemoveCurve();

    /// The world point at t over the whole spline (clamped to 0 … 1).
    Platform::Vector3 GetPoint(float t) const;
    /// The world-space derivative at t: the local derivative taken as a point into world space,
    /// minus the object's world position.
    Platform::Vector3 GetVelocity(float t) const;
    /// GetVelocity normalised; zero where the spline does not move.
    Platform::Vector3 GetDirection(float t) const;

    /// Template fields, all optional: "points" (3 × curves + 1 of them, at least one curve),
    /// "modes" (curves + 1 names, default all "Free"), "loop", "lockY". The modes are enforced
    /// on the loaded points, the handle after each junction following the one before it.
    static void LoadFields(BezierSpline& spline, Platform::FieldReader& fields);

private:
    struct CurveAt {
        int first; // index of the curve's first point
        float t;   // the curve's own parameter
    };

    CurveAt FindCurve(float t) const;
    void RequireIndex(int index, const char* operation) const;
    int ModeIndex(int index) const { return (index + 1) / (PointsInCurve - 1); }
    void EnforceMode(int index);

    std::vector<Platform::Vector3> _points;
    std::vector<Mode> _modes;
    bool _loop = false;
    bool _lockY = false;
};

} // namespace Tavix::Splines::Components
