#pragma once
// The camera rig of one scene manager: its live virtual cameras, its brains and its impulses in
// flight. Cameras, brains and impulse sources reach it through their object's scene manager and
// share it while any of them holds it, so separate managers (tests, tools) never see each other's
// cameras. Main thread only.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/camera/camera_impulse.h"

namespace Platform {

class CameraBrain;
class SceneManager;
class VirtualCamera;

class CameraRegistry {
public:
    /// The rig of `manager`, made on first use; it lives while someone holds it.
    static std::shared_ptr<CameraRegistry> Of(const SceneManager& manager);

    /// Cameras enabled on active objects, in the order they joined.
    std::span<VirtualCamera* const> cameras() const { return _cameras; }
    void AddCamera(VirtualCamera& camera);
    void RemoveCamera(VirtualCamera& camera);

    /// A number larger than every one handed out before: the order in which cameras became
    /// candidates, which settles ties of priority (the most recent wins).
    std::uint64_t NextActivationStamp() { return ++_activationCount; }

    void AddBrain(CameraBrain& brain);
    void RemoveBrain(CameraBrain& brain);
    /// True for the brain that moves the cameras and impulses on (the first one enabled); the
    /// others only choose and blend what it computed.
    bool Drives(const CameraBrain& brain) const { return !_brains.empty() && _brains.front() == &brain; }

    ImpulseChannel& impulses() { return _impulses; }

private:
    std::vector<VirtualCamera*> _cameras;
    std::vector<CameraBrain*> _brains;
    ImpulseChannel _impulses;
    std::uint64_t _activationCount = 0;
};

/// A component's share in its manager's rig. Copies start empty, so a cloned component joins the
/// rig of the manager it lands in.
class CameraRigLink {
public:
    CameraRigLink() = default;
    CameraRigLink(const CameraRigLink&) {}
    CameraRigLink& operator=(const CameraRigLink&) { return *this; }

    /// The rig of `manager`, joined on first call.
    CameraRegistry& Join(const SceneManager& manager);
    /// The rig joined, or null.
    CameraRegistry* get() const { return _registry.get(); }

private:
    std::shared_ptr<CameraRegistry> _registry;
};

} // namespace Platform
