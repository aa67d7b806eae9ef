#pragma once
// The part of an image that a fill amount shows, as a convex polygon in the image's normalised
// space (0..1 on each axis from the lower left), ready to be drawn as a triangle fan from its
// first point.

#include <array>
#include <cstddef>
#include <span>

#include "platform/math/vector2.h"

namespace Platform::Ui {

enum class FillMethod { Horizontal, Vertical, Radial360 };

/// Where the fill starts. Horizontal: Left or Right. Vertical: Bottom or Top. Radial360: the
/// edge whose middle the sweep starts from (Bottom, Right, Top or Left).
enum class FillOrigin { Left, Right, Bottom, Top };

/// Whether `origin` is one of the method's origins.
bool FitsMethod(FillMethod method, FillOrigin origin);
/// The origin a method starts from unless told otherwise (Left, Bottom, Bottom).
FillOrigin DefaultOrigin(FillMethod method);

/// Centre, start point, at most four corners, end point.
inline constexpr std::size_t MaxFillPoints = 7;

using FillPolygon = std::array<Vector2, MaxFillPoints>;

/// Writes the filled polygon into `points` and returns how many points it has (0 for an
/// empty fill, at most MaxFillPoints). A radial polygon starts with the centre; its sweep of
/// amount × 360° runs clockwise on screen when `clockwise`. Amounts are clamped to [0, 1].
std::size_t FilledPolygon(FillMethod method, FillOrigin origin, bool clockwise, float amount, FillPolygon& points);

} // namespace Platform::Ui
