#pragma once

#include "platform/scene/component_registry.h"

namespace Game::Views::Gameplay {

/// Registers the path's scene components for templates: "StartCircleView", "CircleView",
/// "ArenaView" (fields of PathSegmentView::LoadFields), "RoadView" (RoadView::LoadFields) and
/// "PathView" (no fields).
void RegisterPathViews(Platform::ComponentRegistry& registry);

} // namespace Game::Views::Gameplay
