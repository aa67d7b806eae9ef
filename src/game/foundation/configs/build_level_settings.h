#pragma once
// The sizes and grid steps level construction lays a level out with, designer data in
// assets/settings/BuildLevelSettings.json. Lengths marked ×S are stretched by
// HeroSettings::SpeedScale when a road piece is made; the others are world lengths.

#include <cstdint>
#include <tuple>
#include <vector>

#include "game/foundation/data/gems_circle_pattern.h"
#include "game/foundation/settings/field.h"
#include "game/foundation/settings/field_path.h"

namespace Game::Configs {

struct BuildLevelSettings {
    /// The longest piece, platform, arena or lateral size, in world units: a level of such
    /// pieces is still one a hero runs through in minutes.
    static constexpr double MaxLength = 100.0;
    /// The largest grid step and lava cell, in world units.
    static constexpr double MaxGridStep = 10.0;
    /// The most grid columns of a road and mobs on a rotating circle.
    static constexpr double MaxGridColumns = 32.0;
    static constexpr double MaxCircleMobs = 64.0;
    /// The tallest hero at scale 1, in world units.
    static constexpr double MaxHeroLength = 10.0;
    /// The most gem patterns.
    static constexpr std::size_t MaxPatterns = 64;

    /// Length of the final arena; the boss or chest stands at its middle.
    float ArenaSize = 0.0f;
    /// Length of a circle platform; its content stands at its middle.
    float CircleSize = 0.0f;
    /// ×S flat opening piece (not on the first level) and flat closing piece before the arena.
    float FirstSegmentScale = 0.0f;
    float LastSegmentScale = 0.0f;
    /// ×S length of a regular level's road before its grid row 0 and after its last object row.
    float RoadStartSize = 0.0f;
    float RoadEndSize = 0.0f;
    /// ×S flat piece after a wall platform.
    float AfterWallSegmentSize = 0.0f;
    /// Height of the hero at scale 1, to size walls.
    float HeroLength = 0.0f;
    /// ×S as RoadStartSize and RoadEndSize, on gem-rush levels (the end size on bonus roads too).
    float GemRushRoadStartSize = 0.0f;
    float GemRushRoadEndSize = 0.0f;
    /// Gem patterns of gems-circle platforms, taken in turn.
    std::vector<DataTypes::GemsCirclePattern> GemsCirclesPatterns;
    /// ×S flat pieces before an obstacle platform (without and with a button) and after it.
    float BeforeObstacleSegmentSize = 0.0f;
    float AfterObstacleSegmentSize = 0.0f;
    float ObstacleButtonSegmentSize = 0.0f;
    /// Grid columns of a road (a whole number), and the world width of one.
    float GridCellsX = 0.0f;
    float GridSizeX = 0.0f;
    /// Length of a grid row (then ×S), and the world height of a grid height step.
    float GridSizeZ = 0.0f;
    float GridSizeY = 0.0f;
    /// ×S flat run-in before and run-out after a road of a split profile.
    float BeforeSlideSegmentSize = 0.0f;
    float AfterSlideSegmentSize = 0.0f;
    /// Mobs on a rotating circle and their distance from its centre.
    std::int32_t CircleMobsAmount = 0;
    float CircleMobDistance = 0.0f;
    /// ×S flat pieces before and after a rotating circle.
    float CircleBeforeSegmentSize = 0.0f;
    float CircleAfterSegmentSize = 0.0f;
    /// Lateral size of a lava cell and height of a lava trigger volume.
    float LavaStepX = 0.0f;
    float LavaStepY = 0.0f;
    /// Half the width of the road surface; the road profiles are shaped for it.
    float RoadHalfWidth = 0.0f;

    // A flat piece or platform of length 0 would leave a degenerate road piece, so those are
    // > 0; a road's own start and end may be 0 (its rows still give it length).
    static constexpr auto Fields() {
        using S = BuildLevelSettings;
        return std::tuple{Field("ArenaSize", &S::ArenaSize).Above(0).Max(MaxLength),
                          Field("CircleSize", &S::CircleSize).Above(0).Max(MaxLength),
                          Field("FirstSegmentScale", &S::FirstSegmentScale).Above(0).Max(MaxLength),
                          Field("LastSegmentScale", &S::LastSegmentScale).Above(0).Max(MaxLength),
                          Field("RoadStartSize", &S::RoadStartSize).Min(0).Max(MaxLength),
                          Field("RoadEndSize", &S::RoadEndSize).Min(0).Max(MaxLength),
                          Field("AfterWallSegmentSize", &S::AfterWallSegmentSize).Above(0).Max(MaxLength),
                          Field("HeroLength", &S::HeroLength).Above(0).Max(MaxHeroLength),
                          Field("GemRushRoadStartSize", &S::GemRushRoadStartSize).Min(0).Max(MaxLength),
                          Field("GemRushRoadEndSize", &S::GemRushRoadEndSize).Min(0).Max(MaxLength),
                          Field("GemsCirclesPatterns", &S::GemsCirclesPatterns).NonEmpty().MaxCount(MaxPatterns),
                          Field("BeforeObstacleSegmentSize", &S::BeforeObstacleSegmentSize).Above(0).Max(MaxLength),
                          Field("AfterObstacleSegmentSize", &S::AfterObstacleSegmentSize).Above(0).Max(MaxLength),
                          Field("ObstacleButtonSegmentSize", &S::ObstacleButtonSegmentSize).Above(0).Max(MaxLength),
                          Field("GridCellsX", &S::GridCellsX).Min(1).Max(MaxGridColumns),
                          Field("GridSizeX", &S::GridSizeX).Above(0).Max(MaxGridStep),
                          Field("GridSizeZ", &S::GridSizeZ).Above(0).Max(MaxGridStep),
                          Field("GridSizeY", &S::GridSizeY).Above(0).Max(MaxGridStep),
                          Field("BeforeSlideSegmentSize", &S::BeforeSlideSegmentSize).Above(0).Max(MaxLength),
                          Field("AfterSlideSegmentSize", &S::AfterSlideSegmentSize).Above(0).Max(MaxLength),
                          Field("CircleMobsAmount", &S::CircleMobsAmount).Min(0).Max(MaxCircleMobs),
                          Field("CircleMobDistance", &S::CircleMobDistance).Min(0).Max(MaxLength),
                          Field("CircleBeforeSegmentSize", &S::CircleBeforeSegmentSize).Above(0).Max(MaxLength),
                          Field("CircleAfterSegmentSize", &S::CircleAfterSegmentSize).Above(0).Max(MaxLength),
                          Field("LavaStepX", &S::LavaStepX).Above(0).Max(MaxGridStep),
                          Field("LavaStepY", &S::LavaStepY).Above(0).Max(MaxGridStep),
                          Field("RoadHalfWidth", &S::RoadHalfWidth).Above(0).Max(MaxLength)};
    }
    /// GridCellsX a whole number.
    void Validate(const FieldPath& path) const;
};

} // namespace Game::Configs
