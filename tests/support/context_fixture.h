#pragma once
// A headless scene driven by the manual clock, with contexts whose bindings the test gives.
// Header-only: only the framework tests use it.
//
//     TEST_F(HeroTest, Runs) {
//         TestContext& context = AddContext("Gameplay", [](TestContext& c) { c.BindController<Hero>(); });
//         Frame();  // Start: the context initialises
//     }

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/context_base.h"
#include "platform/loop/loop_connection.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "support/loop_fixture.h"
#include "support/recording_controller.h"

namespace TestSupport {

/// A context whose binding list and hooks are the test's; the binding operations are public.
class TestContext : public Tavix::Essence::ContextBase {
public:
    using Hook = std::function<void(TestContext&)>;

    explicit TestContext(Hook install = {}) : installBindings(std::move(install)) {}

    Hook installBindings;
    Hook onInitialized;
    Hook onDispose;
    /// When false, the engine's start call leaves initialisation to the test.
    bool initializeOnStart = true;

    using ContextBase::Bind;
    using ContextBase::BindCommand;
    using ContextBase::BindController;
    using ContextBase::BindEmptyList;
    using ContextBase::BindFactory;
    using ContextBase::BindFromHierarchy;
    using ContextBase::BindInstance;
    using ContextBase::BindListFromHierarchy;
    using ContextBase::CreateSingletonControllers;
    using ContextBase::OnDestroy;

protected:
    void InstallBindings() override {
        if (installBindings) installBindings(*this);
    }
    void OnInitialized() override {
        if (onInitialized) onInitialized(*this);
    }
    void OnDispose() override {
        if (onDispose) onDispose(*this);
    }
    void Start() override {
        if (initializeOnStart) ContextBase::Start();
    }
};

/// The scene manager's phases run in the main loop's frame, as the engine wires them.
class ContextTest : public LoopFixture {
protected:
    ContextTest() {
        _phases.push_back(loop.AddHandler(Platform::FramePhase::Input, [this] { manager.StartPending(); }));
        _phases.push_back(loop.AddHandler(Platform::FramePhase::FixedStep, [this] { manager.FixedUpdate(); }));
        _phases.push_back(loop.AddHandler(Platform::FramePhase::Update, [this] { manager.Update(); }));
        _phases.push_back(loop.AddHandler(Platform::FramePhase::LateUpdate, [this] { manager.LateUpdate(); }));
        _phases.push_back(loop.AddHandler(Platform::FramePhase::UI, [this] { manager.EndOfFrame(); }));
    }

    /// A context on a new root object of the main scene; see AddContextOn.
    TestContext& AddContext(std::string objectName, TestContext::Hook install = {}) {
        return AddContextOn(scene.CreateGameObject(std::move(objectName)), std::move(install));
    }
    /// A context on `object`, with the journal bound before the test's bindings. It initialises
    /// in the next frame (unless initializeOnStart is cleared).
    TestContext& AddContextOn(Platform::GameObject& object, TestContext::Hook install = {}) {
        return object.AddComponent<TestContext>([this, install = std::move(install)](TestContext& context) {
            context.BindInstance(journal);
            if (install) install(context);
        });
    }

    /// One frame of `seconds` real time.
    void Frame(double seconds = StandardFrame) { clock.AdvanceFrame(seconds); }

    static constexpr double StandardFrame = 1.0 / 60.0;

    ControllerJournal journal;  // before the manager: controllers write to it while they go
    Platform::SceneManager manager;
    Platform::Scene& scene = manager.CreateScene("Main");

private:
    std::vector<Platform::LoopConnection> _phases;
};

} // namespace TestSupport
