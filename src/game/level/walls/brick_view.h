#pragma once
// One brick of a wall: a dynamic physics body with a box collider, its mesh holder and its
// renderer. While its wall stands the brick is held: hidden, without gravity, at rest and out
// of the simulation (it costs neither physics nor drawing). Released, it is shown and falls.
//
// Template fields: "_body" (the Rigidbody; a BoxCollider on the same object), "_meshFilter",
// "_meshRenderer".

#include <memory>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/physics/components/primitive_colliders.h"
#include "platform/physics/components/rigidbody.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"

namespace Game::Views::Gameplay {

class BrickView final : public Platform::Cloneable<BrickView> {
public:
    /// The physics body. The accessors throw std::logic_error naming the object when the
    /// template did not give the part.
    Platform::Rigidbody& Body() const;
    Platform::MeshFilter& MeshHolder() const;
    Platform::MeshRenderer& Renderer() const;

    /// Shows `mesh` and makes the collider a box of `size` (nothing changes when both are
    /// already so).
    void SetShape(const std::shared_ptr<Platform::Mesh>& mesh, Platform::Vector3 size);

    bool IsVisible() const { return Renderer().enabled(); }
    void SetVisible(bool visible) { Renderer().SetEnabled(visible); }

    /// Hides the brick, switches gravity off and parks the body at this world pose: no
    /// velocity, no spin, out of the simulation until Release. The object must be active.
    void Hold(Platform::Vector3 position, Platform::Quaternion rotation = Platform::Quaternion::identity());
    /// Shows the brick and lets it fall: the body of `mass` back in the simulation, at rest at
    /// the brick's pose, with gravity. Throws std::invalid_argument for a mass not > 0.
    void Release(float mass);

    /// Throws std::logic_error for the first part the template does not give (start-up checks
    /// the template with it before a wall is built).
    void CheckParts() const;

    /// Reads "_body", "_meshFilter" and "_meshRenderer".
    static void LoadFields(BrickView& view, Platform::FieldReader& fields);

private:
    Platform::BoxCollider& Box() const;

    Platform::ObjectRef<Platform::Rigidbody> _body;
    Platform::ObjectRef<Platform::MeshFilter> _meshFilter;
    Platform::ObjectRef<Platform::MeshRenderer> _meshRenderer;
};

} // namespace Game::Views::Gameplay
