/*
 * Turns a collider entry into a TriggerEnter signal, dropping it when the volume is silenced or
 * the tag differs.
 */
#include "game/gameplay/obstacles/hero_trigger.h"

#include "game/foundation/constants/tags.h"
#include "platform/scene/game_object.h"

namespace Game::Views::Gameplay {

void HeroTrigger::OnTriggerEnter(Platform::Collider& other) {
    if (!_isEnabled || !other.gameObject().CompareTag(Constants::Tags::Hero)) return;
    TriggerEnter.Invoke();
}

} // namespace Game::Views::Gameplay
