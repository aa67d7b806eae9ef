/*
 * Builds a road's lava mesh quad by quad and can merge duplicate vertices. Generate walks the grid
 * once, gathering the corners in one shared vertex list and the indices in one list per sub-mesh,
 * and only then fills the mesh. WeldVertices is a separate pass over a finished mesh, which
 * Generate does not call. It compares normals, so at a small precision it joins the corners of
 * coplanar neighbouring quads but keeps the hard edges between floor and walls.
 */
#include "editor/lava/editor_lava_mesh_generator.h"

#include <array>
#include <cstdint>
#include <vector>

namespace LevelEditor::Services {
namespace {

using Platform::Vector2;
using Platform::Vector3;

constexpr int QuadVertices = 4;

/// Vertex lists being gathered for the three sub-meshes.
struct LavaMeshBuffers {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::array<std::vector<std::int32_t>, EditorLavaMeshGenerator::SubMeshCount> triangles;

    /// Adds a quad's corners and its two triangles, given as offsets from its first vertex.
    void AddQuad(int subMesh, const std::array<Vector3, QuadVertices>& corners,
                 const std::array<std::int32_t, 6>& order, bool uvFromPosition) {
        // Indices count from the start of the shared list: the third quad starts at 8, so FacingA
        // becomes 8, 10, 9, 9, 10, 11.
        const auto first = static_cast<std::int32_t>(vertices.size());
        for (const Vector3& corner : corners) {
            vertices.push_back(corner);
            uv.push_back(uvFromPosition ? Vector2{corner.x, corner.z} : Vector2{});
        }
        for (std::int32_t offset : order) triangles[subMesh].push_back(first + offset);
    }
};

// The two triangle orders of the quads: one faces one way, the other the opposite way.
constexpr std::array<std::int32_t, 6> FacingA = {0, 2, 1, 1, 2, 3};
// The triangles of FacingA read backwards, which flips the normal. Under the winding that turns
// the floor upwards, the order chosen for each wall makes it face into its own lava cell.
constexpr std::array<std::int32_t, 6> FacingB = {1, 2, 0, 3, 2, 1};

} // namespace

void EditorLavaMeshGenerator::Generate(Platform::Mesh& mesh, const DataTypes::LavaGrid& cells, float stepX,
                                       float stepY, float stepZ, float offsetZ) const {
    mesh.SetSubMeshCount(SubMeshCount);
    // Old triangles go first, so none is left pointing past the end of a shorter vertex list.
    for (int subMesh = 0; subMesh < SubMeshCount; ++subMesh) mesh.SetTriangles({}, subMesh);

    LavaMeshBuffers buffers;
    const std::int32_t columns = cells.Columns();
    const std::int32_t rows = cells.Rows();
    const float y = -stepY;
    for (std::int32_t c = 0; c < columns; ++c) {
        for (std::int32_t r = 0; r < rows; ++r) {
            if (!cells.IsSet(c, r)) continue;
            // With 5 columns and stepX 2, column 0 spans -5 to -3 and column 4 spans 3 to 5.
            const float x0 = static_cast<float>(c) * stepX - static_cast<float>(columns) * stepX / 2.0f;
            const float x1 = x0 + stepX;
            const float z0 = offsetZ - stepZ / 2.0f + static_cast<float>(r) * stepZ;
            const float z1 = z0 + stepZ;

            buffers.AddQuad(FloorSubMesh, {{{x0, y, z0}, {x1, y, z0}, {x0, y, z1}, {x1, y, z1}}}, FacingA, true);
            buffers.AddQuad(CoverSubMesh, {{{x0, 0, z0}, {x1, 0, z0}, {x0, 0, z1}, {x1, 0, z1}}}, FacingA, false);
            // Walls stand on the edges without lava beyond them: far, near, left, right.
            if (!cells.IsSet(c, r + 1))
                buffers.AddQuad(WallSubMesh, {{{x0, 0, z1}, {x1, 0, z1}, {x0, y, z1}, {x1, y, z1}}}, FacingB, false);
            // IsSet is false outside the grid, so cells on the border get walls there too. A lone
            // cell yields six quads with 24 vertices, none shared, which keeps each face's normal
            // flat.
            if (!cells.IsSet(c, r - 1))
                buffers.AddQuad(WallSubMesh, {{{x0, 0, z0}, {x1, 0, z0}, {x0, y, z0}, {x1, y, z0}}}, FacingA, false);
            if (!cells.IsSet(c - 1, r))
                buffers.AddQuad(WallSubMesh, {{{x0, 0, z0}, {x0, 0, z1}, {x0, y, z0}, {x0, y, z1}}}, FacingB, false);
            if (!cells.IsSet(c + 1, r))
                buffers.AddQuad(WallSubMesh, {{{x1, 0, z0}, {x1, 0, z1}, {x1, y, z0}, {x1, y, z1}}}, FacingA, false);
        }
    }

    mesh.SetVertices(buffers.vertices);
    mesh.SetUVs(buffers.uv);
    for (int subMesh = 0; subMesh < SubMeshCount; ++subMesh) mesh.SetTriangles(buffers.triangles[subMesh], subMesh);
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
}

void EditorLavaMeshGenerator::WeldVertices(Platform::Mesh& mesh, float precision) const {
    const std::vector<Vector3>& vertices = mesh.vertices();
    const std::vector<Vector3>& normals = mesh.normals();
    const std::vector<Vector2>& uv = mesh.uv();
    const bool hasNormals = !normals.empty();

    std::vector<std::int32_t> kept;
    std::vector<std::int32_t> newIndex(vertices.size());
    for (std::size_t p = 0; p < vertices.size(); ++p) {
        std::int32_t match = -1;
        // Linear search through the kept vertices; the first match wins, and k is its index in the
        // welded lists.
        for (std::size_t k = 0; k < kept.size() && match < 0; ++k) {
            const auto keptIndex = static_cast<std::size_t>(kept[k]);
            // Precision bounds the squared distance: 0.01 lets vertices up to 0.1 apart merge, but
            // normals only up to 0.01 degrees.
            const bool near = (vertices[p] - vertices[keptIndex]).sqrMagnitude() <= precision;
            const bool alike = !hasNormals || Vector3::Angle(normals[p], normals[keptIndex]) <= precision;
            if (near && alike) match = static_cast<std::int32_t>(k);
        }
        if (match < 0) {
            match = static_cast<std::int32_t>(kept.size());
            kept.push_back(static_cast<std::int32_t>(p));
        }
        // For vertices A, B, A, kept is {0, 1} and newIndex is {0, 1, 0}.
        newIndex[p] = match;
    }

    std::vector<Vector3> weldedVertices, weldedNormals;
    std::vector<Vector2> weldedUv;
    for (std::int32_t k : kept) {
        weldedVertices.push_back(vertices[static_cast<std::size_t>(k)]);
        if (hasNormals) weldedNormals.push_back(normals[static_cast<std::size_t>(k)]);
        if (!uv.empty()) weldedUv.push_back(uv[static_cast<std::size_t>(k)]);
    }
    // Remapped before the mesh is changed, since the old indices are still read from it.
    std::vector<std::vector<std::int32_t>> triangles(static_cast<std::size_t>(mesh.subMeshCount()));
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh)
        for (std::int32_t index : mesh.GetTriangles(subMesh))
            triangles[subMesh].push_back(newIndex[static_cast<std::size_t>(index)]);

    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) mesh.SetTriangles({}, subMesh);
    mesh.SetVertices(weldedVertices);
    mesh.SetNormals(weldedNormals);
    mesh.SetUVs(weldedUv);
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) mesh.SetTriangles(triangles[subMesh], subMesh);
}

} // namespace LevelEditor::Services
