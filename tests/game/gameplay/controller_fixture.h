#pragma once
// A headless engine with the character, obstacle, wall, level object and render components, and one gameplay
// context whose bindings the test gives. Events the test listens to are written to `heard` as
// "Name" or "Name(value)", in the order they are dispatched.

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/controller.h"
#include "game/gameplay/characters/character_views.h"
#include "game/components/trigger_component.h"
#include "game/gameplay/obstacles/obstacle_views.h"
#include "game/level/factory/level_object_views.h"
#include "platform/render/components/render_components.h"
#include "platform/scene/instantiate.h"
#include "support/context_fixture.h"
#include "support/engine_fixture.h"

namespace TestSupport {

class ControllerFixture : public EngineFixture {
protected:
    ControllerFixture() {
        Platform::RegisterRenderComponents(engine.Components(), AssetsFolder());
        Game::Views::Gameplay::RegisterCharacterViews(engine.Components(), engine.AnimationData());
        Game::Components::TriggerComponent::Register(engine.Components());
        Game::Views::Gameplay::RegisterObstacleViews(engine.Components());
        Game::Views::Gameplay::RegisterLevelObjectViews(engine.Components());
    }

    /// A live copy of the shipped template `name`, and its view.
    template <class View>
    View& Spawn(const std::string& name) {
        View* view = Platform::Instantiate(engine.Templates().Get(name)).template GetComponent<View>();
        if (!view) throw std::logic_error("template " + name + " has no such view");
        return *view;
    }

    /// The context with the test's bindings, initialised with its singleton controllers.
    void StartContext(TestContext::Hook bind) {
        context = &Create("Gameplay").AddComponent<TestContext>(std::move(bind));
        context->onInitialized = [](TestContext& initialized) { initialized.CreateSingletonControllers(); };
        AdvanceFixedSteps(1);
    }
    /// The first controller of type T under the context's root.
    template <class T>
    T& Find() {
        Tavix::Essence::Controller<>& root = *context->RootController();
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
            if (auto* found = dynamic_cast<T*>(&root.ChildAt(i))) return *found;
        throw std::logic_error("the context made no such controller");
    }

    template <class... T>
    void Dispatch(const Tavix::Essence::TavixEvent<T...>& event, const T&... value) {
        context->DispatchEvent(event, value...);
    }
    /// Writes every dispatch of `event` to `heard`.
    void Hear(const Tavix::Essence::TavixEvent<>& event, const char* name) {
        context->RootController()->AddListener(event, [this, name] { heard.push_back(name); });
    }
    template <class T>
    void Hear(const Tavix::Essence::TavixEvent<T>& event, const char* name) {
        context->RootController()->AddListener(event, [this, name](const T& value) {
            std::ostringstream entry;
            entry << name << '(' << Printable(value) << ')';
            heard.push_back(entry.str());
        });
    }
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    static constexpr double OneFrame = 1.0 / 60.0;
    void NextFrame() { AdvanceFrame(OneFrame); }
    /// Runs frames of OneFrame until `seconds` of game time have passed.
    void RunFor(double seconds) {
        for (double passed = 0.0; passed <= seconds; passed += OneFrame) NextFrame();
    }

    TestContext* context = nullptr;
    std::vector<std::string> heard;

private:
    template <class T>
    static auto Printable(const T& value) {
        if constexpr (std::is_enum_v<T>) return static_cast<int>(value);
        else return value;
    }
};

} // namespace TestSupport
