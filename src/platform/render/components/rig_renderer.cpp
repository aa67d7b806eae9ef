/*
 * Turns an animated rig into render items, one for each joint that has a shape. The items are
 * built when first gathered and kept; after that a frame only copies the pose's part matrices and
 * the object's layer into them. Material and colour live both in the renderer and in the items, so
 * a change shows at once and also survives a rebuild.
 */
#include "platform/render/components/rig_renderer.h"

#include "platform/animation/components/rig_animation_component.h"
#include "platform/animation/rig.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/shader_property.h"
#include "platform/scene/game_object.h"

namespace Platform {

RigRenderer::RigRenderer() : _material(std::make_shared<Material>(ShaderKind::Lit)) {}

void RigRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    for (RenderItem& item : _items) item.materials.SetShared(_material);
}

void RigRenderer::SetColor(Color color) {
    _color = color;
    for (RenderItem& item : _items) item.propertyBlock.SetColor(ShaderProperty::Color, color);
}

// Without a rendering there are no part meshes, so the list stays empty. The null recorded in
// _meshesFrom then differs from the rendering joined later, which makes AppendItems build again.
void RigRenderer::BuildItems(const Rig& rig) {
    _items.clear();
    _joints.clear();
    const RigPartMeshes* meshes = rendering() ? &rendering()->PartMeshes() : nullptr;
    for (std::size_t joint = 0; joint < rig.JointCount(); ++joint) {
        const PartShape shape = rig.Joint(joint).shape;
        // Skipped joints make item and joint indices differ: with shapes None, Box, Sphere the
        // items are 0 and 1 and _joints holds 1 and 2.
        if (shape == PartShape::None || !meshes) continue;
        RenderItem& item = _items.emplace_back();
        item.mesh = meshes->For(shape);
        item.materials.SetShared(_material);
        item.propertyBlock.SetColor(ShaderProperty::Color, _color);
        _joints.push_back(joint);
    }
    _builtFor = &rig;
    _meshesFrom = rendering();
}

void RigRenderer::AppendItems(std::vector<const RenderItem*>& items) {
    const auto* animation = GetComponent<RigAnimationComponent>();
    if (!animation || !animation->rig() || !animation->poseMatrices()) return;
    // Both are compared by address, so another rig or another rendering causes a rebuild, while a
    // new pose of the same rig does not.
    if (_builtFor != animation->rig() || _meshesFrom != rendering()) BuildItems(*animation->rig());
    const auto parts = animation->poseMatrices()->PartWorld();
    const int layer = gameObject().layer();
    for (std::size_t i = 0; i < _items.size(); ++i) {
        RenderItem& item = _items[i];
        item.localToWorld = parts[_joints[i]];
        item.layer = layer;
        // The list receives pointers into _items, which stay valid until BuildItems next clears
        // and refills the vector.
        items.push_back(&item);
    }
}

void RigRenderer::LoadFields(RigRenderer& renderer, FieldReader& fields, MaterialLibrary& materials) {
    renderer.SetSharedMaterial(ReadRendererMaterial(fields, materials, ShaderKind::Lit));
    Color color;
    if (fields.ReadOptional("color", color)) renderer.SetColor(color);
}

} // namespace Platform
