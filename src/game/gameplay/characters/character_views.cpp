/*
 * Ties the type names used in object templates to the functions that read each component's fields,
 * directly for most views and through their own Register functions for the crowns and the skin
 * view.
 */
#include "game/gameplay/characters/character_views.h"
#include "game/progression/skins/skin_view.h"

#include "game/components/animation_event_relay.h"
#include "game/finale/boss/boss_view.h"
#include "game/finale/crown/flying_crown_view.h"
#include "game/finale/crown/hero_crown_view.h"
#include "game/gameplay/characters/hero_view.h"
#include "game/gameplay/characters/mob_view.h"
#include "game/gameplay/characters/static_figure_mesh.h"

namespace Game::Views::Gameplay {

void RegisterCharacterViews(Platform::ComponentRegistry& registry, const Platform::AnimationAssets& assets) {
    registry.Register<HeroView>("HeroView", &HeroView::LoadFields);
    registry.Register<MobView>("MobView", &MobView::LoadFields);
    registry.Register<BossView>("BossView", &BossView::LoadFields);
    // StaticFigureMesh's loader needs the animation data as a third argument, so a lambda adapts
    // it to the two-argument form; it holds a reference to `assets`, not a copy.
    registry.Register<StaticFigureMesh>("StaticFigureMesh", [&assets](StaticFigureMesh& figure, Platform::FieldReader& fields) {
        StaticFigureMesh::LoadFields(figure, fields, assets);
    });
    // Registered by name alone, with no function to read fields.
    registry.Register<Components::AnimationEventRelay>("AnimationEventRelay");
    HeroCrownView::Register(registry);
    FlyingCrownView::Register(registry);
    // The hero template carries the place of the hat.
    SkinView::Register(registry);
}

} // namespace Game::Views::Gameplay
