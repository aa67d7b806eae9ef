/*
 * Ties each component type to the name that object templates use for it and, where it has template
 * fields, to the function that reads them.
 */
#include "framework/geometry/geometry_components.h"

#include "framework/geometry/bezier_curve.h"
#include "framework/geometry/bezier_spline.h"
#include "framework/geometry/catmull_rom_spline_component.h"
#include "framework/geometry/mesh_generator.h"
#include "framework/geometry/parent_selector.h"
#include "framework/geometry/spline_decorator.h"
#include "framework/geometry/spline_walker.h"

namespace Tavix::Splines {

void RegisterGeometryComponents(Platform::ComponentRegistry& registry) {
    using namespace Components;
    // The loaders are static and take the component by reference, so they are passed as plain
    // function pointers. A name must stay in step with the templates that use it.
    registry.Register<BezierCurve>("BezierCurve", &BezierCurve::LoadFields);
    registry.Register<BezierSpline>("BezierSpline", &BezierSpline::LoadFields);
    registry.Register<SplineWalker>("SplineWalker", &SplineWalker::LoadFields);
    registry.Register<SplineDecorator>("SplineDecorator", &SplineDecorator::LoadFields);
    registry.Register<CatmullRomSplineComponent>("CatmullRomSplineComponent", &CatmullRomSplineComponent::LoadFields);
    registry.Register<Engine::Helpers::MeshGenerator>("MeshGenerator", &Engine::Helpers::MeshGenerator::LoadFields);
    // Registered without a loader because this component has no template fields.
    registry.Register<Engine::Helpers::ParentSelector>("ParentSelector");
}

} // namespace Tavix::Splines
