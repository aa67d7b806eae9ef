/*
 * Plays and stops optional particle effects and turns lists of template paths into effect
 * references. A list takes two steps, Read and then Resolve, because Read only keeps the paths;
 * the list stays empty until Resolve has looked them up.
 */
#include "game/gameplay/characters/character_effects.h"

#include <stdexcept>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Game::Views::Gameplay {

void PlayEffect(const EffectRef& effect) {
    // Two things may be missing, the component and the effect it holds, and both are tested.
    if (Platform::ParticleSystem* system = effect.get(); system && system->effect()) system->effect()->Play();
}

void StopEffect(const EffectRef& effect) {
    if (Platform::ParticleSystem* system = effect.get(); system && system->effect()) system->effect()->Stop();
}

void EffectList::Read(Platform::FieldReader& fields, std::string_view name) {
    _field = std::string(name);
    fields.Read(name, _paths);
}

void EffectList::Resolve(const Platform::Component& owner) {
    // Starting empty lets Resolve run again without doubling the entries.
    _effects.clear();
    for (const std::string& path : _paths) {
        // An empty path means the owner's own object.
        Platform::Transform* node = path.empty() ? &owner.transform() : owner.transform().Find(path);
        Platform::ParticleSystem* system = node ? node->gameObject().GetComponent<Platform::ParticleSystem>() : nullptr;
        if (!system)
            throw std::logic_error("The view of '" + owner.gameObject().name() + "': " + _field + " names '" + path +
                                   "', which is " + (node ? "an object without a ParticleSystem" : "no object below the view") +
                                   ".");
        // Effects keep the order of their paths, so index 2 in At is the third path.
        _effects.emplace_back(*system);
    }
}

} // namespace Game::Views::Gameplay
