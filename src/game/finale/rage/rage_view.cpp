/*
 * Starts, stops and queries a wind effect and places its object in local space; Register ties the
 * template name to LoadFields, which fills the reference that playback uses.
 */
#include "game/finale/rage/rage_view.h"

namespace Game::Views::Gameplay {

void RageView::PlayWindFx() { PlayEffect(_windFx); }

void RageView::StopWindFx() { StopEffect(_windFx); }

bool RageView::IsWindPlaying() const {
    const Platform::ParticleSystem* system = _windFx.get();
    // The null checks run left to right, so a missing system or effect reads as not playing.
    return system && system->effect() && system->effect()->IsEmitting();
}

void RageView::Follow(float y, float z, float scale) {
    Platform::Transform& own = transform();
    const Platform::Vector3 position = own.localPosition();
    own.SetLocalPosition({position.x, y, z});
    own.SetLocalScale({scale, scale, scale});
}

void RageView::LoadFields(RageView& view, Platform::FieldReader& fields) { fields.ReadReference("_windFx", view._windFx); }

void RageView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<RageView>(TemplateTypeName, &RageView::LoadFields);
}

} // namespace Game::Views::Gameplay
