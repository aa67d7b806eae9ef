#pragma once
// The enumerations of the level data, stored as their 32-bit values.

#include <cstdint>

namespace Game::Constants {

enum class LevelType : std::int32_t { Regular = 0, GemRush = 1 };

/// What a segment of a level builds: `Road` a road (its value is a road id); `Painter`, `Wall`,
/// `RotatingCircle` and `GemsCircle` a round platform with that content; `Obstacle` an obstacle
/// platform (its value is the obstacle kind); `Fork` and `Unknown` nothing.
enum class LevelSegmentType : std::int32_t {
    Unknown = 0,
    Road = 1,
    Fork = 2,
    Painter = 3,
    Wall = 4,
    Obstacle = 5,
    RotatingCircle = 6,
    GemsCircle = 7,
};

/// What stands on a road. Mob colours are relative to the hero's colour on that stretch:
/// `MobA` the current colour, `MobB` the next, `MobC` the one after. `Key` is stored and shown
/// by the editor only; `Lava` marks a lava cell.
enum class LevelObjectType : std::int32_t {
    Unknown = 0,
    MobA = 1,
    MobB = 2,
    MobC = 3,
    Key = 4,
    Gem = 5,
    Lava = 6,
};

/// The kind of a road for road variation: roads of one kind may replace each other.
enum class RoadType : std::int32_t {
    Unknown = 0,
    Left = 1,
    Center = 2,
    Right = 3,
    Bonus = 4,
    GemRush = 5,
    Tutorial = 6,
};

/// The shape of a road's surface. The four split profiles (`LeftHalf` ... `RightThird`) have two
/// parts of different height divided lengthwise.
enum class RoadProfileType : std::int32_t {
    Flat = 0,
    Slide = 1,
    DoubleSlide = 2,
    LeftHalf = 3,
    LeftThird = 4,
    RightHalf = 5,
    RightThird = 6,
};

/// `Circle` places gems on rings; `Square` places none.
enum class GemsCirclePatternType : std::int32_t { Circle = 0, Square = 1 };

} // namespace Game::Constants
