/*
 * Runs the gems of a level from load to clear. Loading subscribes to each gem's trigger signal and
 * gathers the turning parts, which the frame update then rotates; clearing undoes both. Pickups
 * arrive through the signal, mark the gem, raise the model's count and are announced as an event.
 * The gem list is shared by reference and must be filled before the level-loaded event.
 */
#include "game/gameplay/gems/gems_controller.h"

#include "game/foundation/constants/events.h"
#include "platform/math/quaternion.h"
#include "platform/random.h"

namespace Game::Controllers::Gameplay {

namespace {

constexpr float FullTurnDegrees = 360.0f;

} // namespace

using Constants::Events;
using Tavix::Signals::BindMethod;
using Views::Gameplay::GemView;

GemsController::GemsController(std::vector<GemView*>& gems, Models::GameModel& model,
                               const Configs::CommonSettings& settings)
    : _gems(gems), _model(model), _settings(settings) {
    AddListener(Events::LevelLoaded, BindMethod<&GemsController::OnLevelLoaded>(this));
    AddListener(Events::LevelRestart, BindMethod<&GemsController::OnLevelRestart>(this));
    AddListener(Events::LevelClear, BindMethod<&GemsController::OnLevelClear>(this));
}

// A load without a clear before it starts the list afresh, so no gem turns twice per frame.
void GemsController::OnLevelLoaded() {
    _transforms.clear();
    _transforms.reserve(_gems.size());
    for (GemView* gem : _gems) {
        gem->TriggerEnter.AddListener(BindMethod<&GemsController::OnGemTriggerEnter>(this));
        // The place must be remembered before the reset, because the reset moves the gem to the
        // remembered place.
        gem->CacheInitPosition();
        gem->ResetState();
        Platform::Transform& turning = gem->Transform();
        turning.SetLocalRotation(
            Platform::Quaternion::Euler(0.0f, Platform::Random::Global().NextFloat(0.0f, FullTurnDegrees), 0.0f));
        // Raw pointers are kept until the next clear or load, so the gems must live at least that
        // long.
        _transforms.push_back(&turning);
    }
}

void GemsController::OnLevelRestart() {
    for (GemView* gem : _gems) gem->ResetState();
}

void GemsController::OnLevelClear() {
    for (GemView* gem : _gems) gem->TriggerEnter.RemoveListener(BindMethod<&GemsController::OnGemTriggerEnter>(this));
    _transforms.clear();
}

// Rage mode raises the signal of collected gems too: a gem counts once per run.
void GemsController::OnGemTriggerEnter(GemView* const& gem) {
    if (!gem || gem->IsCollected()) return;
    // Marking the gem comes first so that a repeated signal stops at the test above, and the event
    // goes last so that its listeners read the raised count.
    gem->Collect();
    ++_model.GemsCollected;
    DispatchEvent(Events::GemCollected);
}

void GemsController::OnUpdate(float deltaTime) {
    // Scaling by frame time keeps the speed independent of frame rate: 90 degrees per second over
    // 0.02 s gives 1.8 degrees.
    const float degrees = static_cast<float>(_settings.GemRotationSpeed) * deltaTime;
    const Platform::Quaternion turn = Platform::Quaternion::AngleAxis(degrees, Platform::Vector3::up());
    // Collected gems stay in this list and go on turning while hidden.
    for (Platform::Transform* turning : _transforms) turning->Rotate(turn);
}

} // namespace Game::Controllers::Gameplay
