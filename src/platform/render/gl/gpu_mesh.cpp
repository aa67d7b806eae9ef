/*
 * Packs a mesh's separate vertex arrays into one interleaved buffer and joins the index lists of
 * its sub-meshes into another. The first upload also creates the GL objects and records the vertex
 * layout; later uploads only replace the contents. A sub-mesh is then found by its range in the
 * shared index buffer, so the ranges are rebuilt together with the indices.
 */
#include "platform/render/gl/gpu_mesh.h"

#include "platform/render/gl/shader_sources.h"

namespace Platform::Gl {
namespace {

constexpr int PositionFloats = 3;
constexpr int NormalFloats = 3;
constexpr int UvFloats = 2;
constexpr int ColorFloats = 4;
// 12 floats, so 48 bytes from one vertex to the next. Upload must append its floats in this same
// order.
constexpr int VertexFloats = PositionFloats + NormalFloats + UvFloats + ColorFloats;
constexpr GLsizei VertexStride = VertexFloats * sizeof(float);

// With a buffer bound, GL reads the pointer argument as a byte offset: uv follows 6 floats, so it
// starts at byte 24.
const void* FloatOffset(int floats) { return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(floats) * sizeof(float)); }

} // namespace

GpuMesh::~GpuMesh() {
    if (_vertexArray != 0) glDeleteVertexArrays(1, &_vertexArray);
    if (_vertexBuffer != 0) glDeleteBuffers(1, &_vertexBuffer);
    if (_indexBuffer != 0) glDeleteBuffers(1, &_indexBuffer);
}

void GpuMesh::Upload(const Mesh& mesh) {
    if (_vertexArray == 0) {
        glGenVertexArrays(1, &_vertexArray);
        glGenBuffers(1, &_vertexBuffer);
        glGenBuffers(1, &_indexBuffer);
        // Bound before the rest because it records the index buffer binding and the attribute
        // pointers; each pointer also captures the buffer bound to GL_ARRAY_BUFFER at that moment.
        glBindVertexArray(_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
        glEnableVertexAttribArray(PositionAttribute);
        glVertexAttribPointer(PositionAttribute, PositionFloats, GL_FLOAT, GL_FALSE, VertexStride, FloatOffset(0));
        glEnableVertexAttribArray(NormalAttribute);
        glVertexAttribPointer(NormalAttribute, NormalFloats, GL_FLOAT, GL_FALSE, VertexStride,
                              FloatOffset(PositionFloats));
        glEnableVertexAttribArray(UvAttribute);
        glVertexAttribPointer(UvAttribute, UvFloats, GL_FLOAT, GL_FALSE, VertexStride,
                              FloatOffset(PositionFloats + NormalFloats));
        glEnableVertexAttribArray(ColorAttribute);
        glVertexAttribPointer(ColorAttribute, ColorFloats, GL_FLOAT, GL_FALSE, VertexStride,
                              FloatOffset(PositionFloats + NormalFloats + UvFloats));
    } else {
        glBindVertexArray(_vertexArray);
        // The index buffer comes back with the vertex array, but GL_ARRAY_BUFFER is not part of
        // that state and must be bound again before glBufferData.
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    }

    // Attributes the mesh lacks get neutral values: no normal, uv (0, 0), white.
    const auto& vertices = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uv = mesh.uv();
    const auto& colors = mesh.colors();
    _staging.clear();
    _staging.reserve(vertices.size() * VertexFloats);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vector3 normal = i < normals.size() ? normals[i] : Vector3::zero();
        Vector2 texture = i < uv.size() ? uv[i] : Vector2::zero();
        Color color = i < colors.size() ? colors[i] : Color::white();
        _staging.insert(_staging.end(), {vertices[i].x, vertices[i].y, vertices[i].z, normal.x, normal.y, normal.z,
                                         texture.x, texture.y, color.r, color.g, color.b, color.a});
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_staging.size() * sizeof(float)), _staging.data(),
                 GL_STATIC_DRAW);

    _ranges.clear();
    _indexStaging.clear();
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        const auto& triangles = mesh.GetTriangles(subMesh);
        // The start is the size before appending: sub-meshes of 6 and 3 indices give {0, 6} and
        // {6, 3}.
        _ranges.push_back({static_cast<std::uint32_t>(_indexStaging.size()), static_cast<std::uint32_t>(triangles.size())});
        for (std::int32_t index : triangles) _indexStaging.push_back(static_cast<std::uint32_t>(index));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indexStaging.size() * sizeof(std::uint32_t)),
                 _indexStaging.data(), GL_STATIC_DRAW);
}

// An index outside the uploaded sub-meshes gives an empty range, with zero indices to draw.
GpuMesh::Range GpuMesh::subMesh(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < _ranges.size() ? _ranges[static_cast<std::size_t>(index)]
                                                                          : Range{};
}

} // namespace Platform::Gl
