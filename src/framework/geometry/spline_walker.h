#pragma once
// Moves its object along a Bezier spline, one pass taking a set number of seconds of game time.

#include "framework/geometry/bezier_spline.h"
#include "framework/geometry/spline_constants.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"

namespace Tavix::Splines::Components {

class SplineWalker : public Platform::Cloneable<SplineWalker> {
public:
    using Mode = Constants::SplineWalkerMode;

    static constexpr float DefaultDuration = 1.0f;

    SplineWalker() = default;
    /// Throws std::invalid_argument for a duration that is not a positive number.
    SplineWalker(BezierSpline* spline, float duration, Mode mode = Mode::Once, bool lookForward = false);

    BezierSpline* Spline() const { return _spline.get(); }
    void SetSpline(BezierSpline* spline) { _spline = spline; }
    Mode WalkMode() const { return _mode; }
    void SetMode(Mode mode) { _mode = mode; }
    float Duration() const { return _duration; }
    /// Seconds for one pass. Throws std::invalid_argument unless it is a positive number.
    void SetDuration(float seconds);
    bool LookForward() const { return _lookForward; }
    void SetLookForward(bool lookForward) { _lookForward = lookForward; }
    /// Where it stands on the spline, 0 … 1.
    float Progress() const { return _progress; }
    bool GoingForward() const { return _goingForward; }
    /// Puts it at `progress` (clamped to 0 … 1), heading forward or back, without moving it.
    void SetProgress(float progress, bool goingForward = true);

    /// Advances by `deltaTime` seconds, then places the object on the spline at its progress:
    /// its world position becomes the spline point, and with LookForward it faces along the
    /// spline. Nothing moves while it has no spline.
    void Advance(float deltaTime);

    /// Template fields: "spline" (a reference to a BezierSpline or null; required), and
    /// optionally "duration" (> 0), "mode", "lookForward", "progress" (0 … 1), "goingForward".
    static void LoadFields(SplineWalker& walker, Platform::FieldReader& fields);

protected:
    /// Advances by the frame's game time.
    void Update() override;

private:
    Mode _mode = Mode::Once;
    Platform::ObjectRef<BezierSpline> _spline;
    float _duration = DefaultDuration;
    bool _lookForward = false;
    float _progress = 0.0f;
    bool _goingForward = true;
};

} // namespace Tavix::Splines::Components
