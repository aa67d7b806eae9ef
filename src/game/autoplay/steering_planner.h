#pragma once
// Where the steering bot wants the hero: the planner lays a grid of lanes across the road and
// slices along it over the stretch ahead, scores every cell by what the hero would meet there
// (mobs of the colour he will have there, painters, walls he can or cannot break, obstacles,
// lava, switch-off buttons, the finale's trigger) and finds the best path the hero's sideways
// speed allows through the grid, lane changes limited per slice and split roads crossed
// nowhere. The x to steer to is that path's lane a little ahead of the hero, read from the
// better of the two lanes beside him (AimLane, StartLane).
//
// The slices lie at fixed places along the road (multiples of SliceLength), the first one the
// slice the hero is in (PlanOrigin). The best paths are worked out again only when something
// they depend on changed: the hero entered another slice, his level, colour, scale or speed
// changed, the roads or the snapshot differ; otherwise the last solution is read from where the
// hero is now.
//
// It reads the snapshot it is given and nothing else. The grid is sized once, so planning
// allocates nothing once the copy of the last snapshot has grown to the level's size.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "game/autoplay/track_snapshot.h"
#include "game/foundation/data/road_position_data.h"

namespace Game::Autoplay {

/// The game's rules the plan keeps to, from the settings of the level being played.
struct PlannerLimits {
    /// The hero's sideways limit on either side of the centre line (HeroSettings.MaxMoveOffsetX).
    float MaxOffsetX = 0.0f;
    /// The hero's top sideways speed, units per second (HeroSettings.RunningSpeedX).
    float LateralSpeed = 0.0f;
    /// The share of a wall's level the hero needs to break it (WallSettings.WallBreakMinPercent).
    float WallBreakShare = 0.0f;
};

class SteeringPlanner {
public:
    static constexpr std::size_t LaneCount = 29;
    static constexpr std::size_t SliceCount = 48;
    /// Length of one slice along the road.
    static constexpr float SliceLength = 0.75f;
    /// The path's lane this many slices ahead is where the hero is steered now (AimLane).
    static constexpr std::size_t AimSlices = 2;
    /// How far ahead of the hero the plan looks.
    static constexpr float LookAhead = SliceLength * static_cast<float>(SliceCount);

    /// Throws std::invalid_argument when the limits give no road to steer on (a lateral limit
    /// or speed that is not above 0).
    explicit SteeringPlanner(PlannerLimits limits);

    /// Where the slices begin for a hero at `heroZ`: the start of the slice he is in. The track
    /// to plan over is what lies from there to LookAhead beyond it.
    static float PlanOrigin(float heroZ);

    /// The sideways position to steer the hero to now. `roads` are the level's road pieces in
    /// construction order (GameModel.RoadPositions); they must stay in place while the plan is
    /// used (the planner tells them apart by their place and count).
    float Plan(const HeroSnapshot& hero, const TrackSnapshot& track,
               std::span<const DataTypes::RoadPositionData> roads);

    /// How many times the paths were worked out.
    std::size_t SolveCount() const { return _solveCount; }

    /// The x of lane `lane` (below LaneCount), from the left limit to the right one.
    float LaneX(std::size_t lane) const;
    const PlannerLimits& Limits() const { return _limits; }

private:
    /// What a solution depends on besides the snapshot.
    struct PlanInputs {
        float OriginZ = 0.0f;
        std::int32_t Level = 0;
        Constants::ColorType Color = Constants::ColorType::First;
        float Scale = 0.0f;
        std::size_t LaneReach = 0;
        const DataTypes::RoadPositionData* Roads = nullptr;
        std::size_t RoadCount = 0;

        friend bool operator==(const PlanInputs&, const PlanInputs&) = default;
    };

    std::size_t Cell(std::size_t slice, std::size_t lane) const { return slice * LaneCount + lane; }
    float SliceStartZ(std::size_t slice) const;
    void ScoreCells(const HeroSnapshot& hero, const TrackSnapshot& track);
    std::pair<std::size_t, std::size_t> SlicesOver(float minZ, float maxZ) const;
    std::pair<std::size_t, std::size_t> LanesOver(float minX, float maxX) const;
    void ScoreArea(const HeroSnapshot& hero, const Footprint& area, float reach, float score);
    void ScoreObstacle(const Footprint& blocked);
    void ScoreMob(const HeroSnapshot& hero, const MobSpot& mob, float gain);
    bool CanBreak(const WallSpot& wall, std::int32_t heroLevel) const;
    void MarkSplitRoads(std::span<const DataTypes::RoadPositionData> roads);
    void SolvePaths(std::size_t laneReach);
    void SolveSlice(std::size_t slice, std::size_t laneReach);
    void SolveOpenSlice(std::size_t slice, std::size_t laneReach);
    bool CanMove(std::size_t slice, std::size_t from, std::size_t to) const;
    std::size_t StartLane(float x) const;
    std::size_t AimLane(std::size_t heroLane) const;

    PlannerLimits _limits;
    float _laneSpacing = 0.0f;
    // Per cell: what the hero meets there, the best total from there on, the next lane of the
    // best path.
    std::vector<float> _score;
    // Per cell: the obstacles' share of its score (what keeps the hero on a narrow way past one).
    std::vector<float> _danger;
    std::vector<float> _value;
    std::vector<std::uint8_t> _next;
    // Per slice: the split road piece under the slice's middle, or null.
    std::vector<const DataTypes::RoadPositionData*> _splitRoad;
    // Per lane, one bit for each lane it may move to in the slice being solved.
    std::array<std::uint32_t, LaneCount> _moves{};
    float _heroScale = 1.0f;
    float _originZ = 0.0f;
    // What the current solution was worked out from.
    bool _solved = false;
    PlanInputs _solvedFor;
    TrackSnapshot _solvedTrack;
    std::size_t _solveCount = 0;
};

} // namespace Game::Autoplay
