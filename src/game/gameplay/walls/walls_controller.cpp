/*
 * Decides what happens when the hero meets a wall: he is smashed by it, or breaks it at the cost
 * of levels and a brief slowdown. A wall's trigger marks it as the current one, its collision
 * settles the outcome once, and the frame update reports when he is past it and parks fallen
 * bricks. The slowdown reaches the hero through a multiplier object shared with the model.
 */
#include "game/gameplay/walls/walls_controller.h"

#include <algorithm>

#include "framework/tweens/float_value_extensions.h"
#include "game/foundation/constants/events.h"
#include "platform/scene/transform.h"

namespace Game::Controllers::Gameplay {

namespace {

constexpr float FullSpeed = 1.0f;
constexpr float HalfDepth = 0.5f;

} // namespace

using Constants::Events;
using Plugins::Tavix::DataTypes::FloatValue;
using Tavix::Signals::BindMethod;
using Views::Gameplay::BrickView;
using Views::Gameplay::WallView;

WallsController::WallsController(std::vector<WallView*>& walls, const Configs::WallSettings& settings,
                                 Models::GameModel& model)
    : _walls(walls), _settings(settings), _model(model), _speedMultiplier(std::make_shared<FloatValue>(FullSpeed)) {
    // Registered once for the controller's lifetime. Later code changes the object's Value and
    // must not replace the pointer, or the model would keep reading the old factor.
    _model.HeroSpeedMultipliers.push_back(_speedMultiplier);
    AddListener(Events::LevelLoaded, BindMethod<&WallsController::OnLevelLoaded>(this));
    AddListener(Events::LevelRestart, BindMethod<&WallsController::OnLevelRestart>(this));
    AddListener(Events::LevelClear, BindMethod<&WallsController::OnLevelClear>(this));
}

void WallsController::Reset() {
    // Zero means no wall is waiting to be passed, so only walls at a positive z can lead to
    // WallPassed.
    _currentWallZ = 0.0f;
    _brokenWalls.clear();
    StopAllCoroutines();
    _damping = {};
    // A tween stopped midway leaves the factor wherever it was, so full speed is restored by hand
    // after the stop.
    _speedMultiplier->Value = FullSpeed;
}

void WallsController::OnLevelLoaded() {
    Reset();
    // Each wall enters the list at most once, so this capacity lasts the level without allocating
    // during a collision.
    _brokenWalls.reserve(_walls.size());
    for (WallView* wall : _walls) {
        wall->TriggerEnter.AddListener(BindMethod<&WallsController::OnWallReached>(this));
        wall->WallCollide.AddListener(BindMethod<&WallsController::OnWallCollide>(this));
    }
}

void WallsController::OnLevelRestart() {
    Reset();
    for (WallView* wall : _walls) wall->ResetState();
}

void WallsController::OnLevelClear() {
    for (WallView* wall : _walls) {
        wall->TriggerEnter.RemoveListener(BindMethod<&WallsController::OnWallReached>(this));
        wall->WallCollide.RemoveListener(BindMethod<&WallsController::OnWallCollide>(this));
    }
}

void WallsController::OnWallReached(WallView* const& wall) {
    if (!wall) return;
    // A wall reached before the previous one was passed takes its place, and WallPassed then comes
    // only for the later one.
    _currentWallZ = wall->transform().position().z;
    DispatchEvent(Events::WallReached);
}

// Compared in floating point: a wall of level 10 at 0.5 needs level 5.
bool WallsController::IsSmashed(const WallView& wall) const {
    // In either mode the hero breaks a wall of any level.
    if (_model.IsRageMode || _model.IsGemRushMode) return false;
    return _settings.WallBreakMinPercent * static_cast<float>(wall.Level) > static_cast<float>(_model.HeroLevel);
}

void WallsController::OnWallCollide(WallView* const& wall) {
    // Later collisions with the same wall are dropped, so damage and events count once. Despite
    // its name, the list also holds walls that smashed the hero.
    if (!wall || std::find(_brokenWalls.begin(), _brokenWalls.end(), wall) != _brokenWalls.end()) return;
    _brokenWalls.push_back(wall);
    // Settled before Break lowers the hero's level, which this comparison uses.
    const bool smashed = IsSmashed(*wall);
    wall->SetBreakable(smashed ? _settings.LowLevelMass : _settings.HighLevelMass);
    if (smashed)
        DispatchEvent(Events::WallSmash, wall->Position.z - _settings.BrickSize.z * HalfDepth);
    else
        Break(*wall);
    DispatchEvent(Events::CameraShake, _settings.WallShakeForce);
    DispatchEvent(Events::WallFeedback);
}

// The tween is clamped so the factor ends at exactly 1; a second wall restarts it.
void WallsController::Break(WallView& wall) {
    // The level stops at zero: level 3 against damage 5 leaves 0. Gem rush costs no levels, while
    // rage mode still does.
    if (!_model.IsGemRushMode) _model.HeroLevel = std::max(0, _model.HeroLevel - wall.Damage);
    StopCoroutine(_damping);
    _damping = StartCoroutine(Tavix::Animation::FloatValueExtensions::TweenValueClamped(
        _speedMultiplier, _settings.BreakWallDamping, FullSpeed, _settings.BreakWallDampingTime));
    wall.PlayBreakFX();
    DispatchEvent(Events::WallBreak);
}

void WallsController::OnUpdate(float) {
    // For a wall at 50 and a distance of 5, the event waits until the hero is beyond 55. A beaten
    // hero does not trigger it.
    if (_currentWallZ > 0.0f && !_model.IsHeroBeaten &&
        _model.HeroPosition.z - _currentWallZ > _settings.WallPassedDistance) {
        // Cleared so the event comes once per wall rather than on every later frame.
        _currentWallZ = 0.0f;
        DispatchEvent(Events::WallPassed);
    }
    for (WallView* wall : _brokenWalls) ParkFallenBricks(*wall);
}

void WallsController::ParkFallenBricks(WallView& wall) {
    for (BrickView* brick : wall.Bricks()) {
        if (brick->Body().isParked()) continue;
        Platform::Transform& placed = brick->Body().transform();
        const Platform::Vector3 position = placed.position();
        if (position.y >= _settings.BrickMinY) continue;
        // A brick that has dropped below BrickMinY is held at height 0, keeping its x, z and
        // rotation.
        brick->Hold({position.x, 0.0f, position.z}, placed.rotation());
    }
}

} // namespace Game::Controllers::Gameplay
