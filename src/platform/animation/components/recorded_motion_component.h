#pragma once
// The scene component of recorded motions ("RecordedMotion" in templates): owns a
// Platform::RecordedMotionPlayer over one motion library of the engine's animation assets (the
// ragdoll flights of a kicked boss). Nothing plays until Play; a motion's events ("OnWallSmash")
// reach the components on the same object that implement AnimationEventListener.
//
// The player is made when the component wakes, or at the first call that needs it; calls that
// need it throw std::logic_error when there is no motion library of that name.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/animation/components/rig_animation_component.h"
#include "platform/animation/recorded_motion_player.h"

namespace Platform {

class RecordedMotionComponent final : public Cloneable<RecordedMotionComponent, RigAnimationComponent> {
public:
    RecordedMotionComponent() = default;
    /// `library` names a motion library (assets/animations/motions/<library>.json).
    explicit RecordedMotionComponent(std::string library) : _libraryName(std::move(library)) {}
    /// Copies the settings; the copy makes its own player.
    RecordedMotionComponent(const RecordedMotionComponent& other)
        : Cloneable(other), _libraryName(other._libraryName) {}

    const std::string& libraryName() const { return _libraryName; }
    /// Names another motion library; a player made already is replaced by a new one.
    void SetLibrary(std::string library);

    /// The player, for everything below.
    RecordedMotionPlayer& player();

    /// Plays the named motion from its start (see RecordedMotionPlayer::Play).
    bool Play(std::string_view motion, float speed = 1.0f) { return player().Play(motion, speed); }
    void Stop() { player().Stop(); }
    bool IsPlaying() { return player().IsPlaying(); }
    /// Seconds into the current motion (its length once it has ended).
    float Time() { return player().Time(); }
    /// Distance and duration of a motion; nothing for an unknown name.
    std::optional<RecordedMotionInfo> Info(std::string_view motion) { return player().Info(motion); }

    const Rig* rig() const override;
    const Pose* CurrentPose() const override;

protected:
    void Awake() override;
    void Advance(float deltaTime) override;

private:
    RecordedMotionPlayer& Build();

    std::string _libraryName;
    std::shared_ptr<const ClipLibrary> _library;
    std::unique_ptr<RecordedMotionPlayer> _player;
};

} // namespace Platform
