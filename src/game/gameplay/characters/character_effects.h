#pragma once
// Particle effects of character views: playing and stopping an effect that may be absent, and
// lists of effects that templates give as paths (one per character colour, or a set played
// together). Templates name single effects as references; a list is a JSON array of paths from
// the view's object, resolved when the view wakes.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/components/particle_system.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"

namespace Game::Views::Gameplay {

using EffectRef = Platform::ObjectRef<Platform::ParticleSystem>;

/// Plays the effect from the start of its cycle; nothing when there is none.
void PlayEffect(const EffectRef& effect);
/// Stops emitting and lets live particles die; nothing when there is none.
void StopEffect(const EffectRef& effect);

class EffectList {
public:
    /// Reads `name` as an array of paths ("FX/Collect0"); the entry must be present.
    void Read(Platform::FieldReader& fields, std::string_view name);
    /// Finds every path below `owner`'s object; throws std::logic_error naming the owner, the field
    /// and the path for a path with no ParticleSystem.
    void Resolve(const Platform::Component& owner);

    std::size_t size() const { return _effects.size(); }
    /// The effect at `index`, or null when the index is outside the list (a colour with no effect).
    const EffectRef* At(std::size_t index) const { return index < _effects.size() ? &_effects[index] : nullptr; }
    std::span<const EffectRef> All() const { return _effects; }

private:
    std::string _field;
    std::vector<std::string> _paths;
    std::vector<EffectRef> _effects;
};

} // namespace Game::Views::Gameplay
