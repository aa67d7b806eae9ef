#pragma once
// A mesh on a scene object ("MeshFilter") and its drawing ("MeshRenderer"): one RenderItem at the
// object's world transform, on the object's layer, shown while the renderer is enabled on an
// active object. Renderers with the same mesh and material draw instanced, so copies of one
// template share both; material() gives this renderer its own copy, as engines do.
//
// Template fields: MeshFilter {"mesh": "Box" | "Sphere" | "Capsule" | "Cylinder" | "Cone" |
// "Torus" | "Gem" | "Plane" | "Quad"}; MeshRenderer {"shader"?: a ShaderKind name (default
// "Lit"), "color"?: {r, g, b, a}, "floats"?: {"_Name": value}} for a material of the template's
// own, or {"material": the name of a shared material (material_library.h), "color"?} to draw that
// shared material, the colour then being this renderer's "_Color" override.

#include <memory>
#include <string_view>

#include "platform/render/components/scene_rendering.h"
#include "platform/render/material.h"
#include "platform/render/material_library.h"
#include "platform/render/mesh.h"
#include "platform/scene/field_reader.h"

namespace Platform {

class MeshFilter final : public Cloneable<MeshFilter> {
public:
    /// The mesh, shared by every copy of the object.
    std::shared_ptr<Mesh> sharedMesh;

    static void LoadFields(MeshFilter& filter, FieldReader& fields);
};

class MeshRenderer final : public Cloneable<MeshRenderer, RenderComponent> {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) = default;

    /// The material drawn for sub-mesh `slot`, possibly shared with other renderers.
    const std::shared_ptr<Material>& sharedMaterial(int slot = 0) const { return _item.materials.Shared(slot); }
    void SetSharedMaterial(std::shared_ptr<Material> material, int slot = 0);
    /// This renderer's own material for `slot`: copied from the shared one at the first call.
    Material& material(int slot = 0) { return *_item.materials.Instance(slot); }
    /// Overrides for this renderer alone; a "_Color" override still draws instanced.
    PropertySet& propertyBlock() { return _item.propertyBlock; }
    /// The item as last gathered (its matrix is refreshed when the host gathers).
    const RenderItem& item() const { return _item; }

    void AppendItems(std::vector<const RenderItem*>& items) override;

    static void LoadFields(MeshRenderer& renderer, FieldReader& fields, MaterialLibrary& materials);

private:
    RenderItem _item;
};

/// The ShaderKind of a shader's name ("Lit", "Particles", ...); throws std::invalid_argument
/// listing the names for an unknown one.
ShaderKind ShaderKindFromName(std::string_view name);
/// The primitive mesh of a MeshFilter name; throws std::invalid_argument listing the names.
Mesh PrimitiveMesh(std::string_view name);

/// Reads "material" (a shared material's name) when present, else "shader" (default `fallback`)
/// into a new material; errors name the field. Shared by the renderer components' loaders.
std::shared_ptr<Material> ReadRendererMaterial(FieldReader& fields, MaterialLibrary& materials, ShaderKind fallback);

} // namespace Platform
