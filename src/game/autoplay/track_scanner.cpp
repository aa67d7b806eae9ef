/*
 * Turns the level's live views into a flat list of records for one stretch of road. Scan gathers
 * colliders when its caches are stale, sets the z window in _fromZ and _toZ, then lets each Add
 * method append its own kind to the emptied snapshot. The collider caches are filled in the order
 * of the view lists, so an index into a list also finds its run of colliders. Obstacles take a
 * longer path: SampleObstacle poses one and stores its slices, Block turns a slice into a
 * forbidden rectangle for the current reach, and AddObstacles emits those still ahead.
 */
#include "game/autoplay/track_scanner.h"

#include <algorithm>
#include <cmath>

#include "game/autoplay/collider_footprint.h"
#include "game/components/trigger_component.h"
#include "game/gameplay/characters/mob_view.h"
#include "game/gameplay/lava/lava_collider_view.h"
#include "game/gameplay/obstacles/collider_outline.h"
#include "game/gameplay/obstacles/distance_cycle.h"
#include "game/gameplay/obstacles/obstacle_view.h"
#include "game/gameplay/painters/painter_view.h"
#include "game/level/walls/wall_view.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"

namespace Game::Autoplay {

namespace {

constexpr float Half = 0.5f;

} // namespace

// TrackLists and ObstacleClock hold references, so the lists, settings and model must outlive the
// scanner. No view is touched here; gathering waits for the first Scan.
TrackScanner::TrackScanner(TrackLists lists, Platform::Vector3 brickSize, ObstacleClock obstacles)
    : _lists(lists), _obstacleClock(obstacles), _brickSize(brickSize) {}

// Needed even though Scan compares list sizes: a new level with the same counts would pass that
// test and leave pointers to the old level's colliders in use.
void TrackScanner::Reset() { _gathered = false; }

void TrackScanner::Scan(const HeroSnapshot& hero, float fromZ, float lookAhead, TrackSnapshot& track) {
    // A list that grew or shrank since the gathering means another level's views.
    if (!_gathered || _painterColliders.size() != _lists.Painters.size() ||
        _lavaColliders.size() != _lists.LavaCells.size() || _obstacles.size() != _lists.Obstacles.size())
        Gather();
    // With fromZ 30 and lookAhead 36 the window is 28.5 to 66. It must be set before the Add
    // calls, which filter by it.
    _fromZ = fromZ - Behind;
    _toZ = fromZ + lookAhead;
    track.Clear();
    AddMobs(track);
    AddPainters(track);
    AddWalls(track);
    AddObstacles(hero, track);
    AddLava(track);
    AddGoals(track);
}

// Returns indices rather than pointers, so earlier runs stay valid when _colliders reallocates.
// The run is taken before the insert: with 7 colliders stored and 3 found it is {7, 3}.
TrackScanner::ColliderRun TrackScanner::GatherColliders(const Platform::GameObject& object) {
    _scratch.clear();
    object.GetComponentsInChildren(_scratch);
    const ColliderRun run{_colliders.size(), _scratch.size()};
    _colliders.insert(_colliders.end(), _scratch.begin(), _scratch.end());
    return run;
}

// A null view still gets an empty run, which keeps the caches aligned with the lists. Obstacle
// entries and slices are cleared together because entries index into the slices; the new entries
// start unsampled.
void TrackScanner::Gather() {
    _colliders.clear();
    _painterColliders.clear();
    _lavaColliders.clear();
    _obstacles.clear();
    _obstacleSlices.clear();
    for (const Views::Gameplay::PainterView* painter : _lists.Painters)
        _painterColliders.push_back(painter ? GatherColliders(painter->gameObject()) : ColliderRun{});
    for (const Views::Gameplay::LavaColliderView* cell : _lists.LavaCells)
        _lavaColliders.push_back(cell ? GatherColliders(cell->gameObject()) : ColliderRun{});
    for (std::size_t i = 0; i < _lists.Finales.size(); ++i)
        _finaleColliders[i] = _lists.Finales[i] ? GatherColliders(*_lists.Finales[i]) : ColliderRun{};
    for (Views::Gameplay::ObstacleView* obstacle : _lists.Obstacles) {
        ObstacleEntry& entry = _obstacles.emplace_back();
        entry.view = obstacle;
        if (obstacle && obstacle->Button()) entry.button = GatherColliders(obstacle->Button()->gameObject());
    }
    _gathered = true;
}

// Whether a collider is enabled, and where it lies, is read on each call, so changes after
// gathering count. An empty run calls `add` for nothing.
template <class Add>
void TrackScanner::ForEachFootprint(ColliderRun run, Add&& add) const {
    for (std::size_t i = run.first; i < run.first + run.count; ++i) {
        const Platform::Collider* collider = _colliders[i];
        if (!collider->enabled()) continue;
        if (const std::optional<Footprint> area = FootprintOf(*collider); area && InRange(*area)) add(*area);
    }
}

// Mobs are read straight from the list and tested by their centre alone, with both ends of the
// window included.
void TrackScanner::AddMobs(TrackSnapshot& track) const {
    for (const Views::Gameplay::MobView* mob : _lists.Mobs) {
        if (mob == nullptr || mob->IsCollapseMode || !mob->gameObject().activeInHierarchy()) continue;
        const Platform::Vector3 position = mob->transform().position();
        if (position.z < _fromZ || position.z > _toZ) continue;
        track.Mobs.push_back({position.x, position.z, mob->Color});
    }
}

void TrackScanner::AddPainters(TrackSnapshot& track) const {
    for (std::size_t i = 0; i < _lists.Painters.size(); ++i) {
        const Views::Gameplay::PainterView* painter = _lists.Painters[i];
        if (painter == nullptr || !painter->gameObject().activeInHierarchy()) continue;
        // A painter becomes one record however many colliders it has: the footprints in range are
        // merged, and with none in range nothing is added.
        std::optional<Footprint> gate;
        ForEachFootprint(_painterColliders[i], [&](const Footprint& area) { gate = gate ? Union(*gate, area) : area; });
        if (gate) track.Painters.push_back({*gate, painter->Color()});
    }
}

void TrackScanner::AddWalls(TrackSnapshot& track) const {
    for (const Views::Gameplay::WallView* wall : _lists.Walls) {
        if (wall == nullptr || !wall->IsIntact() || wall->Positions().empty()) continue;
        // The empty check above keeps these iterators safe to dereference. Bricks give the extent
        // across and the wall's own position the extent along: brick centres from -1 to 1 with a
        // width of 0.5 cover -1.25 to 1.25.
        const auto [left, right] = std::minmax_element(
            wall->Positions().begin(), wall->Positions().end(),
            [](const Platform::Vector3& a, const Platform::Vector3& b) { return a.x < b.x; });
        const float z = wall->Position.z;
        const Footprint area{left->x - _brickSize.x * Half, right->x + _brickSize.x * Half, z - _brickSize.z * Half,
                             z + _brickSize.z * Half};
        if (InRange(area)) track.Walls.push_back({area, wall->Level});
    }
}

// The obstacle is posed for each sample and put back in its pose for where the hero is now
// before anything else reads it; its colliders are only read, never stepped. Its dangerous
// volumes and their colliders are the same for the whole level, so this runs once per obstacle.
//
// The physics step that meets the hero at some z finds the obstacle in the pose of the frame
// before (obstacles are posed in the frame's update, after the fixed steps moved him), so each
// pose is that of the hero one step's run behind.
void TrackScanner::SampleObstacle(ObstacleEntry& entry, float heroSpeed) {
    Views::Gameplay::ObstacleView& obstacle = *entry.view;
    entry.sampled = true;
    // Slices are only appended, one per part for each sample, so an obstacle's slices form one
    // unbroken run.
    entry.firstSlice = _obstacleSlices.size();
    _obstacleParts.clear();
    for (const auto& trigger : obstacle.Triggers()) {
        if (!trigger) continue;
        _scratch.clear();
        trigger->gameObject().GetComponentsInChildren(_scratch);
        for (const Platform::Collider* collider : _scratch) _obstacleParts.push_back({trigger.get(), collider});
    }

    const float obstacleZ = obstacle.transform().position().z;
    const float cycle = _obstacleClock.Settings.GetCycleLength(obstacle.Type, _obstacleClock.Model.Level);
    // At speed 10 and a fixed step of 0.02 the pose is taken for a hero 0.2 further back.
    const float poseLag = std::max(0.0f, heroSpeed) * Platform::Time::fixedDeltaTime();
    // 2 * 5 / 0.25 gives 40, and the loop includes both ends, so there are 41 samples from -5 to
    // +5 around the obstacle.
    const auto samples = static_cast<int>(std::floor(2.0f * ObstacleReach / ObstacleSampleStep));
    for (int sample = 0; sample <= samples; ++sample) {
        const float sampleZ = obstacleZ - ObstacleReach + ObstacleSampleStep * static_cast<float>(sample);
        // The slices of all parts are made before posing, so one UpdatePosition per pose serves
        // every part, found at first + part.
        const std::size_t first = _obstacleSlices.size();
        for (const ObstaclePart& part : _obstacleParts) {
            ObstacleSlice& slice = _obstacleSlices.emplace_back();
            slice.sampleZ = sampleZ;
            slice.trigger = part.trigger;
            slice.collider = part.collider;
        }
        for (std::size_t pose = 0; pose < PosesPerSample; ++pose) {
            // Poses 0, 1 and 2 give -0.5, 0 and 0.5 of a step, so the hero stands 0.125 before the
            // sample, on it and 0.125 after it.
            const float heroZ = sampleZ + ObstacleSampleStep * (static_cast<float>(pose) / (PosesPerSample - 1) - Half);
            obstacle.UpdatePosition(Views::Gameplay::DistanceCycle::Position(obstacleZ, heroZ - poseLag, cycle));
            for (std::size_t part = 0; part < _obstacleParts.size(); ++part) {
                ObstacleSlice& slice = _obstacleSlices[first + part];
                const std::optional<Views::Gameplay::PartOutline> outline =
                    Views::Gameplay::OutlineFromAbove(*_obstacleParts[part].collider);
                if (!outline) continue;
                slice.poses[pose] = *outline;
                const Footprint area = *FootprintOf(*_obstacleParts[part].collider);
                slice.bounds = pose == 0 ? area : Union(slice.bounds, area);
            }
        }
    }
    obstacle.UpdatePosition(
        Views::Gameplay::DistanceCycle::Position(obstacleZ, _obstacleClock.Model.HeroPosition.z, cycle));
    entry.sliceCount = _obstacleSlices.size() - entry.firstSlice;
}

// The x the hero's centre must keep out of while it is within the sample's stretch: where his
// body touches the part in any of the sample's poses.
void TrackScanner::Block(ObstacleSlice& slice, float heroReach) {
    // Recorded before the early return, so a slice out of reach is not worked out again either.
    // The initial -1 matches no real reach, which forces the first calculation.
    slice.blockedFor = heroReach;
    slice.blocked.reset();
    const float minZ = slice.sampleZ - ObstacleSampleStep * Half;
    const float maxZ = slice.sampleZ + ObstacleSampleStep * Half;
    // For a sample at 10 and a reach of 0.3, bounds lying wholly outside 9.575 to 10.425 cannot
    // touch him, and the outlines are skipped.
    if (slice.bounds.MinZ > maxZ + heroReach || slice.bounds.MaxZ < minZ - heroReach) return;
    for (const Views::Gameplay::PartOutline& pose : slice.poses) {
        if (pose.Count == 0) continue;
        const std::optional<Views::Gameplay::Span> span = Views::Gameplay::TouchingSpan(pose, heroReach, minZ, maxZ);
        if (!span) continue;
        const Footprint area{span->Min, span->Max, minZ, maxZ};
        // The union also closes gaps between poses: spans -1 to 0 and 0.5 to 1 block -1 to 1,
        // which covers the part's way from one pose to the next.
        slice.blocked = slice.blocked ? Union(*slice.blocked, area) : area;
    }
}

void TrackScanner::AddObstacles(const HeroSnapshot& hero, TrackSnapshot& track) {
    const float heroReach = hero.Reach();
    for (ObstacleEntry& entry : _obstacles) {
        Views::Gameplay::ObstacleView* obstacle = entry.view;
        if (obstacle == nullptr || !obstacle->IsEnabled() || !obstacle->gameObject().activeInHierarchy()) continue;
        const float obstacleZ = obstacle->transform().position().z;
        // Tested before sampling, so an obstacle far off costs no posing until its stretch meets
        // the window.
        if (obstacleZ + ObstacleReach < _fromZ || obstacleZ - ObstacleReach > _toZ) continue;
        if (!entry.sampled) SampleObstacle(entry, hero.Speed);
        // The sample whose stretch holds the hero, and every later one.
        const float firstSampleZ = hero.Z - ObstacleSampleStep * Half;
        for (std::size_t i = entry.firstSlice; i < entry.firstSlice + entry.sliceCount; ++i) {
            ObstacleSlice& slice = _obstacleSlices[i];
            // With the hero at 10 the limit is 9.875, so a sample at 9.75, whose stretch ends
            // there, is dropped. Trigger and collider states are read now, as they may have
            // changed since sampling.
            if (slice.sampleZ < firstSampleZ || !slice.trigger->IsEnabled() || !slice.collider->enabled()) continue;
            if (slice.blockedFor != heroReach) Block(slice, heroReach);
            if (slice.blocked && InRange(*slice.blocked)) track.Hazards.push_back({*slice.blocked, HazardKind::Obstacle});
        }
        ForEachFootprint(entry.button, [&](const Footprint& area) { track.Buttons.push_back(area); });
    }
}

void TrackScanner::AddLava(TrackSnapshot& track) const {
    for (std::size_t i = 0; i < _lists.LavaCells.size(); ++i) {
        const Views::Gameplay::LavaColliderView* cell = _lists.LavaCells[i];
        if (cell == nullptr || !cell->gameObject().activeInHierarchy()) continue;
        // Each collider becomes its own hazard, and its footprint is not grown by the hero's
        // reach, unlike an obstacle's area.
        ForEachFootprint(_lavaColliders[i],
                         [&](const Footprint& area) { track.Hazards.push_back({area, HazardKind::Lava}); });
    }
}

// The finale's trigger, once its object is shown (the boss on a regular level, the chest on a
// bonus one).
void TrackScanner::AddGoals(TrackSnapshot& track) const {
    for (std::size_t i = 0; i < _lists.Finales.size(); ++i) {
        const Platform::GameObject* finale = _lists.Finales[i];
        if (finale == nullptr || !finale->activeInHierarchy()) continue;
        ForEachFootprint(_finaleColliders[i], [&](const Footprint& area) { track.Goals.push_back(area); });
    }
}

} // namespace Game::Autoplay
