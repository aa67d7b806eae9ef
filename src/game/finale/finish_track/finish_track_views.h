#pragma once

#include "platform/scene/component_registry.h"

namespace Game::Views::Gameplay {

/// Registers the finish track's scene components for templates: "FinishSegmentView" and
/// "FinishWallView" (fields in each view's header).
void RegisterFinishTrackViews(Platform::ComponentRegistry& registry);

} // namespace Game::Views::Gameplay
