#pragma once
// A playing particle effect: the emitters of one ParticleEffectData, standing at a pose that
// its owner (a scene object's particle component) hands over every frame before Simulate.
//
// Play, Stop and Clear act on every emitter of the tree together. The start colour set here
// goes to the root emitter and to every emitter whose data says inheritStartColor. Copying an
// effect copies its live particles and shares the data.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/particles/particle_effect_data.h"
#include "platform/particles/particle_emitter.h"

namespace Platform {

class ParticleEffect {
public:
    /// An idle effect of `data` (not null); emitter i draws from a generator of seed + i, in
    /// the depth-first order of the tree, the root first.
    ParticleEffect(std::shared_ptr<const ParticleEffectData> data, std::uint64_t seed);

    /// Plays every emitter from the start of its first cycle.
    void Play();
    /// Stops emission everywhere; live particles die out.
    void Stop();
    /// Removes all live particles.
    void Clear();
    /// True while any emitter emits or has live particles.
    bool IsAlive() const;
    /// True while any emitter emits (or waits out its start delay).
    bool IsEmitting() const;

    /// The start colour of particles born from now on, for the emitters that take it.
    void SetStartColor(Color color);
    /// Back to the start colours of the data.
    void ResetStartColor();

    /// The world transform of the effect's owner.
    void SetPose(const EmitterPose& pose) { _pose = pose; }
    const EmitterPose& Pose() const { return _pose; }

    /// Advances every emitter by `deltaTime` seconds of game time.
    void Simulate(float deltaTime);

    /// The emitters, root first, then depth-first; each holds its instances for the renderer.
    std::span<const ParticleEmitter> Emitters() const { return _emitters; }
    std::size_t ParticleCount() const;
    const ParticleEffectData& Data() const { return *_data; }

private:
    struct Node {
        std::int32_t parent; // index into the emitter list; -1 for the root
        Vector3 position;
        Quaternion rotation;
    };

    void AddSubtree(const EmitterData& data, std::int32_t parent, std::uint64_t seed);

    std::shared_ptr<const ParticleEffectData> _data;
    std::vector<ParticleEmitter> _emitters;
    std::vector<Node> _nodes;
    std::vector<EmitterPose> _poses; // world pose of each emitter, refreshed by Simulate
    EmitterPose _pose;
};

} // namespace Platform
