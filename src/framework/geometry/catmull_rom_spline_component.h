#pragma once
// A Catmull-Rom spline set up from control points held on a scene object.

#include <optional>
#include <vector>

#include "framework/geometry/catmull_rom_spline.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"

namespace Tavix::Splines::Components {

class CatmullRomSplineComponent : public Platform::Cloneable<CatmullRomSplineComponent> {
public:
    static constexpr int DefaultResolution = 10;

    CatmullRomSplineComponent() = default;
    /// Throws std::invalid_argument for a resolution below CatmullRomSpline::MinResolution.
    CatmullRomSplineComponent(std::vector<Platform::Vector3> controlPoints, int resolution, bool isClosed);

    int ControlPointsCount() const { return static_cast<int>(_controlPoints.size()); }
    /// Writes the list only; Recalculate brings the spline up to date. Throws std::out_of_range.
    void SetControlPoint(int index, Platform::Vector3 point);
    /// Sets the spline up again from the list. Throws std::invalid_argument "Invalid control
    /// points" when the list is empty.
    void Recalculate();
    /// The spline, or null before it was set up (Start does so when there are control points).
    const DataTypes::CatmullRomSpline* Spline() const { return _spline ? &*_spline : nullptr; }
    /// The colour the spline is drawn in by debug drawing.
    Platform::Color DebugColor() const { return _color; }

    /// Template fields, all optional: "controlPoints", "resolution" (≥ 2), "isClosed", "color".
    static void LoadFields(CatmullRomSplineComponent& component, Platform::FieldReader& fields);

protected:
    /// Sets the spline up when there are control points.
    void Start() override;

private:
    int _resolution = DefaultResolution;
    bool _isClosed = false;
    std::vector<Platform::Vector3> _controlPoints;
    Platform::Color _color = Platform::Color::white();
    std::optional<DataTypes::CatmullRomSpline> _spline;
};

} // namespace Tavix::Splines::Components
