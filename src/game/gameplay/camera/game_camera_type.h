#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Game::Constants {

/// The gameplay camera for each situation of a level; the value is the camera's index in the
/// camera rig.
enum class GameCameraType : std::int32_t {
    Idle = 0,
    Running = 1,
    Fighting = 2,
    HeroFatality = 3,
    BossFatality = 4,
    FinishTrack = 5,
    Loosing = 6,
    Wall = 7,
    GemRush = 8,
    ChestOpen = 9,
};

inline constexpr std::size_t GameCameraTypeCount = 10;

/// The names of the camera types in index order (the rig's camera objects carry them).
inline constexpr std::array<std::string_view, GameCameraTypeCount> GameCameraTypeNames{
    "Idle", "Running", "Fighting", "HeroFatality", "BossFatality",
    "FinishTrack", "Loosing", "Wall", "GemRush", "ChestOpen"};

constexpr std::size_t ToIndex(GameCameraType type) { return static_cast<std::size_t>(type); }

/// The type's name; empty for a value outside the list.
constexpr std::string_view ToName(GameCameraType type) {
    const std::size_t index = ToIndex(type);
    return index < GameCameraTypeCount ? GameCameraTypeNames[index] : std::string_view{};
}

} // namespace Game::Constants
