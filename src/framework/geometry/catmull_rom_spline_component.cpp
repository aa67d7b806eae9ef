/*
 * Keeps the control points, resolution and closed flag as settings and builds a CatmullRomSpline
 * from them on demand. Edits reach only the settings; Recalculate carries them into the spline,
 * and Start calls it once if there are points.
 */
#include "framework/geometry/catmull_rom_spline_component.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Tavix::Splines::Components {

CatmullRomSplineComponent::CatmullRomSplineComponent(std::vector<Platform::Vector3> controlPoints, int resolution,
                                                     bool isClosed)
    : _resolution(resolution), _isClosed(isClosed), _controlPoints(std::move(controlPoints)) {
    // Only the resolution is checked here. An empty list is accepted, since points may still be
    // missing until Recalculate needs them.
    if (resolution < DataTypes::CatmullRomSpline::MinResolution)
        throw std::invalid_argument("CatmullRomSplineComponent: invalid resolution " + std::to_string(resolution) +
                                    ", at least " + std::to_string(DataTypes::CatmullRomSpline::MinResolution) +
                                    " samples per segment are needed");
}

void CatmullRomSplineComponent::SetControlPoint(int index, Platform::Vector3 point) {
    if (index < 0 || index >= ControlPointsCount())
        throw std::out_of_range("CatmullRomSplineComponent::SetControlPoint: control point " + std::to_string(index) +
                                " is outside 0 … " + std::to_string(ControlPointsCount() - 1));
    _controlPoints[static_cast<std::size_t>(index)] = point;
}

void CatmullRomSplineComponent::Recalculate() {
    // Later calls reuse the same spline object, so a pointer from Spline() stays valid, and a
    // failed Setup keeps the previous samples.
    if (_spline) _spline->Setup(_controlPoints, _resolution, _isClosed);
    else _spline.emplace(_controlPoints, _resolution, _isClosed);
}

void CatmullRomSplineComponent::Start() {
    // An empty list would make the spline's constructor throw, so the spline simply stays null.
    if (!_controlPoints.empty()) Recalculate();
}

void CatmullRomSplineComponent::LoadFields(CatmullRomSplineComponent& component, Platform::FieldReader& fields) {
    fields.ReadOptional("controlPoints", component._controlPoints);
    if (fields.ReadOptional("resolution", component._resolution) &&
        component._resolution < DataTypes::CatmullRomSpline::MinResolution)
        fields.Fail("resolution", "must be ≥ " + std::to_string(DataTypes::CatmullRomSpline::MinResolution) +
                                      " (samples per segment)");
    fields.ReadOptional("isClosed", component._isClosed);
    fields.ReadOptional("color", component._color);
}

} // namespace Tavix::Splines::Components
