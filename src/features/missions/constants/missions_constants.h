#pragma once

#include <cstdint>

namespace Tavix::Hyper::Features::Missions::Constants {

/// Selects a mission's reward table.
enum class MissionDifficulty : std::int32_t { Easy = 0, Medium = 1, Hard = 2 };

/// When a mission's collected points are wiped: never, on each
/// ResetProgressByStartLevel, or on each ResetProgressByStartTournament.
enum class MissionProgressType : std::int32_t { Cumulative = 0, ResetByStartLevel = 1, ResetByStartTournament = 2 };

} // namespace Tavix::Hyper::Features::Missions::Constants
