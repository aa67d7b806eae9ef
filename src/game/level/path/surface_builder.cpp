/*
 * Collects quads as vertices and per-sub-mesh triangle lists, then turns them into a mesh. Build
 * only reads the lists, so it can be called again after more quads are added.
 */
#include "game/level/path/surface_builder.h"

namespace Game::Views::Gameplay {
namespace {

using Platform::Vector3;

/// Twice the area below which a triangle counts as degenerate.
constexpr float DegenerateArea = 1e-8f;

bool HasArea(Vector3 a, Vector3 b, Vector3 c) {
    // The cross product's length is twice the triangle's area, so no halving or angle is needed.
    return Vector3::Cross(b - a, c - a).magnitude() > DegenerateArea;
}

} // namespace

void SurfaceBuilder::AddQuad(int subMesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    const bool first = HasArea(a, b, c);
    const bool second = HasArea(a, c, d);
    if (!first && !second) return;
    // Taken before the insert, this is the index a will get: with 4 vertices stored, the triangles
    // become 4 5 6 and 4 6 7, sharing the diagonal a-c.
    const auto start = static_cast<std::int32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), {a, b, c, d});
    if (first) AddTriangle(subMesh, start, start + 1, start + 2);
    if (second) AddTriangle(subMesh, start, start + 2, start + 3);
}

void SurfaceBuilder::AddTriangle(int subMesh, std::int32_t a, std::int32_t b, std::int32_t c) {
    _triangles[static_cast<std::size_t>(subMesh)].insert(_triangles[static_cast<std::size_t>(subMesh)].end(), {a, b, c});
}

Platform::Mesh SurfaceBuilder::Build(std::string name) const {
    Platform::Mesh mesh(std::move(name));
    mesh.SetVertices(_vertices);
    mesh.SetSubMeshCount(static_cast<int>(_triangles.size()));
    for (std::size_t i = 0; i < _triangles.size(); ++i) mesh.SetTriangles(_triangles[i], static_cast<int>(i));
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    return mesh;
}

} // namespace Game::Views::Gameplay
