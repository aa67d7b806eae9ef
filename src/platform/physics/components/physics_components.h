#pragma once
// Registers the physics components under their template names: BoxCollider, SphereCollider,
// CapsuleCollider, MeshCollider and Rigidbody.
//
// Template fields (all optional): every collider takes "isTrigger" (bool) and "center" ([x, y, z]);
// BoxCollider "size" ([x, y, z]); SphereCollider "radius"; CapsuleCollider "radius" and "height";
// MeshCollider "vertices" ([[x, y, z], ...]) and "indices" (three per triangle), both or neither;
// Rigidbody "mass", "isKinematic", "useGravity", "detectsTriggers".

namespace Platform {

class ComponentRegistry;

void RegisterPhysicsComponents(ComponentRegistry& registry);

} // namespace Platform
