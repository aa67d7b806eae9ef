#pragma once
// Turns a road's lava cells into one mesh: a sunken floor, a cover at road height and walls
// along every open edge, each in its own sub-mesh so that each carries its own material.

#include "editor/lava/lava_grid.h"
#include "platform/render/mesh.h"

namespace LevelEditor::Services {

class EditorLavaMeshGenerator {
public:
    static constexpr int FloorSubMesh = 0;
    static constexpr int CoverSubMesh = 1;
    static constexpr int WallSubMesh = 2;
    static constexpr int SubMeshCount = 3;

    /// Rebuilds `mesh` (three sub-meshes) from `cells`. Cell (c, r) spans x from
    /// c * stepX - Columns * stepX / 2 over stepX (the grid is centred across the road) and z
    /// from offsetZ - stepZ / 2 + r * stepZ over stepZ; its floor lies at y = -stepY, its
    /// cover at 0. The floor's texture coordinates are its (x, z); the others' are (0, 0).
    /// Normals and bounds are recomputed. A grid without lava gives an empty mesh.
    void Generate(Platform::Mesh& mesh, const DataTypes::LavaGrid& cells, float stepX, float stepY,
                  float stepZ, float offsetZ) const;

    /// Merges every vertex into the first earlier kept vertex whose squared distance and whose
    /// normal's angle (degrees) are both within `precision`, and rewrites every sub-mesh's
    /// triangles to the kept vertices. Without normals only the distance counts.
    void WeldVertices(Platform::Mesh& mesh, float precision) const;
};

} // namespace LevelEditor::Services
