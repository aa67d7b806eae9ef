/*
 * Steps the animated components and passes their events to listeners on the same object. Both
 * advance passes walk one shared list and pick components by update mode, so a component belongs
 * to one pass at a time. Steps and listeners run as engine calls inside an EngineCallScope.
 */
#include "platform/engine/scene_animation.h"

#include <stdexcept>

#include "platform/engine/engine.h"
#include "platform/scene/engine_call.h"
#include "platform/scene/type_label.h"
#include "platform/time/frame_clock.h"

namespace Platform {

namespace {
constexpr const char* EventCall = "OnAnimationEvent";
constexpr const char* AdvanceCall = "the animation update";
} // namespace

SceneAnimation::SceneAnimation(SceneManager& scenes, const FrameClock& clock, const AnimationAssets& assets)
    : _scenes(scenes), _clock(clock), _assets(assets) {}

SceneAnimation& SceneAnimation::Of(const Component& component) {
    Engine* engine = Engine::Current();
    // A running engine is not enough: a component made in another scene manager is refused too,
    // since its objects are not served by this engine.
    if (!engine || &engine->Scenes() != &component.gameObject().manager())
        throw std::logic_error(SceneInternal::TypeLabel(typeid(component)) + " of '" + component.name() +
                               "': no engine runs its scenes, so it has no animation assets; create the objects "
                               "through the Engine's scene manager");
    return engine->Animation();
}

void SceneAnimation::AdvanceFrame() {
    if (_active.empty()) return;
    EngineCallScope scope(_scenes);
    const float gameDelta = _clock.deltaTime();
    const float realDelta = _clock.unscaledDeltaTime();
    _active.Walk([&](RigAnimationComponent& component) {
        const AnimatorUpdateMode mode = component.updateMode();
        // The mode is read at the visit, so a component whose mode changes moves to the other pass
        // without being added again. The enabled check covers one that an earlier Step switched
        // off during this walk.
        if (mode == AnimatorUpdateMode::AnimatePhysics || !component.isActiveAndEnabled()) return;
        const float delta = mode == AnimatorUpdateMode::UnscaledTime ? realDelta : gameDelta;
        InvokeEngineCall(component, AdvanceCall, [&] { component.Step(delta); });
    });
}

void SceneAnimation::AdvanceFixedStep() {
    if (_active.empty()) return;
    EngineCallScope scope(_scenes);
    const float step = _clock.fixedDeltaTime();
    _active.Walk([&](RigAnimationComponent& component) {
        if (component.updateMode() != AnimatorUpdateMode::AnimatePhysics || !component.isActiveAndEnabled()) return;
        InvokeEngineCall(component, AdvanceCall, [&] { component.Step(step); });
    });
}

void SceneAnimation::Deliver(GameObject& object, std::string_view handler) {
    // Notify expects its caller to hold a scope; opening one here keeps Deliver independent of
    // where it is called from.
    EngineCallScope scope(_scenes);
    // The text behind handler is not copied, so it has to stay valid until the last listener
    // returns.
    _listeners.Notify(object, EventCall, [handler](AnimationEventListener& listener) { listener.OnAnimationEvent(handler); });
}

} // namespace Platform
