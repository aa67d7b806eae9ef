/*
 * Checks a triangle list completely before it replaces the collider's mesh, so a rejected call
 * leaves the old triangles in place.
 */
#include "platform/physics/components/mesh_collider.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Platform {

namespace {
constexpr std::size_t IndicesPerTriangle = 3;
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices) {
    const char* where = "MeshCollider::SetMesh";
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3 vertex = vertices[i];
        if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y) || !std::isfinite(vertex.z))
            throw std::invalid_argument(std::string(where) + ": vertex " + std::to_string(i) + " is not finite");
    }
    // Seven indices leave a remainder of 1 and are refused; an empty list leaves 0 and passes.
    if (indices.size() % IndicesPerTriangle != 0)
        throw std::invalid_argument(std::string(where) + ": " + std::to_string(indices.size()) +
                                    " indices do not make whole triangles (three per triangle)");
    // With 4 vertices the highest valid index is 3; with no vertices every index is refused.
    for (std::size_t i = 0; i < indices.size(); ++i)
        if (indices[i] >= vertices.size())
            throw std::invalid_argument(std::string(where) + ": index " + std::to_string(i) + " is " +
                                        std::to_string(indices[i]) + ", but there are " +
                                        std::to_string(vertices.size()) + " vertices");
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    // Comes after both moves, so Shape() never pairs new vertices with old indices.
    ShapeChanged();
}

} // namespace Platform
