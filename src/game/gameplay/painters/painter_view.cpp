/*
 * Colours a painter gate and reports the hero's entry through a signal that passes the gate
 * itself, so the listener can read its colour.
 */
#include "game/gameplay/painters/painter_view.h"

#include "game/foundation/constants/tags.h"
#include "platform/scene/game_object.h"

namespace Game::Views::Gameplay {

// TriggerEnter is left out on purpose, so a clone starts with an empty signal. A new field must be
// added to this list, or clones get its default value.
PainterView::PainterView(const PainterView& other)
    : Cloneable(other),
      _baseRenderer(other._baseRenderer),
      _fieldRenderer(other._fieldRenderer),
      _particleSystem(other._particleSystem),
      _color(other._color) {}

void PainterView::SetColor(Constants::ColorType color, Platform::Color colorValue) {
    _color = color;
    _baseRenderer->material().SetColor(colorValue);
    _fieldRenderer->material().SetColor(colorValue);
    // The effect can be absent, in which case only the materials change colour.
    if (Platform::ParticleEffect* effect = _particleSystem->effect()) effect->SetStartColor(colorValue);
}

void PainterView::PlayFX() {
    if (Platform::ParticleEffect* effect = _particleSystem->effect()) effect->Play();
}

void PainterView::OnTriggerEnter(Platform::Collider& other) {
    // Other bodies entering the volume are ignored.
    if (other.gameObject().CompareTag(Constants::Tags::Hero)) TriggerEnter.Invoke(this);
}

void PainterView::LoadFields(PainterView& view, Platform::FieldReader& fields) {
    fields.ReadReference("baseRenderer", view._baseRenderer);
    fields.ReadReference("fieldRenderer", view._fieldRenderer);
    fields.ReadReference("particleSystem", view._particleSystem);
}

} // namespace Game::Views::Gameplay
