/*
 * Turns the level's views into flat areas and points the planner can score. Scan sets the z range
 * and empties the snapshot, then one pass per kind of thing fills its part. Painters, obstacles
 * and lava go through ForEachFootprint, which filters by that range and shares one scratch list;
 * mobs and walls are measured from their own positions.
 */
#include "game/autoplay/track_scanner.h"

#include <algorithm>

#include "game/autoplay/collider_footprint.h"
#include "game/gameplay/characters/mob_view.h"
#include "game/gameplay/lava/lava_collider_view.h"
#include "game/components/trigger_component.h"
#include "game/gameplay/obstacles/distance_cycle.h"
#include "game/gameplay/obstacles/obstacle_view.h"
#include "game/gameplay/painters/painter_view.h"
#include "game/level/walls/wall_view.h"
#include "platform/scene/game_object.h"

namespace Game::Autoplay {

namespace {

constexpr float Half = 0.5f;

} // namespace

// The lists, settings and model are held by reference, so they must outlive the scanner.
TrackScanner::TrackScanner(TrackLists lists, Platform::Vector3 brickSize, ObstacleClock obstacles)
    : _lists(lists), _obstacleClock(obstacles), _brickSize(brickSize) {}

void TrackScanner::Scan(float heroZ, float lookAhead, TrackSnapshot& track) {
    // The range comes first because the passes test against it: a hero at z 10 looking 36 ahead
    // gives 8.5 to 46.
    _fromZ = heroZ - Behind;
    _toZ = heroZ + lookAhead;
    track.Clear();
    AddMobs(track);
    AddPainters(track);
    AddWalls(track);
    AddObstacles(track);
    AddLava(track);
}

template <class Add>
void TrackScanner::ForEachFootprint(const Platform::GameObject& object, Add&& add) {
    // Scratch shared by all calls, so `add` must not call ForEachFootprint itself: that would
    // change the list while it is being walked.
    _colliders.clear();
    object.GetComponentsInChildren(_colliders);
    for (const Platform::Collider* collider : _colliders) {
        if (!collider->enabled()) continue;
        if (const std::optional<Footprint> area = FootprintOf(*collider); area && InRange(*area)) add(*area);
    }
}

void TrackScanner::AddMobs(TrackSnapshot& track) const {
    for (const Views::Gameplay::MobView* mob : _lists.Mobs) {
        if (mob == nullptr || mob->IsCollapseMode || !mob->gameObject().activeInHierarchy()) continue;
        const Platform::Vector3 position = mob->transform().position();
        // A mob counts by its centre alone, with both ends of the range included.
        if (position.z < _fromZ || position.z > _toZ) continue;
        track.Mobs.push_back({position.x, position.z, mob->Color});
    }
}

void TrackScanner::AddPainters(TrackSnapshot& track) {
    for (const Views::Gameplay::PainterView* painter : _lists.Painters) {
        if (painter == nullptr || !painter->gameObject().activeInHierarchy()) continue;
        std::optional<Footprint> gate;
        // The colliders in range merge into one area, so a gate built of several parts earns the
        // planner's painter gain once per cell, not once per part.
        ForEachFootprint(painter->gameObject(),
                         [&](const Footprint& area) { gate = gate ? Union(*gate, area) : area; });
        if (gate) track.Painters.push_back({*gate, painter->Color()});
    }
}

void TrackScanner::AddWalls(TrackSnapshot& track) const {
    for (const Views::Gameplay::WallView* wall : _lists.Walls) {
        // The check for no positions also guards the dereference of left and right below.
        if (wall == nullptr || !wall->IsIntact() || wall->Positions().empty()) continue;
        const auto [left, right] = std::minmax_element(
            wall->Positions().begin(), wall->Positions().end(),
            [](const Platform::Vector3& a, const Platform::Vector3& b) { return a.x < b.x; });
        const float z = wall->Position.z;
        // Brick centres at x -1 to 1 with bricks 1 wide give an area from -1.5 to 1.5.
        const Footprint area{left->x - _brickSize.x * Half, right->x + _brickSize.x * Half, z - _brickSize.z * Half,
                             z + _brickSize.z * Half};
        if (InRange(area)) track.Walls.push_back({area, wall->Level});
    }
}

// The obstacle is posed for each sample of the hero's way and put back in its pose for where
// he is now before anything else reads it; its colliders are only read, never stepped.
void TrackScanner::AddObstacles(TrackSnapshot& track) {
    const float heroZ = _obstacleClock.Model.HeroPosition.z;
    for (Views::Gameplay::ObstacleView* obstacle : _lists.Obstacles) {
        if (obstacle == nullptr || !obstacle->IsEnabled() || !obstacle->gameObject().activeInHierarchy()) continue;
        const float obstacleZ = obstacle->transform().position().z;
        const float cycle = _obstacleClock.Settings.GetCycleLength(obstacle->Type, _obstacleClock.Model.Level);
        // Samples start no earlier than the hero: with the obstacle at z 20 and him at 17 they run
        // from 17 to 25. Once he is more than 5 past it, the loop does not run.
        const float firstZ = std::max(obstacleZ - ObstacleReach, heroZ);
        for (float sampleZ = firstZ; sampleZ <= obstacleZ + ObstacleReach; sampleZ += ObstacleSampleStep) {
            obstacle->UpdatePosition(Views::Gameplay::DistanceCycle::Position(obstacleZ, sampleZ, cycle));
            for (const auto& trigger : obstacle->Triggers()) {
                if (!trigger || !trigger->IsEnabled()) continue;
                ForEachFootprint(trigger->gameObject(), [&](const Footprint& area) {
                    Footprint slice = area;
                    // Keeps only the part within a quarter unit of the sample, so neighbouring
                    // samples meet without a gap. At sample 17 the window is 16.75 to 17.25; a
                    // part spanning 18 to 19 comes out with its ends reversed and is dropped.
                    slice.MinZ = std::max(area.MinZ, sampleZ - ObstacleSampleStep * Half);
                    slice.MaxZ = std::min(area.MaxZ, sampleZ + ObstacleSampleStep * Half);
                    if (slice.MinZ <= slice.MaxZ) track.Hazards.push_back({slice, HazardKind::Obstacle});
                });
            }
        }
        obstacle->UpdatePosition(Views::Gameplay::DistanceCycle::Position(obstacleZ, heroZ, cycle));
        // Read after the pose is put back, so the button's area is where it stands now.
        if (const Components::TriggerComponent* button = obstacle->Button())
            ForEachFootprint(button->gameObject(), [&](const Footprint& area) { track.Buttons.push_back(area); });
    }
}

void TrackScanner::AddLava(TrackSnapshot& track) {
    for (const Views::Gameplay::LavaColliderView* cell : _lists.LavaCells) {
        if (cell == nullptr || !cell->gameObject().activeInHierarchy()) continue;
        // Each collider becomes its own hazard, so the planner's lava loss adds up where areas
        // overlap.
        ForEachFootprint(cell->gameObject(),
                         [&](const Footprint& area) { track.Hazards.push_back({area, HazardKind::Lava}); });
    }
}

} // namespace Game::Autoplay
