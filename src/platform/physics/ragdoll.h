#pragma once
// A stick-figure ragdoll: eleven bodies (pelvis, chest, head, upper and lower arms and legs)
// joined at the neck, spine, shoulders, elbows, hips and knees. Switched off it costs nothing:
// its bodies are parked. Switched on, it simulates from the pose it is given.

#include <array>
#include <cstddef>
#include <span>

#include "platform/physics/physics_world.h"

namespace Platform {

enum class RagdollPart {
    Pelvis,
    Chest,
    Head,
    UpperArmLeft,
    LowerArmLeft,
    UpperArmRight,
    LowerArmRight,
    UpperLegLeft,
    LowerLegLeft,
    UpperLegRight,
    LowerLegRight,
};

inline constexpr std::size_t RagdollPartCount = 11;

struct RagdollSettings {
    /// Standing height of the figure, feet to crown.
    float height = 1.8f;
    /// Total mass, shared among the parts roughly as in a human body.
    float mass = 10.0f;
    int layer = 0;
    PhysicsTag tag;
};

class Ragdoll {
public:
    /// Builds the parts in `world`, which must outlive the ragdoll; it starts switched off.
    Ragdoll(PhysicsWorld& world, const RagdollSettings& settings);
    ~Ragdoll();
    Ragdoll(const Ragdoll&) = delete;
    Ragdoll& operator=(const Ragdoll&) = delete;

    /// Where the part sits when the figure stands upright with its feet at `root`, facing the
    /// root's forward (+z).
    PhysicsPose RestPose(RagdollPart part, const PhysicsPose& root) const;
    /// The part poses of the figure with each part turned to `rotations` (world, by RagdollPart)
    /// and every part joined to its parent at their joint, the pelvis centred at `pelvis`: a pose
    /// the joints hold as it is, to switch on from the pose of an animated figure.
    std::array<PhysicsPose, RagdollPartCount> Posed(Vector3 pelvis,
                                                     std::span<const Quaternion, RagdollPartCount> rotations) const;
    /// Switches on from the standing pose at `root`, then kicks `impulsePart` with `impulse`.
    void Enable(const PhysicsPose& root, Vector3 impulse, RagdollPart impulsePart = RagdollPart::Chest);
    /// Switches on from the given part poses (indexed by RagdollPart, from the animated figure),
    /// at rest, then kicks `impulsePart` with `impulse`.
    void Enable(std::span<const PhysicsPose, RagdollPartCount> poses, Vector3 impulse,
                RagdollPart impulsePart = RagdollPart::Chest);
    /// Parks every part: no velocity, no simulation, poses kept readable.
    void Disable();
    bool IsEnabled() const { return _enabled; }

    PhysicsPose PartPose(RagdollPart part) const;
    BodyId PartBody(RagdollPart part) const { return _bodies[static_cast<std::size_t>(part)]; }

private:
    PhysicsWorld& _world;
    RagdollSettings _settings;
    std::array<BodyId, RagdollPartCount> _bodies{};
    bool _enabled = false;
};

} // namespace Platform
