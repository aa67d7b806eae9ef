/*
 * Builds a Bullet collision shape from an engine collider and applies a scale that can be changed
 * later. The constructor checks the dimensions or mesh data, creates the shape, records its kind
 * and then calls SetScale, which relies on that kind to choose the scaling rule. Scales, like the
 * sizes of boxes and spheres, are raised to MinScale where they fall below it, so flat input gives
 * a thin shape rather than a degenerate one. Bad dimensions or mesh data throw
 * std::invalid_argument.
 */
#include "platform/physics/bullet_shape.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include "platform/physics/bullet_convert.h"

namespace Platform {

namespace {

// Bullet keeps a collision margin around convex shapes; it must never exceed half the
// smallest extent or the shape's inner core turns inside out.
constexpr float DefaultMargin = 0.04f;
constexpr float MaxMarginShare = 0.5f;

[[noreturn]] void Fail(std::string_view where, const std::string& what) {
    throw std::invalid_argument(std::string(where) + ": " + what);
}

// Zero passes, because the constructor raises it to MinScale or, for a capsule height, falls back
// to a sphere. NaN and infinity are refused.
void RequireDimension(float value, std::string_view where, const char* name) {
    if (!std::isfinite(value) || value < 0.0f)
        Fail(where, std::string(name) + " must be a finite value >= 0, got " + std::to_string(value));
}

float AtLeastMin(float value) { return std::max(value, BulletShape::MinScale); }

// Keeps the sign so that a mirrored mesh stays mirrored: +0 becomes MinScale and -0 becomes
// -MinScale.
float SignedAtLeastMin(float value) {
    float magnitude = AtLeastMin(std::fabs(value));
    return std::signbit(value) ? -magnitude : magnitude;
}

} // namespace

BulletShape::BulletShape(const ColliderShape& shape, Vector3 scale, std::string_view where) {
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        RequireDimension(box->size.x, where, "box size x");
        RequireDimension(box->size.y, where, "box size y");
        RequireDimension(box->size.z, where, "box size z");
        Vector3 half = box->size * 0.5f;
        _shape = std::make_unique<btBoxShape>(btVector3(AtLeastMin(half.x), AtLeastMin(half.y), AtLeastMin(half.z)));
        _kind = Kind::Box;
    } else if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
        RequireDimension(sphere->radius, where, "sphere radius");
        _shape = std::make_unique<btSphereShape>(AtLeastMin(sphere->radius));
        _kind = Kind::Sphere;
    } else if (const auto* capsule = std::get_if<CapsuleShape>(&shape)) {
        RequireDimension(capsule->radius, where, "capsule radius");
        RequireDimension(capsule->height, where, "capsule height");
        float radius = AtLeastMin(capsule->radius);
        // A height below two radii leaves no straight part: the capsule is a sphere.
        float straight = std::max(0.0f, capsule->height - 2.0f * radius);
        // Bullet measures a capsule's height between the centres of its caps: a radius of 0.5 and
        // a full height of 2 give a straight part of 1.
        _shape = std::make_unique<btCapsuleShape>(radius, straight);
        _kind = Kind::Capsule;
    } else {
        const auto& mesh = std::get<MeshShape>(shape);
        if (mesh.indices.size() % 3 != 0)
            Fail(where, "mesh index count " + std::to_string(mesh.indices.size()) + " is not a multiple of 3");
        // Bullet follows the indices straight into the vertex array, so one past the end would
        // read outside it.
        for (std::size_t i = 0; i < mesh.indices.size(); ++i)
            if (mesh.indices[i] >= mesh.vertices.size())
                Fail(where, "mesh index " + std::to_string(i) + " is " + std::to_string(mesh.indices[i]) +
                                " but the mesh has only " + std::to_string(mesh.vertices.size()) + " vertices");
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            Vector3 v = mesh.vertices[i];
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
                Fail(where, "mesh vertex " + std::to_string(i) + " is not finite");
        }
        if (mesh.indices.empty()) {
            // Nothing to collide with; an empty shape keeps the object valid and invisible to queries.
            _shape = std::make_unique<btEmptyShape>();
            _kind = Kind::EmptyMesh;
        } else {
            // Bullet's vertex array object keeps pointers and copies nothing, so the mesh is
            // copied into members that must stay alive and must not reallocate while the shape is
            // in use.
            _vertices.assign(mesh.vertices.begin(), mesh.vertices.end());
            _indices.assign(mesh.indices.begin(), mesh.indices.end());
            static_assert(sizeof(Vector3) == 3 * sizeof(btScalar), "mesh vertices are handed to Bullet as they are");
            _meshData = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(_indices.size() / 3), _indices.data(), static_cast<int>(3 * sizeof(int)),
                static_cast<int>(_vertices.size()), reinterpret_cast<btScalar*>(_vertices.data()),
                static_cast<int>(sizeof(Vector3)));
            _meshShape = std::make_unique<btBvhTriangleMeshShape>(_meshData.get(), true);
            // The wrapper carries the scale, so a later SetScale does not have to rebuild the
            // triangle tree.
            _shape = std::make_unique<btScaledBvhTriangleMeshShape>(_meshShape.get(), btVector3(1, 1, 1));
            _kind = Kind::Mesh;
        }
    }
    SetScale(scale);
}

BulletShape::~BulletShape() = default;

void BulletShape::SetScale(Vector3 scale) {
    switch (_kind) {
    case Kind::Box: {
        auto* box = static_cast<btBoxShape*>(_shape.get());
        box->setLocalScaling({AtLeastMin(std::fabs(scale.x)), AtLeastMin(std::fabs(scale.y)), AtLeastMin(std::fabs(scale.z))});
        // The margin depends on the scaled size, so the scale is set first. With a smallest half
        // extent of 0.05 the margin is min(0.04, 0.025) = 0.025.
        btVector3 half = box->getHalfExtentsWithMargin();
        box->setMargin(std::min(DefaultMargin, MaxMarginShare * half[half.minAxis()]));
        break;
    }
    case Kind::Sphere: {
        // A sphere has to stay round, so the largest axis wins: a scale of (1, -3, 2) becomes 3 on
        // each axis.
        float uniform = AtLeastMin(std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)}));
        _shape->setLocalScaling({uniform, uniform, uniform});
        break;
    }
    case Kind::Capsule: {
        // X and Z share the larger factor to keep the cross-section around the Y axis round: (2,
        // 3, -1) becomes (2, 3, 2).
        float radial = AtLeastMin(std::max(std::fabs(scale.x), std::fabs(scale.z)));
        _shape->setLocalScaling({radial, AtLeastMin(std::fabs(scale.y)), radial});
        break;
    }
    case Kind::Mesh:
        _shape->setLocalScaling({SignedAtLeastMin(scale.x), SignedAtLeastMin(scale.y), SignedAtLeastMin(scale.z)});
        break;
    case Kind::EmptyMesh:
        break;
    }
}

btVector3 BulletShape::LocalInertia(float mass) const {
    btVector3 inertia(0, 0, 0);
    // Bullet's triangle mesh shapes are meant for objects that do not move and compute no inertia,
    // so meshes report zero.
    if (!IsMesh()) _shape->calculateLocalInertia(mass, inertia);
    return inertia;
}

} // namespace Platform
