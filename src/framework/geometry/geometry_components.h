#pragma once
// Registers the geometry components for object templates.

#include "platform/scene/component_registry.h"

namespace Tavix::Splines {

/// Registers "BezierCurve", "BezierSpline", "SplineWalker", "SplineDecorator",
/// "CatmullRomSplineComponent", "MeshGenerator" and "ParentSelector" with their field loaders.
void RegisterGeometryComponents(Platform::ComponentRegistry& registry);

} // namespace Tavix::Splines
