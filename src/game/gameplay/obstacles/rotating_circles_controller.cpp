/*
 * Sets the yaw of each circle from its distance to the hero. The angle is computed afresh each
 * time, never added to the last one, so skipped frames cause no drift and a restart needs no saved
 * state. The signals pose the circles even when the hero is not yet running; after that the frame
 * update takes over.
 */
#include "game/gameplay/obstacles/rotating_circles_controller.h"

#include "game/foundation/constants/events.h"
#include "game/gameplay/obstacles/distance_cycle.h"
#include "game/gameplay/obstacles/obstacle_motion.h"

namespace Game::Controllers::Gameplay {

using Constants::Events;
using Tavix::Signals::BindMethod;
using Views::Gameplay::RotatingCircleView;

RotatingCirclesController::RotatingCirclesController(std::vector<RotatingCircleView*>& circles,
                                                     Models::GameModel& model, const Configs::CommonSettings& settings)
    : _circles(circles), _model(model), _settings(settings) {
    AddListener(Events::LevelLoaded, BindMethod<&RotatingCirclesController::TurnAll>(this));
    AddListener(Events::LevelRestart, BindMethod<&RotatingCirclesController::TurnAll>(this));
}

void RotatingCirclesController::OnUpdate(float) {
    if (_model.HeroState == Constants::HeroState::Running) TurnAll();
}

void RotatingCirclesController::TurnAll() {
    const float heroZ = _model.HeroPosition.z;
    for (std::size_t i = 0; i < _circles.size(); ++i) {
        RotatingCircleView& circle = *_circles[i];
        // PositionZ throws if the circle has no turning part. Turning that part about its own y
        // axis leaves its z alone, so the result does not feed back into the next distance.
        const float turn = Views::Gameplay::ObstacleMotion::FullTurn *
                           Views::Gameplay::DistanceCycle::Position(circle.PositionZ(), heroZ,
                                                                    _settings.RotatingCircleCycles);
        circle.SetAngle(i % 2 == 0 ? turn : -turn);
    }
}

} // namespace Game::Controllers::Gameplay
