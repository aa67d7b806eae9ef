/*
 * Enters the view components of a level into the registry, each under a text name together with
 * its LoadFields function. The name is written out separately from the class, so renaming a class
 * leaves its registered name as it was until the string is changed too.
 */
#include "game/level/factory/level_object_views.h"

#include "game/finale/chest/chest_view.h"
#include "game/gameplay/gems/gem_view.h"
#include "game/gameplay/lava/lava_collider_view.h"
#include "game/gameplay/lava/lava_view.h"
#include "game/gameplay/painters/painter_view.h"
#include "game/level/factory/level_view.h"

namespace Game::Views::Gameplay {

void RegisterLevelObjectViews(Platform::ComponentRegistry& registry) {
    registry.Register<LevelView>("LevelView", &LevelView::LoadFields);
    registry.Register<GemView>("GemView", &GemView::LoadFields);
    registry.Register<PainterView>("PainterView", &PainterView::LoadFields);
    registry.Register<LavaView>("LavaView", &LavaView::LoadFields);
    registry.Register<LavaColliderView>("LavaColliderView", &LavaColliderView::LoadFields);
    registry.Register<ChestView>("ChestView", &ChestView::LoadFields);
}

} // namespace Game::Views::Gameplay
