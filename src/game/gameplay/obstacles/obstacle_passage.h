#pragma once
// How big a hero each obstacle kind lets by: the smallest hero scale at which, somewhere on his
// way past the obstacle, the x the road allows leave him no room: every x touches one of its
// dangerous parts, or what is left is narrower than the room the measure asks for. With no room
// asked, a closed obstacle is one no steering at any speed gets through; a little room stands
// for what steering needs (the hero eases into the road's limit, and moves in steps).
// Obstacles move with the hero's distance to them, so each moment of his way is one pose: the
// measure poses the obstacle for his centre at every RowStep of his way and asks whether his
// body, a capsule standing on the obstacle's ground, finds room across the road there.
//
// The parts are measured in three dimensions: an upright box (turned about y only) by its
// shadow, against the widest cut of the hero's body within the box's heights; a sphere
// exactly; any other box by its cuts at a number of heights, each against the hero's cut at
// that height. Cuts can only miss a little of a tilted part, so a reported closing scale is
// never too small: what it calls closed is closed. Capsule parts are not measured (no obstacle
// has one); an obstacle with a switch-off button is never closed, since the hero can take the
// button first.
//
// Measuring poses the views it is given (and leaves them posed); nothing else may pose them
// meanwhile. Results are kept per kind, cycle length and mirror.

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "game/gameplay/obstacles/obstacle_view.h"
#include "game/gameplay/obstacles/part_outline.h"
#include "platform/physics/components/collider.h"

namespace Game::Views::Gameplay {

/// The hero's body at scale 1: a capsule standing on the ground (HeroView's collider).
struct HeroBody {
    float Radius = 0.0f;
    /// The whole height, both caps counted.
    float Height = 0.0f;
};

class ObstaclePassage {
public:
    /// No kind closes below this scale or above MaxScale: "never".
    static constexpr float Never = std::numeric_limits<float>::infinity();
    /// The hero's centre is looked at every RowStep of his way, from Reach before the obstacle
    /// to Reach after it.
    static constexpr float RowStep = 0.02f;
    static constexpr float Reach = 5.0f;
    /// A tilted box is cut at this many heights over the hero's height.
    static constexpr int TiltedCuts = 16;
    /// The narrowest way past that steering uses: the hero eases into the road's limit and runs
    /// a sixth of a metre or more per step.
    static constexpr float SteeringRoom = 0.1f;

    /// `kinds[k]` is a view of obstacle kind k, awake, standing on level ground (the road's centre
    /// line runs through it); `maxOffsetX` the road's lateral limit either side of that line
    /// (HeroSettings.MaxMoveOffsetX);
    /// `maxScale` the largest scale a hero reaches (ScaleSettings.MaxScale); `room` the
    /// narrowest way past that counts (0: any).
    ObstaclePassage(std::span<ObstacleView* const> kinds, HeroBody body, float maxOffsetX, float maxScale,
                    float room = SteeringRoom);

    /// The smallest hero scale that obstacle `kind`, moving one cycle per `cycleLength` of the
    /// hero's way, closes in either mirror (to within a thousandth); Never when it lets every
    /// hero up to the largest scale by. std::out_of_range for a kind it was not given.
    float ClosingScale(std::int32_t kind, float cycleLength);

    /// Where a hero of `scale` touches a dangerous part from, his centre `distance` in front of
    /// obstacle `kind` (negative: past it) in the given mirror: the spans of x across the road
    /// from the obstacle's centre line, in no order. Valid until the next call.
    /// `posedFor`: the obstacle in the pose it has for a hero at that distance instead (the game
    /// meets the hero in the pose of the frame before).
    std::span<const Span> TouchingAt(std::int32_t kind, float cycleLength, bool inverted, float distance, float scale,
                                     std::optional<float> posedFor = std::nullopt);
    /// Whether those spans leave no room within the road's limits.
    bool IsClosedAt(std::int32_t kind, float cycleLength, bool inverted, float distance, float scale);

private:
    ObstacleView& View(std::int32_t kind) const;
    void Pose(ObstacleView& view, float cycleLength, float distance);
    void TouchRow(ObstacleView& view, float scale);
    bool IsRowClosed(ObstacleView& view, float scale);
    float RowClosingScale(ObstacleView& view, float below);
    float MeasureClosingScale(std::int32_t kind, float cycleLength, bool inverted);
    void BlockPart(const Platform::Collider& collider, float baseY, float scale);
    float BodyCut(float height, float scale) const;

    std::vector<ObstacleView*> _kinds;
    HeroBody _body;
    float _maxOffsetX = 0.0f;
    float _maxScale = 0.0f;
    float _room = 0.0f;
    std::map<std::tuple<std::int32_t, float, bool>, float> _measured;
    // The posed row: the hero's centre z, and where his body touches the parts from.
    float _rowZ = 0.0f;
    float _centreX = 0.0f;
    std::vector<Platform::Collider*> _colliders;
    std::vector<Span> _spans;
};

} // namespace Game::Views::Gameplay
