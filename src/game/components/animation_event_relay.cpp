/*
 * Climbs from the relay's parent towards the root and gives the event to the nearest object that
 * has a listener.
 */
#include "game/components/animation_event_relay.h"

#include <string>

#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Game::Components {

void AnimationEventRelay::OnAnimationEvent(std::string_view handler) {
    // Starting at the parent matters: the relay is a listener too, so a search of its own object
    // could find it and recurse forever.
    for (Platform::Transform* node = transform().parent(); node; node = node->parent()) {
        if (auto* listener = node->gameObject().GetComponent<Platform::AnimationEventListener>()) {
            listener->OnAnimationEvent(handler);
            return;
        }
    }
    Platform::Log::Warning("AnimationEventRelay on '" + gameObject().name() + "': no animation event listener above it for '" +
                           std::string(handler) + "'.");
}

} // namespace Game::Components
