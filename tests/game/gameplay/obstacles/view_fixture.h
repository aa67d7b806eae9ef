#pragma once
// A headless engine that knows the obstacle, wall and rendering components, with a hero body
// to walk into their volumes.

#include <string>

#include "game/components/trigger_component.h"
#include "game/gameplay/obstacles/obstacle_views.h"
#include "platform/physics/components/primitive_colliders.h"
#include "platform/physics/components/rigidbody.h"
#include "platform/render/components/render_components.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/transform.h"
#include "support/engine_fixture.h"

namespace TestSupport {

class ViewFixture : public EngineFixture {
protected:
    static constexpr float HeroRadius = 0.3f;
    static constexpr float HeroHeight = 1.0f;
    /// Far from everything the tests build.
    static constexpr Platform::Vector3 Away{100.0f, 0.0f, -100.0f};

    ViewFixture() {
        if (!engine.Components().Find("MeshRenderer"))
            Platform::RegisterRenderComponents(engine.Components(), AssetsFolder());
        Game::Components::TriggerComponent::Register(engine.Components());
        Game::Views::Gameplay::RegisterObstacleViews(engine.Components());
    }

    /// A copy of the shipped template `name`, awake, at the scene's origin.
    template <class View>
    View& Make(const std::string& name) {
        Platform::GameObject& copy = Platform::Instantiate(engine.Templates().Get(name));
        return *copy.GetComponent<View>();
    }

    /// A kinematic body that enters trigger volumes, tagged `tag`, parked away.
    Platform::GameObject& MakeBody(std::string tag = "Hero") {
        Platform::GameObject& body = Create(tag);
        body.SetTag(std::move(tag));
        body.transform().SetPosition(Away);
        body.AddComponent<Platform::CapsuleCollider>(HeroRadius, HeroHeight);
        auto& rigidbody = body.AddComponent<Platform::Rigidbody>();
        rigidbody.SetIsKinematic(true);
        rigidbody.SetDetectsTriggers(true);
        return body;
    }

    /// Puts `body` at `position` and runs two fixed steps, so contacts are reported.
    void MoveTo(Platform::GameObject& body, Platform::Vector3 position) {
        body.transform().SetPosition(position);
        AdvanceFixedSteps(2);
    }
};

} // namespace TestSupport
