#pragma once
// The modes of Bezier junctions and of spline walkers. In designer data they are written by
// name ("Aligned", "PingPong").

#include <nlohmann/json_fwd.hpp>

namespace Tavix::Splines::Constants {

/// How a junction keeps its two handles in line: not at all, on one line (each keeps its own
/// length), or mirrored (same line, same length).
enum class BezierControlPointMode { Free = 0, Aligned = 1, Mirrored = 2 };

/// What a walker does at the end of the spline: stop, start over, or turn back.
enum class SplineWalkerMode { Once = 0, Loop = 1, PingPong = 2 };

/// Reads a mode name; anything else throws std::invalid_argument naming the accepted ones.
void from_json(const nlohmann::json& json, BezierControlPointMode& mode);
void from_json(const nlohmann::json& json, SplineWalkerMode& mode);

} // namespace Tavix::Splines::Constants
