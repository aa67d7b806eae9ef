#pragma once
// The static crown on the hero's head, worn when he has no hat. The view sits on the crown's
// anchor (the hero view places the anchor at the top of the head every frame and scales it to 0
// when the hero resets): the anchor's uniform scale is the crown's show scale, and the crown's
// model below it is active while the crown shows.
//
// Template fields ("HeroCrownView"): "_model", the crown's model object (a path in the template).

#include "game/finale/crown/crown_view.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"

namespace Game::Views::Gameplay {

class HeroCrownView final : public Platform::Cloneable<HeroCrownView, CrownView> {
public:
    static constexpr const char* TemplateTypeName = "HeroCrownView";

    HeroCrownView() = default;
    HeroCrownView(const HeroCrownView& other) = default;

    static void LoadFields(HeroCrownView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    Platform::GameObject* ShownObject() const override { return _model.get(); }
    Platform::Transform& ScaledTransform() const override { return transform(); }

private:
    Platform::ObjectRef<Platform::GameObject> _model;
};

} // namespace Game::Views::Gameplay
