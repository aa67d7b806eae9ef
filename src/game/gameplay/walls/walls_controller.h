#pragma once
// The walls of a level: reports the hero reaching, hitting and passing each wall, and decides
// whether he breaks through or is smashed. Events heard, in this order:
//
//   LevelLoaded   reset, then every wall of the shared list listened to
//   LevelRestart  reset, and every wall back to intact (the listeners stay)
//   LevelClear    every wall no longer listened to
//
// Reset: no wall reached, no wall hit, the speed tween stopped and the speed factor back to 1.
//
// The wall rule, with L the wall's Level, D its Damage and H = GameModel.HeroLevel when he hits
// it: he breaks through in rage mode, on a gem-rush level, or when H >= WallBreakMinPercent x L;
// then H becomes max(0, H - D) (unchanged on gem rush), his speed factor eases from
// BreakWallDamping back to 1 over BreakWallDampingTime real seconds, and WallBreak follows.
// Otherwise the bricks slump (LowLevelMass) and WallSmash carries the z of the wall's front
// face. Either way CameraShake (WallShakeForce) and WallFeedback follow. A wall hits the hero
// once per run: later contacts of the same wall are ignored until the restart.
//
// Every frame: WallPassed once the hero, not beaten, is WallPassedDistance beyond the wall last
// reached; loose bricks that fell below BrickMinY are parked hidden on the ground (y = 0), at
// rest and out of the simulation.

#include <memory>
#include <vector>

#include "framework/core/controller.h"
#include "framework/core/tavix_coroutine.h"
#include "framework/values/float_value.h"
#include "game/foundation/models/game_model.h"
#include "game/level/walls/wall_settings.h"
#include "game/level/walls/wall_view.h"

namespace Game::Controllers::Gameplay {

class WallsController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(WallsController, Tavix::Essence::Controller<>)

public:
    /// Adds its speed factor to GameModel.HeroSpeedMultipliers. The list, the settings and the
    /// model must outlive the controller.
    WallsController(std::vector<Views::Gameplay::WallView*>& walls, const Configs::WallSettings& settings,
                    Models::GameModel& model);

    /// The hero's speed factor of walls.
    const Plugins::Tavix::DataTypes::FloatValue& SpeedMultiplier() const { return *_speedMultiplier; }
    /// World z of the wall last reached, 0 when none.
    float CurrentWallZ() const { return _currentWallZ; }

protected:
    void OnUpdate(float deltaTime) override;

private:
    void OnLevelLoaded();
    void OnLevelRestart();
    void OnLevelClear();
    void OnWallReached(Views::Gameplay::WallView* const& wall);
    void OnWallCollide(Views::Gameplay::WallView* const& wall);

    void Reset();
    bool IsSmashed(const Views::Gameplay::WallView& wall) const;
    void Break(Views::Gameplay::WallView& wall);
    void ParkFallenBricks(Views::Gameplay::WallView& wall);

    std::vector<Views::Gameplay::WallView*>& _walls;
    /// Walls hit in this run, broken or smashing: their bricks are loose.
    std::vector<Views::Gameplay::WallView*> _brokenWalls;
    const Configs::WallSettings& _settings;
    Models::GameModel& _model;
    std::shared_ptr<Plugins::Tavix::DataTypes::FloatValue> _speedMultiplier;
    Tavix::Essence::TavixCoroutine _damping;
    float _currentWallZ = 0.0f;
};

} // namespace Game::Controllers::Gameplay
