#pragma once
// The base of the components that pose a rig (Animator, ClipPlayer): the engine advances every
// enabled one once per frame (or per fixed step, see AnimatorUpdateMode) after the scene's
// Update, hands the animation events to the components on the same object that implement
// AnimationEventListener (the view runs its handler of that name). The pose's world matrices,
// for joint anchors and the renderer, are computed when first read after the pose advanced or
// the object moved, so figures that nothing draws or anchors to cost no matrix work.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/animation/animation_assets.h"
#include "platform/animation/animation_events.h"
#include "platform/animation/pose.h"
#include "platform/engine/service_list.h"
#include "platform/scene/component.h"

namespace Platform {

class Rig;
class SceneAnimation;

/// An animation asset that a component names: the component's template name, the field naming
/// the asset, the word for it in messages, and its lookup.
template <class Asset>
struct AnimationAssetKind {
    const char* component;
    const char* field;
    const char* noun;
    std::shared_ptr<const Asset> (AnimationAssets::*find)(std::string_view name) const;
};

inline constexpr AnimationAssetKind<AnimatorController> ControllerAsset{"Animator", "controller", "animator controller",
                                                                        &AnimationAssets::FindController};
inline constexpr AnimationAssetKind<ClipLibrary> ClipsAsset{"ClipPlayer", "clips", "clip library", &AnimationAssets::FindClips};
inline constexpr AnimationAssetKind<ClipLibrary> MotionsAsset{"RecordedMotion", "motions", "motion library",
                                                              &AnimationAssets::FindMotions};

/// Which time a component advances with: Normal is game time (slowed by the time scale, every
/// frame), UnscaledTime is real time (HUD widgets that must not slow down), AnimatePhysics is
/// the fixed step, after each step's FixedUpdate.
enum class AnimatorUpdateMode { Normal, AnimatePhysics, UnscaledTime };

class RigAnimationComponent : public Component {
public:
    AnimatorUpdateMode updateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

    /// The rig being posed; null until the component has its animation data.
    virtual const Rig* rig() const = 0;
    /// The pose of the last advance; null until the component has its animation data.
    virtual const Pose* CurrentPose() const = 0;
    /// Joint and part world matrices of the current pose where the object is now; null until the
    /// component has its animation data. Computed here when the pose advanced or the transform
    /// changed since the last read.
    const PoseMatrices* poseMatrices() const;
    /// Computes the matrices again from the current pose and transform on the next read (for a
    /// pose changed outside the engine's advance).
    void RefreshPoseMatrices() { _matricesStale = true; }

protected:
    RigAnimationComponent() = default;
    RigAnimationComponent(const RigAnimationComponent& other) : Component(other), _updateMode(other._updateMode) {}

    /// Advances the playback by dt seconds; its events go to EventRelay().
    virtual void Advance(float deltaTime) = 0;
    /// The listener to hand to the player: it forwards to the object's listener components.
    AnimationEventListener& EventRelay() { return _relay; }
    /// The engine's animation service; throws std::logic_error when no engine runs the object.
    SceneAnimation& Animation() const;
    /// Sizes the matrices for a (new) rig.
    void UseRig(const Rig& rig);
    /// The named asset of the engine's animation data; throws std::logic_error naming this
    /// component when the name is empty or unknown.
    template <class Asset>
    std::shared_ptr<const Asset> RequireAsset(const AnimationAssetKind<Asset>& kind, const std::string& name) const {
        std::shared_ptr<const Asset> asset;
        if (!name.empty()) asset = (AnimationData().*kind.find)(name);
        if (!asset) FailMissingAsset(kind.component, kind.field, kind.noun, name);
        return asset;
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SceneAnimation;

    class Relay final : public AnimationEventListener {
    public:
        explicit Relay(RigAnimationComponent& owner) : _owner(owner) {}
        void OnAnimationEvent(std::string_view handler) override;

    private:
        RigAnimationComponent& _owner;
    };

    /// One engine advance: the playback; the matrices follow on their next read.
    void Step(float deltaTime);
    const AnimationAssets& AnimationData() const;
    [[noreturn]] void FailMissingAsset(const char* component, const char* field, const char* noun,
                                       const std::string& name) const;

    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    Relay _relay{*this};
    // Filled lazily by poseMatrices(): stale after an advance, or while the transform's change
    // count differs from the one noted at the last computation.
    mutable std::optional<PoseMatrices> _matrices;
    mutable bool _matricesStale = true;
    mutable std::uint32_t _matricesTransformChanges = 0;
    SceneAnimation* _animation = nullptr;
    ServiceSlot _slot;
};

} // namespace Platform
