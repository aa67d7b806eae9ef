/*
 * Drives a level's obstacles from signals and the hero's position, without running any clock for
 * their motion. Loading a level fills two caches, the cycle length per obstacle and the set of
 * shared materials; the frame update reads the first and the fades write through the second. Rage
 * mode switches arming at once but visibility gradually, through a single coroutine handle that
 * Reset also stops. Listeners added on load are removed on clear, so the clear must come while the
 * list still holds the same obstacles.
 */
#include "game/gameplay/obstacles/obstacles_controller.h"

#include <algorithm>
#include <cmath>

#include "framework/tweens/tweener.h"
#include "game/foundation/constants/events.h"
#include "game/gameplay/obstacles/distance_cycle.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Game::Controllers::Gameplay {

namespace {

constexpr float Visible = 1.0f;

} // namespace

using Constants::Events;
using Tavix::Signals::BindMethod;
using Views::Gameplay::ObstacleView;
namespace Tweener = Tavix::Animation::Tweener;

ObstaclesController::ObstaclesController(std::vector<ObstacleView*>& obstacles,
                                         const Configs::ObstaclesSettings& settings, Models::GameModel& model)
    : _obstacles(obstacles), _settings(settings), _model(model) {
    AddListener(Events::LevelLoaded, BindMethod<&ObstaclesController::OnLevelLoaded>(this));
    AddListener(Events::LevelRestart, BindMethod<&ObstaclesController::OnLevelRestart>(this));
    AddListener(Events::LevelClear, BindMethod<&ObstaclesController::OnLevelClear>(this));
    AddListener(Events::RageModeEnter, BindMethod<&ObstaclesController::OnRageModeEnter>(this));
    AddListener(Events::RageModeExit, BindMethod<&ObstaclesController::OnRageModeExit>(this));
}

void ObstaclesController::OnLevelLoaded() {
    const bool isTutorialMode = _model.Level < _settings.TotalTutorialLevels;
    // Rebuilt in the same loop order as the list, because PositionAll pairs the two by index.
    _cycleLengths.clear();
    _cycleLengths.reserve(_obstacles.size());
    for (ObstacleView* obstacle : _obstacles) {
        obstacle->Initialize(_isInverted, isTutorialMode);
        obstacle->LooseTrigger.AddListener(BindMethod<&ObstaclesController::OnLooseTrigger>(this));
        obstacle->ButtonTrigger.AddListener(BindMethod<&ObstaclesController::OnButtonTrigger>(this));
        // With three obstacles the flags run false, true, false, and the next level then starts
        // with true.
        _isInverted = !_isInverted;
        // Looked up once here, so the frame update needs no range check or interpolation. A Type
        // outside 0-7 throws at this point, during the load.
        _cycleLengths.push_back(_settings.GetCycleLength(obstacle->Type, _model.Level));
        CollectMaterials(*obstacle);
    }
    // Must follow the loop: the materials just collected also have to be made visible, and posing
    // needs the new cycle lengths.
    Reset();
    PositionAll();
}

void ObstaclesController::OnLevelRestart() {
    Reset();
    PositionAll();
}

void ObstaclesController::OnLevelClear() {
    for (ObstacleView* obstacle : _obstacles) {
        obstacle->LooseTrigger.RemoveListener(BindMethod<&ObstaclesController::OnLooseTrigger>(this));
        obstacle->ButtonTrigger.RemoveListener(BindMethod<&ObstaclesController::OnButtonTrigger>(this));
    }
}

// Undoes whatever a run left behind: a fade in progress, obstacles disarmed by a button, or
// objects hidden by rage mode. The fade is stopped first, since a running one would overwrite the
// visibility set here and could hide the obstacles again.
void ObstaclesController::Reset() {
    StopCoroutine(_fade);
    _fade = {};
    SetVisibility(Visible);
    for (ObstacleView* obstacle : _obstacles) {
        obstacle->SetEnabled(true);
        obstacle->gameObject().SetActive(true);
    }
}

// The lengths are those of the last load; level construction may empty the list before the next.
void ObstaclesController::PositionAll() {
    const float heroZ = _model.HeroPosition.z;
    const std::size_t count = std::min(_obstacles.size(), _cycleLengths.size());
    for (std::size_t i = 0; i < count; ++i) {
        ObstacleView& obstacle = *_obstacles[i];
        obstacle.UpdatePosition(
            Views::Gameplay::DistanceCycle::Position(obstacle.transform().position().z, heroZ, _cycleLengths[i]));
    }
}

// Elapsed time plays no part: a pose follows from the obstacle's z, the hero's z and the cycle
// length, so the frame rate cannot make obstacles drift.
void ObstaclesController::OnUpdate(float) { PositionAll(); }

void ObstaclesController::CollectMaterials(const ObstacleView& obstacle) {
    // Null entries are skipped and a material shared by several obstacles is kept once, so each
    // fade step writes it once. The search is linear, but it runs only during a load.
    for (std::shared_ptr<Platform::Material>& material : obstacle.SharedMaterials())
        if (material && std::find(_materials.begin(), _materials.end(), material) == _materials.end())
            _materials.push_back(std::move(material));
}

void ObstaclesController::SetVisibility(float value) {
    for (const std::shared_ptr<Platform::Material>& material : _materials) material->SetFloat(VisibilityProperty, value);
}

void ObstaclesController::SetAllEnabled(bool value) {
    for (ObstacleView* obstacle : _obstacles) obstacle->SetEnabled(value);
}

void ObstaclesController::OnLooseTrigger(ObstacleView* const&) {
    DispatchEvent(Events::CameraShake, _settings.ObstacleShakeForce);
    DispatchEvent(Events::CollideObstacle);
}

void ObstaclesController::OnButtonTrigger(ObstacleView* const& obstacle) {
    DispatchEvent(Events::ObstacleClosed);
    // Only the obstacle that owns the button is disarmed; the others stay dangerous.
    if (obstacle) obstacle->SetEnabled(false);
}

// One fade at a time: a rage mode that ends while the fade-out runs must not hide the obstacles
// it has just shown again.
void ObstaclesController::StartFade(Platform::Routine fade) {
    StopCoroutine(_fade);
    _fade = StartCoroutine(std::move(fade));
}

void ObstaclesController::OnRageModeEnter() {
    // Disarmed before the fade starts, so an obstacle still visible while fading can no longer end
    // the run.
    SetAllEnabled(false);
    StartFade(FadeOut());
}

void ObstaclesController::OnRageModeExit() {
    SetAllEnabled(true);
    const float heroZ = _model.HeroPosition.z;
    // Distance counts on both sides of the hero. With MinShowDistance 10 and the hero at z 100, an
    // obstacle at 95 stays hidden and one at 110 is shown. A hidden one returns at the next Reset
    // or a later rage mode exit that finds it far enough away.
    for (ObstacleView* obstacle : _obstacles)
        obstacle->gameObject().SetActive(std::abs(heroZ - obstacle->transform().localPosition().z) >=
                                         _settings.MinShowDistance);
    StartFade(FadeIn());
}

Platform::Routine ObstaclesController::FadeOut() {
    // Visibility is the complement of progress: 0.25 of the way through, it is 0.75.
    co_await Tweener::TweenUnscaled(_settings.FadeTime, [this](float progress) { SetVisibility(Visible - progress); });
    // Reached only when the tween has run to its end; stopping the coroutine earlier leaves the
    // objects active.
    for (ObstacleView* obstacle : _obstacles) obstacle->gameObject().SetActive(false);
}

Platform::Routine ObstaclesController::FadeIn() {
    co_await Tweener::TweenUnscaled(_settings.FadeTime, [this](float progress) { SetVisibility(progress); });
}

// The materials outlive the level objects, so a fade cut short by quitting would otherwise leave
// them partly transparent.
void ObstaclesController::OnApplicationQuit() { SetVisibility(Visible); }

void ObstaclesController::OnDispose() { SetVisibility(Visible); }

} // namespace Game::Controllers::Gameplay
