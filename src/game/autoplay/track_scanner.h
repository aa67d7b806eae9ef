#pragma once
// Reads the built level's views into the steering bot's snapshot: over the stretch from a
// little behind the hero to the planner's look-ahead, the mobs still standing, the painters,
// the intact walls, the dangerous parts and buttons of the armed obstacles in their pose of this
// frame, and the lava cells. It only looks at what a player sees on the track; nothing is read
// from the level file.
//
// The lists are the shared view lists the level's construction fills; the scanner keeps
// pointers to them and reads them on every Scan. Main thread only; no allocation once the
// snapshot and the scratch list have grown.

#include <vector>

#include "game/foundation/models/game_model.h"
#include "game/gameplay/obstacles/obstacles_settings.h"

#include "game/autoplay/track_snapshot.h"
#include "platform/math/vector3.h"
#include "platform/physics/components/collider.h"

namespace Game::Views::Gameplay {
class LavaColliderView;
class MobView;
class ObstacleView;
class PainterView;
class WallView;
} // namespace Game::Views::Gameplay

namespace Game::Autoplay {

/// The level's shared view lists.
struct TrackLists {
    const std::vector<Views::Gameplay::MobView*>& Mobs;
    const std::vector<Views::Gameplay::PainterView*>& Painters;
    const std::vector<Views::Gameplay::WallView*>& Walls;
    const std::vector<Views::Gameplay::ObstacleView*>& Obstacles;
    const std::vector<Views::Gameplay::LavaColliderView*>& LavaCells;
};

/// How obstacles move: their pose is a function of the hero's distance to them (one cycle per
/// cycle length), so where they will be when the hero gets there can be worked out now.
struct ObstacleClock {
    const Configs::ObstaclesSettings& Settings;
    const Models::GameModel& Model;
};

class TrackScanner {
public:
    /// How far behind the hero things are still looked at (he may still touch them).
    static constexpr float Behind = 1.5f;

    /// `brickSize` is WallSettings.BrickSize: a wall covers its bricks' positions grown by half
    /// a brick.
    TrackScanner(TrackLists lists, Platform::Vector3 brickSize, ObstacleClock obstacles);

    /// An obstacle's dangerous parts are read in the poses they will have while the hero runs
    /// through them: sampled every ObstacleSampleStep of his way, from ObstacleReach before the
    /// obstacle to ObstacleReach after it, each sample keeping only what lies around his z then.
    static constexpr float ObstacleSampleStep = 0.5f;
    static constexpr float ObstacleReach = 5.0f;

    /// Refills `track` with what lies between heroZ - Behind and heroZ + lookAhead.
    void Scan(float heroZ, float lookAhead, TrackSnapshot& track);

private:
    bool InRange(const Footprint& area) const { return area.MaxZ >= _fromZ && area.MinZ <= _toZ; }
    void AddMobs(TrackSnapshot& track) const;
    void AddPainters(TrackSnapshot& track);
    void AddWalls(TrackSnapshot& track) const;
    void AddObstacles(TrackSnapshot& track);
    void AddLava(TrackSnapshot& track);
    /// Every collider footprint on `object` and below it, unless none is in range.
    template <class Add>
    void ForEachFootprint(const Platform::GameObject& object, Add&& add);

    TrackLists _lists;
    ObstacleClock _obstacleClock;
    Platform::Vector3 _brickSize;
    float _fromZ = 0.0f;
    float _toZ = 0.0f;
    std::vector<Platform::Collider*> _colliders;
};

} // namespace Game::Autoplay
