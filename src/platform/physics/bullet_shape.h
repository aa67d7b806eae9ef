#pragma once
// One collision shape owned by one body or trigger volume, built from a ColliderShape and
// rescaled in place. Internal to the physics world.

#include <memory>
#include <string_view>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/physics_types.h"

namespace Platform {

class BulletShape {
public:
    /// Builds the shape; throws std::invalid_argument naming `where` for bad dimensions or a
    /// mesh whose indices are not triangles over its vertices.
    BulletShape(const ColliderShape& shape, Vector3 scale, std::string_view where);
    ~BulletShape();
    BulletShape(const BulletShape&) = delete;
    BulletShape& operator=(const BulletShape&) = delete;

    btCollisionShape* Get() const { return _shape.get(); }
    bool IsMesh() const { return _kind == Kind::Mesh || _kind == Kind::EmptyMesh; }
    /// Applies the scale of the object the shape follows. Components whose magnitude is below
    /// MinScale are raised to it (keeping their sign), so a zero scale gives a tiny shape and
    /// never a degenerate one. Spheres take the largest component, capsules the largest of
    /// x and z for their radius.
    void SetScale(Vector3 scale);
    /// Inertia of a body of this shape and mass at the current scale.
    btVector3 LocalInertia(float mass) const;

    static constexpr float MinScale = 1e-4f;

private:
    std::unique_ptr<btCollisionShape> _shape;
    // Mesh storage: Bullet reads the triangles from these arrays for the life of the shape.
    std::vector<Vector3> _vertices;
    std::vector<int> _indices;
    std::unique_ptr<btTriangleIndexVertexArray> _meshData;
    std::unique_ptr<btBvhTriangleMeshShape> _meshShape;
    enum class Kind { Box, Sphere, Capsule, Mesh, EmptyMesh };
    Kind _kind = Kind::Box;
};

} // namespace Platform
