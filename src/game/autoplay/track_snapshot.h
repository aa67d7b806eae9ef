#pragma once
// What the steering bot sees of the track ahead of the hero, as plain records in world units:
// the scanner (track_scanner.h) fills one from the level's views each frame, and the planner
// (steering_planner.h) reads nothing else, so it can be tried on hand-made tracks. Snapshots
// compare equal field by field: the planner plans again only when what it sees has changed.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/foundation/constants/color_type.h"

namespace Game::Autoplay {

/// The ground an object covers, seen from above: [MinX, MaxX] across, [MinZ, MaxZ] along.
struct Footprint {
    float MinX = 0.0f;
    float MaxX = 0.0f;
    float MinZ = 0.0f;
    float MaxZ = 0.0f;

    /// The same area grown by `margin` on every side.
    Footprint Grown(float margin) const { return {MinX - margin, MaxX + margin, MinZ - margin, MaxZ + margin}; }

    friend bool operator==(const Footprint&, const Footprint&) = default;
};

/// A mob still standing, at the centre of its contact volume.
struct MobSpot {
    float X = 0.0f;
    float Z = 0.0f;
    Constants::ColorType Color = Constants::ColorType::First;

    friend bool operator==(const MobSpot&, const MobSpot&) = default;
};

/// A painter gate: running through it gives the hero its colour.
struct PainterSpot {
    Footprint Area;
    Constants::ColorType Color = Constants::ColorType::First;

    friend bool operator==(const PainterSpot&, const PainterSpot&) = default;
};

/// An intact wall.
struct WallSpot {
    Footprint Area;
    /// The wall's level; the hero needs a share of it to break through.
    std::int32_t Level = 0;

    friend bool operator==(const WallSpot&, const WallSpot&) = default;
};

enum class HazardKind {
    /// A moving machine's dangerous part: touching it ends the run. Its area is where the hero's
    /// centre touches it from (his reach counted): [MinX, MaxX] while his centre is within
    /// [MinZ, MaxZ].
    Obstacle,
    /// A lava cell, by its footprint: it slows the hero and costs him levels while he is in it.
    Lava,
};

struct HazardSpot {
    Footprint Area;
    HazardKind Kind = HazardKind::Obstacle;

    friend bool operator==(const HazardSpot&, const HazardSpot&) = default;
};

/// The track ahead. Clear() keeps the capacity, so refilling it every frame allocates nothing
/// once the lists have grown to the level's size.
struct TrackSnapshot {
    std::vector<MobSpot> Mobs;
    std::vector<PainterSpot> Painters;
    std::vector<WallSpot> Walls;
    std::vector<HazardSpot> Hazards;
    /// Switch-off buttons of armed obstacles.
    std::vector<Footprint> Buttons;
    /// The trigger of the level's finale (the boss's or the chest's): the hero must run into it.
    std::vector<Footprint> Goals;

    friend bool operator==(const TrackSnapshot&, const TrackSnapshot&) = default;

    void Clear() {
        Mobs.clear();
        Painters.clear();
        Walls.clear();
        Hazards.clear();
        Buttons.clear();
        Goals.clear();
    }
};

/// The hero as the planner needs him.
struct HeroSnapshot {
    /// His body's radius at scale 1 (the capsule of the hero's template).
    static constexpr float RadiusPerScale = 0.3f;

    float X = 0.0f;
    float Z = 0.0f;
    /// His scale (CharacterScaleUtil of his level): his reach grows with it.
    float Scale = 1.0f;
    std::int32_t Level = 0;
    Constants::ColorType Color = Constants::ColorType::First;
    /// Forward speed in units per second (0 before the run starts).
    float Speed = 0.0f;

    /// How far around his centre his body reaches.
    float Reach() const { return RadiusPerScale * Scale; }
};

} // namespace Game::Autoplay
