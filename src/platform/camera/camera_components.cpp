/*
 * Reads the camera components' fields from template data and checks them, reporting a bad value
 * under the name of its field. Plain numbers and vectors go through small range-checking helpers,
 * while blends and the viewport are nested entries parsed with a JSON cursor whose errors are
 * passed on to the field reader. The last function registers each component type with its loader.
 */
#include "platform/camera/camera_components.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/animation/json_cursor.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/camera_impulse_listener.h"
#include "platform/camera/camera_impulse_source.h"
#include "platform/camera/virtual_camera.h"

namespace Platform {
namespace {

// Writes a number for an error message without trailing zeros. std::to_string gives six decimals,
// so 0.1 arrives as "0.100000" and becomes "0.1", while 5 becomes "5." and then "5". The zeros of
// 100 survive because the trimming stops at the decimal point.
std::string FormatValue(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// Checks the value only when the field was read. The negated comparison also rejects NaN, for
// which every ordered comparison is false; a plain value < min would let it through.
void ReadAtLeast(FieldReader& fields, std::string_view name, float& value, float min) {
    if (fields.ReadOptional(name, value) && !(value >= min))
        fields.Fail(name, "must be >= " + FormatValue(min) + " (is " + FormatValue(value) + ")");
}

// As ReadAtLeast, but the limit itself is refused: with min 0, a value of 0 fails.
void ReadAbove(FieldReader& fields, std::string_view name, float& value, float min) {
    if (fields.ReadOptional(name, value) && !(value > min))
        fields.Fail(name, "must be > " + FormatValue(min) + " (is " + FormatValue(value) + ")");
}

// Both ends belong to the range, so a value equal to min or max passes.
void ReadWithin(FieldReader& fields, std::string_view name, float& value, float min, float max) {
    if (fields.ReadOptional(name, value) && !(value >= min && value <= max))
        fields.Fail(name, "must be in [" + FormatValue(min) + ", " + FormatValue(max) + "] (is " +
                              FormatValue(value) + ")");
}

template <class Vector>
void ReadNonNegative(FieldReader& fields, std::string_view name, Vector& value) {
    if (!fields.ReadOptional(name, value)) return;
    bool negative = value.x < 0.0f || value.y < 0.0f;
    // Looks at z only if the type has one, so the same template serves two- and three-component
    // vectors.
    if constexpr (requires { value.z; }) negative = negative || value.z < 0.0f;
    if (negative) fields.Fail(name, "every component must be >= 0");
}

// Reads a nested entry with a JsonCursor, so its problems name the path inside it
// ("customBlends[1].time: must be >= 0 (is -1)").
template <class Parse>
void ReadNested(FieldReader& fields, std::string_view name, Parse&& parse) {
    nlohmann::json entry;
    if (!fields.ReadOptional(name, entry)) return;
    try {
        parse(JsonCursor(entry, std::string(name)));
    } catch (const AnimationDataError& error) {
        // A problem with the entry itself starts with "viewport: ", which is cut off because Fail
        // is given the name anyway. One deeper inside starts with "viewport.width: ", does not
        // match the prefix and keeps its full path. The view points into the caught error, so it
        // has to be used inside this handler.
        std::string_view message = error.what();
        const std::string prefix = std::string(name) + ": ";
        if (message.starts_with(prefix)) message.remove_prefix(prefix.size());
        fields.Fail(name, message);
    }
}

// Builds a fresh definition, so nothing of an earlier blend carries over. The caller lists the
// allowed fields because a rule in customBlends also holds "from" and "to" beside the blend's own.
CameraBlendDefinition ParseBlend(const JsonCursor& json, std::initializer_list<std::string_view> allowed) {
    json.ExpectOnly(allowed);
    CameraBlendDefinition blend;
    blend.style = json["style"].Choice<CameraBlendStyle>({{"cut", CameraBlendStyle::Cut},
                                                          {"easeInOut", CameraBlendStyle::EaseInOut},
                                                          {"linear", CameraBlendStyle::Linear},
                                                          {"custom", CameraBlendStyle::Custom}});
    // A cut needs no "time" and gets duration 0; the other styles must give one, and 0 is accepted
    // there, which IsCut also treats as a cut.
    blend.duration = blend.style == CameraBlendStyle::Cut ? 0.0f : json["time"].FloatAtLeast(0.0f);
    if (blend.style == CameraBlendStyle::Cut && json.Has("time")) json["time"].Fail("a cut takes no time");
    if (blend.style == CameraBlendStyle::Custom)
        blend.curve = std::make_shared<const AnimationCurve>(AnimationCurve::FromJson(json["curve"]));
    else if (json.Has("curve"))
        json["curve"].Fail("only a \"custom\" blend takes a curve");
    return blend;
}

void ReadViewport(FieldReader& fields, CameraViewport& viewport) {
    ReadNested(fields, "viewport", [&](const JsonCursor& json) {
        json.ExpectOnly({"x", "y", "width", "height"});
        viewport.x = json["x"].FloatIn(0.0f, 1.0f);
        viewport.y = json["y"].FloatIn(0.0f, 1.0f);
        viewport.width = json["width"].FloatIn(0.0f, 1.0f);
        viewport.height = json["height"].FloatIn(0.0f, 1.0f);
        // The range check above lets 0 through, so an empty viewport is refused separately.
        // Besides drawing nothing, it would leave no usable width-to-height ratio.
        if (viewport.width <= 0.0f) json["width"].Fail("must be > 0");
        if (viewport.height <= 0.0f) json["height"].Fail("must be > 0");
    });
}

} // namespace

void VirtualCamera::LoadFields(VirtualCamera& camera, FieldReader& fields) {
    // The priority is set through SetPriority, so it is read into a local first and applied only
    // when the field is given.
    int priority = camera.priority();
    if (fields.ReadOptional("priority", priority)) camera.SetPriority(priority);
    fields.ReadReference("follow", camera.followTarget);
    fields.ReadReference("lookAt", camera.lookAtTarget);

    LensSettings& lens = camera.lens;
    ReadWithin(fields, "fieldOfView", lens.fieldOfView, LensSettings::MinFieldOfView, LensSettings::MaxFieldOfView);
    ReadAbove(fields, "nearClipPlane", lens.nearClipPlane, 0.0f);
    fields.ReadOptional("farClipPlane", lens.farClipPlane);
    // Compares the planes after both have been read, and even when only one or neither was given,
    // because a new near plane alone can pass the far one. Equal planes are refused too.
    if (!(lens.farClipPlane > lens.nearClipPlane))
        fields.Fail("farClipPlane", "must be > nearClipPlane (" + FormatValue(lens.nearClipPlane) + "), is " +
                                        FormatValue(lens.farClipPlane));
    fields.ReadOptional("orthographic", lens.orthographic);
    ReadAbove(fields, "orthographicSize", lens.orthographicSize, 0.0f);

    fields.ReadOptional("followOffset", camera.follow.offset);
    std::string space;
    // Read as text and matched exactly; when the field is absent the follow space stays as it was.
    if (fields.ReadOptional("followSpace", space)) {
        if (space == "world") camera.follow.space = FollowSpace::World;
        else if (space == "target") camera.follow.space = FollowSpace::TargetLocal;
        else fields.Fail("followSpace", "must be \"world\" or \"target\" (is \"" + space + "\")");
    }
    ReadNonNegative(fields, "followDamping", camera.follow.damping);

    if (fields.ReadOptional("screenPosition", camera.composer.screenPosition)) {
        Vector2 point = camera.composer.screenPosition;
        // The position is a fraction of the screen, with the edges allowed: (0.5, 1) passes and
        // (0.5, 1.2) fails.
        if (point.x < 0.0f || point.x > 1.0f || point.y < 0.0f || point.y > 1.0f)
            fields.Fail("screenPosition", "must lie on the screen: both components in [0, 1]");
    }
    ReadNonNegative(fields, "lookAtDamping", camera.composer.damping);

    fields.ReadOptional("tilt", camera.recomposer.tilt);
    fields.ReadOptional("pan", camera.recomposer.pan);
    fields.ReadOptional("dutch", camera.recomposer.dutch);
    ReadAbove(fields, "zoomScale", camera.recomposer.zoomScale, 0.0f);
}

void CameraBrain::LoadFields(CameraBrain& brain, FieldReader& fields) {
    fields.ReadOptional("ignoreTimeScale", brain.ignoreTimeScale);
    // Assigned only after ParseBlend has returned, so a blend that fails to parse leaves the
    // default one unchanged.
    ReadNested(fields, "defaultBlend",
               [&](const JsonCursor& json) { brain.defaultBlend = ParseBlend(json, {"style", "time", "curve"}); });
    ReadNested(fields, "customBlends", [&](const JsonCursor& json) {
        // A given list replaces the rules the brain had. The order of the entries is kept and
        // matters, since FindCameraBlend takes the first rule that matches a pair.
        brain.customBlends.clear();
        for (std::size_t i = 0; i < json.Size(); ++i) {
            JsonCursor rule = json.At(i);
            CameraBlendDefinition blend = ParseBlend(rule, {"from", "to", "style", "time", "curve"});
            // Empty names are refused because FindCameraBlend uses an empty name for "no camera";
            // a rule for any camera says "*" instead.
            brain.customBlends.push_back({rule["from"].NonEmptyString(), rule["to"].NonEmptyString(), blend});
        }
    });
    ReadViewport(fields, brain.viewport);
}

void CameraImpulseSource::LoadFields(CameraImpulseSource& source, FieldReader& fields) {
    ImpulseDefinition& definition = source.definition;
    ReadAtLeast(fields, "amplitude", definition.amplitude, 0.0f);
    ReadAtLeast(fields, "rotationAmplitude", definition.rotationAmplitude, 0.0f);
    ReadAbove(fields, "frequency", definition.frequency, 0.0f);
    ReadAtLeast(fields, "attackTime", definition.envelope.attackTime, 0.0f);
    ReadAtLeast(fields, "sustainTime", definition.envelope.sustainTime, 0.0f);
    ReadAtLeast(fields, "decayTime", definition.envelope.decayTime, 0.0f);
    // Each phase may be 0 on its own, but not all three: 0, 0 and 0.2 pass, while 0, 0 and 0 fail.
    // The check runs even when no time was given, and names decayTime as the field at fault.
    if (definition.envelope.duration() <= 0.0f)
        fields.Fail("decayTime", "the impulse must last: attackTime + sustainTime + decayTime must be > 0");
    fields.ReadOptional("direction", source.defaultVelocity);
    // Read as 64 bits so that a value outside the unsigned 32-bit range is seen and reported.
    // Converted directly, 4294967296 would wrap to 0 and -1 to 4294967295.
    std::int64_t seed = source.seed();
    if (fields.ReadOptional("seed", seed)) {
        if (seed < 0 || seed > std::numeric_limits<std::uint32_t>::max())
            fields.Fail("seed", "must be an integer in [0, 4294967295] (is " + std::to_string(seed) + ")");
        source.SetSeed(static_cast<std::uint32_t>(seed));
    }
}

void CameraImpulseListener::LoadFields(CameraImpulseListener& listener, FieldReader& fields) {
    // A gain of 0 is allowed; only negative values are refused.
    ReadAtLeast(fields, "gain", listener.gain, 0.0f);
}

// Ties each component's name to its type and loader; a further camera component needs its own
// entry here.
void RegisterCameraComponents(ComponentRegistry& registry) {
    registry.Register<VirtualCamera>("VirtualCamera", &VirtualCamera::LoadFields);
    registry.Register<CameraBrain>("CameraBrain", &CameraBrain::LoadFields);
    registry.Register<CameraImpulseSource>("CameraImpulseSource", &CameraImpulseSource::LoadFields);
    registry.Register<CameraImpulseListener>("CameraImpulseListener", &CameraImpulseListener::LoadFields);
}

} // namespace Platform
