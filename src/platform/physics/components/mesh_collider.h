#pragma once
// A collider of triangles (a road surface, lava, a ramp), given as vertices and three indices per
// triangle in the object's space; the renderer's meshes feed it through SetMesh. A triangle mesh
// is static or a trigger volume: on an object whose Rigidbody would move it, it stays out of the
// physics world with an error in the log. An empty mesh is allowed and hits nothing.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/physics/components/collider.h"

namespace Platform {

class MeshCollider final : public Cloneable<MeshCollider, Collider> {
public:
    MeshCollider() = default;
    MeshCollider(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices) {
        SetMesh(std::move(vertices), std::move(indices));
    }

    /// Replaces the triangles. Throws std::invalid_argument for a non-finite vertex, an index
    /// count that is not a multiple of 3 or an index outside the vertices.
    void SetMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices);
    std::span<const Vector3> vertices() const { return _vertices; }
    std::span<const std::uint32_t> indices() const { return _indices; }

    /// Views into this collider's lists, valid until the next SetMesh.
    ColliderShape Shape() const override { return MeshShape{_vertices, _indices}; }

private:
    std::vector<Vector3> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace Platform
