#pragma once
// The place of the hat on the hero ("SkinView", on the hero template's "SkinAnchor"): each late
// update it stands where "_follow" (the crown anchor, which the hero view keeps on top of the
// animated head) stands, so the hat follows the animation; the hat object is made below it.
// Template field: "_follow" (a path in the template).

#include "platform/scene/component.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/transform.h"

namespace Game::Views::Gameplay {

class SkinView final : public Platform::Cloneable<SkinView> {
public:
    static constexpr const char* TemplateTypeName = "SkinView";

    static void LoadFields(SkinView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void LateUpdate() override;

private:
    Platform::ObjectRef<Platform::Transform> _follow;
};

} // namespace Game::Views::Gameplay
