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
// no hierarchy and makes no type checks; an obstacle's parts are posed once, the first time it
// comes into range, for every sample of the hero's way past it, and kept as outlines seen from
// above. Where the hero's centre must not be at each sample follows from those outlines and
// his reach; it is worked out again only when his reach changes. Main thread only; no
// allocation once the lists have grown to the level's size.

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "game/foundation/models/game_model.h"
#include "game/gameplay/obstacles/obstacles_settings.h"

#include "game/autoplay/track_snapshot.h"
#include "game/gameplay/obstacles/part_outline.h"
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

/// The level's shared view lists, and the objects that end its run (the boss and the chest:
/// whichever is active holds the trigger the hero must reach; null for none).
struct TrackLists {
    const std::vector<Views::Gameplay::MobView*>& Mobs;
    const std::vector<Views::Gameplay::PainterView*>& Painters;
    const std::vector<Views::Gameplay::WallView*>& Walls;
    const std::vector<Views::Gameplay::ObstacleView*>& Obstacles;
    const std::vector<Views::Gameplay::LavaColliderView*>& LavaCells;
    std::array<const Platform::GameObject*, 2> Finales{};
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
    /// obstacle to ObstacleReach after it, each sample covering his way from half a step before
    /// it to half a step after it. The samples lie at fixed distances from the obstacle, so they
    /// do not shift as he runs; a quarter metre (about a frame and a half of his way), posed at
    /// its ends and its middle, is fine enough that no arm sweeps through unseen.
    static constexpr float ObstacleSampleStep = 0.25f;
    static constexpr float ObstacleReach = 5.0f;
    /// The poses of one sample: at its start, its middle and its end.
    static constexpr std::size_t PosesPerSample = 3;

    /// Forgets what was gathered from the level's views: call when a level has been built.
    void Reset();

    /// Refills `track` with what lies between fromZ - Behind and fromZ + lookAhead for `hero`:
    /// obstacle samples behind him are left out, and where his centre touches an obstacle's
    /// parts from follows from his reach.
    void Scan(const HeroSnapshot& hero, float fromZ, float lookAhead, TrackSnapshot& track);

private:
    /// A run of colliders in _colliders: [first, first + count).
    struct ColliderRun {
        std::size_t first = 0;
        std::size_t count = 0;
    };
    /// An obstacle's dangerous part at one sample of the hero's way: its outline in each pose,
    /// and where the hero's centre touches it from, for the reach it was worked out for.
    struct ObstacleSlice {
        float sampleZ = 0.0f;
        const Components::TriggerComponent* trigger = nullptr;
        const Platform::Collider* collider = nullptr;
        std::array<Views::Gameplay::PartOutline, PosesPerSample> poses{};
        /// The poses' footprints together, for a quick look whether the hero can reach them.
        Footprint bounds;
        float blockedFor = -1.0f;
        std::optional<Footprint> blocked;
    };
    /// A dangerous volume and one of its colliders.
    struct ObstaclePart {
        const Components::TriggerComponent* trigger = nullptr;
        const Platform::Collider* collider = nullptr;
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
    void SampleObstacle(ObstacleEntry& entry, float heroSpeed);
    static void Block(ObstacleSlice& slice, float heroReach);
    /// Every enabled collider footprint of `run` that is in range.
    template <class Add>
    void ForEachFootprint(ColliderRun run, Add&& add) const;
    void AddMobs(TrackSnapshot& track) const;
    void AddPainters(TrackSnapshot& track) const;
    void AddWalls(TrackSnapshot& track) const;
    void AddObstacles(const HeroSnapshot& hero, TrackSnapshot& track);
    void AddLava(TrackSnapshot& track) const;
    void AddGoals(TrackSnapshot& track) const;

    TrackLists _lists;
    ObstacleClock _obstacleClock;
    Platform::Vector3 _brickSize;
    float _fromZ = 0.0f;
    float _toZ = 0.0f;

    bool _gathered = false;
    std::vector<const Platform::Collider*> _colliders;
    std::vector<ColliderRun> _painterColliders;
    std::vector<ColliderRun> _lavaColliders;
    std::array<ColliderRun, 2> _finaleColliders{};
    std::vector<ObstacleEntry> _obstacles;
    std::vector<ObstacleSlice> _obstacleSlices;
    std::vector<ObstaclePart> _obstacleParts;
    std::vector<Platform::Collider*> _scratch;
};

} // namespace Game::Autoplay
