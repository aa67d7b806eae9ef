/*
 * Fills the crown's model reference from its template field and registers that loader under the
 * type name templates use.
 */
#include "game/finale/crown/hero_crown_view.h"

namespace Game::Views::Gameplay {

void HeroCrownView::LoadFields(HeroCrownView& view, Platform::FieldReader& fields) {
    fields.ReadReference("_model", view._model);
}

void HeroCrownView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<HeroCrownView>(TemplateTypeName, &HeroCrownView::LoadFields);
}

} // namespace Game::Views::Gameplay
