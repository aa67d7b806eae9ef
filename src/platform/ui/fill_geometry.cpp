/*
 * Turns a fill method, origin and amount into the outline of the shown area. Straight fills become
 * a four-point band against one edge; a radial fill becomes a centre point followed by points
 * along the square's border. FilledPolygon keeps no state and does not check the origin against
 * the method, so callers pair the two beforehand with FitsMethod and DefaultOrigin.
 */
#include "platform/ui/fill_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"

namespace Platform::Ui {

namespace {

constexpr Vector2 Centre{0.5f, 0.5f};
constexpr float FullTurn = 2.0f * Mathf::PI;
constexpr float QuarterTurn = 0.5f * Mathf::PI;
constexpr float EighthTurn = 0.25f * Mathf::PI;
constexpr int Corners = 4;

// Angle of the edge middle an origin names, counter-clockwise from +x with y up.
float OriginAngle(FillOrigin origin) {
    switch (origin) {
    case FillOrigin::Right: return 0.0f;
    case FillOrigin::Top: return QuarterTurn;
    case FillOrigin::Left: return 2.0f * QuarterTurn;
    case FillOrigin::Bottom: return 3.0f * QuarterTurn;
    }
    return 0.0f;
}

// Where the ray from the centre at `angle` leaves the unit square.
Vector2 BorderPoint(float angle) {
    Vector2 direction{std::cos(angle), std::sin(angle)};
    // The longer axis component reaches the border first, so it sets the distance: at 45° both are
    // about 0.707, the reach is 0.707 and the point is the corner (1, 1). The clamp below removes
    // rounding overshoot.
    float reach = 0.5f / std::max(std::fabs(direction.x), std::fabs(direction.y));
    Vector2 point = Centre + direction * reach;
    return {Mathf::Clamp01(point.x), Mathf::Clamp01(point.y)};
}

std::size_t Band(FillPolygon& points, Vector2 min, Vector2 max) {
    points[0] = min;
    points[1] = {max.x, min.y};
    points[2] = max;
    points[3] = {min.x, max.y};
    return 4;
}

} // namespace

bool FitsMethod(FillMethod method, FillOrigin origin) {
    switch (method) {
    case FillMethod::Horizontal: return origin == FillOrigin::Left || origin == FillOrigin::Right;
    case FillMethod::Vertical: return origin == FillOrigin::Bottom || origin == FillOrigin::Top;
    case FillMethod::Radial360: return true;
    }
    return false;
}

FillOrigin DefaultOrigin(FillMethod method) {
    return method == FillMethod::Horizontal ? FillOrigin::Left : FillOrigin::Bottom;
}

std::size_t FilledPolygon(FillMethod method, FillOrigin origin, bool clockwise, float amount, FillPolygon& points) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0.0f) return 0;
    switch (method) {
    case FillMethod::Horizontal:
        // From the right, an amount of 0.25 covers x from 0.75 to 1. An origin other than Right
        // fills from the left.
        return origin == FillOrigin::Right ? Band(points, {1.0f - amount, 0.0f}, {1.0f, 1.0f})
                                           : Band(points, {0.0f, 0.0f}, {amount, 1.0f});
    case FillMethod::Vertical:
        return origin == FillOrigin::Top ? Band(points, {0.0f, 1.0f - amount}, {1.0f, 1.0f})
                                         : Band(points, {0.0f, 0.0f}, {1.0f, amount});
    case FillMethod::Radial360: break;
    }

    const float start = OriginAngle(origin);
    const float direction = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * FullTurn;
    std::size_t count = 0;
    points[count++] = Centre;
    points[count++] = BorderPoint(start);
    // Origins are edge middles, so the corners lie 45°, 135°, 225° and 315° into the sweep.
    for (int corner = 0; corner < Corners; ++corner) {
        float offset = EighthTurn + QuarterTurn * static_cast<float>(corner);
        // A sweep ending exactly on a corner stops here, because the end point added after the
        // loop is that corner; otherwise it would appear twice.
        if (offset >= sweep) break;
        points[count++] = BorderPoint(start + direction * offset);
    }
    // Clockwise from Bottom with amount 0.5, the points are the centre, bottom middle, lower left,
    // upper left and top middle: five. A full turn passes four corners and fills all seven slots.
    points[count++] = BorderPoint(start + direction * sweep);
    return count;
}

} // namespace Platform::Ui
