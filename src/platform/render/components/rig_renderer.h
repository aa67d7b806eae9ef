#pragma once
// Draws the posed rig of the Animator (or ClipPlayer) on its object ("RigRenderer"): one item
// per joint part, a unit capsule, box or sphere placed by the pose's part matrices. The part
// meshes come from the SceneRendering, so every figure shares them and a crowd of the same
// material draws as one instanced call per part shape; each figure's colour is a "_Color"
// override, which keeps instancing.
//
// Template fields: {"shader"?: a ShaderKind name (default "Lit"), or "material"?: a shared
// material's name (material_library.h); "color"?: {r, g, b, a}}.

#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/components/scene_rendering.h"
#include "platform/render/material.h"
#include "platform/render/material_library.h"
#include "platform/scene/field_reader.h"

namespace Platform {

class Rig;

class RigRenderer final : public Cloneable<RigRenderer, RenderComponent> {
public:
    RigRenderer();
    RigRenderer(const RigRenderer& other) = default;

    const std::shared_ptr<Material>& sharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// This figure's tint (the "_Color" override of every part).
    Color color() const { return _color; }
    void SetColor(Color color);

    void AppendItems(std::vector<const RenderItem*>& items) override;

    static void LoadFields(RigRenderer& renderer, FieldReader& fields, MaterialLibrary& materials);

private:
    void BuildItems(const Rig& rig);

    std::shared_ptr<Material> _material;
    Color _color = Color::white();
    std::vector<RenderItem> _items;
    std::vector<std::size_t> _joints; // the joint of each item
    const Rig* _builtFor = nullptr;
    const SceneRendering* _meshesFrom = nullptr;
};

} // namespace Platform
