#pragma once
// The tuning of walls, designer data in assets/settings/WallSettings.json: the brick and wall
// templates, the brick mesh and size, the wall layout, and the numbers of breaking a wall.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/foundation/settings/field.h"
#include "game/foundation/settings/field_path.h"
#include "platform/math/vector3.h"

namespace Game::Configs {

struct WallSettings {
    /// The brick mesh made in code: a box of BrickSize centred on the brick's position.
    static constexpr std::string_view BoxBrickMesh = "Box";
    /// The smallest and largest brick edge, in world units.
    static constexpr double MinBrickEdge = 0.05;
    static constexpr double MaxBrickEdge = 10.0;
    /// The most bricks in a row and rows of a wall: every wall of that size is made as bricks.
    static constexpr double MaxWallCols = 32.0;
    static constexpr double MaxWallRows = 64.0;
    /// The heaviest brick.
    static constexpr double MaxBrickMass = 1000.0;
    /// The most levels a wall's level may be lowered by.
    static constexpr double MaxLevelDelta = 1000.0;

    /// Template names of a wall (WallView) and of one brick (BrickView).
    std::string WallPrefab;
    std::string BrickPrefab;
    /// One brick, combined into the intact wall meshes; BoxBrickMesh is the one mesh known.
    std::string BrickMesh;
    /// Brick width (x), height (y) and depth (z).
    Platform::Vector3 BrickSize;
    /// Bricks in each even row; odd rows hold one fewer, shifted by half a brick.
    std::int32_t WallCols = 0;
    /// Row counts whose combined meshes are made at start-up, MaxWallSize excluded.
    std::int32_t MinWallSize = 0;
    std::int32_t MaxWallSize = 0;
    /// Camera shake when the hero hits a wall.
    float WallShakeForce = 0.0f;
    /// World height below which a fallen brick is parked and hidden.
    float BrickMinY = 0.0f;
    /// Distance behind a reached wall after which it counts as passed.
    float WallPassedDistance = 0.0f;
    /// Brick mass when the wall breaks, and when the hero is smashed.
    float HighLevelMass = 0.0f;
    float LowLevelMass = 0.0f;
    /// Speed multiplier right after breaking a wall, and the seconds it takes back towards 1.
    float BreakWallDamping = 0.0f;
    float BreakWallDampingTime = 0.0f;
    /// Subtracted from a wall's level before its damage is computed.
    std::int32_t WallMaxLevelDelta = 0;
    /// Share of the wall's level the hero needs to break it.
    float WallBreakMinPercent = 0.0f;
    /// Share of the (reduced) wall level that breaking costs the hero.
    float WallAffectPercent = 0.0f;
    /// Debug factor on the damage, set from the debug panel; applies below 1 in development builds.
    float CustomWallAffect = 1.0f;

    /// Levels the hero loses breaking a wall of `wallLevel`: WallAffectPercent x wallLevel
    /// rounded half to even (with CustomWallAffect as a further factor in a development build
    /// while it is below 1).
    std::int32_t GetWallDamage(std::int32_t wallLevel) const;

    static constexpr auto Fields() {
        return std::tuple{Field("WallPrefab", &WallSettings::WallPrefab).NonEmpty(),
                          Field("BrickPrefab", &WallSettings::BrickPrefab).NonEmpty(),
                          Field("BrickMesh", &WallSettings::BrickMesh).NonEmpty(),
                          Field("BrickSize", &WallSettings::BrickSize).Min(MinBrickEdge).Max(MaxBrickEdge),
                          Field("WallCols", &WallSettings::WallCols).Min(1).Max(MaxWallCols),
                          Field("MinWallSize", &WallSettings::MinWallSize).Min(1).Max(MaxWallRows),
                          Field("MaxWallSize", &WallSettings::MaxWallSize).Min(1).Max(MaxWallRows),
                          Field("WallShakeForce", &WallSettings::WallShakeForce).Min(0.0f),
                          Field("BrickMinY", &WallSettings::BrickMinY),
                          Field("WallPassedDistance", &WallSettings::WallPassedDistance).Min(0.0f),
                          Field("HighLevelMass", &WallSettings::HighLevelMass).Above(0.0f).Max(MaxBrickMass),
                          Field("LowLevelMass", &WallSettings::LowLevelMass).Above(0.0f).Max(MaxBrickMass),
                          Field("BreakWallDamping", &WallSettings::BreakWallDamping).Min(0.0f).Max(1.0f),
                          Field("BreakWallDampingTime", &WallSettings::BreakWallDampingTime).Min(0.0f),
                          Field("WallMaxLevelDelta", &WallSettings::WallMaxLevelDelta).Min(0).Max(MaxLevelDelta),
                          Field("WallBreakMinPercent", &WallSettings::WallBreakMinPercent).Min(0.0f).Max(1.0f),
                          Field("WallAffectPercent", &WallSettings::WallAffectPercent).Min(0.0f).Max(1.0f),
                          Field("CustomWallAffect", &WallSettings::CustomWallAffect).Min(0.0f).Max(1.0f)};
    }
    /// MaxWallSize not below MinWallSize; BrickMesh a known mesh.
    void Validate(const FieldPath& path) const;
};

} // namespace Game::Configs
