/*
 * Evaluates keyed curves and builds them from code or JSON. Both routes ensure that key times
 * strictly increase, which interpolation relies on when it divides by the gap between keys.
 * Evaluation first brings an outside time into the key range by the wrap mode of that side, then
 * finds the segment by scanning and blends its two keys.
 */
#include "platform/animation/animation_curve.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/animation/json_cursor.h"
#include "platform/math/mathf.h"

namespace Platform {
namespace {

CurveWrap ReadWrap(const JsonCursor& json) {
    return json.Choice<CurveWrap>({{"clamp", CurveWrap::Clamp}, {"loop", CurveWrap::Loop}, {"pingpong", CurveWrap::PingPong}});
}

CurveInterpolation ReadInterpolation(const JsonCursor& json) {
    return json.Choice<CurveInterpolation>({{"smooth", CurveInterpolation::Smooth},
                                            {"linear", CurveInterpolation::Linear},
                                            {"constant", CurveInterpolation::Constant}});
}

// The two keys must differ in time, or this divides by zero.
float Slope(const CurveKey& a, const CurveKey& b) { return (b.value - a.value) / (b.time - a.time); }

// The value at `time` within the segment from key `a` to key `b`.
float Interpolate(const CurveKey& a, const CurveKey& b, float time) {
    float span = b.time - a.time;
    float s = (time - a.time) / span;
    // The earlier key decides how the whole segment is blended, so the last key's mode has no
    // effect.
    switch (a.interpolation) {
    case CurveInterpolation::Constant: return a.value;
    case CurveInterpolation::Linear: return Mathf::LerpUnclamped(a.value, b.value, s);
    case CurveInterpolation::Smooth: break;
    }
    // Cubic Hermite basis with tangents scaled to the segment's length.
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are in value per unit of time, hence the factor span. From value 0 to 1 with flat
    // tangents, s = 0.25 gives h01 = 0.15625, a slow start, and s = 0.5 gives exactly 0.5.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys, CurveWrap preWrap, CurveWrap postWrap)
    : _keys(std::move(keys)), _preWrap(preWrap), _postWrap(postWrap) {
    // The negated comparison below also rejects NaN times, which a plain "less or equal" test
    // would let through.
    for (std::size_t i = 1; i < _keys.size(); ++i)
        if (!(_keys[i].time > _keys[i - 1].time))
            throw std::invalid_argument("AnimationCurve: key " + std::to_string(i) +
                                        " must come after key " + std::to_string(i - 1) + " in time");
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    CurveKey a{timeStart, valueStart, 0, 0, CurveInterpolation::Linear};
    CurveKey b{timeEnd, valueEnd, 0, 0, CurveInterpolation::Linear};
    // Equal times skip the division here, but the constructor then throws for them, so timeEnd
    // must come after timeStart.
    float slope = timeEnd == timeStart ? 0.0f : Slope(a, b);
    a.inTangent = a.outTangent = b.inTangent = b.outTangent = slope;
    return AnimationCurve({a, b});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}});
}

// Two keys are still needed to give the curve a time range, so timeEnd must be later than
// timeStart here too.
AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0, 0, CurveInterpolation::Constant},
                           {timeEnd, value, 0, 0, CurveInterpolation::Constant}});
}

AnimationCurve AnimationCurve::FromJson(const JsonCursor& json) {
    json.ExpectOnly({"keys", "preWrap", "postWrap"});
    JsonCursor keysJson = json["keys"];
    std::vector<CurveKey> keys;
    // Records which tangents the file left out. They depend on the following key as well, so they
    // are filled in only after all keys are read.
    std::vector<bool> autoIn, autoOut;
    for (std::size_t i = 0; i < keysJson.Size(); ++i) {
        JsonCursor keyJson = keysJson.At(i);
        keyJson.ExpectOnly({"time", "value", "inTangent", "outTangent", "interpolation"});
        CurveKey key;
        key.time = keyJson["time"].Float();
        if (i > 0 && !(key.time > keys.back().time)) keyJson["time"].Fail("must be later than the previous key's time");
        key.value = keyJson["value"].Float();
        if (auto interpolation = keyJson.Optional("interpolation")) key.interpolation = ReadInterpolation(*interpolation);
        auto in = keyJson.Optional("inTangent");
        auto out = keyJson.Optional("outTangent");
        if (in) key.inTangent = in->Float();
        if (out) key.outTangent = out->Float();
        autoIn.push_back(!in);
        autoOut.push_back(!out);
        keys.push_back(key);
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        bool hasBoth = i > 0 && i + 1 < keys.size();
        // The slope from the previous key to the next. For keys (0, 0), (1, 3) and (4, 4), the
        // middle one gets (4 - 0) / (4 - 0) = 1. The first and last keys have only one neighbour
        // and get a flat tangent.
        float through = hasBoth ? (keys[i + 1].value - keys[i - 1].value) / (keys[i + 1].time - keys[i - 1].time) : 0.0f;
        if (autoIn[i]) keys[i].inTangent = through;
        if (autoOut[i]) keys[i].outTangent = through;
    }
    AnimationCurve curve;
    // Set directly, bypassing the constructor's check, because the loop above has already enforced
    // the order and reported errors at the offending field.
    curve._keys = std::move(keys);
    if (auto pre = json.Optional("preWrap")) curve._preWrap = ReadWrap(*pre);
    if (auto post = json.Optional("postWrap")) curve._postWrap = ReadWrap(*post);
    return curve;
}

// Needs at least one key. On a curve from 1 to 3, time 3.5 becomes 1.5 with Loop and 2.5 with
// PingPong.
float AnimationCurve::WrapTime(float time) const {
    float start = _keys.front().time;
    float end = _keys.back().time;
    float span = end - start;
    if (span <= 0.0f) return start;
    // A time inside the range selects Clamp, which returns it unchanged.
    CurveWrap wrap = time < start ? _preWrap : (time > end ? _postWrap : CurveWrap::Clamp);
    switch (wrap) {
    case CurveWrap::Loop: return start + Mathf::Repeat(time - start, span);
    case CurveWrap::PingPong: return start + Mathf::PingPong(time - start, span);
    case CurveWrap::Clamp: break;
    }
    return Mathf::Clamp(time, start, end);
}

float AnimationCurve::Evaluate(float time) const {
    // No keys evaluate to 0, and a single key holds its value at any time, whatever the wrap
    // modes.
    if (_keys.size() <= 1) return _keys.empty() ? 0.0f : _keys.front().value;
    // A clamped end needs no wrapping: the scan below holds the first and last key's values.
    if (!(time >= _keys.front().time)) [[unlikely]] {
        // NaN also lands here, since the condition above is negated, and yields the first key's
        // value instead of going through the wrap.
        if (_preWrap == CurveWrap::Clamp || std::isnan(time)) return _keys.front().value;
        time = WrapTime(time);
    } else if (_postWrap != CurveWrap::Clamp && time > _keys.back().time) [[unlikely]] {
        // A time exactly on the last key is not wrapped, so a looping curve gives the last key's
        // value there, not the first's.
        time = WrapTime(time);
    }
    // A scan: designer curves hold a handful of keys, and particles evaluate theirs once per
    // particle and frame, where a binary search's extra work shows.
    for (auto next = _keys.begin() + 1; next != _keys.end(); ++next)
        if (time < next->time) return Interpolate(*(next - 1), *next, time);
    // Reached when no key is later than the time: at the last key, or beyond it on a clamped end.
    return _keys.back().value;
}

} // namespace Platform
