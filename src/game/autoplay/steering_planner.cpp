#include "game/autoplay/steering_planner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace Game::Autoplay {

namespace {

// Half a mob's width: with the hero's reach, how near across they touch.
constexpr float MobReach = 0.25f;
// An obstacle's parts are seen as they will be when the hero gets there, and where his centre
// touches them from (track_scanner.h), so only this small allowance is fatal besides; within the
// wider margin a cell costs up to ObstacleNearLoss, the more the nearer, so the plan keeps its
// distance where the road leaves room and still finds the one close way past where it does not.
constexpr float ObstacleSafety = 0.02f;
constexpr float ObstacleMargin = 0.35f;
constexpr float ObstacleNearLoss = 20.0f;

// What meeting each thing is worth. A mob of the hero's colour is a level, one of another colour
// a level lost and a little more; touching an obstacle or an unbreakable wall ends the run.
constexpr float MobGain = 10.0f;
constexpr float MobLoss = 12.0f;
// Before a wall the hero cannot break yet, each mob of his colour is worth this much more: the
// levels that wall needs come before a button, a painter or a clear lane.
constexpr float WallShortfallGain = 50.0f;
constexpr float PainterGain = 4.0f;
constexpr float WallBreakGain = 3.0f;
constexpr float ButtonGain = 40.0f;
// The finale's trigger: a run that misses it never ends.
constexpr float GoalGain = 200.0f;
constexpr float LavaLossPerSlice = 8.0f;
constexpr float FatalLoss = 1000.0f;
// Cells the hero cannot be in (across a split road's dividing line).
constexpr float Unreachable = -std::numeric_limits<float>::max() / 4.0f;
// Nearer things count a little more than farther ones, so the hero does not put off a mob.
constexpr float SliceDiscount = 0.98f;
// The hero eases towards his target: plan with this share of his top sideways speed.
constexpr float LateralSpeedShare = 0.5f;
// Below this forward speed (before the run) lane changes are planned as at this speed.
constexpr float MinPlanningSpeed = 1.0f;
// Two x values closer than this are the same position for the split-road check.
constexpr float SameX = 1e-3f;

static_assert(SteeringPlanner::LaneCount <= 32, "the lanes of a slice are the bits of one 32-bit mask");

} // namespace

SteeringPlanner::SteeringPlanner(PlannerLimits limits)
    : _limits(limits), _score(LaneCount * SliceCount), _danger(LaneCount * SliceCount), _value(LaneCount * SliceCount),
      _next(LaneCount * SliceCount), _splitRoad(SliceCount) {
    if (!(limits.MaxOffsetX > 0.0f))
        throw std::invalid_argument("SteeringPlanner: the road's lateral limit must be > 0, not " +
                                    std::to_string(limits.MaxOffsetX) + " (HeroSettings.MaxMoveOffsetX)");
    if (!(limits.LateralSpeed > 0.0f))
        throw std::invalid_argument("SteeringPlanner: the hero's sideways speed must be > 0, not " +
                                    std::to_string(limits.LateralSpeed) + " (HeroSettings.RunningSpeedX)");
    _laneSpacing = 2.0f * limits.MaxOffsetX / static_cast<float>(LaneCount - 1);
}

float SteeringPlanner::LaneX(std::size_t lane) const {
    return -_limits.MaxOffsetX + _laneSpacing * static_cast<float>(lane);
}

float SteeringPlanner::PlanOrigin(float heroZ) { return std::floor(heroZ / SliceLength) * SliceLength; }

float SteeringPlanner::SliceStartZ(std::size_t slice) const {
    return _originZ + SliceLength * static_cast<float>(slice);
}

// The hero is between two lanes: his path starts from the one with the better way on (the
// nearer on a tie). Reading it from the nearer alone, a hero halfway between two ways round an
// obstacle would be sent left and right in turn as he wavers across the middle.
std::size_t SteeringPlanner::StartLane(float x) const {
    const float position = std::clamp((x + _limits.MaxOffsetX) / _laneSpacing, 0.0f, static_cast<float>(LaneCount - 1));
    const auto below = static_cast<std::size_t>(std::floor(position));
    const auto above = static_cast<std::size_t>(std::ceil(position));
    const float belowValue = _value[Cell(0, below)];
    const float aboveValue = _value[Cell(0, above)];
    if (belowValue != aboveValue) return belowValue > aboveValue ? below : above;
    return position - static_cast<float>(below) <= static_cast<float>(above) - position ? below : above;
}

float SteeringPlanner::Plan(const HeroSnapshot& hero, const TrackSnapshot& track,
                            std::span<const DataTypes::RoadPositionData> roads) {
    const float speed = std::max(hero.Speed, MinPlanningSpeed);
    const float shiftPerSlice = _limits.LateralSpeed * LateralSpeedShare * SliceLength / speed;
    const PlanInputs inputs{PlanOrigin(hero.Z),
                            hero.Level,
                            hero.Color,
                            hero.Scale,
                            std::max<std::size_t>(1, static_cast<std::size_t>(shiftPerSlice / _laneSpacing)),
                            roads.data(),
                            roads.size()};
    if (!_solved || !(inputs == _solvedFor) || !(track == _solvedTrack)) {
        _originZ = inputs.OriginZ;
        _heroScale = hero.Scale;
        ScoreCells(hero, track);
        MarkSplitRoads(roads);
        SolvePaths(inputs.LaneReach);
        _solved = true;
        _solvedFor = inputs;
        _solvedTrack = track;
        ++_solveCount;
    }

    std::size_t lane = StartLane(hero.X);
    return LaneX(AimLane(lane));
}

// The hero is steered towards the path's lane a few slices ahead, so he is there when the path
// is; but not while the slices between are nearer an obstacle in that lane than in the path's
// own: he would leave a narrow way past it early.
std::size_t SteeringPlanner::AimLane(std::size_t heroLane) const {
    std::array<std::size_t, AimSlices + 1> path{};
    path[0] = heroLane;
    for (std::size_t slice = 0; slice < AimSlices; ++slice) path[slice + 1] = _next[Cell(slice, path[slice])];
    const std::size_t aim = path[AimSlices];
    for (std::size_t slice = 0; slice < AimSlices; ++slice)
        if (_danger[Cell(slice, aim)] < _danger[Cell(slice, path[slice])]) return path[slice];
    return aim;
}

// The slices [first, end) that hold any of [minZ, maxZ].
std::pair<std::size_t, std::size_t> SteeringPlanner::SlicesOver(float minZ, float maxZ) const {
    const float first = std::floor((minZ - _originZ) / SliceLength);
    const float last = std::floor((maxZ - _originZ) / SliceLength);
    if (last < 0.0f || first >= static_cast<float>(SliceCount)) return {0, 0};
    return {static_cast<std::size_t>(std::max(first, 0.0f)),
            static_cast<std::size_t>(std::min(last + 1.0f, static_cast<float>(SliceCount)))};
}

// The lanes [first, end) whose x lies within [minX, maxX].
std::pair<std::size_t, std::size_t> SteeringPlanner::LanesOver(float minX, float maxX) const {
    const float first = std::ceil((minX + _limits.MaxOffsetX) / _laneSpacing);
    const float last = std::floor((maxX + _limits.MaxOffsetX) / _laneSpacing);
    if (last < 0.0f || first >= static_cast<float>(LaneCount) || first > last) return {0, 0};
    return {static_cast<std::size_t>(std::max(first, 0.0f)),
            static_cast<std::size_t>(std::min(last + 1.0f, static_cast<float>(LaneCount)))};
}

// Adds `score` to every cell the hero, `reach` wide on each side, would touch the area from.
void SteeringPlanner::ScoreArea(const HeroSnapshot& hero, const Footprint& area, float reach, float score) {
    const float heroReach = hero.Reach() + reach;
    const auto [firstSlice, endSlice] = SlicesOver(area.MinZ, area.MaxZ);
    const auto [firstLane, endLane] = LanesOver(area.MinX - heroReach, area.MaxX + heroReach);
    for (std::size_t slice = firstSlice; slice < endSlice; ++slice)
        for (std::size_t lane = firstLane; lane < endLane; ++lane) _score[Cell(slice, lane)] += score;
}

// `blocked` is where the hero's centre touches an obstacle's part from: fatal there, and costly
// the nearer he passes within the margin.
void SteeringPlanner::ScoreObstacle(const Footprint& blocked) {
    const auto [firstSlice, endSlice] = SlicesOver(blocked.MinZ, blocked.MaxZ);
    const auto [firstLane, endLane] = LanesOver(blocked.MinX - ObstacleMargin, blocked.MaxX + ObstacleMargin);
    for (std::size_t lane = firstLane; lane < endLane; ++lane) {
        const float x = LaneX(lane);
        const float gap = std::max(blocked.MinX - x, x - blocked.MaxX);
        const float score = gap < ObstacleSafety ? -FatalLoss : -ObstacleNearLoss * (1.0f - gap / ObstacleMargin);
        for (std::size_t slice = firstSlice; slice < endSlice; ++slice) {
            _score[Cell(slice, lane)] += score;
            _danger[Cell(slice, lane)] += score;
        }
    }
}

// A mob to take is worth most straight ahead of the hero and nothing at the edge of his reach,
// so the plan runs through the middle of it rather than grazing it.
void SteeringPlanner::ScoreMob(const HeroSnapshot& hero, const MobSpot& mob, float gain) {
    const float reach = hero.Reach() + MobReach;
    const auto [firstSlice, endSlice] = SlicesOver(mob.Z, mob.Z);
    const auto [firstLane, endLane] = LanesOver(mob.X - reach, mob.X + reach);
    for (std::size_t slice = firstSlice; slice < endSlice; ++slice)
        for (std::size_t lane = firstLane; lane < endLane; ++lane) {
            const float offset = std::abs(LaneX(lane) - mob.X);
            if (offset < reach) _score[Cell(slice, lane)] += gain * (1.0f - offset / reach);
        }
}

// The walls controller's rule: smashed when share x level > hero level.
bool SteeringPlanner::CanBreak(const WallSpot& wall, std::int32_t heroLevel) const {
    return !(_limits.WallBreakShare * static_cast<float>(wall.Level) > static_cast<float>(heroLevel));
}

void SteeringPlanner::ScoreCells(const HeroSnapshot& hero, const TrackSnapshot& track) {
    std::fill(_score.begin(), _score.end(), 0.0f);
    std::fill(_danger.begin(), _danger.end(), 0.0f);
    // The hero's colour where a mob stands: that of the last painter before it, else his own.
    auto colorAt = [&](float z) {
        Constants::ColorType color = hero.Color;
        float lastPainterZ = -std::numeric_limits<float>::max();
        for (const PainterSpot& painter : track.Painters)
            if (painter.Area.MaxZ <= z && painter.Area.MaxZ > lastPainterZ) {
                lastPainterZ = painter.Area.MaxZ;
                color = painter.Color;
            }
        return color;
    };
    // The nearest wall too strong for the hero as he is: the mobs before it are what he needs.
    std::optional<float> shortfallWallZ;
    for (const WallSpot& wall : track.Walls)
        if (!CanBreak(wall, hero.Level) && (!shortfallWallZ || wall.Area.MinZ < *shortfallWallZ))
            shortfallWallZ = wall.Area.MinZ;
    for (const MobSpot& mob : track.Mobs) {
        if (colorAt(mob.Z) == mob.Color)
            ScoreMob(hero, mob, shortfallWallZ && mob.Z < *shortfallWallZ ? MobGain + WallShortfallGain : MobGain);
        else
            ScoreArea(hero, {mob.X, mob.X, mob.Z, mob.Z}, MobReach, -MobLoss);
    }
    for (const PainterSpot& painter : track.Painters) ScoreArea(hero, painter.Area, 0.0f, PainterGain);
    for (const WallSpot& wall : track.Walls)
        ScoreArea(hero, wall.Area, 0.0f, CanBreak(wall, hero.Level) ? WallBreakGain : -FatalLoss);
    for (const HazardSpot& hazard : track.Hazards) {
        if (hazard.Kind == HazardKind::Obstacle)
            ScoreObstacle(hazard.Area);
        else
            ScoreArea(hero, hazard.Area, 0.0f, -LavaLossPerSlice);
    }
    for (const Footprint& button : track.Buttons) ScoreArea(hero, button, 0.0f, ButtonGain);
    for (const Footprint& goal : track.Goals) ScoreArea(hero, goal, 0.0f, GoalGain);
}

void SteeringPlanner::MarkSplitRoads(std::span<const DataTypes::RoadPositionData> roads) {
    std::size_t road = 0;
    // The lanes too near a piece's dividing line for a hero of this size (he is never there),
    // one bit a lane, worked out once for the slices over one piece.
    const DataTypes::RoadPositionData* marked = nullptr;
    std::uint32_t unreachable = 0;
    for (std::size_t slice = 0; slice < SliceCount; ++slice) {
        const float z = SliceStartZ(slice) + SliceLength * 0.5f;
        while (road < roads.size() && roads[road].EndZ < z) ++road;
        const bool onSplit = road < roads.size() && roads[road].StartZ <= z && roads[road].HasHeightDifference;
        _splitRoad[slice] = onSplit ? &roads[road] : nullptr;
        if (!onSplit) continue;
        if (marked != &roads[road]) {
            marked = &roads[road];
            unreachable = 0;
            for (std::size_t lane = 0; lane < LaneCount; ++lane)
                if (std::abs(marked->Clamp(LaneX(lane), LaneX(lane), _heroScale) - LaneX(lane)) > SameX)
                    unreachable |= std::uint32_t{1} << lane;
        }
        for (std::size_t lane = 0; lane < LaneCount; ++lane)
            if (unreachable >> lane & 1u) _score[Cell(slice, lane)] = Unreachable;
    }
}

// On a split piece the hero stays on the part he is on.
bool SteeringPlanner::CanMove(std::size_t slice, std::size_t from, std::size_t to) const {
    const DataTypes::RoadPositionData* split = _splitRoad[slice];
    if (split == nullptr) return true;
    return std::abs(split->Clamp(LaneX(from), LaneX(to), _heroScale) - LaneX(to)) <= SameX;
}

void SteeringPlanner::SolvePaths(std::size_t laneReach) {
    const std::size_t last = SliceCount - 1;
    for (std::size_t lane = 0; lane < LaneCount; ++lane) {
        _value[Cell(last, lane)] = _score[Cell(last, lane)];
        _next[Cell(last, lane)] = static_cast<std::uint8_t>(lane);
    }
    // The moves each lane may make on the split piece under the next slice (bit `to` of the
    // lane's mask), worked out once for the slices over one piece.
    const DataTypes::RoadPositionData* masked = nullptr;
    for (std::size_t slice = last; slice-- > 0;) {
        const DataTypes::RoadPositionData* split = _splitRoad[slice + 1];
        if (split == nullptr) {
            SolveOpenSlice(slice, laneReach);
            continue;
        }
        if (split != masked) {
            masked = split;
            for (std::size_t lane = 0; lane < LaneCount; ++lane) {
                _moves[lane] = 0;
                const std::size_t first = lane > laneReach ? lane - laneReach : 0;
                const std::size_t end = std::min(LaneCount, lane + laneReach + 1);
                for (std::size_t to = first; to < end; ++to)
                    if (CanMove(slice + 1, lane, to)) _moves[lane] |= std::uint32_t{1} << to;
            }
        }
        SolveSlice(slice, laneReach);
    }
}

// Each lane takes the best value among the lanes it may move to in the next slice; ties keep the
// hero's line: the smallest change wins, then the lane to the left. The lanes are tried nearest
// first, the left one before the right at each distance, so the first best value found is the
// one the tie rule picks. A lane that may move nowhere keeps its lane at an unreachable value.
//
// On an open road every lane within reach may be taken: the best value of each lane's reach is
// a running maximum over the whole row, and the lane taken is the nearest that holds it.
void SteeringPlanner::SolveOpenSlice(std::size_t slice, std::size_t laneReach) {
    const float* nextValues = &_value[Cell(slice + 1, 0)];
    const float* scores = &_score[Cell(slice, 0)];
    float* values = &_value[Cell(slice, 0)];
    std::uint8_t* next = &_next[Cell(slice, 0)];
    constexpr auto Lanes = static_cast<std::ptrdiff_t>(LaneCount);
    const std::ptrdiff_t reach = std::min(static_cast<std::ptrdiff_t>(laneReach), Lanes - 1);
    // The row with a row's width of values below any on either side, so that every lane looks at
    // its whole reach; the lane taken always lies on the road.
    std::array<float, 3 * LaneCount> padded;
    padded.fill(Unreachable * 2.0f);
    std::copy(nextValues, nextValues + LaneCount, padded.begin() + Lanes);
    const float* row = padded.data() + Lanes;
    std::array<float, LaneCount> reachBest;
    std::copy(nextValues, nextValues + LaneCount, reachBest.begin());
    for (std::ptrdiff_t shift = 1; shift <= reach; ++shift)
        for (std::ptrdiff_t lane = 0; lane < Lanes; ++lane)
            reachBest[static_cast<std::size_t>(lane)] =
                std::max({reachBest[static_cast<std::size_t>(lane)], row[lane - shift], row[lane + shift]});
    for (std::ptrdiff_t lane = 0; lane < Lanes; ++lane) {
        const float best = reachBest[static_cast<std::size_t>(lane)];
        std::ptrdiff_t taken = lane;
        for (std::ptrdiff_t shift = 1; row[taken] != best; ++shift) {
            if (row[lane - shift] == best) taken = lane - shift;
            else if (row[lane + shift] == best) taken = lane + shift;
        }
        next[lane] = static_cast<std::uint8_t>(taken);
        values[lane] = scores[lane] + SliceDiscount * std::max(row[taken], Unreachable);
    }
}
void SteeringPlanner::SolveSlice(std::size_t slice, std::size_t laneReach) {
    const float* nextValues = &_value[Cell(slice + 1, 0)];
    const float* scores = &_score[Cell(slice, 0)];
    float* values = &_value[Cell(slice, 0)];
    std::uint8_t* next = &_next[Cell(slice, 0)];
    for (std::size_t lane = 0; lane < LaneCount; ++lane) {
        const std::uint32_t moves = _moves[lane];
        auto allowed = [moves](std::size_t to) { return (moves >> to & 1u) != 0; };
        std::size_t best = lane;
        float bestValue = Unreachable * 2.0f;
        if (allowed(lane)) bestValue = nextValues[lane];
        for (std::size_t shift = 1; shift <= laneReach; ++shift) {
            if (shift <= lane && allowed(lane - shift) && nextValues[lane - shift] > bestValue) {
                best = lane - shift;
                bestValue = nextValues[best];
            }
            if (lane + shift < LaneCount && allowed(lane + shift) && nextValues[lane + shift] > bestValue) {
                best = lane + shift;
                bestValue = nextValues[best];
            }
        }
        next[lane] = static_cast<std::uint8_t>(best);
        values[lane] = scores[lane] + SliceDiscount * std::max(bestValue, Unreachable);
    }
}

} // namespace Game::Autoplay
