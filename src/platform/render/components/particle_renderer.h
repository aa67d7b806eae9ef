#pragma once
// Draws the ParticleSystem on its object ("ParticleRenderer"): each live particle is a
// camera-facing quad (the Particles shader) at the particle's world position and size, tinted
// by its colour through the item's "_Color" override, so all particles of one material draw as
// one instanced call. The items are sized once for the effect's pools; steady frames allocate
// nothing. The particles' rotation about the view axis is not drawn: the quads are round.
//
// Template fields: {"color"?: {r, g, b, a}, the material's tint; "softness"?: edge softness}.

#include <memory>
#include <vector>

#include "platform/render/components/scene_rendering.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/field_reader.h"

namespace Platform {

class ParticleSystem;

class ParticleRenderer final : public Cloneable<ParticleRenderer, RenderComponent> {
public:
    ParticleRenderer();
    ParticleRenderer(const ParticleRenderer& other) = default;

    /// The material every particle of this renderer draws with.
    const std::shared_ptr<Material>& sharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);

    void AppendItems(std::vector<const RenderItem*>& items) override;

    static void LoadFields(ParticleRenderer& renderer, FieldReader& fields);

private:
    void Reserve(const ParticleSystem& system);

    std::shared_ptr<Mesh> _quad;
    std::shared_ptr<Material> _material;
    std::vector<RenderItem> _items;
    const void* _sizedFor = nullptr;
};

} // namespace Platform
