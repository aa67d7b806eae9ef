/*
 * Flattens a tree of emitter data into parallel lists, where one index selects an emitter, its
 * node and its world pose. The constructor fills them depth-first, and Simulate walks them in that
 * order to derive poses from the owner's pose. Set the pose before Simulate, or the step uses the
 * previous one.
 */
#include "platform/particles/particle_effect.h"

#include <algorithm>
#include <stdexcept>

namespace Platform {

ParticleEffect::ParticleEffect(std::shared_ptr<const ParticleEffectData> data, std::uint64_t seed)
    : _data(std::move(data)) {
    // Tests the member because data has been moved from, and must come before the root is read
    // below.
    if (!_data) throw std::invalid_argument("ParticleEffect: the effect data is null.");
    AddSubtree(_data->root, -1, seed);
    _poses.resize(_emitters.size());
}

void ParticleEffect::AddSubtree(const EmitterData& data, std::int32_t parent, std::uint64_t seed) {
    // Taken before the append, so it is the new emitter's own position. A root with children A and
    // C, where A has child B, gives the order root, A, B, C and the parents -1, 0, 1, 0. Indices
    // stay valid when the vectors grow; pointers would not.
    auto index = static_cast<std::int32_t>(_emitters.size());
    _emitters.emplace_back(data, seed + static_cast<std::uint64_t>(index));
    _nodes.push_back({parent, data.position, Quaternion::Euler(data.rotation)});
    for (const EmitterData& child : data.children) AddSubtree(child, index, seed);
}

void ParticleEffect::Play() {
    for (ParticleEmitter& emitter : _emitters) emitter.Play();
}

void ParticleEffect::Stop() {
    for (ParticleEmitter& emitter : _emitters) emitter.Stop();
}

void ParticleEffect::Clear() {
    for (ParticleEmitter& emitter : _emitters) emitter.Clear();
}

bool ParticleEffect::IsAlive() const {
    return std::any_of(_emitters.begin(), _emitters.end(),
                       [](const ParticleEmitter& e) { return e.IsAlive(); });
}

bool ParticleEffect::IsEmitting() const {
    return std::any_of(_emitters.begin(), _emitters.end(),
                       [](const ParticleEmitter& e) { return e.IsEmitting(); });
}

void ParticleEffect::SetStartColor(Color color) {
    // The flag is read per emitter, not along the chain, so a child can take the colour even if
    // its parent does not.
    for (std::size_t i = 0; i < _emitters.size(); ++i)
        if (i == 0 || _emitters[i].Data().inheritStartColor) _emitters[i].SetStartColor(color);
}

void ParticleEffect::ResetStartColor() {
    for (ParticleEmitter& emitter : _emitters) emitter.SetStartColor(std::nullopt);
}

void ParticleEffect::Simulate(float deltaTime) {
    // Parents come before their children in the list, so each parent's pose is ready.
    for (std::size_t i = 0; i < _emitters.size(); ++i) {
        const Node& node = _nodes[i];
        const EmitterPose& parent =
            node.parent < 0 ? _pose : _poses[static_cast<std::size_t>(node.parent)];
        // Then passes the scale on unchanged: an unrotated owner at (10, 0, 0) with scale 2 and a
        // root without offset put a child offset by (1, 0, 0) at (12, 0, 0), still with scale 2.
        _poses[i] = parent.Then(node.position, node.rotation);
        _emitters[i].Simulate(deltaTime, _poses[i]);
    }
}

std::size_t ParticleEffect::ParticleCount() const {
    std::size_t count = 0;
    for (const ParticleEmitter& emitter : _emitters) count += emitter.ParticleCount();
    return count;
}

} // namespace Platform
