/*
 * Walks an object along a curve by keeping a 0 … 1 progress and a heading, and turning elapsed
 * time into a share of one pass. Each frame Update hands the game time to Advance, which moves the
 * progress, settles what happens at the ends and then places the object. The setters and
 * LoadFields only change state, so their effect shows at the next Advance.
 */
#include "framework/geometry/spline_walker.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"

namespace Tavix::Splines::Components {

namespace {

// Advance divides by the duration, so zero is refused; an infinite one would make every step 0.
bool IsValidDuration(float seconds) { return std::isfinite(seconds) && seconds > 0.0f; }

} // namespace

SplineWalker::SplineWalker(BezierSpline* spline, float duration, Mode mode, bool lookForward)
    : _mode(mode), _spline(spline), _lookForward(lookForward) {
    SetDuration(duration);
}

void SplineWalker::SetDuration(float seconds) {
    if (!IsValidDuration(seconds))
        throw std::invalid_argument("SplineWalker: the duration of a pass must be a positive number of seconds, got " +
                                    std::to_string(seconds));
    _duration = seconds;
}

void SplineWalker::SetProgress(float progress, bool goingForward) {
    _progress = std::isnan(progress) ? 0.0f : Platform::Mathf::Clamp01(progress);
    _goingForward = goingForward;
}

void SplineWalker::Advance(float deltaTime) {
    const float step = deltaTime / _duration;
    if (!std::isfinite(step)) return; // a broken clock must not leave the walker nowhere
    if (_goingForward) {
        _progress += step;
        if (_progress > 1.0f) {
            switch (_mode) {
            case Mode::Once: _progress = 1.0f; break;
            // The whole passes drop out, so a frame longer than a pass still lands on the spline.
            case Mode::Loop: _progress -= std::floor(_progress); break;
            case Mode::PingPong:
                // Mirrors the overshoot about the end: 1.25 becomes 0.75, heading back. A step of
                // 2.5 from 0 gives −0.5, which the clamp below turns into 0.
                _progress = 2.0f - _progress;
                _goingForward = false;
                break;
            }
        }
    } else {
        _progress -= step;
        if (_progress < 0.0f) {
            _progress = -_progress;
            _goingForward = true;
        }
    }
    // A step of more than a pass can still overshoot a turn.
    _progress = Platform::Mathf::Clamp01(_progress);

    // The progress has already moved on, so a walker without a spline keeps time and joins a later
    // one partway along.
    BezierSpline* spline = _spline.get();
    if (!spline) return;
    const Platform::Vector3 position = spline->GetPoint(_progress);
    transform().SetPosition(position);
    if (_lookForward) transform().LookAt(position + spline->GetDirection(_progress));
}

void SplineWalker::Update() { Advance(Platform::Time::deltaTime()); }

void SplineWalker::LoadFields(SplineWalker& walker, Platform::FieldReader& fields) {
    fields.ReadReference("spline", walker._spline);
    float duration = walker._duration;
    if (fields.ReadOptional("duration", duration) && !IsValidDuration(duration))
        fields.Fail("duration", "must be > 0 (seconds for one pass)");
    walker._duration = duration;
    fields.ReadOptional("mode", walker._mode);
    fields.ReadOptional("lookForward", walker._lookForward);
    float progress = walker._progress;
    // The range test is negated so that NaN, which fails every comparison, is refused too.
    if (fields.ReadOptional("progress", progress) && !(progress >= 0.0f && progress <= 1.0f))
        fields.Fail("progress", "must be in 0 … 1");
    walker._progress = progress;
    fields.ReadOptional("goingForward", walker._goingForward);
}

} // namespace Tavix::Splines::Components
