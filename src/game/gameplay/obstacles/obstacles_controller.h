#pragma once
// The moving obstacles of a level: poses them from the hero's distance, ends the run when the
// hero enters a dangerous volume, disarms an obstacle whose button he enters, and fades them out
// and back in around rage mode. Events heard, in this order:
//
//   LevelLoaded    each obstacle, in list order, initialised with the mirror flag (which then
//                  flips, and carries on into the next level) and tutorial mode (level number
//                  below TotalTutorialLevels), and listened to; then reset and posed
//   LevelRestart   reset and posed
//   LevelClear     the obstacles no longer listened to
//   RageModeEnter  all disarmed, faded out over FadeTime real seconds, then hidden
//   RageModeExit   all armed, shown unless nearer than MinShowDistance to the hero, faded in
//
// Reset: the fade stopped, "_Visibility" 1 on the shared materials, every obstacle armed and
// shown. A dangerous volume entered dispatches CameraShake(ObstacleShakeForce), then
// CollideObstacle; a button entered dispatches ObstacleClosed and disarms its obstacle.
//
// Every frame each obstacle is posed at its cycle position (distance_cycle.h) with the cycle
// length of its kind on the level number (ObstaclesSettings::GetCycleLength), allocation-free.
// The shared materials of every obstacle seen are set back to "_Visibility" 1 when the
// application quits and when the controller is disposed: they are assets, left as found.

#include <memory>
#include <vector>

#include "framework/core/controller.h"
#include "framework/core/tavix_coroutine.h"
#include "game/foundation/models/game_model.h"
#include "game/gameplay/obstacles/obstacle_view.h"
#include "game/gameplay/obstacles/obstacles_settings.h"
#include "platform/render/material.h"
#include "platform/render/shader_property.h"
#include "platform/sequences/routine.h"

namespace Game::Controllers::Gameplay {

class ObstaclesController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(ObstaclesController, Tavix::Essence::Controller<>)

public:
    /// The property of the shared materials that fades the obstacles.
    static constexpr Platform::PropertyId VisibilityProperty = Platform::ShaderProperty::Visibility;

    /// The list, the settings and the model must outlive the controller.
    ObstaclesController(std::vector<Views::Gameplay::ObstacleView*>& obstacles,
                        const Configs::ObstaclesSettings& settings, Models::GameModel& model);

    /// The mirror flag the next initialised obstacle gets.
    bool NextIsInverted() const { return _isInverted; }
    /// The shared materials faded, of every obstacle seen since the controller was made.
    const std::vector<std::shared_ptr<Platform::Material>>& Materials() const { return _materials; }

protected:
    void OnUpdate(float deltaTime) override;
    void OnApplicationQuit() override;
    void OnDispose() override;

private:
    void OnLevelLoaded();
    void OnLevelRestart();
    void OnLevelClear();
    void OnRageModeEnter();
    void OnRageModeExit();
    void OnLooseTrigger(Views::Gameplay::ObstacleView* const& obstacle);
    void OnButtonTrigger(Views::Gameplay::ObstacleView* const& obstacle);

    void Reset();
    void PositionAll();
    void CollectMaterials(const Views::Gameplay::ObstacleView& obstacle);
    void SetVisibility(float value);
    void SetAllEnabled(bool value);
    void StartFade(Platform::Routine fade);
    Platform::Routine FadeOut();
    Platform::Routine FadeIn();

    std::vector<Views::Gameplay::ObstacleView*>& _obstacles;
    const Configs::ObstaclesSettings& _settings;
    Models::GameModel& _model;
    /// The cycle length of each obstacle of the list on the loaded level, in list order.
    std::vector<float> _cycleLengths;
    std::vector<std::shared_ptr<Platform::Material>> _materials;
    Tavix::Essence::TavixCoroutine _fade;
    bool _isInverted = false;
};

} // namespace Game::Controllers::Gameplay
