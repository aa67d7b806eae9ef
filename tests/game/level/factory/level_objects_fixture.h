#pragma once
// A headless engine that knows the level objects' templates (render, path and level object
// components registered), with a body that walks into trigger volumes as the hero does.
// Header-only.

#include <string>
#include <utility>

#include "game/gameplay/characters/character_views.h"
#include "game/components/trigger_component.h"
#include "game/gameplay/obstacles/obstacle_views.h"
#include "game/level/factory/level_object_views.h"
#include "game/level/path/path_views.h"
#include "platform/physics/components/primitive_colliders.h"
#include "platform/physics/components/rigidbody.h"
#include "platform/render/components/render_components.h"
#include "platform/scene/instantiate.h"
#include "support/engine_fixture.h"

namespace TestSupport {

class LevelObjectsFixture : public EngineFixture {
protected:
    LevelObjectsFixture() {
        Platform::RegisterRenderComponents(engine.Components(), AssetsFolder());
        Game::Views::Gameplay::RegisterPathViews(engine.Components());
        Game::Views::Gameplay::RegisterLevelObjectViews(engine.Components());
        Game::Components::TriggerComponent::Register(engine.Components());
        Game::Views::Gameplay::RegisterObstacleViews(engine.Components());
        Game::Views::Gameplay::RegisterCharacterViews(engine.Components(), engine.AnimationData());
    }

    /// The T on a new copy of the repository's template `name`, at the world origin.
    template <class T>
    T& InstantiatePrefab(const std::string& name) {
        Platform::GameObject& copy = Platform::Instantiate(engine.Templates().Get(name));
        T* view = copy.GetComponent<T>();
        if (!view) throw std::logic_error("template " + name + " has no such view on its root");
        return *view;
    }

    /// A kinematic body tagged `tag` that enters trigger volumes, far from everything until moved.
    Platform::GameObject& Walker(std::string tag) {
        Platform::GameObject& walker = Create(tag + " walker");
        walker.SetTag(std::move(tag));
        walker.transform().SetPosition({0.0f, 0.0f, FarAway});
        walker.AddComponent<Platform::BoxCollider>(Platform::Vector3{0.5f, 1.0f, 0.5f});
        auto& body = walker.AddComponent<Platform::Rigidbody>();
        body.SetIsKinematic(true);
        body.SetDetectsTriggers(true);
        return walker;
    }

    /// Puts the walker at `position` and runs one fixed step, after which contacts are reported.
    void MoveTo(Platform::GameObject& walker, Platform::Vector3 position) {
        walker.transform().SetPosition(position);
        AdvanceFixedSteps(1);
    }

    static constexpr float FarAway = -100.0f;
};

} // namespace TestSupport
