/*
 * Edits triangle meshes, derives their bounds and normals, and merges several into one. The
 * setters reject bad input before they change anything and end in Touch, so version() moves on
 * with each edit. SetVertices and SetTriangles together keep stored indices inside the vertex
 * list, which lets RecalculateNormals and Combine index without tests. Vertices therefore go in
 * first, then the attributes and triangles that are checked against them.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <stdexcept>

#include "platform/render/mirroring.h"

namespace Platform {
namespace {

std::string Describe(const std::string& name) { return "Mesh '" + (name.empty() ? std::string("unnamed") : name) + "'"; }

// The largest vertex index used by any sub-mesh, or -1.
std::int32_t HighestIndex(const std::vector<std::vector<std::int32_t>>& subMeshes) {
    std::int32_t highest = -1;
    for (const auto& triangles : subMeshes)
        for (std::int32_t index : triangles) highest = std::max(highest, index);
    return highest;
}

// Normals transform with the inverse transpose of the linear part.
Matrix4x4 NormalMatrix(const Matrix4x4& transform) {
    Matrix4x4 linear = transform;
    // Without the translation, the inverse transpose is that of the 3x3 part alone. It is needed
    // for uneven scale: scaling x by 2 turns the surface direction (1, -1, 0) into (2, -1, 0), and
    // the normal (1, 1, 0) becomes (0.5, 1, 0), still at a right angle to it.
    linear.at(0, 3) = linear.at(1, 3) = linear.at(2, 3) = 0.0f;
    return linear.inverse().transpose();
}

} // namespace

void Mesh::CheckAttributeCount(std::size_t count, const char* attribute) const {
    // A count of zero passes because an empty list means the mesh lacks that attribute, which is
    // how a caller removes one.
    if (count != 0 && count != _vertices.size()) {
        throw std::invalid_argument(Describe(name) + ": " + std::to_string(count) + " " + attribute + " for " +
                                    std::to_string(_vertices.size()) +
                                    " vertices; give one per vertex (set the vertices first).");
    }
}

void Mesh::SetVertices(std::span<const Vector3> vertices) {
    std::int32_t highest = HighestIndex(_subMeshes);
    // The cast keeps the comparison signed. HighestIndex gives -1 for a mesh without triangles,
    // which is below any count, even 0; compared as unsigned it would be huge and every such mesh
    // would be refused.
    if (highest >= static_cast<std::int32_t>(vertices.size())) {
        throw std::invalid_argument(Describe(name) + ": " + std::to_string(vertices.size()) +
                                    " vertices are too few for the triangles, which use vertex " +
                                    std::to_string(highest) + "; clear or replace the triangles first.");
    }
    _vertices.assign(vertices.begin(), vertices.end());
    // Attributes of matching length are kept as they are, so moving the vertices of a mesh keeps
    // its texture coordinates and colours. Kept normals still describe the old shape until
    // RecalculateNormals or SetNormals is called.
    if (_normals.size() != _vertices.size()) _normals.clear();
    if (_uv.size() != _vertices.size()) _uv.clear();
    if (_colors.size() != _vertices.size()) _colors.clear();
    RecalculateBounds();
    Touch();
}

void Mesh::SetNormals(std::span<const Vector3> normals) {
    CheckAttributeCount(normals.size(), "normals");
    _normals.assign(normals.begin(), normals.end());
    Touch();
}

void Mesh::SetUVs(std::span<const Vector2> uv) {
    CheckAttributeCount(uv.size(), "texture coordinates");
    _uv.assign(uv.begin(), uv.end());
    Touch();
}

void Mesh::SetColors(std::span<const Color> colors) {
    CheckAttributeCount(colors.size(), "colours");
    _colors.assign(colors.begin(), colors.end());
    Touch();
}

void Mesh::SetSubMeshCount(int count) {
    _subMeshes.resize(static_cast<std::size_t>(std::max(1, count)));
    Touch();
}

// The reference points into the mesh, so changing the sub-mesh count or these triangles can
// invalidate it or alter what it shows.
const std::vector<std::int32_t>& Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        throw std::out_of_range(Describe(name) + ": no sub-mesh " + std::to_string(subMesh) + " (it has " +
                                std::to_string(subMeshCount()) + ").");
    }
    return _subMeshes[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetTriangles(std::span<const std::int32_t> triangles, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        throw std::out_of_range(Describe(name) + ": no sub-mesh " + std::to_string(subMesh) + " (it has " +
                                std::to_string(subMeshCount()) + "); raise the sub-mesh count first.");
    }
    if (triangles.size() % 3 != 0) {
        throw std::invalid_argument(Describe(name) + ": sub-mesh " + std::to_string(subMesh) + " got " +
                                    std::to_string(triangles.size()) + " indices, not a multiple of three.");
    }
    // The whole list is checked before the assignment below, so a bad index leaves the old
    // triangles in place.
    for (std::int32_t index : triangles) {
        if (index < 0 || index >= vertexCount()) {
            throw std::invalid_argument(Describe(name) + ": sub-mesh " + std::to_string(subMesh) + " uses vertex " +
                                        std::to_string(index) + " but the mesh has " + std::to_string(vertexCount()) +
                                        " vertices; set the vertices first.");
        }
    }
    _subMeshes[static_cast<std::size_t>(subMesh)].assign(triangles.begin(), triangles.end());
    Touch();
}

int Mesh::indexCount() const {
    std::size_t count = 0;
    for (const auto& triangles : _subMeshes) count += triangles.size();
    return static_cast<int>(count);
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = {};
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    Vector3 low = _vertices.front(), high = _vertices.front();
    for (Vector3 vertex : _vertices) {
        low = Vector3::Min(low, vertex);
        high = Vector3::Max(high, vertex);
    }
    _bounds = Bounds::FromMinMax(low, high);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(_vertices.size());
    for (const auto& triangles : _subMeshes) {
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            auto a = static_cast<std::size_t>(triangles[i]);
            auto b = static_cast<std::size_t>(triangles[i + 1]);
            auto c = static_cast<std::size_t>(triangles[i + 2]);
            // The cross product is left unnormalised because its length is twice the triangle's
            // area, which gives the weighting. For (0,0,0), (2,0,0), (0,2,0) it is (0,0,4) for an
            // area of 2. Sums run across sub-meshes, so shared vertices are smoothed there as
            // well; a hard edge needs separate vertices at the same position.
            Vector3 face = Vector3::Cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
            normals[a] += face;
            normals[b] += face;
            normals[c] += face;
        }
    }
    for (Vector3& normal : normals) normal = normal.normalized();
    _normals = std::move(normals);
    Touch();
}

void Mesh::Clear() {
    // Vertices and triangles go together here; SetVertices with an empty list would throw while
    // triangles remain.
    _vertices.clear();
    _normals.clear();
    _uv.clear();
    _colors.clear();
    _subMeshes.assign(1, {});
    _bounds = {};
    Touch();
}

Mesh Mesh::Combine(std::span<const CombineInstance> sources, std::string name) {
    bool anyNormals = false, anyUv = false, anyColors = false;
    std::size_t vertexTotal = 0;
    int subMeshes = 1;
    // The first pass only measures: the total to reserve, the largest sub-mesh count, and which
    // attributes at least one source has. The second pass needs those flags from the start,
    // because an attribute must then be filled in for every vertex.
    for (const CombineInstance& source : sources) {
        if (source.mesh == nullptr) continue;
        vertexTotal += source.mesh->_vertices.size();
        subMeshes = std::max(subMeshes, source.mesh->subMeshCount());
        anyNormals = anyNormals || !source.mesh->_normals.empty();
        anyUv = anyUv || !source.mesh->_uv.empty();
        anyColors = anyColors || !source.mesh->_colors.empty();
    }

    Mesh result(std::move(name));
    result._vertices.reserve(vertexTotal);
    if (anyNormals) result._normals.reserve(vertexTotal);
    if (anyUv) result._uv.reserve(vertexTotal);
    if (anyColors) result._colors.reserve(vertexTotal);
    result._subMeshes.assign(static_cast<std::size_t>(subMeshes), {});

    for (const CombineInstance& source : sources) {
        if (source.mesh == nullptr) continue;
        const Mesh& mesh = *source.mesh;
        // Indices of this source shift by the vertices already in the result. After a source with
        // 4 vertices, triangle (0, 1, 2) becomes (4, 5, 6). This must be read before the source's
        // own vertices are appended.
        auto offset = static_cast<std::int32_t>(result._vertices.size());
        Matrix4x4 normalMatrix = NormalMatrix(source.transform);
        for (Vector3 vertex : mesh._vertices) result._vertices.push_back(source.transform.MultiplyPoint3x4(vertex));
        if (anyNormals) {
            for (std::size_t i = 0; i < mesh._vertices.size(); ++i) {
                // A source without normals adds zero vectors, so the list stays one entry per
                // vertex; texture coordinates and colours below are padded likewise, with zero and
                // white. Normalising undoes the length change that scale brings.
                Vector3 normal = i < mesh._normals.size() ? mesh._normals[i] : Vector3::zero();
                result._normals.push_back(normalMatrix.MultiplyVector(normal).normalized());
            }
        }
        if (anyUv) {
            for (std::size_t i = 0; i < mesh._vertices.size(); ++i)
                result._uv.push_back(i < mesh._uv.size() ? mesh._uv[i] : Vector2::zero());
        }
        if (anyColors) {
            for (std::size_t i = 0; i < mesh._vertices.size(); ++i)
                result._colors.push_back(i < mesh._colors.size() ? mesh._colors[i] : Color::white());
        }
        // Mirroring reverses the winding, which would turn front faces into back faces. Swapping
        // the last two corners restores it: with offset 4, triangle (0, 1, 2) becomes (4, 6, 5).
        bool mirrored = IsMirroring(source.transform);
        for (std::size_t subMesh = 0; subMesh < mesh._subMeshes.size(); ++subMesh) {
            const auto& triangles = mesh._subMeshes[subMesh];
            auto& target = result._subMeshes[subMesh];
            for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
                target.push_back(triangles[i] + offset);
                target.push_back(triangles[i + (mirrored ? 2 : 1)] + offset);
                target.push_back(triangles[i + (mirrored ? 1 : 2)] + offset);
            }
        }
    }
    result.RecalculateBounds();
    return result;
}

} // namespace Platform
