/*
 * Copies the followed transform's position, not its rotation or scale, in LateUpdate; while the
 * reference gives null, the object is left where it stands.
 */
#include "game/progression/skins/skin_view.h"

namespace Game::Views::Gameplay {

void SkinView::LoadFields(SkinView& view, Platform::FieldReader& fields) { fields.ReadReference("_follow", view._follow); }

void SkinView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<SkinView>(TemplateTypeName, &SkinView::LoadFields);
}

void SkinView::LateUpdate() {
    if (const Platform::Transform* follow = _follow.get()) transform().SetPosition(follow->position());
}

} // namespace Game::Views::Gameplay
