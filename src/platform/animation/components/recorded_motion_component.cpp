/*
 * Builds a RecordedMotionPlayer over a named motion library in Awake or at first use, moves it on
 * in Advance, and gives the base class its rig and pose. Library and player are set and cleared
 * together.
 */
#include "platform/animation/components/recorded_motion_component.h"

#include "platform/engine/scene_animation.h"

namespace Platform {

void RecordedMotionComponent::SetLibrary(std::string library) {
    _libraryName = std::move(library);
    if (_player) {
        _player.reset();
        _library.reset();
        Build();
    }
}

RecordedMotionPlayer& RecordedMotionComponent::player() { return _player ? *_player : Build(); }

RecordedMotionPlayer& RecordedMotionComponent::Build() {
    std::shared_ptr<const ClipLibrary> library = RequireAsset(MotionsAsset, _libraryName);
    _player = std::make_unique<RecordedMotionPlayer>(library);
    _player->SetEventListener(&EventRelay());
    // The local went to the player without a move, so it is still set here; after this line it is
    // empty and the rig must be read through _library.
    _library = std::move(library);
    UseRig(_library->GetRig());
    return *_player;
}

void RecordedMotionComponent::Awake() {
    if (!_libraryName.empty()) Build();
}

void RecordedMotionComponent::Advance(float deltaTime) {
    if (_player) _player->Update(deltaTime);
}

const Rig* RecordedMotionComponent::rig() const { return _library ? &_library->GetRig() : nullptr; }

const Pose* RecordedMotionComponent::CurrentPose() const { return _player ? &_player->CurrentPose() : nullptr; }

} // namespace Platform
