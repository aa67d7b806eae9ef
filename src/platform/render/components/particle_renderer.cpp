/*
 * Turns the live particles of the ParticleSystem on the same object into render items sharing one
 * quad and one material. Items live in a pool sized by Reserve for the effect's data; AppendItems
 * refills it from the front at each gathering and hands out pointers into it.
 */
#include "platform/render/components/particle_renderer.h"

#include "platform/render/components/particle_system.h"
#include "platform/render/primitives.h"
#include "platform/render/shader_property.h"
#include "platform/scene/game_object.h"

namespace Platform {

ParticleRenderer::ParticleRenderer()
    : _quad(std::make_shared<Mesh>(Primitives::Quad())), _material(std::make_shared<Material>(ShaderKind::Particles)) {}

void ParticleRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    // Pooled items hold their own material pointer and would keep drawing the old one; Reserve
    // covers items created later.
    for (RenderItem& item : _items) item.materials.SetShared(_material);
}

// Emitters limited to 100 and 50 particles give 150 items. Resizing can move the items, so
// pointers from an earlier gathering become invalid.
void ParticleRenderer::Reserve(const ParticleSystem& system) {
    std::size_t capacity = 0;
    for (const ParticleEmitter& emitter : system.effect()->Emitters())
        capacity += static_cast<std::size_t>(emitter.Data().maxParticles);
    _items.resize(capacity);
    for (RenderItem& item : _items) {
        item.mesh = _quad;
        item.materials.SetShared(_material);
        item.propertyBlock.SetColor(ShaderProperty::Color, Color::white());
    }
    _sizedFor = &system.effect()->Data();
}

void ParticleRenderer::AppendItems(std::vector<const RenderItem*>& items) {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || !system->effect()) return;
    // The data's address identifies the effect: switching to other data resizes the pool, while a
    // copy sharing the data keeps the pool it was copied with.
    if (_sizedFor != &system->effect()->Data()) Reserve(*system);
    const int layer = gameObject().layer();
    std::size_t next = 0;
    for (const ParticleEmitter& emitter : system->effect()->Emitters()) {
        for (const ParticleInstance& particle : emitter.Instances()) {
            // Stops at the pool's end instead of growing it, since growth could invalidate
            // pointers already appended in this call.
            if (next == _items.size()) return;
            RenderItem& item = _items[next++];
            item.localToWorld = Matrix4x4::TRS(particle.position, Quaternion::identity(), Vector3::one() * particle.size);
            item.propertyBlock.SetColor(ShaderProperty::Color, particle.color);
            item.layer = layer;
            items.push_back(&item);
        }
    }
}

void ParticleRenderer::LoadFields(ParticleRenderer& renderer, FieldReader& fields) {
    auto material = std::make_shared<Material>(ShaderKind::Particles);
    Color color;
    if (fields.ReadOptional("color", color)) material->SetColor(color);
    float softness = 0.0f;
    if (fields.ReadOptional("softness", softness)) material->SetFloat(ShaderProperty::Softness, softness);
    renderer.SetSharedMaterial(std::move(material));
}

} // namespace Platform
