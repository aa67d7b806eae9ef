/*
 * Turns a library name into a ClipPlayer and drives it from the component callbacks. Build sets
 * the player and the library together, and runs from Awake, from SetLibrary when a player exists,
 * or from player() on first use. Playback calls go through player() and may therefore build,
 * whereas Advance, rig and CurrentPose only look at what is there already.
 */
#include "platform/animation/components/clip_player_component.h"

#include <stdexcept>

#include "platform/engine/scene_animation.h"

namespace Platform {

ClipPlayerComponent::ClipPlayerComponent(const ClipPlayerComponent& other)
    : Cloneable(other), _libraryName(other._libraryName), _defaultClip(other._defaultClip),
      _playAutomatically(other._playAutomatically) {}

void ClipPlayerComponent::SetLibrary(std::string library) {
    _libraryName = std::move(library);
    if (_player) {
        _player.reset();
        _library.reset();
        Build();
    }
}

ClipPlayer& ClipPlayerComponent::player() { return _player ? *_player : Build(); }

ClipPlayer& ClipPlayerComponent::Build() {
    // Throws for an empty or unknown name before any member is set, so the next call that needs
    // the player tries the lookup again.
    std::shared_ptr<const ClipLibrary> library = RequireAsset(ClipsAsset, _libraryName);
    auto player = std::make_unique<ClipPlayer>(library->GetRig());
    for (const std::shared_ptr<const AnimationClip>& clip : library->Clips()) player->AddClip(clip);
    player->SetEventListener(&EventRelay());
    _library = std::move(library);
    _player = std::move(player);
    UseRig(_library->GetRig());
    return *_player;
}

bool ClipPlayerComponent::Play() {
    if (_defaultClip.empty())
        throw std::logic_error("ClipPlayer on '" + name() + "' has no default clip to play; name one or call Play(clip)");
    return Play(_defaultClip);
}

void ClipPlayerComponent::Awake() {
    if (!_libraryName.empty()) Build();
}

void ClipPlayerComponent::OnEnable() {
    RigAnimationComponent::OnEnable();
    if (_playAutomatically && !_defaultClip.empty()) Play();
}

void ClipPlayerComponent::Advance(float deltaTime) {
    // Without a player this does nothing instead of building one, so a component with no library
    // name can be stepped without throwing.
    if (_player) _player->Update(deltaTime);
}

const Rig* ClipPlayerComponent::rig() const { return _library ? &_library->GetRig() : nullptr; }

const Pose* ClipPlayerComponent::CurrentPose() const { return _player ? &_player->CurrentPose() : nullptr; }

} // namespace Platform
