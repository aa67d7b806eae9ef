/*
 * Turns mode names from designer data into enum values: each from_json hands its own name table to
 * one shared lookup, which returns the paired mode or throws.
 */
#include "framework/geometry/spline_constants.h"

#include "platform/json_text.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace Tavix::Splines::Constants {

namespace {

template <class Mode, std::size_t Count>
Mode ReadName(const nlohmann::json& json, const std::pair<std::string_view, Mode> (&names)[Count]) {
    std::string accepted;
    for (const auto& [name, mode] : names) {
        // The type test must come first, since get_ref throws the JSON library's own type error on
        // a non-string. Matching is exact, so "aligned" fails.
        if (json.is_string() && json.get_ref<const std::string&>() == name) return mode;
        // A full miss leaves the whole table here, as in "Once", "Loop", "PingPong".
        accepted += (accepted.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    }
    throw std::invalid_argument("expected one of " + accepted + ", got " + Platform::DescribeJsonValue(json));
}

// A new mode is readable only once it has a row here; Count is deduced.
constexpr std::pair<std::string_view, BezierControlPointMode> ControlPointModeNames[] = {
    {"Free", BezierControlPointMode::Free},
    {"Aligned", BezierControlPointMode::Aligned},
    {"Mirrored", BezierControlPointMode::Mirrored},
};

constexpr std::pair<std::string_view, SplineWalkerMode> WalkerModeNames[] = {
    {"Once", SplineWalkerMode::Once},
    {"Loop", SplineWalkerMode::Loop},
    {"PingPong", SplineWalkerMode::PingPong},
};

} // namespace

void from_json(const nlohmann::json& json, BezierControlPointMode& mode) { mode = ReadName(json, ControlPointModeNames); }

// A throw comes before the assignment, so mode keeps its old value.
void from_json(const nlohmann::json& json, SplineWalkerMode& mode) { mode = ReadName(json, WalkerModeNames); }

} // namespace Tavix::Splines::Constants
