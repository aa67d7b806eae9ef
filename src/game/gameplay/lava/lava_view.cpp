/*
 * Gives a pool its mesh, either the shared source itself or a copy scaled along z. The last copy
 * is cached with its source and scale, and that pair decides whether it can be shown again.
 * Arguments and mesh filter are checked before the first write, so a call that throws leaves the
 * view as it was.
 */
#include "game/gameplay/lava/lava_view.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace Game::Views::Gameplay {

namespace {

// Shown unchanged at exactly this scale.
constexpr float ModelledScale = 1.0f;

} // namespace

Platform::Mesh LavaView::GetStretchedMesh(const Platform::Mesh& mesh, float scale) {
    Platform::Mesh stretched = mesh;
    std::vector<Platform::Vector3> vertices = mesh.vertices();
    // At scale 1.5 a vertex at z = 4 moves to 6 and one at 0 stays, so the mesh stretches about
    // its own origin.
    for (Platform::Vector3& vertex : vertices) vertex.z *= scale;
    stretched.SetVertices(vertices);
    return stretched;
}

void LavaView::SetMesh(std::shared_ptr<Platform::Mesh> mesh, float scale) {
    if (!mesh) throw std::invalid_argument("LavaView.SetMesh on '" + name() + "': the mesh is null");
    if (!std::isfinite(scale) || scale <= 0.0f)
        throw std::invalid_argument("LavaView.SetMesh on '" + name() + "': scale " + std::to_string(scale) +
                                    " must be a finite number > 0");
    Platform::MeshFilter& filter = Filter();
    if (scale == ModelledScale) {
        filter.sharedMesh = std::move(mesh);
        _stretched.reset();
        _stretchedSource.reset();
        return;
    }
    // A pooled pool of lava shown again for the same road keeps its stretched copy, so a
    // rebuilt level makes no new mesh.
    if (mesh != _stretchedSource || scale != _stretchedScale) {
        _stretched = std::make_shared<Platform::Mesh>(GetStretchedMesh(*mesh, scale));
        // The move empties the parameter, so the copy has to be made first. Holding the source
        // also keeps its address from being reused by another mesh, which the pointer comparison
        // above relies on.
        _stretchedSource = std::move(mesh);
        _stretchedScale = scale;
    }
    filter.sharedMesh = _stretched;
}

const std::shared_ptr<Platform::Mesh>& LavaView::Mesh() const { return Filter().sharedMesh; }

Platform::MeshFilter& LavaView::Filter() const {
    Platform::MeshFilter* filter = _meshFilter.get();
    if (!filter)
        throw std::logic_error("LavaView on '" + name() +
                               "' has no MeshFilter: give its template's LavaView a \"meshFilter\"");
    return *filter;
}

void LavaView::LoadFields(LavaView& view, Platform::FieldReader& fields) {
    fields.ReadReference("meshFilter", view._meshFilter);
}

} // namespace Game::Views::Gameplay
