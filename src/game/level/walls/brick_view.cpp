/*
 * Switches a brick between two states: held, meaning hidden and parked at a given pose, and
 * released, meaning visible and simulated with a given mass. Its body, mesh filter and renderer
 * are references read from the template, and the accessors fetch them through RequirePart. The
 * collider is looked up on the body's object instead.
 */
#include "game/level/walls/brick_view.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/gameplay/obstacles/template_part.h"

#include "platform/physics/components/primitive_colliders.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Game::Views::Gameplay {

namespace {

constexpr std::string_view ViewType = "BrickView";

} // namespace

Platform::Rigidbody& BrickView::Body() const { return RequirePart(_body, *this, ViewType, "_body"); }

Platform::MeshFilter& BrickView::MeshHolder() const { return RequirePart(_meshFilter, *this, ViewType, "_meshFilter"); }

Platform::MeshRenderer& BrickView::Renderer() const {
    return RequirePart(_meshRenderer, *this, ViewType, "_meshRenderer");
}

Platform::BoxCollider& BrickView::Box() const {
    auto* box = Body().gameObject().GetComponent<Platform::BoxCollider>();
    if (box == nullptr)
        throw std::logic_error("BrickView on '" + name() + "': its body's object '" + Body().name() +
                               "' has no BoxCollider");
    return *box;
}

// Box() goes through Body(), so these three calls cover all the parts the view uses.
void BrickView::CheckParts() const {
    (void)Box();
    (void)MeshHolder();
    (void)Renderer();
}

void BrickView::SetShape(const std::shared_ptr<Platform::Mesh>& mesh, Platform::Vector3 size) {
    Platform::MeshFilter& filter = MeshHolder();
    // Pointers are compared, not mesh contents, so giving the same shared mesh and size again
    // writes nothing.
    if (filter.sharedMesh != mesh) filter.sharedMesh = mesh;
    Platform::BoxCollider& box = Box();
    if (box.size() != size) box.SetSize(size);
}

// The brick is hidden before it is moved, and parked only once it has its new pose.
void BrickView::Hold(Platform::Vector3 position, Platform::Quaternion rotation) {
    SetVisible(false);
    Platform::Rigidbody& body = Body();
    body.SetUseGravity(false);
    body.transform().SetPositionAndRotation(position, rotation);
    body.Park();
}

// Mass and gravity are set while the body is still parked, so it is unparked with both in place.
// Position and rotation are left as they are.
void BrickView::Release(float mass) {
    Platform::Rigidbody& body = Body();
    body.SetMass(mass);
    body.SetUseGravity(true);
    body.Unpark();
    SetVisible(true);
}

void BrickView::LoadFields(BrickView& view, Platform::FieldReader& fields) {
    fields.ReadReference("_body", view._body);
    fields.ReadReference("_meshFilter", view._meshFilter);
    fields.ReadReference("_meshRenderer", view._meshRenderer);
}

} // namespace Game::Views::Gameplay
