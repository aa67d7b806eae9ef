#pragma once
// A mob: a small stick figure standing on the road in one of the three colours, collected by the
// hero. It shows one of three models — a low-detail static one (most mobs), a high-detail static
// one (near the camera's follow point) or the animated one (near the start, and while being
// collected) — and raises TriggerEnter when the hero's body enters its trigger volume, unless it
// has been collected already (collapse mode).
//
// Template fields: "_staticModel" (object holding the static models), "_animation" (the animated
// model's ClipPlayer with the clips "Idle_Mob" and "Collapse"), "_animatedRenderer" (its
// RigRenderer), "_highPolyRenderer", "_lowPolyRenderer" (MeshRenderers of the static models),
// "_minAnimationSpeed", "_maxAnimationSpeed" (range of the idle clip's playback speed). The
// view's object carries the trigger volume.

#include <string_view>

#include "framework/core/signal.h"
#include "game/foundation/constants/color_type.h"
#include "platform/animation/components/clip_player_component.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/physics/components/collider.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/rig_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"
#include "platform/sequences/sequence_handle.h"

namespace Game::Views::Gameplay {

class MobView final : public Platform::Cloneable<MobView>, public Platform::ColliderTriggerListener {
public:
    enum class State { LowPoly = 0, HighPoly = 1, Animated = 2 };

    static constexpr std::string_view IdleAnimation = "Idle_Mob";
    static constexpr std::string_view CollapseAnimation = "Collapse";
    /// The material property the static models are painted through.
    static constexpr std::string_view ColorProperty = "_Color";

    MobView() = default;
    /// A copy has its own signal, with no listeners, and is not collapsing.
    MobView(const MobView& other);

    /// The mob's present colour.
    Constants::ColorType Color = Constants::ColorType::First;
    /// The mob has been collected and no longer reacts.
    bool IsCollapseMode = false;
    /// The hero touched the mob.
    Tavix::Signals::Signal<MobView*> TriggerEnter;

    /// The non-animated models, for render batching.
    Platform::GameObject* StaticModel() const { return _staticModel.get(); }
    State CurrentState() const { return _state; }
    /// True while the collect sequence runs.
    bool IsCollapsing() const;

    /// Takes the colour and its value as the mob's own, remembers where it stands now, paints it.
    void Initialize(Constants::ColorType color, Platform::Color colorValue);
    /// Back to how it was initialised: not collected, static low-detail model, clips reset, at
    /// its initial position in its initial colour. A collect sequence still running is stopped,
    /// so it cannot hide the mob afterwards.
    void ResetState();
    /// Colour and paint back to the initialised ones.
    void ResetColor();
    /// Back to where it stood when initialised (rage mode's pull moves mobs).
    void ResetPosition();
    /// Takes another colour for rage mode.
    void SetRageColor(Constants::ColorType color, Platform::Color colorValue);
    /// Raises TriggerEnter as if touched (rage mode's pull-in).
    void RageCollect();
    /// Paints the animated model's material and the static models' "_Color".
    void SetModelColor(Platform::Color color);
    /// Requests the animated model or not, and restarts the idle clip from its start.
    void SetAnimationEnabled(bool enabled);
    /// Requests the high-detail static model or not.
    void SetHighPolyEnabled(bool enabled);
    /// The collect sequence: the animated model plays "Collapse" (collapse mode from now on), then
    /// hides. Runs on this view; the mob stays invisible and inert until it is reset.
    Platform::SequenceHandle PlayCollapseAnimation();

    void OnTriggerEnter(Platform::Collider& other) override;

    static void LoadFields(MobView& view, Platform::FieldReader& fields);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Routine CollapseSequence();
    void UpdateState();
    void ShowOnly(State state);
    void ResetClips();
    Platform::ClipPlayerComponent& Clips(const char* operation) const;

    Platform::ObjectRef<Platform::GameObject> _staticModel;
    Platform::ObjectRef<Platform::ClipPlayerComponent> _animation;
    Platform::ObjectRef<Platform::RigRenderer> _animatedRenderer;
    Platform::ObjectRef<Platform::MeshRenderer> _highPolyRenderer;
    Platform::ObjectRef<Platform::MeshRenderer> _lowPolyRenderer;
    float _minAnimationSpeed = 1.0f;
    float _maxAnimationSpeed = 1.0f;

    bool _isAnimationEnabled = false;
    bool _isHighPolyEnabled = false;
    Platform::Vector3 _initialPosition;
    Platform::Color _initialColorValue;
    Constants::ColorType _initialColor = Constants::ColorType::First;
    State _state = State::LowPoly;
    Platform::SequenceHandle _collapse;
};

} // namespace Game::Views::Gameplay
