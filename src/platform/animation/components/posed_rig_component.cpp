/*
 * Shows a pose handed in from outside on a rig found by name. Build fetches the rig and sizes the
 * pose to it; it runs on waking, at the first SetPose if there is no rig yet, and when SetRig
 * replaces one already built.
 */
#include "platform/animation/components/posed_rig_component.h"

#include <stdexcept>

#include "platform/animation/rig.h"

namespace Platform {

void PosedRigComponent::SetRig(std::string rig) {
    _rigName = std::move(rig);
    if (_rig) {
        _rig.reset();
        Build();
    }
}

const Rig& PosedRigComponent::Build() {
    _rig = RequireAsset(RigAsset, _rigName);
    _pose = Pose(_rig->JointCount());
    UseRig(*_rig);
    return *_rig;
}

void PosedRigComponent::SetPose(const Pose& pose) {
    const Rig& rig = _rig ? *_rig : Build();
    // The copy below writes into joints already sized by Build, so a larger pose would run past
    // their end.
    if (pose.joints.size() != rig.JointCount())
        throw std::invalid_argument("PosedRig on '" + name() + "': a pose of " + std::to_string(pose.joints.size()) +
                                    " joints for the rig '" + rig.Name() + "' of " + std::to_string(rig.JointCount()));
    std::copy(pose.joints.begin(), pose.joints.end(), _pose.joints.begin());
    _pose.rootOffset = pose.rootOffset;
    _pose.rootRotation = pose.rootRotation;
    _pose.rootScale = pose.rootScale;
    RefreshPoseMatrices();
}

void PosedRigComponent::Awake() {
    if (!_rigName.empty()) Build();
}

} // namespace Platform
