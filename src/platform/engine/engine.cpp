/*
 * Builds the engine's services and ties them to the main loop. The constructor connects one
 * function per phase to the loop; it does the engine's own work for that phase, if there is any,
 * and then invokes the phase's handler list, which AddHandler fills. The destructor undoes this in
 * the opposite direction, cutting the loop off before the scenes go.
 */
#include "platform/engine/engine.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/animation/components/animation_components.h"
#include "platform/physics/components/physics_components.h"

namespace Platform {

namespace {

constexpr const char* AnimationsFolder = "animations";

Engine* currentEngine = nullptr;

HandlerList<> PhaseHandlers(FramePhase phase) { return HandlerList<>("engine " + std::string(ToString(phase))); }

} // namespace

Engine::Registration::Registration(Engine& engine) {
    // Thrown while the first member is being built, so no service of the second engine exists yet.
    // The destructor of an object whose constructor threw does not run, so currentEngine still
    // points to the first engine.
    if (currentEngine)
        throw std::logic_error("Engine: an engine already runs in this process; destroy it before creating another");
    currentEngine = &engine;
}

Engine::Registration::~Registration() { currentEngine = nullptr; }

Engine* Engine::Current() { return currentEngine; }

// The handler lists must stand in the order of the FramePhase values, because Handlers() uses the
// phase as an index. Members are initialised in declaration order, so _assetsFolder is set before
// the animation folder is read from it.
Engine::Engine(EngineOptions options)
    : _registration(*this), _assetsFolder(std::move(options.assetsFolder)),
      _handlers{PhaseHandlers(FramePhase::Input), PhaseHandlers(FramePhase::FixedStep), PhaseHandlers(FramePhase::Update),
                PhaseHandlers(FramePhase::Sequences), PhaseHandlers(FramePhase::LateUpdate),
                PhaseHandlers(FramePhase::Render), PhaseHandlers(FramePhase::UI)},
      _scenes(std::make_unique<SceneManager>()), _physics(_world, *_scenes),
      _animationAssets(AnimationAssets::LoadFolder(_assetsFolder / AnimationsFolder)),
      _animation(*_scenes, _loop.Clock(), _animationAssets) {
    RegisterPhysicsComponents(_components);
    RegisterAnimationComponents(_components, _animationAssets);
    _templates = std::make_unique<TemplateLibrary>(*_scenes, _components, _assetsFolder);

    auto connect = [this](FramePhase phase, std::function<void()> run) {
        _phaseConnections[static_cast<std::size_t>(phase)] = _loop.AddHandler(phase, std::move(run));
    };
    auto handlersOnly = [this](FramePhase phase) { return [this, phase] { Handlers(phase).Invoke(); }; };
    connect(FramePhase::Input, handlersOnly(FramePhase::Input));
    connect(FramePhase::FixedStep, [this] { RunFixedStep(); });
    connect(FramePhase::Update, [this] { RunUpdate(); });
    connect(FramePhase::Sequences, handlersOnly(FramePhase::Sequences));
    connect(FramePhase::LateUpdate, [this] { RunLateUpdate(); });
    connect(FramePhase::Render, handlersOnly(FramePhase::Render));
    connect(FramePhase::UI, [this] { RunUI(); });
}

Engine::~Engine() {
    for (LoopConnection& connection : _phaseConnections) connection.Disconnect();
    // The template library was given a reference to the scene manager, so it goes first.
    _templates.reset();
    _scenes.reset();
}

LoopConnection Engine::AddHandler(FramePhase phase, std::function<void()> handler) {
    return Handlers(phase).Add(std::move(handler));
}

void Engine::RunFixedStep() {
    _scenes->StartPending();
    _physics.SyncTransforms();
    _scenes->FixedUpdate();
    _animation.AdvanceFixedStep();
    // Simulate syncs the transforms again, so what FixedUpdate and the animators moved counts in
    // this same step.
    _physics.Simulate(Clock().fixedDeltaTime());
    Handlers(FramePhase::FixedStep).Invoke();
}

void Engine::RunUpdate() {
    _scenes->StartPending();
    _scenes->Update();
    _animation.AdvanceFrame();
    Handlers(FramePhase::Update).Invoke();
}

void Engine::RunLateUpdate() {
    _scenes->LateUpdate();
    Handlers(FramePhase::LateUpdate).Invoke();
}

void Engine::RunUI() {
    Handlers(FramePhase::UI).Invoke();
    // Runs after the UI handlers, so they still find the objects whose destruction was put off to
    // the end of the frame.
    _scenes->EndOfFrame();
}

} // namespace Platform
