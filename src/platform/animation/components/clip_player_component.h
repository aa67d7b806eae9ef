#pragma once
// The scene component of simple named clip playback ("ClipPlayer" in templates): owns a
// Platform::ClipPlayer holding every clip of one clip library of the engine's animation assets
// (a mob's idle and collapse, props). With playAutomatically, its default clip plays whenever the
// component is enabled. Clip events reach the components on the same object that implement
// AnimationEventListener.
//
// The player is made when the component wakes, or at the first call that needs it; calls that
// need it throw std::logic_error when there is no clip library of that name.

#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/clip_player.h"
#include "platform/animation/components/rig_animation_component.h"

namespace Platform {

class ClipPlayerComponent final : public Cloneable<ClipPlayerComponent, RigAnimationComponent> {
public:
    ClipPlayerComponent() = default;
    /// `library` names a clip library (assets/animations/clips/<library>.json); `defaultClip`
    /// may be empty.
    explicit ClipPlayerComponent(std::string library, std::string defaultClip = {})
        : _libraryName(std::move(library)), _defaultClip(std::move(defaultClip)) {}
    /// Copies the settings; the copy makes its own player.
    ClipPlayerComponent(const ClipPlayerComponent& other);

    const std::string& libraryName() const { return _libraryName; }
    /// Names another clip library; a player made already is replaced by a new one.
    void SetLibrary(std::string library);
    const std::string& defaultClip() const { return _defaultClip; }
    void SetDefaultClip(std::string clip) { _defaultClip = std::move(clip); }
    bool playAutomatically() const { return _playAutomatically; }
    void SetPlayAutomatically(bool play) { _playAutomatically = play; }

    /// The player, for everything below.
    ClipPlayer& player();

    /// Plays the named clip (see ClipPlayer::Play); false for an unknown name, with a warning.
    bool Play(std::string_view clip) { return player().Play(clip); }
    /// Plays the default clip.
    bool Play();
    void Stop() { player().Stop(); }
    void Stop(std::string_view clip) { player().Stop(clip); }
    bool IsPlaying() { return player().IsPlaying(); }
    bool IsPlaying(std::string_view clip) { return player().IsPlaying(clip); }
    /// The clip's playback record (time, speed, wrap mode), or null.
    ClipPlayback* State(std::string_view clip) { return player().State(clip); }

    const Rig* rig() const override;
    const Pose* CurrentPose() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Advance(float deltaTime) override;

private:
    ClipPlayer& Build();

    std::string _libraryName;
    std::string _defaultClip;
    bool _playAutomatically = true;
    std::shared_ptr<const ClipLibrary> _library;
    std::unique_ptr<ClipPlayer> _player;
};

} // namespace Platform
