#pragma once
// The application object: one per process, owning the engine's services and wiring the frame.
// Headless: it opens no window; a renderer, the UI canvas, input and particles plug in through
// AddHandler.
//
// One frame (Engine::RunFrame, or a ManualClock on Loop()):
//   1. Input      handlers added for FramePhase::Input (the input backend)
//   2. per fixed step due (1/60 s of game time, at most 5 per frame):
//        Start of the components enabled since the last start (StartPending)
//        physics sync (objects moved by Update reach the world)
//        FixedUpdate of the components
//        AnimatePhysics animators advance by the fixed step
//        physics sync (objects moved by FixedUpdate), physics step, dynamic bodies' poses
//        written back to their objects, trigger contacts delivered to the components
//        handlers added for FramePhase::FixedStep
//      then the sequences waiting for WaitForFixedUpdate
//   3. StartPending, Update of the components, the other animators advance (game time, or
//      real time for UnscaledTime), handlers added for FramePhase::Update
//   4. timed sequences resume, then handlers added for FramePhase::Sequences
//   5. LateUpdate of the components, then handlers added for FramePhase::LateUpdate
//   6. Render     handlers added for FramePhase::Render (the renderer)
//   7. UI         handlers added for FramePhase::UI (the UI canvas, debug tools)
//   8. end of frame: deferred destruction, then scene loads and unloads; then the sequences
//      waiting for WaitForEndOfFrame
// So a component's Start comes before its first FixedUpdate and Update: one enabled during
// Update, LateUpdate or the end of the frame starts at the beginning of the next frame's first
// fixed step (or before its Update when it has none); one enabled during a fixed step starts
// before the next fixed step or the Update, whichever comes first.

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/animation/animation_assets.h"
#include "platform/engine/scene_animation.h"
#include "platform/engine/scene_physics.h"
#include "platform/loop/handler_list.h"
#include "platform/loop/main_loop.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/template_library.h"

namespace Platform {

struct EngineOptions {
    /// The designer data folder: templates/ (object templates), animations/ (rigs, clips,
    /// controllers), ... Animation data is read and checked when the engine starts.
    std::filesystem::path assetsFolder;
};

class Engine {
public:
    /// Starts the engine headless. Throws std::logic_error while another engine exists, and the
    /// animation assets' AnimationDataError for unreadable or invalid data.
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine of this process, or null.
    static Engine* Current();

    /// Runs one frame of `unscaledSeconds` real seconds (see above).
    void RunFrame(double unscaledSeconds) { _loop.RunFrame(unscaledSeconds); }

    /// Registers a handler that runs every frame in `phase`, after the engine's own work of that
    /// phase (see above), in registration order, until the connection is dropped. This is how
    /// the renderer (Render), the UI canvas (UI) and input (Input) join the frame; a handler that
    /// throws is logged and the frame goes on.
    [[nodiscard]] LoopConnection AddHandler(FramePhase phase, std::function<void()> handler);

    MainLoop& Loop() { return _loop; }
    FrameClock& Clock() { return _loop.Clock(); }
    SceneManager& Scenes() { return *_scenes; }
    PhysicsWorld& World() { return _world; }
    ScenePhysics& Physics() { return _physics; }
    SceneAnimation& Animation() { return _animation; }
    const AnimationAssets& AnimationData() const { return _animationAssets; }
    /// The component types templates may name; the game registers its own here at start-up.
    ComponentRegistry& Components() { return _components; }
    TemplateLibrary& Templates() { return *_templates; }
    const std::filesystem::path& AssetsFolder() const { return _assetsFolder; }

    /// Makes room where a later play may need more than any play before, up to twice as much:
    /// the physics solver's step lists, the sequences' lists and frames (and the frame pool,
    /// which Bullet's memory comes from). For moments when allocating is fine, such as a level's
    /// load.
    void ReserveHeadroom() {
        _world.ReserveHeadroom();
        _loop.Sequences().ReserveHeadroom();
    }

    /// Ray cast through the scene's colliders (see ScenePhysics::Raycast); layer masks come from
    /// LayerMask::GetMask({"Roads"}).
    std::optional<ColliderHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                       PhysicsLayerMask layers = AllLayers) {
        return _physics.Raycast(origin, direction, maxDistance, layers);
    }

private:
    /// Marks the engine as the process's while it lives; first member, so last to go.
    class Registration {
    public:
        explicit Registration(Engine& engine);
        ~Registration();
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
    };

    HandlerList<>& Handlers(FramePhase phase) { return _handlers[static_cast<std::size_t>(phase)]; }
    void RunFixedStep();
    void RunUpdate();
    void RunLateUpdate();
    void RunUI();

    Registration _registration;
    std::filesystem::path _assetsFolder;
    MainLoop _loop;
    std::array<HandlerList<>, FramePhaseCount> _handlers;
    // The scenes and templates are destroyed first, in ~Engine: destroying their objects calls
    // into the services below.
    std::unique_ptr<SceneManager> _scenes;
    PhysicsWorld _world;
    ScenePhysics _physics;
    AnimationAssets _animationAssets;
    SceneAnimation _animation;
    ComponentRegistry _components;
    std::unique_ptr<TemplateLibrary> _templates;
    std::array<LoopConnection, FramePhaseCount> _phaseConnections;
};

} // namespace Platform
