#pragma once
// Builds the flat-shaded meshes of path pieces made in code: every quad has its own four
// vertices, so normals stay sharp at the edges between faces.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/mesh.h"

namespace Game::Views::Gameplay {

class SurfaceBuilder {
public:
    explicit SurfaceBuilder(int subMeshCount) : _triangles(static_cast<std::size_t>(subMeshCount)) {}

    /// Adds the quad a b c d (counter-clockwise seen from its front) to a sub-mesh. A quad with
    /// no area adds nothing; of a quad folded to a triangle only the triangle is kept.
    void AddQuad(int subMesh, Platform::Vector3 a, Platform::Vector3 b, Platform::Vector3 c, Platform::Vector3 d);
    /// The mesh with normals and bounds computed.
    Platform::Mesh Build(std::string name) const;

private:
    void AddTriangle(int subMesh, std::int32_t a, std::int32_t b, std::int32_t c);

    std::vector<Platform::Vector3> _vertices;
    std::vector<std::vector<std::int32_t>> _triangles;
};

} // namespace Game::Views::Gameplay
