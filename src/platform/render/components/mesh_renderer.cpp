/*
 * Turns names in template fields into meshes and materials, and hands the renderer one item per
 * object. MeshFilter holds the mesh, MeshRenderer the material, and AppendItems joins the two each
 * time items are gathered. An unknown name throws with a list of the valid ones, which ReadNamed
 * reports as an error of the field concerned.
 */
#include "platform/render/components/mesh_renderer.h"

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/render/primitives.h"
#include "platform/render/shader_property.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Platform {

namespace {

struct NamedPrimitive {
    std::string_view name;
    Mesh (*make)();
};

// The array size has to match the number of entries: a spare slot would hold an empty name and a
// null make.
constexpr std::array<NamedPrimitive, 9> PrimitiveNames{{
    {"Box", [] { return Primitives::Box(); }},
    {"Sphere", [] { return Primitives::Sphere(); }},
    {"Capsule", [] { return Primitives::Capsule(); }},
    {"Cylinder", [] { return Primitives::Cylinder(); }},
    {"Cone", [] { return Primitives::Cone(); }},
    {"Torus", [] { return Primitives::Torus(); }},
    {"Gem", [] { return Primitives::Gem(); }},
    {"Plane", [] { return Primitives::Plane(); }},
    {"Quad", [] { return Primitives::Quad(); }},
}};

template <class Names, class Label>
std::string ListOf(const Names& names, Label label) {
    std::string list;
    for (const auto& entry : names) list += (list.empty() ? "" : ", ") + std::string(label(entry));
    return list;
}

// Turns std::invalid_argument from a name lookup into the template error of `field`.
template <class Lookup>
auto ReadNamed(FieldReader& fields, std::string_view field, const std::string& name, Lookup lookup) {
    // The catch branch returns no value, so it relies on Fail to leave by throwing.
    try {
        return lookup(name);
    } catch (const std::invalid_argument& error) {
        fields.Fail(field, error.what());
    }
}

} // namespace

ShaderKind ShaderKindFromName(std::string_view name) {
    // The cast needs the ShaderKind values to run from 0 to ShaderKindCount - 1 without gaps.
    // Names must match exactly, including case.
    for (int i = 0; i < ShaderKindCount; ++i) {
        const auto kind = static_cast<ShaderKind>(i);
        if (GetShaderInfo(kind).name == name) return kind;
    }
    std::string known;
    for (int i = 0; i < ShaderKindCount; ++i)
        known += (i == 0 ? "" : ", ") + std::string(GetShaderInfo(static_cast<ShaderKind>(i)).name);
    throw std::invalid_argument("unknown shader '" + std::string(name) + "'; the shaders are " + known);
}

Mesh PrimitiveMesh(std::string_view name) {
    for (const NamedPrimitive& primitive : PrimitiveNames)
        if (primitive.name == name) return primitive.make();
    throw std::invalid_argument("unknown mesh '" + std::string(name) + "'; the meshes are " +
                                ListOf(PrimitiveNames, [](const NamedPrimitive& p) { return p.name; }));
}

void MeshFilter::LoadFields(MeshFilter& filter, FieldReader& fields) {
    std::string name;
    fields.Read("mesh", name);
    // PrimitiveMesh builds a new mesh on each call, so two filters loaded with the same name do
    // not share one.
    filter.sharedMesh = std::make_shared<Mesh>(ReadNamed(fields, "mesh", name, PrimitiveMesh));
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material, int slot) {
    _item.materials.SetShared(slot, std::move(material));
}

void MeshRenderer::AppendItems(std::vector<const RenderItem*>& items) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    // Without a filter or a mesh the object adds nothing to the list, and this is not an error.
    if (!filter || !filter->sharedMesh) return;
    if (_item.mesh != filter->sharedMesh) _item.mesh = filter->sharedMesh;
    _item.localToWorld = transform().localToWorldMatrix();
    _item.layer = gameObject().layer();
    // The list receives a pointer to this renderer's own item, so the renderer must outlive the
    // use of the list, and the next call overwrites the item.
    items.push_back(&_item);
}

// A "material" field wins, and "shader" is then not read. Otherwise a new material is made, from
// the named shader or from the fallback, whose name goes through the same lookup.
std::shared_ptr<Material> ReadRendererMaterial(FieldReader& fields, MaterialLibrary& materials, ShaderKind fallback) {
    std::string shared;
    if (fields.ReadOptional("material", shared)) {
        try {
            return materials.Get(shared);
        } catch (const MaterialError& error) {
            fields.Fail("material", error.what());
        }
    }
    std::string shaderName = std::string(GetShaderInfo(fallback).name);
    fields.ReadOptional("shader", shaderName);
    return std::make_shared<Material>(ReadNamed(fields, "shader", shaderName, ShaderKindFromName));
}

void MeshRenderer::LoadFields(MeshRenderer& renderer, FieldReader& fields, MaterialLibrary& materials) {
    const bool shared = fields.Has("material");
    auto material = ReadRendererMaterial(fields, materials, ShaderKind::Lit);
    Color color;
    if (fields.ReadOptional("color", color)) {
        // A shared material may be in use by other renderers, so the colour goes into this
        // renderer's property block; a material made here can be changed directly.
        if (shared) renderer.propertyBlock().SetColor(ShaderProperty::Color, color);
        else material->SetColor(color);
    }
    // Floats are written to the material itself, so they are read only when it belongs to this
    // renderer.
    if (!shared) {
        std::map<std::string, float> floats;
        if (fields.ReadOptional("floats", floats))
            for (const auto& [name, value] : floats) material->SetFloat(name, value);
    }
    renderer.SetSharedMaterial(std::move(material));
}

} // namespace Platform
