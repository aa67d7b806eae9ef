/*
 * Hands the merged track mesh to the object's MeshFilter and sets up the materials for its side
 * and lava sub-meshes. LoadFields supplies the colours and the optional material name that Awake
 * turns into materials, while SetMesh can replace the mesh at any time.
 */
#include "game/level/path/path_view.h"

#include "platform/render/components/mesh_renderer.h"
#include "platform/engine/engine.h"
#include "platform/render/material.h"
#include "platform/render/material_library.h"

namespace Game::Views::Gameplay {

namespace {
constexpr int SideSubMesh = 1;
constexpr int LavaSubMesh = 2;
} // namespace

void PathView::SetMesh(std::shared_ptr<Platform::Mesh> mesh) {
    _mesh = std::move(mesh);
    // Without a filter the mesh is still kept in _mesh, and Awake tries to hand it over again.
    if (auto* filter = GetComponent<Platform::MeshFilter>()) filter->sharedMesh = _mesh;
}

void PathView::LoadFields(PathView& view, Platform::FieldReader& fields) {
    fields.ReadOptional("sideColor", view._sideColor);
    fields.ReadOptional("sideMaterial", view._sideMaterial);
    fields.ReadOptional("lavaColor", view._lavaColor);
}

// The side material is the surface's shader in the side colour; lava glows unlit.
void PathView::Awake() {
    auto* renderer = GetComponent<Platform::MeshRenderer>();
    if (!renderer) return;
    // A renderer with no surface material falls back to Lit for the sides.
    const Platform::ShaderKind surfaceShader =
        renderer->sharedMaterial() ? renderer->sharedMaterial()->shader() : Platform::ShaderKind::Lit;
    Platform::Engine* engine = Platform::Engine::Current();
    // A named side material wins over the side colour, but needs a running engine for its assets
    // folder; otherwise the coloured material is built.
    if (!_sideMaterial.empty() && engine) {
        renderer->SetSharedMaterial(Platform::MaterialLibrary::ForAssets(engine->AssetsFolder()).Get(_sideMaterial),
                                    SideSubMesh);
    } else {
        auto side = std::make_shared<Platform::Material>(surfaceShader, "PathSide");
        side->SetColor(_sideColor);
        renderer->SetSharedMaterial(std::move(side), SideSubMesh);
    }
    auto lava = std::make_shared<Platform::Material>(Platform::ShaderKind::Unlit, "PathLava");
    lava->SetColor(_lavaColor);
    renderer->SetSharedMaterial(std::move(lava), LavaSubMesh);
    if (auto* filter = GetComponent<Platform::MeshFilter>()) filter->sharedMesh = _mesh;
}

} // namespace Game::Views::Gameplay
