/*
 * Drives a SteeringPlanner over small hand-made tracks and checks where it takes the hero. Follow
 * plays the part of the game: it asks for a planned x each step, moves the hero towards it no
 * faster than the sideways limit and notes his x at chosen z values, which the tests compare with
 * a range. Other tests call the planner directly, to check its lanes, when it solves again and
 * which limits it refuses.
 */
#include "game/autoplay/steering_planner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Game::Autoplay {
namespace {

using Constants::ColorType;
using DataTypes::RoadPositionData;

// The sideways limit equals the forward Speed, 8, so the hero can shift about one metre sideways
// for each metre ahead; at 60 steps a second both come to about 0.133 m a step.
constexpr PlannerLimits Limits{3.5f, 8.0f, 0.5f};
constexpr float Speed = 8.0f;
constexpr float Step = 1.0f / 60.0f;
constexpr float RunLength = 30.0f;

// A hero who follows the plan: forward at a constant speed, sideways towards the planned x at
// most at the top sideways speed. Returns his x at each z of `probes`.
struct Followed {
    // Filled in the order of the probes, which must therefore ascend. An entry is taken on the
    // first step at or past its z, so up to about 0.133 m late; a probe the run does not reach
    // stays 0.
    std::vector<float> xAt;
    float minX = 0.0f;
    float maxX = 0.0f;
};

// The hero is a copy and the track is constant, so mobs he passes are not taken and his level
// stays what it was at the start.
Followed Follow(SteeringPlanner& planner, HeroSnapshot hero, const TrackSnapshot& track,
           const std::vector<RoadPositionData>& roads, const std::vector<float>& probes) {
    Followed run;
    run.minX = run.maxX = hero.X;
    std::size_t probe = 0;
    run.xAt.resize(probes.size());
    while (hero.Z < RunLength) {
        const float wanted = planner.Plan(hero, track, roads);
        const float move = std::clamp(wanted - hero.X, -Limits.LateralSpeed * Step, Limits.LateralSpeed * Step);
        hero.X += move;
        hero.Z += Speed * Step;
        run.minX = std::min(run.minX, hero.X);
        run.maxX = std::max(run.maxX, hero.X);
        while (probe < probes.size() && hero.Z >= probes[probe]) run.xAt[probe++] = hero.X;
    }
    return run;
}

Footprint Area(float minX, float maxX, float minZ, float maxZ) { return {minX, maxX, minZ, maxZ}; }

TrackSnapshot Track(std::vector<MobSpot> mobs, std::vector<PainterSpot> painters = {}, std::vector<WallSpot> walls = {},
                    std::vector<HazardSpot> hazards = {}, std::vector<Footprint> buttons = {}) {
    TrackSnapshot track;
    track.Mobs = std::move(mobs);
    track.Painters = std::move(painters);
    track.Walls = std::move(walls);
    track.Hazards = std::move(hazards);
    track.Buttons = std::move(buttons);
    return track;
}

struct Case {
    std::string name;
    TrackSnapshot track;
    std::vector<RoadPositionData> roads;
    float startX;
    std::int32_t heroLevel;
    float probeZ;
    // Where the hero must be at probeZ.
    float minX;
    float maxX;
};

TEST(SteeringPlannerTest, SteersToWhatHelpsAndAwayFromWhatHurts) {
    const RoadPositionData leftHalf(Constants::RoadProfileType::LeftHalf, 0.0f, 40.0f, Limits.MaxOffsetX);
    // A bar across the road but for its last tenth of a metre (where his centre touches it), and a
    // mob of his colour a little way in just past it: steered there too early, he leaves the way.
    TrackSnapshot edgeOnly = Track({{3.0f, 17.0f, ColorType::First}});
    // He is probed at 15.2, the bar's far edge, and must still be at 3.42 or beyond; the bar ends
    // at 3.4, and the mob that tempts him inwards stands at x 3.0, 1.8 m further on.
    edgeOnly.Hazards = {{Area(-3.5f, 3.4f, 14.8f, 15.2f), HazardKind::Obstacle}};
    TrackSnapshot finale;
    finale.Goals = {Area(-0.6f, 0.6f, 22.0f, 22.6f)};
    // Mobs called his own are ColorType::First; the hero's colour is not set here, so the rows
    // count on the one a new HeroSnapshot has. The two wall rows sit on either side of what he can
    // break: level 4 must go around a wall of 10, level 5 may go through it.
    const std::vector<Case> cases{
        {"mobs of his colour", Track({{2.5f, 14.0f, ColorType::First}, {2.5f, 14.2f, ColorType::First}}), {}, 0.0f, 0,
         14.0f, 2.0f, 3.0f},
        {"away from another colour, to his own",
         Track({{0.0f, 12.0f, ColorType::Second}, {-2.5f, 12.0f, ColorType::First}}), {}, 0.0f, 0, 12.0f, -3.0f, -2.0f},
        {"the colour a painter gives counts after it",
         Track({{2.5f, 18.0f, ColorType::First}, {-2.5f, 18.0f, ColorType::Second}},
               {{Area(-3.5f, 3.5f, 8.0f, 8.5f), ColorType::Second}}),
         {}, 0.0f, 0, 18.0f, -3.0f, -2.0f},
        {"through a narrow painter", Track({}, {{Area(1.5f, 3.0f, 12.0f, 12.5f), ColorType::Second}}), {}, 0.0f, 0,
         12.0f, 1.2f, 3.3f},
        {"around lava", Track({}, {}, {}, {{Area(-3.5f, 0.5f, 6.0f, 20.0f), HazardKind::Lava}}), {}, 0.0f, 0, 12.0f,
         0.8f, 3.5f},
        {"clear of where an obstacle's arm reaches him, with room to spare",
         Track({}, {}, {}, {{Area(-2.5f, 1.2f, 11.5f, 12.5f), HazardKind::Obstacle}}), {}, 0.0f, 0, 12.0f, 1.55f,
         3.5f},
        {"through the one way past an obstacle, at the road's edge, kept until past it", edgeOnly, {}, 0.0f, 0, 15.2f,
         3.42f, 3.5f},
        {"onto a switch-off button", Track({}, {}, {}, {}, {Area(-3.2f, -2.4f, 10.0f, 11.0f)}), {}, 0.0f, 0, 10.5f,
         -3.5f, -2.0f},
        {"into the finale's trigger (his reach counted)", finale, {}, 3.0f, 0, 22.0f, -0.9f, 0.9f},
        {"around a wall too strong for him", Track({}, {}, {{Area(-3.5f, 1.0f, 12.0f, 12.5f), 10}}), {}, 0.0f, 4, 12.0f,
         1.3f, 3.5f},
        {"through a wall he can break", Track({}, {}, {{Area(1.5f, 3.5f, 12.0f, 12.5f), 10}}), {}, 0.0f, 5, 12.0f,
         1.2f, 3.5f},
        {"not across a split road's dividing line, even for his colour", Track({{2.5f, 16.0f, ColorType::First}}),
         {leftHalf}, -1.5f, 0, 16.0f, -3.5f, -0.28f},
    };
    for (const Case& c : cases) {
        // A planner keeps its solution between calls, so each row gets its own.
        SteeringPlanner planner(Limits);
        HeroSnapshot hero;
        hero.X = c.startX;
        hero.Level = c.heroLevel;
        hero.Speed = Speed;
        const Followed run = Follow(planner, hero, c.track, c.roads, {c.probeZ});
        EXPECT_GE(run.xAt[0], c.minX) << c.name;
        EXPECT_LE(run.xAt[0], c.maxX) << c.name;
        // The probe sees one point, while a split road must hold for the whole run, so the largest
        // x he reached is checked too.
        if (!c.roads.empty()) {
            EXPECT_LT(run.maxX, 0.0f) << c.name << ": crossed the dividing line";
        }
    }
}

// A wall the hero cannot break yet: the lane with a button and one mob looks better on its own,
// but only the other lane's mobs bring him to the wall's level in time.
TEST(SteeringPlannerTest, TakesTheMobsAComingWallNeedsOverAGreedierLane) {
    struct WallCase {
        std::string name;
        std::int32_t heroLevel;
        std::int32_t wallLevel;
        // Where the hero must be at the mobs' row.
        float minX;
        float maxX;
    };
    const std::vector<WallCase> cases{
        {"short of the wall's level: the mobs it needs", 0, 4, 2.0f, 3.0f},
        {"strong enough already: the button and its mob", 2, 4, -3.0f, -2.0f},
    };
    for (const WallCase& c : cases) {
        TrackSnapshot track;
        track.Mobs = {{-2.5f, 12.0f, ColorType::First},
                      {2.5f, 12.0f, ColorType::First},
                      {2.5f, 14.0f, ColorType::First},
                      {2.5f, 16.0f, ColorType::First}};
        track.Buttons = {Area(-3.2f, -2.0f, 10.0f, 11.0f)};
        // The wall spans the road from edge to edge, so there is no way around. The rows differ in
        // hero level alone: at 2 he can already break a wall of 4 and is free to take the left
        // lane's button.
        track.Walls = {{Area(-3.5f, 3.5f, 26.0f, 26.5f), c.wallLevel}};
        SteeringPlanner planner(Limits);
        HeroSnapshot hero;
        hero.Level = c.heroLevel;
        hero.Speed = Speed;
        const Followed run = Follow(planner, hero, track, {}, {12.0f});
        EXPECT_GE(run.xAt[0], c.minX) << c.name;
        EXPECT_LE(run.xAt[0], c.maxX) << c.name;
    }
}

TEST(SteeringPlannerTest, StaysOnTheRoadAndKeepsHisLineWithNothingAhead) {
    SteeringPlanner planner(Limits);
    for (const float x : {-3.5f, -1.0f, 0.0f, 2.0f}) {
        HeroSnapshot hero;
        hero.X = x;
        hero.Speed = Speed;
        const float wanted = planner.Plan(hero, {}, {});
        // Lanes are spread evenly over the 7 m from edge to edge, so the lane nearest to his x is
        // at most half a lane gap away; that half gap is the tolerance.
        EXPECT_NEAR(wanted, x, 0.5f * 2.0f * Limits.MaxOffsetX / (SteeringPlanner::LaneCount - 1)) << x;
    }
    for (std::size_t lane = 0; lane < SteeringPlanner::LaneCount; ++lane) {
        EXPECT_GE(planner.LaneX(lane), -Limits.MaxOffsetX);
        EXPECT_LE(planner.LaneX(lane), Limits.MaxOffsetX);
    }
}

// The paths are worked out again only when what they depend on changed; a kept solution gives
// what a fresh planner gives for the same hero and track.
TEST(SteeringPlannerTest, PlansAgainOnlyWhenItsViewChanges) {
    TrackSnapshot track;
    track.Mobs = {{2.5f, 6.0f, ColorType::First}, {-2.5f, 9.0f, ColorType::First}};
    track.Hazards = {{Area(-1.0f, 1.0f, 12.0f, 12.5f), HazardKind::Obstacle}};
    SteeringPlanner planner(Limits);
    HeroSnapshot hero;
    hero.Speed = Speed;
    hero.Z = SteeringPlanner::SliceLength * 4.1f;
    // Hero and track are captured by reference, so the edits between calls reach the planner. The
    // x values are compared exactly, and `solves` is the total so far, not the count for this
    // call.
    auto planAndCompare = [&](const char* step, std::size_t solves) {
        const float wanted = planner.Plan(hero, track, {});
        SteeringPlanner fresh(Limits);
        EXPECT_EQ(wanted, fresh.Plan(hero, track, {})) << step;
        EXPECT_EQ(planner.SolveCount(), solves) << step;
    };
    planAndCompare("first plan", 1);
    // 4.1 and 4.9 slice lengths both fall in slice 4; 5.2 falls in slice 5 and costs a new solve.
    hero.Z = SteeringPlanner::SliceLength * 4.9f;
    planAndCompare("on in the same slice", 1);
    // His x is no part of what makes a solution stale, so one solution must answer for whichever
    // lane he stands in.
    hero.X = 2.0f;
    planAndCompare("moved sideways", 1);
    hero.Z = SteeringPlanner::SliceLength * 5.2f;
    planAndCompare("into the next slice", 2);
    track.Mobs.pop_back();
    planAndCompare("a mob taken", 3);
    hero.Level = 3;
    planAndCompare("his level changed", 4);
    planAndCompare("nothing changed", 4);
}

TEST(SteeringPlannerTest, RefusesLimitsThatLeaveNoRoad) {
    EXPECT_THROW(SteeringPlanner({0.0f, 8.0f, 0.5f}), std::invalid_argument);
    EXPECT_THROW(SteeringPlanner({3.5f, -1.0f, 0.5f}), std::invalid_argument);
    // NaN fails every ordered comparison, so a bare test for a speed of zero or less would let it
    // through.
    EXPECT_THROW(SteeringPlanner({3.5f, std::nanf(""), 0.5f}), std::invalid_argument);
}

} // namespace
} // namespace Game::Autoplay
