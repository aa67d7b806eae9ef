/*
 * Turns a clip into ordered JSON, and the JSON of a whole library into laid-out text. ClipToJson
 * pools the key times of the joint and root tracks, sorts them and drops repeats, then asks each
 * track for a key at each time, so one written key gathers what the tracks hold at that moment.
 * ClipLibraryText works on JSON alone and knows nothing of clips or rigs. Both rely on
 * ordered_json keeping members in the order they were added.
 */
#include "platform/animation/clip_json_writer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/rig.h"

namespace Platform {

namespace {

using Key = AnimationClip::Key;
using Json = nlohmann::ordered_json;

std::string Pad(int depth) { return std::string(static_cast<std::size_t>(depth) * 2, ' '); }

// Works in double so that the number prints short: 0.1f at 4 decimals becomes 1000 / 10000 = 0.1,
// where the float widened as it is would print as 0.10000000149011612.
double Rounded(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(static_cast<double>(value) * scale) / scale;
    return rounded == 0.0 ? 0.0 : rounded; // no "-0.0"
}

Json VectorJson(Vector3 value, int decimals) {
    return Json::array({Rounded(value.x, decimals), Rounded(value.y, decimals), Rounded(value.z, decimals)});
}

// Exact comparison of floats works because ClipToJson passes times copied unrounded from these
// same keys. If a track has two keys at one time, the first is taken.
const Key* KeyAt(const std::vector<Key>& keys, float time) {
    auto found = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time == time; });
    return found == keys.end() ? nullptr : &*found;
}

const char* InterpolationName(ClipInterpolation interpolation) {
    switch (interpolation) {
    case ClipInterpolation::Linear: return "linear";
    case ClipInterpolation::Step: return "step";
    // Leaves the switch for the return below, which also catches a value outside the enumerators.
    case ClipInterpolation::Smooth: break;
    }
    return "smooth";
}

/// One line: `{"a": 1, "b": [1, 2]}`, as the shipped files write their keys.
std::string InlineText(const Json& value) {
    if (value.is_object()) {
        std::string text = "{";
        bool first = true;
        for (const auto& [name, member] : value.items()) {
            if (!first) text += ", ";
            first = false;
            // The name goes through dump as well, so that quotes and control characters in it are
            // escaped.
            text += Json(name).dump() + ": " + InlineText(member);
        }
        return text + "}";
    }
    if (value.is_array()) {
        std::string text = "[";
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) text += ", ";
            text += InlineText(value[i]);
        }
        return text + "]";
    }
    return value.dump();
}

/// `"name": [` then one element a line, then `]`, at `depth` indents.
void AppendLinedArray(std::string& text, const std::string& name, const Json& array, int depth) {
    text += Pad(depth) + Json(name).dump() + ": [\n";
    // The comma depends on the position, so the last element has none; an empty array gives just
    // the opening and closing lines.
    for (std::size_t i = 0; i < array.size(); ++i)
        text += Pad(depth + 1) + InlineText(array[i]) + (i + 1 < array.size() ? ",\n" : "\n");
    text += Pad(depth) + "]";
}

} // namespace

Json ClipToJson(const AnimationClip& clip, const Rig& rig, int decimals) {
    std::vector<float> times;
    const auto addTimes = [&times](const std::vector<Key>& keys) {
        for (const Key& key : keys) times.push_back(key.time);
    };
    for (const auto& track : clip.joints) {
        // Checked before anything is written, because the loop over rig joints below would
        // silently leave out a track whose joint matches none of them.
        if (track.joint < 0 || static_cast<std::size_t>(track.joint) >= rig.JointCount())
            throw std::invalid_argument("clip '" + clip.name + "': a track of joint " + std::to_string(track.joint) +
                                        ", which rig '" + rig.Name() + "' does not have");
        addTimes(track.keys);
    }
    addTimes(clip.rootOffset);
    addTimes(clip.rootRotation);
    addTimes(clip.rootScale);
    // unique drops only neighbouring equals, so the sort has to come first. Times that are merely
    // close survive and are judged after rounding.
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());

    Json keys = Json::array();
    // Starts below zero so that a first key at time 0 passes the strict comparison.
    double previous = -1.0;
    for (float time : times) {
        const double written = Rounded(time, decimals);
        // Two different times may round to one: at 4 decimals 0.50001 and 0.50002 both become 0.5,
        // and the second throws here rather than being written as a second key at the same time.
        if (written <= previous)
            throw std::invalid_argument("clip '" + clip.name + "': keys at " + std::to_string(time) +
                                        " s and just before are closer than " + std::to_string(decimals) +
                                        " decimals can tell apart");
        previous = written;
        Json key;
        key["time"] = written;
        Json joints = Json::object();
        // The rig's joints form the outer loop so that names come out in rig order, whatever the
        // order of the tracks. Should two tracks share a joint and a time, the later track's value
        // replaces the earlier one.
        for (std::size_t joint = 0; joint < rig.JointCount(); ++joint)
            for (const auto& track : clip.joints)
                if (static_cast<std::size_t>(track.joint) == joint)
                    if (const Key* found = KeyAt(track.keys, time))
                        joints[rig.Joint(joint).name] = VectorJson(found->value, decimals);
        if (!joints.empty()) key["joints"] = std::move(joints);
        if (const Key* found = KeyAt(clip.rootOffset, time)) key["rootOffset"] = VectorJson(found->value, decimals);
        if (const Key* found = KeyAt(clip.rootRotation, time)) key["rootRotation"] = VectorJson(found->value, decimals);
        if (const Key* found = KeyAt(clip.rootScale, time)) key["rootScale"] = VectorJson(found->value, decimals);
        keys.push_back(std::move(key));
    }

    Json json;
    json["name"] = clip.name;
    json["length"] = Rounded(clip.length, decimals);
    json["loop"] = clip.loop;
    json["interpolation"] = InterpolationName(clip.interpolation);
    json["keys"] = std::move(keys);
    if (!clip.events.Empty()) {
        Json events = Json::array();
        // Events hold their time as a fraction of the clip, so an event at 0.25 of a 2 second clip
        // is written as 0.5. The inner braces make an object, since each pair begins with a
        // string.
        for (const AnimationEvent& event : clip.events.Events())
            events.push_back({{"time", Rounded(event.normalizedTime * clip.length, decimals)}, {"handler", event.handler}});
        json["events"] = std::move(events);
    }
    return json;
}

std::string ClipLibraryText(const Json& library) {
    std::string text = "{\n";
    bool firstMember = true;
    for (const auto& [name, member] : library.items()) {
        if (!firstMember) text += ",\n";
        firstMember = false;
        // A "clips" member that is not an array has no clips to lay out, so it is written on one
        // line like the others.
        if (name != "clips" || !member.is_array()) {
            text += Pad(1) + Json(name).dump() + ": " + InlineText(member);
            continue;
        }
        text += Pad(1) + "\"clips\": [\n";
        for (std::size_t c = 0; c < member.size(); ++c) {
            text += Pad(2) + "{\n";
            bool firstField = true;
            for (const auto& [field, value] : member[c].items()) {
                if (!firstField) text += ",\n";
                firstField = false;
                // Depth 3 follows from the nesting: "clips" stands at 1, each clip's braces at 2
                // and its fields at 3.
                if ((field == "keys" || field == "events") && value.is_array()) AppendLinedArray(text, field, value, 3);
                else text += Pad(3) + Json(field).dump() + ": " + InlineText(value);
            }
            // Fields put their comma before themselves, so the last one still needs its line ended
            // here.
            text += '\n';
            text += Pad(2);
            text += c + 1 < member.size() ? "},\n" : "}\n";
        }
        text += Pad(1) + "]";
    }
    return text + "\n}\n";
}

} // namespace Platform
