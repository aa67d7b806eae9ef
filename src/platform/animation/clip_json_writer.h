#pragma once
// Writing clips back in the grammar that ClipLibrary reads (animation_clip.h), for the tools that
// make animation data (the ragdoll recorder): a clip as JSON, and the text of a clip library laid
// out as the shipped files are, one clip field per line and one key per line.

#include <string>

#include <nlohmann/json.hpp>

namespace Platform {

class AnimationClip;
class Rig;

/// Decimals kept of times (seconds), angles (degrees) and offsets: far finer than a figure shows.
inline constexpr int ClipDecimals = 4;

/// The clip as a clip object of a library file: keys grouped by time over every track, joints by
/// the rig's names in rig order, event times in seconds, numbers rounded to `decimals`. Reading
/// it back gives the clip again up to that rounding. Throws std::invalid_argument when two key
/// times of the clip become one when rounded, or a track names a joint the rig lacks.
nlohmann::ordered_json ClipToJson(const AnimationClip& clip, const Rig& rig, int decimals = ClipDecimals);

/// The text of {"rig": ..., "clips": [...]}: the clip fields one per line, each key and each
/// event on a line of its own, every other value on one line.
std::string ClipLibraryText(const nlohmann::ordered_json& library);

} // namespace Platform
