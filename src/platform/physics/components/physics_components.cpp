/*
 * Turns template fields into calls on the public setters of the physics components, so template
 * values meet the same checks as values set from code. The component registry is given one loader
 * per type, and each collider loader reads the shared collider fields before its own. A
 * std::invalid_argument from a setter is reported through the FieldReader under a field name.
 */
#include "platform/physics/components/physics_components.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/physics/components/mesh_collider.h"
#include "platform/physics/components/primitive_colliders.h"
#include "platform/physics/components/rigidbody.h"
#include "platform/scene/component_registry.h"

namespace Platform {

namespace {

/// Reads an optional field and hands it to a setter; the setter's complaint names the field.
template <class T, class Apply>
void ReadInto(FieldReader& fields, std::string_view name, T value, Apply&& apply) {
    // Callers pass the current setting as the starting value; an absent field returns here without
    // calling the setter.
    if (!fields.ReadOptional(name, value)) return;
    try {
        apply(value);
    } catch (const std::invalid_argument& error) {
        fields.Fail(name, error.what());
    }
}

void LoadColliderFields(Collider& collider, FieldReader& fields) {
    ReadInto(fields, "isTrigger", collider.isTrigger(), [&](bool value) { collider.SetIsTrigger(value); });
    ReadInto(fields, "center", collider.center(), [&](Vector3 value) { collider.SetCenter(value); });
}

void LoadBox(BoxCollider& box, FieldReader& fields) {
    LoadColliderFields(box, fields);
    ReadInto(fields, "size", box.size(), [&](Vector3 value) { box.SetSize(value); });
}

void LoadSphere(SphereCollider& sphere, FieldReader& fields) {
    LoadColliderFields(sphere, fields);
    ReadInto(fields, "radius", sphere.radius(), [&](float value) { sphere.SetRadius(value); });
}

void LoadCapsule(CapsuleCollider& capsule, FieldReader& fields) {
    LoadColliderFields(capsule, fields);
    // Both dimensions are read before either is applied, because the setter checks them as a pair.
    // Radius 1.5 with height 4 is valid, but applying that radius first against the default height
    // of 2 would be refused, since 2 × 1.5 = 3.
    float radius = capsule.radius();
    float height = capsule.height();
    const bool hasRadius = fields.ReadOptional("radius", radius);
    const bool hasHeight = fields.ReadOptional("height", height);
    if (!hasRadius && !hasHeight) return;
    try {
        capsule.SetDimensions(radius, height);
    } catch (const std::invalid_argument& error) {
        // A lone radius is checked against the current height: 1.2 needs 2.4, so with the default
        // height of 2 it fails under "radius".
        fields.Fail(hasHeight ? "height" : "radius", error.what());
    }
}

void LoadMesh(MeshCollider& mesh, FieldReader& fields) {
    LoadColliderFields(mesh, fields);
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;
    const bool hasVertices = fields.ReadOptional("vertices", vertices);
    const bool hasIndices = fields.ReadOptional("indices", indices);
    // Unequal flags mean exactly one list was given, and the failure names the absent one.
    if (hasVertices != hasIndices) fields.Fail(hasVertices ? "indices" : "vertices", "a mesh needs both vertices and indices");
    // With neither list given, the mesh keeps the triangles it has.
    if (!hasVertices) return;
    try {
        mesh.SetMesh(std::move(vertices), std::move(indices));
    } catch (const std::invalid_argument& error) {
        fields.Fail("indices", error.what());
    }
}

void LoadRigidbody(Rigidbody& body, FieldReader& fields) {
    // No rule links these fields, so each goes through its own setter, unlike the capsule's pair.
    ReadInto(fields, "mass", body.mass(), [&](float value) { body.SetMass(value); });
    ReadInto(fields, "isKinematic", body.isKinematic(), [&](bool value) { body.SetIsKinematic(value); });
    ReadInto(fields, "useGravity", body.useGravity(), [&](bool value) { body.SetUseGravity(value); });
    ReadInto(fields, "detectsTriggers", body.detectsTriggers(), [&](bool value) { body.SetDetectsTriggers(value); });
}

} // namespace

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Register<BoxCollider>("BoxCollider", &LoadBox);
    registry.Register<SphereCollider>("SphereCollider", &LoadSphere);
    registry.Register<CapsuleCollider>("CapsuleCollider", &LoadCapsule);
    registry.Register<MeshCollider>("MeshCollider", &LoadMesh);
    registry.Register<Rigidbody>("Rigidbody", &LoadRigidbody);
}

} // namespace Platform
