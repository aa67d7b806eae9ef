#pragma once
// Reads the built level's views into the steering bot's snapshot: over the stretch from a
// little behind the hero to the planner's look-ahead, the mobs still standing, the painters,
// the intact walls, the dangerous parts and buttons of the armed obstacles in the poses they
// will have while the hero runs through them, and the lava cells. It only looks at what a
// player sees on the track; nothing is read from the level file.
//
// The lists are the shared view lists the level's construction fills; the scanner keeps
// pointers to them. Once per level (after Reset, at the first Scan) it gathers the colliders
// below each painter, lava cell, obstacle volume and button into typed lists, so a scan walks
// no hierarchy and makes no type checks; an obstacle's dangerous parts are worked out once, the
// first time it comes into range, for every sample of the hero's way past it. Main thread only;
// no allocation once the lists have grown to the level's size.

#include <cstddef>
#include <vector>

#include "game/foundation/models/game_model.h"
#include "game/gameplay/obstacles/obstacles_settings.h"

#include "game/autoplay/track_snapshot.h"
#include "platform/math/vector3.h"
#include "platform/physics/components/collider.h"

namespace Game::Components {
class TriggerComponent;
} // namespace Game::Components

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
    /// The samples lie at fixed distances from the obstacle, so they do not shift as he runs;
    /// a quarter metre (about a frame and a half of his way) is fine enough that no arm sweeps
    /// through unseen between two of them.
    static constexpr float ObstacleSampleStep = 0.25f;
    static constexpr float ObstacleReach = 5.0f;

    /// Forgets what was gathered from the level's views: call when a level has been built.
    void Reset();

    /// Refills `track` with what lies between fromZ - Behind and fromZ + lookAhead; `heroZ` is
    /// where the hero is (obstacle samples behind him are left out).
    void Scan(float heroZ, float fromZ, float lookAhead, TrackSnapshot& track);

private:
    /// A run of colliders in _colliders: [first, first + count).
    struct ColliderRun {
        std::size_t first = 0;
        std::size_t count = 0;
    };
    /// An obstacle's dangerous part at one sample of the hero's way.
    struct ObstacleSlice {
        float sampleZ = 0.0f;
        const Components::TriggerComponent* trigger = nullptr;
        const Platform::Collider* collider = nullptr;
        Footprint area;
    };
    struct ObstacleEntry {
        Views::Gameplay::ObstacleView* view = nullptr;
        ColliderRun button;
        bool sampled = false;
        // Its slices in _obstacleSlices: [firstSlice, firstSlice + sliceCount).
        std::size_t firstSlice = 0;
        std::size_t sliceCount = 0;
    };

    bool InRange(const Footprint& area) const { return area.MaxZ >= _fromZ && area.MinZ <= _toZ; }
    void Gather();
    ColliderRun GatherColliders(const Platform::GameObject& object);
    void SampleObstacle(ObstacleEntry& entry);
    /// Every enabled collider footprint of `run` that is in range.
    template <class Add>
    void ForEachFootprint(ColliderRun run, Add&& add) const;
    void AddMobs(TrackSnapshot& track) const;
    void AddPainters(TrackSnapshot& track) const;
    void AddWalls(TrackSnapshot& track) const;
    void AddObstacles(float heroZ, TrackSnapshot& track);
    void AddLava(TrackSnapshot& track) const;

    TrackLists _lists;
    ObstacleClock _obstacleClock;
    Platform::Vector3 _brickSize;
    float _fromZ = 0.0f;
    float _toZ = 0.0f;

    bool _gathered = false;
    std::vector<const Platform::Collider*> _colliders;
    std::vector<ColliderRun> _painterColliders;
    std::vector<ColliderRun> _lavaColliders;
    std::vector<ObstacleEntry> _obstacles;
    std::vector<ObstacleSlice> _obstacleSlices;
    std::vector<Platform::Collider*> _scratch;
};

} // namespace Game::Autoplay
