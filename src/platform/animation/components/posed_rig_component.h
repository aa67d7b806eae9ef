#pragma once
// The scene component of a rig posed from code ("PosedRig" in templates): it holds one pose of
// a rig of the engine's animation assets, which stays as it was set until code sets another (a
// figure whose pose a simulation computes, such as a ragdoll's). The RigRenderer on the same
// object draws it like an animated figure.
//
// The rig is looked up when the component wakes, or at the first call that needs it; calls that
// need it throw std::logic_error when there is no rig of that name.

#include <memory>
#include <string>

#include "platform/animation/components/rig_animation_component.h"

namespace Platform {

inline constexpr AnimationAssetKind<Rig> RigAsset{"PosedRig", "rig", "rig", &AnimationAssets::FindRig};

class PosedRigComponent final : public Cloneable<PosedRigComponent, RigAnimationComponent> {
public:
    PosedRigComponent() = default;
    /// `rig` names a rig (assets/animations/rigs/<rig>.json).
    explicit PosedRigComponent(std::string rig) : _rigName(std::move(rig)) {}
    /// Copies the settings; the copy starts at the rest pose.
    PosedRigComponent(const PosedRigComponent& other) : Cloneable(other), _rigName(other._rigName) {}

    const std::string& rigName() const { return _rigName; }
    void SetRig(std::string rig);

    /// Shows `pose`, which must have one rotation per joint of the rig (std::invalid_argument
    /// otherwise). Copies without allocating.
    void SetPose(const Pose& pose);

    const Rig* rig() const override { return _rig.get(); }
    const Pose* CurrentPose() const override { return _rig ? &_pose : nullptr; }

protected:
    void Awake() override;
    void Advance(float) override {}

private:
    const Rig& Build();

    std::string _rigName;
    std::shared_ptr<const Rig> _rig;
    Pose _pose;
};

} // namespace Platform
