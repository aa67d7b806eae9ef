#pragma once
// Triangle meshes built in code. A mesh is plain CPU data and works headless; the renderer uploads
// it to the GPU when first drawn and again whenever version() has changed since.
//
// Winding: the front of triangle (a, b, c) faces along Cross(b - a, c - a), the direction
// RecalculateNormals gives it; back faces are not drawn.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/render/bounds.h"

namespace Platform {

class Mesh;

/// One source of Mesh::Combine: a mesh placed by a transform.
struct CombineInstance {
    const Mesh* mesh = nullptr;
    Matrix4x4 transform;
};

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name(std::move(name)) {}

    std::string name;

    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<Vector3>& normals() const { return _normals; }
    const std::vector<Vector2>& uv() const { return _uv; }
    const std::vector<Color>& colors() const { return _colors; }
    int vertexCount() const { return static_cast<int>(_vertices.size()); }

    /// Replaces the positions and recomputes the bounds. Normals, texture coordinates and colours
    /// whose count no longer matches are dropped. Throws std::invalid_argument when a triangle
    /// refers to a vertex beyond the new count (clear or replace the triangles first).
    void SetVertices(std::span<const Vector3> vertices);
    /// One entry per vertex, or none; throws std::invalid_argument on any other count.
    void SetNormals(std::span<const Vector3> normals);
    void SetUVs(std::span<const Vector2> uv);
    void SetColors(std::span<const Color> colors);

    int subMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    /// Adds empty sub-meshes or drops the last ones; at least one remains.
    void SetSubMeshCount(int count);
    /// Vertex indices of a sub-mesh, three per triangle.
    const std::vector<std::int32_t>& GetTriangles(int subMesh) const;
    /// Throws std::out_of_range for a missing sub-mesh, std::invalid_argument for a count that is
    /// not a multiple of three or an index outside [0, vertexCount).
    void SetTriangles(std::span<const std::int32_t> triangles, int subMesh = 0);
    /// Number of indices over all sub-meshes.
    int indexCount() const;

    const Bounds& bounds() const { return _bounds; }
    void RecalculateBounds();
    /// Smooth normals: each vertex gets the area-weighted sum of the faces that use it.
    void RecalculateNormals();
    /// Removes every vertex and triangle; one empty sub-mesh remains.
    void Clear();

    /// Changes on every modification; the renderer re-uploads when it differs from the upload.
    std::uint64_t version() const { return _version; }

    /// One mesh holding every source placed by its transform. Sub-mesh k of the result gathers
    /// sub-mesh k of every source, so material slots keep their meaning. Normals follow the
    /// transform's rotation and scale; a mirroring transform keeps faces facing outwards.
    static Mesh Combine(std::span<const CombineInstance> sources, std::string name = "Combined Mesh");

private:
    void CheckAttributeCount(std::size_t count, const char* attribute) const;
    void Touch() { ++_version; }

    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<Color> _colors;
    std::vector<std::vector<std::int32_t>> _subMeshes{1};
    Bounds _bounds;
    std::uint64_t _version = 0;
};

} // namespace Platform
