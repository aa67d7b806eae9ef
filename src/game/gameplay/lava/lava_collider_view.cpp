/*
 * Turns the physics callbacks of one trigger volume into signals without arguments, filtered by
 * the other object's tag; nothing is remembered between calls, so matching an enter with its exit
 * is the listener's work.
 */
#include "game/gameplay/lava/lava_collider_view.h"

#include "game/foundation/constants/tags.h"
#include "platform/scene/game_object.h"

namespace Game::Views::Gameplay {

void LavaColliderView::OnTriggerEnter(Platform::Collider& other) {
    if (other.gameObject().CompareTag(Constants::Tags::Hero)) TriggerEnter.Invoke();
}

void LavaColliderView::OnTriggerExit(Platform::Collider& other) {
    if (other.gameObject().CompareTag(Constants::Tags::Hero)) TriggerExit.Invoke();
}

void LavaColliderView::LoadFields(LavaColliderView& view, Platform::FieldReader& fields) {
    fields.ReadReference("collider", view._collider);
}

} // namespace Game::Views::Gameplay
