/*
 * Fits a road piece to its length by stretching copies of a profile's visible and collision meshes
 * along z. Initialize keeps the existing mesh object when the sources and length are unchanged,
 * which also lets PathController recognise the piece as already merged.
 */
#include "game/level/path/road_view.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace Game::Views::Gameplay {

using Platform::Vector3;

// At twice DefaultRoadScale the stretch is 2: a vertex at z 3 moves to 6, and a normal (0, 0.6,
// 0.8) becomes (0, 0.6, 0.4), about (0, 0.83, 0.55) once normalized. The scale must not be 0,
// since normals are divided by the stretch.
Platform::Mesh RoadView::GetScaledMesh(const Platform::Mesh& mesh, float scale) {
    const float stretch = scale / DefaultRoadScale;
    Platform::Mesh scaled = mesh;
    std::vector<Vector3> vertices = mesh.vertices();
    for (Vector3& vertex : vertices) vertex.z *= stretch;
    // Normals transform with the inverse transpose of the stretch, so slopes stay lit right.
    std::vector<Vector3> normals = mesh.normals();
    for (Vector3& normal : normals) normal = Vector3{normal.x, normal.y, normal.z / stretch}.normalized();
    scaled.SetVertices(vertices);
    scaled.SetNormals(normals);
    return scaled;
}

void RoadView::Initialize(float scale, const Platform::Mesh& roadMesh, const Platform::Mesh& colliderMesh, bool hasLava) {
    if (!std::isfinite(scale) || scale <= 0.0f)
        throw std::invalid_argument("RoadView.Initialize on '" + name() + "': length " + std::to_string(scale) +
                                    " must be a finite number > 0");
    // Both checks come before any change, so a refused call leaves the piece as it was.
    if (!_meshCollider)
        throw std::logic_error("RoadView on '" + name() + "' has no MeshCollider: give its template's RoadView a \"meshCollider\"");
    // Set ahead of the early return, because a reused piece may change its lava while its mesh
    // stays the same.
    SetHasLava(hasLava);
    // A pooled piece made again from the same profile at the same length keeps what it has.
    if (_madeFrom.roadMesh == &roadMesh && _madeFrom.colliderMesh == &colliderMesh && _madeFrom.scale == scale &&
        Mesh())
        return;
    // Sources are remembered by address, so a source mesh changed in place would not be noticed.
    _madeFrom = {&roadMesh, &colliderMesh, scale};
    SetMesh(std::make_shared<const Platform::Mesh>(GetScaledMesh(roadMesh, scale)));

    const Platform::Mesh surface = GetScaledMesh(colliderMesh, scale);
    // The collider takes one unsigned index list, so all sub-meshes are joined; they share the
    // same vertices and need no shift.
    std::vector<std::uint32_t> indices;
    indices.reserve(static_cast<std::size_t>(surface.indexCount()));
    for (int subMesh = 0; subMesh < surface.subMeshCount(); ++subMesh)
        for (std::int32_t index : surface.GetTriangles(subMesh)) indices.push_back(static_cast<std::uint32_t>(index));
    _meshCollider->SetMesh(surface.vertices(), std::move(indices));
}

void RoadView::LoadFields(RoadView& view, Platform::FieldReader& fields) {
    fields.ReadReference("meshCollider", view._meshCollider);
}

} // namespace Game::Views::Gameplay
