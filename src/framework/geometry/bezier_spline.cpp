/*
 * Keeps a flat list of points in which neighbouring curves share a junction, plus one mode per
 * junction, and evaluates the chain in world space. Edits of a point or a mode end in EnforceMode,
 * which makes the opposite handle follow. Adding, removing and loading curves change both lists,
 * whose sizes must stay at 3 × curves + 1 and curves + 1. GetPoint and GetVelocity first ask
 * FindCurve for the four points to use and the local parameter.
 */
#include "framework/geometry/bezier_spline.h"

#include <stdexcept>
#include <string>

#include "framework/geometry/bezier_math.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"

namespace Tavix::Splines::Components {

namespace {

constexpr int PointsPerCurve = BezierSpline::PointsInCurve - 1; // the next curve shares its first point

bool IsJunction(int index) { return index % PointsPerCurve == 0; }

} // namespace

void BezierSpline::SetLoop(bool loop) {
    _loop = loop;
    if (!loop) return;
    _modes.back() = _modes.front();
    // Point 0 is set to its own position, so the delta is zero and no handle is shifted; the call
    // copies the point onto the last junction and enforces the shared mode. It needs _loop to be
    // set already.
    SetControlPoint(0, _points.front());
}

void BezierSpline::Reset() {
    _points = {{0, 0, DefaultStep}, {0, 0, 2 * DefaultStep}, {0, 0, 3 * DefaultStep}, {0, 0, 4 * DefaultStep}};
    _modes = {Mode::Free, Mode::Free};
    _loop = false;
}

void BezierSpline::RequireIndex(int index, const char* operation) const {
    if (index < 0 || index >= ControlPointCount())
        throw std::out_of_range(std::string("BezierSpline::") + operation + ": control point " + std::to_string(index) +
                                " is outside 0 … " + std::to_string(ControlPointCount() - 1));
}

Platform::Vector3 BezierSpline::GetControlPoint(int index) const {
    RequireIndex(index, "GetControlPoint");
    return _points[static_cast<std::size_t>(index)];
}

void BezierSpline::SetControlPoint(int index, Platform::Vector3 point) {
    RequireIndex(index, "SetControlPoint");
    const int last = ControlPointCount() - 1;
    auto at = [this](int i) -> Platform::Vector3& { return _points[static_cast<std::size_t>(i)]; };
    if (IsJunction(index)) {
        // Taken before the point is overwritten, so that the handles move by the same offset:
        // moving point 3 also shifts points 2 and 4.
        const Platform::Vector3 delta = point - at(index);
        if (_loop && index == 0) {
            at(1) += delta;
            at(last - 1) += delta;
            at(last) = point;
        } else if (_loop && index == last) {
            at(0) = point;
            at(1) += delta;
            at(index - 1) += delta;
        } else {
            if (index > 0) at(index - 1) += delta;
            if (index < last) at(index + 1) += delta;
        }
    }
    at(index) = point;
    EnforceMode(index);
}

BezierSpline::Mode BezierSpline::GetControlPointMode(int index) const {
    RequireIndex(index, "GetControlPointMode");
    return _modes[static_cast<std::size_t>(ModeIndex(index))];
}

void BezierSpline::SetControlPointMode(int index, Mode mode) {
    RequireIndex(index, "SetControlPointMode");
    // (index + 1) / 3 groups a junction with its handles: points 2, 3 and 4 share mode 1.
    const auto modeIndex = static_cast<std::size_t>(ModeIndex(index));
    _modes[modeIndex] = mode;
    if (_loop) {
        if (modeIndex == 0) _modes.back() = mode;
        else if (modeIndex == _modes.size() - 1) _modes.front() = mode;
    }
    EnforceMode(index);
}

// The handle on the other side of the junction from `index` follows the one on its side.
void BezierSpline::EnforceMode(int index) {
    const int modeIndex = ModeIndex(index);
    const Mode mode = _modes[static_cast<std::size_t>(modeIndex)];
    const int lastMode = static_cast<int>(_modes.size()) - 1;
    // An end junction of an open spline has a single handle, so there is no opposite one to
    // adjust.
    if (mode == Mode::Free || (!_loop && (modeIndex == 0 || modeIndex == lastMode))) return;

    const int count = ControlPointCount();
    // In a loop the first and last points coincide, so a step past either end skips the duplicate:
    // with seven points, -1 becomes 5 and 7 becomes 1.
    auto wrap = [count](int i) { return i < 0 ? count - 2 : (i >= count ? 1 : i); };
    const int junction = modeIndex * PointsPerCurve;
    // An index on the junction itself counts as the side before it, so the preceding handle stays
    // and the following one moves.
    const bool afterJunction = junction < index;
    const int fixed = wrap(afterJunction ? junction + 1 : junction - 1);
    const int enforced = wrap(afterJunction ? junction - 1 : junction + 1);

    const Platform::Vector3 middle = _points[static_cast<std::size_t>(junction)];
    Platform::Vector3& enforcedPoint = _points[static_cast<std::size_t>(enforced)];
    Platform::Vector3 tangent = middle - _points[static_cast<std::size_t>(fixed)];
    // Aligned keeps the enforced handle's distance and changes only its direction. Without this
    // step the handle is mirrored: a middle at z 0.8 and a fixed handle at 0.6 put it at 1.0.
    if (mode == Mode::Aligned) tangent = tangent.normalized() * Platform::Vector3::Distance(middle, enforcedPoint);
    enforcedPoint = middle + tangent;
}

void BezierSpline::AddCurve() {
    // A copy, since push_back may reallocate the vector. From z 0.8 the new points land at 1.0,
    // 1.2 and 1.4.
    const Platform::Vector3 last = _points.back();
    for (int step = 1; step < PointsInCurve; ++step)
        _points.push_back(last + Platform::Vector3{0, 0, DefaultStep * static_cast<float>(step)});
    _modes.push_back(_modes.back());
    // This is the former last junction, which now has a handle on both sides: 7 - 4 = 3 when a
    // second curve is added.
    EnforceMode(ControlPointCount() - PointsInCurve);
    if (_loop) {
        _points.back() = _points.front();
        _modes.back() = _modes.front();
        EnforceMode(0);
    }
}

void BezierSpline::RemoveCurve() {
    if (ControlPointCount() <= PointsInCurve) return;
    _points.resize(_points.size() - PointsPerCurve);
    _modes.pop_back();
    // The dropped curve closed the loop; the new last junction takes the first one's place.
    if (_loop) SetLoop(true);
}

// At t = 1 the scaling below would select a curve that starts at the last point, and the callers
// would read past the end of the list.
BezierSpline::CurveAt BezierSpline::FindCurve(float t) const {
    // Written so that NaN, like t ≥ 1, reads as the end of the spline.
    if (!(t < 1.0f)) return {ControlPointCount() - PointsInCurve, 1.0f};
    // With three curves, t = 0.5 scales to 1.5, which gives curve 1, first point 3 and local
    // parameter 0.5.
    const float scaled = Platform::Mathf::Clamp01(t) * static_cast<float>(CurveCount());
    const int curve = static_cast<int>(scaled);
    return {curve * PointsPerCurve, scaled - static_cast<float>(curve)};
}

Platform::Vector3 BezierSpline::GetPoint(float t) const {
    const CurveAt at = FindCurve(t);
    const auto* p = &_points[static_cast<std::size_t>(at.first)];
    return transform().TransformPoint(Utils::BezierMath::GetCubicBezierPoint(p[0], p[1], p[2], p[3], at.t));
}

Platform::Vector3 BezierSpline::GetVelocity(float t) const {
    const CurveAt at = FindCurve(t);
    const auto* p = &_points[static_cast<std::size_t>(at.first)];
    const Platform::Vector3 derivative = Utils::BezierMath::GetFirstDerivative(p[0], p[1], p[2], p[3], at.t);
    return transform().TransformPoint(derivative) - transform().position();
}

Platform::Vector3 BezierSpline::GetDirection(float t) const { return GetVelocity(t).normalized(); }

void BezierSpline::LoadFields(BezierSpline& spline, Platform::FieldReader& fields) {
    std::vector<Platform::Vector3> points;
    if (fields.ReadOptional("points", points)) {
        if (points.size() < PointsInCurve || (points.size() - 1) % PointsPerCurve != 0)
            fields.Fail("points", "expected 3 × curves + 1 points (4, 7, 10, …), got " + std::to_string(points.size()));
        spline._points = std::move(points);
        // Resized along with the points, because the "modes" check below compares against this
        // size.
        spline._modes.assign(static_cast<std::size_t>(spline.CurveCount() + 1), Mode::Free);
    }
    std::vector<Mode> modes;
    if (fields.ReadOptional("modes", modes)) {
        if (modes.size() != spline._modes.size())
            fields.Fail("modes", "expected one mode per junction (" + std::to_string(spline._modes.size()) + "), got " +
                                     std::to_string(modes.size()));
        spline._modes = std::move(modes);
    }
    fields.ReadOptional("lockY", spline._lockY);
    bool loop = false;
    fields.ReadOptional("loop", loop);
    // Runs after points and modes are in place, because closing the loop overwrites the last of
    // each with the first.
    spline.SetLoop(loop);
    for (int junction = 0; junction < spline.ControlPointCount(); junction += PointsPerCurve) spline.EnforceMode(junction);
}

} // namespace Tavix::Splines::Components
