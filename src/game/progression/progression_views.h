#pragma once
// Registers the template types of the progression's and the HUD's views: the balance, the run's
// counters, the upgrades, the popups, the skin shop, the unlock screen, the hat on the hero, and
// the HUD's feedback, level label, messages and flash. Each is registered once.

#include "platform/scene/component_registry.h"

namespace Game::Views::Canvas {

void RegisterProgressionViews(Platform::ComponentRegistry& registry);

} // namespace Game::Views::Canvas
