/*
 * Gathers one flat shadow quad per object, sized and placed afresh on each AppendItems call, as
 * long as IsCast agrees. The caster paths read by LoadFields are turned into component pointers at
 * the first IsCast call and kept from then on.
 */
#include "platform/render/components/blob_shadow.h"

#include <algorithm>
#include <cmath>

#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/rig_renderer.h"
#include "platform/render/primitives.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Platform {

namespace {

const std::shared_ptr<Mesh>& ShadowQuad() {
    static const auto quad = std::make_shared<Mesh>(Primitives::Plane(1.0f, 1.0f));
    return quad;
}

const std::shared_ptr<Material>& DefaultShadowMaterial() {
    static const auto material = std::make_shared<Material>(ShaderKind::Shadow, "BlobShadow");
    return material;
}

} // namespace

BlobShadow::BlobShadow() {
    _item.mesh = ShadowQuad();
    _item.materials.SetShared(DefaultShadowMaterial());
}

// _casters and _resolved keep their defaults, since the pointers held by the original refer to
// components below its own object.
BlobShadow::BlobShadow(const BlobShadow& other)
    : Cloneable(other), _item(other._item), _radius(other._radius), _lift(other._lift),
      _casterPaths(other._casterPaths) {}

void BlobShadow::ResolveCasters() {
    _casters.clear();
    for (const std::string& path : _casterPaths) {
        Transform* found = transform().Find(path);
        if (!found) continue;
        // An object with both renderers adds both, and either one being enabled is enough.
        if (auto* rig = found->gameObject().GetComponent<RigRenderer>()) _casters.push_back(rig);
        if (auto* mesh = found->gameObject().GetComponent<MeshRenderer>()) _casters.push_back(mesh);
    }
    _resolved = true;
}

bool BlobShadow::IsCast() {
    if (!_resolved) ResolveCasters();
    // Tests the paths, not the found casters: naming none means the shadow shows, while naming
    // some that are not found means it stays hidden.
    if (_casterPaths.empty()) return true;
    return std::any_of(_casters.begin(), _casters.end(), [](const Component* caster) { return caster->enabled(); });
}

void BlobShadow::AppendItems(std::vector<const RenderItem*>& items) {
    if (!IsCast()) return;
    const Vector3 scale = transform().lossyScale();
    // The absolute values keep mirrored objects from giving a negative width: radius 0.5 with
    // scale (2, 1, -3) gives 3.
    const float width = 2.0f * _radius * std::max(std::abs(scale.x), std::abs(scale.z));
    const Vector3 at = transform().position() + Vector3::up() * _lift;
    // The identity rotation keeps the quad level when the object tilts.
    _item.localToWorld = Matrix4x4::TRS(at, Quaternion::identity(), {width, 1.0f, width});
    _item.layer = gameObject().layer();
    items.push_back(&_item);
}

void BlobShadow::LoadFields(BlobShadow& shadow, FieldReader& fields, MaterialLibrary& materials) {
    fields.Read("radius", shadow._radius);
    // The negated test also refuses NaN.
    if (!(shadow._radius > 0.0f)) fields.Fail("radius", "must be > 0");
    fields.ReadOptional("lift", shadow._lift);
    fields.ReadOptional("casters", shadow._casterPaths);
    std::string material;
    if (fields.ReadOptional("material", material)) {
        try {
            shadow._item.materials.SetShared(materials.Get(material));
        } catch (const MaterialError& error) {
            fields.Fail("material", error.what());
        }
    }
}

} // namespace Platform
