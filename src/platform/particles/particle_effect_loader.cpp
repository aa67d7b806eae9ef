/*
 * Turns the JSON form of a particle effect into a ParticleEffectData tree, stopping at the first
 * problem with a ParticleEffectError that names the file and the field. A Field pairs a JSON value
 * with its path; the Read functions take one, check its form and limits, and return the finished
 * value. ReadEmitter combines them and calls itself for children. Absent optional fields keep the
 * defaults of the data structs. SharedParticleEffect adds a cache that rereads a file when its
 * stamp changes, while LoadParticleEffect and the registered resource loader parse on each call.
 */
#include "platform/particles/particle_effect_loader.h"

#include <cmath>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/file_text.h"
#include "platform/resources/json_document.h"

namespace Platform {
namespace {

using nlohmann::json;

// Degrees from +y to the rim. At 90 the outermost particles leave level with the disc; a larger
// angle would send them back below it.
constexpr float MaxConeAngle = 90.0f;
constexpr int HexDigitsRgb = 6;
constexpr int HexDigitsRgba = 8;
constexpr float ByteMax = 255.0f;

// Prints limits in messages without padding: std::to_string writes six decimals, so 90 becomes
// "90.000000", then "90." and finally "90", while 0.5 stays "0.5". Since the point stops the
// stripping of zeros, a whole number such as 100 keeps its own zeros.
std::string FormatNumber(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// A position inside the document: every message names the file and the field.
class Field {
public:
    // Keeps a pointer to the value and a view of the file name, so both the document and the name
    // must outlive the Field and those derived from it. Only the path is owned.
    Field(const json& value, std::string_view file, std::string path)
        : _value(&value), _file(file), _path(std::move(path)) {}

    // Being noreturn lets readers with a return value end in a call to it. An empty path means the
    // top of the document, which the message calls "the effect".
    [[noreturn]] void Fail(std::string_view problem) const {
        throw ParticleEffectError(std::string(_file) + ": " + (_path.empty() ? "the effect" : _path) +
                                  " " + std::string(problem));
    }

    const json& Value() const { return *_value; }

    // The result extends the path, as in "shape" to "shape.radius"; at the top level the key
    // stands alone, without a leading dot. A field explicitly set to null counts as present, so it
    // reaches its reader and fails the type check there instead of taking the default.
    std::optional<Field> Optional(std::string_view key) const {
        RequireObject();
        auto found = _value->find(key);
        if (found == _value->end()) return std::nullopt;
        return Field(*found, _file, _path.empty() ? std::string(key) : _path + "." + std::string(key));
    }

    // For an absent key, builds a Field with the path the key would have had, so the message names
    // the missing field and not its parent. The parent's value only fills the slot, as Fail uses
    // just the file and path.
    Field Required(std::string_view key) const {
        if (auto field = Optional(key)) return *field;
        Field(*_value, _file, _path.empty() ? std::string(key) : _path + "." + std::string(key))
            .Fail("is missing");
    }

    // Does no bounds or type check: callers first establish that the value is an array and that
    // the index is below its size.
    Field At(std::size_t index) const {
        return Field((*_value)[index], _file, _path + "[" + std::to_string(index) + "]");
    }

    std::size_t ArraySize() const {
        if (!_value->is_array()) Fail("must be an array");
        return _value->size();
    }

    // Catches misspelled keys. Optional fields are skipped when absent, so without this check
    // "loopng" would load quietly and leave looping at its default.
    void ExpectOnly(std::initializer_list<std::string_view> allowed) const {
        RequireObject();
        for (auto it = _value->begin(); it != _value->end(); ++it) {
            bool known = false;
            for (std::string_view name : allowed) known = known || it.key() == name;
            if (known) continue;
            std::string list;
            for (std::string_view name : allowed) list += (list.empty() ? "" : ", ") + std::string(name);
            Fail("has the unknown field \"" + it.key() + "\" (known: " + list + ")");
        }
    }

    void RequireObject() const {
        if (!_value->is_object()) Fail("must be a JSON object");
    }

    float Number() const {
        if (!_value->is_number()) Fail("must be a number");
        double value = _value->get<double>();
        // NaN compares false with everything, so it would slip through both range tests in
        // NumberIn if it were let past here.
        if (!std::isfinite(value)) Fail("must be a finite number");
        return static_cast<float>(value);
    }

    // Both ends are allowed. The comparison is made on the value already rounded to float, the
    // same one that is stored.
    float NumberIn(float min, float max) const {
        float value = Number();
        if (value < min) Fail("must be >= " + FormatNumber(min));
        if (value > max) Fail("must be <= " + FormatNumber(max));
        return value;
    }

    float NumberAtLeast(float min) const { return NumberIn(min, HUGE_VALF); }

    // Requires an integer in the JSON itself, so 5 passes and 5.0 does not. The range is tested in
    // 64 bits before narrowing: 3000000000 is reported as too large instead of wrapping into a
    // negative 32-bit count.
    std::int32_t WholeNumberIn(std::int32_t min, std::int32_t max) const {
        if (!_value->is_number_integer()) Fail("must be a whole number");
        auto value = _value->get<std::int64_t>();
        if (value < min) Fail("must be >= " + std::to_string(min));
        if (value > max) Fail("must be <= " + std::to_string(max));
        return static_cast<std::int32_t>(value);
    }

    bool Bool() const {
        if (!_value->is_boolean()) Fail("must be true or false");
        return _value->get<bool>();
    }

    std::string String() const {
        if (!_value->is_string()) Fail("must be a string");
        return _value->get<std::string>();
    }

private:
    const json* _value;
    std::string_view _file;
    std::string _path;
};

// Infinity as a limit switches off that side of the test in NumberIn, since no value is greater
// than it or less than its negative.
constexpr float Unbounded = HUGE_VALF;

// Accepts a bare number as a constant, or an object in which both ends are required. The limits
// apply to each end, so everything drawn between them is within the limits too.
ParticleRange ReadRange(const Field& field, float lowest = -Unbounded, float highest = Unbounded) {
    if (!field.Value().is_object()) return ParticleRange::Constant(field.NumberIn(lowest, highest));
    field.ExpectOnly({"min", "max"});
    ParticleRange range{field.Required("min").NumberIn(lowest, highest),
                        field.Required("max").NumberIn(lowest, highest)};
    // Equal ends are accepted and act as a constant; only a reversed pair is refused.
    if (range.min > range.max) field.Fail("min must be <= max");
    return range;
}

// Returns -1 for a character that is not a hex digit, which ReadColor tests before using the
// channels.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color ReadColor(const Field& field) {
    const json& value = field.Value();
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        // Wraps to a huge number for an empty string, which does no harm: the emptiness test below
        // comes first and leaves shaped false, so the loop never runs.
        std::size_t digits = text.size() - 1;
        bool shaped =
            !text.empty() && text[0] == '#' && (digits == HexDigitsRgb || digits == HexDigitsRgba);
        // Starts at opaque white so that the six-digit form, which fills only three channels, gets
        // alpha 1.
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        // Each channel takes two digits after the '#'. For "#FF8000", i = 1 reads the characters
        // at 3 and 4, "80", giving 8 * 16 + 0 = 128 and a channel of about 0.502. A bad digit
        // clears shaped and ends the loop, and the failure below discards the channels.
        for (std::size_t i = 0; shaped && i < digits / 2; ++i) {
            int high = HexDigit(text[1 + 2 * i]);
            int low = HexDigit(text[2 + 2 * i]);
            shaped = high >= 0 && low >= 0;
            channels[i] = static_cast<float>(high * 16 + low) / ByteMax;
        }
        if (!shaped) field.Fail("must be a colour \"#RRGGBB\" or \"#RRGGBBAA\", not \"" + text + "\"");
        return {channels[0], channels[1], channels[2], channels[3]};
    }
    // Array channels are fractions, not bytes: [1, 0.5, 0] is orange, while [255, 128, 0] fails at
    // index 0. An array of another length falls through to the general message.
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (std::size_t i = 0; i < value.size(); ++i) channels[i] = field.At(i).NumberIn(0.0f, 1.0f);
        return {channels[0], channels[1], channels[2], channels[3]};
    }
    field.Fail("must be a colour: \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b] / [r, g, b, a] in 0 ... 1");
}

// Colours have no order, so unlike ReadRange there is no check of min against max; either end may
// be the brighter one.
ParticleColorRange ReadColorRange(const Field& field) {
    if (!field.Value().is_object()) return ParticleColorRange::Constant(ReadColor(field));
    field.ExpectOnly({"min", "max"});
    return {ReadColor(field.Required("min")), ReadColor(field.Required("max"))};
}

// The lower limit applies to each component separately. Positions and rotations leave it open; a
// box size passes 0 to exclude negative extents.
Vector3 ReadVector(const Field& field, float lowest = -Unbounded) {
    if (!field.Value().is_array() || field.Value().size() != 3) field.Fail("must be [x, y, z]");
    return {field.At(0).NumberAtLeast(lowest), field.At(1).NumberAtLeast(lowest),
            field.At(2).NumberAtLeast(lowest)};
}

// Reads keys of an array whose times lie in 0 ... 1 and strictly increase.
template <typename Key, typename ReadKey>
std::vector<Key> ReadKeys(const Field& keys, ReadKey readKey) {
    std::vector<Key> result;
    for (std::size_t i = 0; i < keys.ArraySize(); ++i) {
        Field key = keys.At(i);
        // The callback fills in everything but the time, which is set and checked here so that
        // curve, colour and alpha keys share one rule. The first key need not be at 0, nor the
        // last at 1.
        Key read = readKey(key);
        read.time = key.Required("time").NumberIn(0.0f, 1.0f);
        // Equal times are refused as well: 0, 0.5, 0.5 fails at the third key. No sorting takes
        // place, so the file must list its keys in order.
        if (!result.empty() && read.time <= result.back().time)
            key.Required("time").Fail("must be greater than the time of the key before");
        result.push_back(read);
    }
    if (result.empty()) keys.Fail("must hold at least one key");
    return result;
}

// Particle curves join their keys with straight lines: the key form has no interpolation field,
// and the shipped effects were tuned that way.
CurveKey LinearKey(float value) { return {.value = value, .interpolation = CurveInterpolation::Linear}; }

// A bare number becomes a curve with a single key, the constant form. The lower limit is checked
// on each key's value.
AnimationCurve ReadCurve(const Field& field, float lowest) {
    if (!field.Value().is_object()) return AnimationCurve({LinearKey(field.NumberAtLeast(lowest))});
    field.ExpectOnly({"keys"});
    return AnimationCurve(ReadKeys<CurveKey>(field.Required("keys"), [&](const Field& key) {
        key.ExpectOnly({"time", "value"});
        return LinearKey(key.Required("value").NumberAtLeast(lowest));
    }));
}

Gradient ReadGradient(const Field& field) {
    field.ExpectOnly({"colorKeys", "alphaKeys"});
    auto colors = ReadKeys<GradientColorKey>(field.Required("colorKeys"), [](const Field& key) {
        key.ExpectOnly({"time", "color"});
        return GradientColorKey{.color = ReadColor(key.Required("color"))};
    });
    // Stays empty when "alphaKeys" is absent. A list that is present but empty is an error in
    // ReadKeys, so leaving the field out is the only way to have no alpha keys.
    std::vector<GradientAlphaKey> alphas;
    if (auto alphaKeys = field.Optional("alphaKeys"))
        alphas = ReadKeys<GradientAlphaKey>(*alphaKeys, [](const Field& key) {
            key.ExpectOnly({"time", "alpha"});
            return GradientAlphaKey{.alpha = key.Required("alpha").NumberIn(0.0f, 1.0f)};
        });
    return Gradient(std::move(colors), std::move(alphas));
}

EmissionShape ReadShape(const Field& field) {
    field.RequireObject();
    // Read before the field check because the allowed fields depend on it: a "radius" on a box is
    // an error, not a value silently ignored.
    std::string type = field.Required("type").String();
    EmissionShape shape;
    if (type == "point") {
        field.ExpectOnly({"type"});
        shape.type = EmissionShapeType::Point;
    } else if (type == "sphere") {
        field.ExpectOnly({"type", "radius"});
        shape.type = EmissionShapeType::Sphere;
        shape.radius = field.Required("radius").NumberAtLeast(0.0f);
    } else if (type == "cone") {
        field.ExpectOnly({"type", "radius", "angle"});
        shape.type = EmissionShapeType::Cone;
        // Optional here, unlike for the sphere: without it the radius stays 0 and all particles
        // start at one point, still spread over the angle.
        if (auto radius = field.Optional("radius")) shape.radius = radius->NumberAtLeast(0.0f);
        shape.angle = field.Required("angle").NumberIn(0.0f, MaxConeAngle);
    } else if (type == "box") {
        field.ExpectOnly({"type", "size"});
        shape.type = EmissionShapeType::Box;
        shape.size = ReadVector(field.Required("size"), 0.0f);
    } else {
        field.Required("type").Fail("must be \"point\", \"sphere\", \"cone\" or \"box\", not \"" + type +
                                    "\"");
    }
    return shape;
}

SimulationSpace ReadSpace(const Field& field) {
    std::string space = field.String();
    if (space == "local") return SimulationSpace::Local;
    if (space == "world") return SimulationSpace::World;
    field.Fail("must be \"local\" or \"world\", not \"" + space + "\"");
}

// Needs the emitter's duration and maxParticles already read, since both limit a burst. Bursts
// keep the order of the file.
std::vector<ParticleBurst> ReadBursts(const Field& field, const EmitterData& emitter) {
    std::vector<ParticleBurst> bursts;
    for (std::size_t i = 0; i < field.ArraySize(); ++i) {
        Field burst = field.At(i);
        burst.ExpectOnly({"time", "count"});
        Field time = burst.Required("time");
        float at = time.NumberAtLeast(0.0f);
        // The end of the cycle is excluded because it is the start of the next: with a duration of
        // 2, a burst at 1.9 is accepted and one at 2 is refused.
        if (at >= emitter.duration)
            time.Fail("must be < duration (" + FormatNumber(emitter.duration) + ")");
        Field count = burst.Required("count");
        std::int32_t n = count.WholeNumberIn(0, MaxParticlesPerEmitter);
        if (n > emitter.maxParticles)
            count.Fail("must be <= maxParticles (" + std::to_string(emitter.maxParticles) + ")");
        bursts.push_back({at, n});
    }
    return bursts;
}

// The depth is 0 for the root and grows by one per level of children.
EmitterData ReadEmitter(const Field& field, int depth) {
    field.ExpectOnly({"duration",         "looping",           "startDelay",    "rateOverTime",
                      "bursts",           "maxParticles",      "startLifetime", "startSpeed",
                      "startSize",        "startRotation",     "startColor",    "inheritStartColor",
                      "gravityModifier",  "damping",           "shape",         "simulationSpace",
                      "sizeOverLifetime", "colorOverLifetime", "position",      "rotation",
                      "children"});
    EmitterData data;
    // Duration and maxParticles come first because ReadBursts checks against them; moving them
    // below it would compare bursts with the struct's defaults.
    data.duration = field.Required("duration").NumberAtLeast(MinimumCycleSeconds);
    data.maxParticles = field.Required("maxParticles").WholeNumberIn(0, MaxParticlesPerEmitter);
    if (auto f = field.Optional("looping")) data.looping = f->Bool();
    if (auto f = field.Optional("startDelay")) data.startDelay = f->NumberAtLeast(0.0f);
    if (auto f = field.Optional("rateOverTime")) data.rateOverTime = f->NumberIn(0.0f, MaxRateOverTime);
    if (auto f = field.Optional("bursts")) data.bursts = ReadBursts(*f, data);
    // An emitter with room for particles must state their lifetime. One with maxParticles 0 emits
    // nothing itself and can serve just to hold children, so its lifetime is optional.
    if (data.maxParticles > 0) {
        Field lifetime = field.Required("startLifetime");
        data.startLifetime = ReadRange(lifetime, 0.0f);
        // ReadRange lets 0 through, so zero is excluded here. Testing min is enough, as max is
        // never below it.
        if (data.startLifetime.min <= 0.0f) lifetime.Fail("must be > 0");
    } else if (auto f = field.Optional("startLifetime")) {
        data.startLifetime = ReadRange(*f, 0.0f);
    }
    if (auto f = field.Optional("startSpeed")) data.startSpeed = ReadRange(*f);
    if (auto f = field.Optional("startSize")) data.startSize = ReadRange(*f, 0.0f);
    if (auto f = field.Optional("startRotation")) data.startRotation = ReadRange(*f);
    if (auto f = field.Optional("startColor")) data.startColor = ReadColorRange(*f);
    if (auto f = field.Optional("inheritStartColor")) data.inheritStartColor = f->Bool();
    if (auto f = field.Optional("gravityModifier")) data.gravityModifier = f->Number();
    if (auto f = field.Optional("damping")) data.damping = f->NumberAtLeast(0.0f);
    if (auto f = field.Optional("shape")) data.shape = ReadShape(*f);
    if (auto f = field.Optional("simulationSpace")) data.simulationSpace = ReadSpace(*f);
    if (auto f = field.Optional("sizeOverLifetime")) data.sizeOverLifetime = ReadCurve(*f, 0.0f);
    if (auto f = field.Optional("colorOverLifetime")) data.colorOverLifetime = ReadGradient(*f);
    if (auto f = field.Optional("position")) data.position = ReadVector(*f);
    if (auto f = field.Optional("rotation")) data.rotation = ReadVector(*f);
    if (auto f = field.Optional("children")) {
        // Stops the recursion before it goes too deep. If the limit were 3, depths 0, 1 and 2
        // could exist, and an emitter at depth 2 could have an empty children list but no entries.
        if (depth + 1 >= MaxEmitterDepth && f->ArraySize() > 0)
            f->Fail("nests emitters deeper than " + std::to_string(MaxEmitterDepth) + " levels");
        for (std::size_t i = 0; i < f->ArraySize(); ++i)
            data.children.push_back(ReadEmitter(f->At(i), depth + 1));
    }
    return data;
}

} // namespace

ParticleEffectData ParseParticleEffect(const nlohmann::json& document, std::string_view file,
                                       std::string name) {
    return ParticleEffectData{std::move(name), ReadEmitter(Field(document, file, ""), 0)};
}

ParticleEffectData LoadParticleEffect(const std::filesystem::path& file) {
    return ParseParticleEffect(ReadJsonFile(file), file.string(), file.stem().string());
}

// Callers share one immutable copy per path while the file's stamp stays the same. After a change
// the next call loads new data, and holders of the old pointer keep the old data alive.
std::shared_ptr<const ParticleEffectData> SharedParticleEffect(const std::filesystem::path& file) {
    struct Reading {
        FileStamp stamp;
        std::shared_ptr<const ParticleEffectData> data;
    };
    // Main thread only, as templates are loaded there.
    static std::map<std::filesystem::path, Reading> readings;
    // Taken before the file is read: if the file changes in between, the older stamp is stored
    // with the data and the next call reads again. Without a stamp the comparison below cannot
    // match.
    const std::optional<FileStamp> stamp = StampOf(file);
    if (auto found = readings.find(file); found != readings.end() && stamp == found->second.stamp)
        return found->second.data;
    auto data = std::make_shared<const ParticleEffectData>(LoadParticleEffect(file));
    // Reached only after a successful load, so a file that fails to parse leaves the earlier entry
    // in place and the error goes to the caller. Without a stamp the data is returned but not
    // cached.
    if (stamp) readings.insert_or_assign(file, Reading{*stamp, data});
    return data;
}

void RegisterParticleEffectLoader(Resources& resources) {
    resources.RegisterLoader<ParticleEffectData>(
        "particle effect", {".json"},
        [](const ResourceFile& file) { return LoadParticleEffect(file.file); });
}

} // namespace Platform
