#include "platform/animation/components/recorded_motion_component.h"

#include <stdexcept>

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
    if (_libraryName.empty())
        throw std::logic_error("RecordedMotion on '" + name() +
                               "' has no motion library; name one in its template's \"motions\" field");
    std::shared_ptr<const ClipLibrary> library = Animation().Assets().FindMotions(_libraryName);
    if (!library)
        throw std::logic_error("RecordedMotion on '" + name() + "': there is no motion library named '" + _libraryName +
                               "' in the animation assets");
    auto player = std::make_unique<RecordedMotionPlayer>(library);
    player->SetEventListener(&EventRelay());
    _library = std::move(library);
    _player = std::move(player);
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
