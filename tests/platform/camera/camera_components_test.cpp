/*
 * Checks how camera components are read from a template document. One valid rig is loaded and
 * instantiated, and its fields and references are compared with the JSON. Then the same document
 * is altered one entry at a time, and loading has to report the field at fault. Camera types must
 * be registered before the library loads a document.
 */
#include "platform/camera/camera_components.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "camera_fixture.h"
#include "platform/camera/camera_impulse_listener.h"
#include "platform/camera/camera_impulse_source.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/template_library.h"

namespace {

using nlohmann::json;
using Platform::CameraBlendStyle;
using Platform::Vector3;
using Platform::VirtualCamera;

// The base for both tests, so it has to stay valid: the error cases rely on their single change
// being the only cause of a failure. The pointers in their table use positions here, such as child
// 1 for Running, so moving entries means changing those too.
const json RigDocument = json::parse(R"({
  "components": [
    {"type": "CameraBrain", "fields": {
      "ignoreTimeScale": true,
      "defaultBlend": {"style": "easeInOut", "time": 0.8},
      "customBlends": [
        {"from": "Running", "to": "Wall", "style": "linear", "time": 0.3},
        {"from": "*", "to": "Idle", "style": "cut"},
        {"from": "Wall", "to": "*", "style": "custom", "time": 1,
         "curve": {"keys": [{"time": 0, "value": 0, "interpolation": "linear"}, {"time": 1, "value": 1}]}}],
      "viewport": {"x": 0, "y": 0.5, "width": 1, "height": 0.5}}},
    {"type": "CameraImpulseSource", "fields": {
      "amplitude": 0.4, "rotationAmplitude": 3, "frequency": 14, "attackTime": 0.02, "sustainTime": 0.1,
      "decayTime": 0.5, "direction": [0, -1, 0.5], "seed": 42}}
  ],
  "children": [
    {"name": "Pointer"},
    {"name": "Running", "components": [
      {"type": "VirtualCamera", "fields": {
        "priority": 3, "follow": "Pointer", "lookAt": "Pointer", "fieldOfView": 45, "nearClipPlane": 0.5,
        "farClipPlane": 300, "followOffset": [0, 6, -9], "followSpace": "target", "followDamping": [0.2, 0.5, 0],
        "screenPosition": [0.5, 0.4], "lookAtDamping": [0.1, 0.3], "tilt": 2, "pan": -1, "dutch": 0.5,
        "zoomScale": 0.9}},
      {"type": "CameraImpulseListener", "fields": {"gain": 0.7}}]},
    {"name": "Idle", "components": [
      {"type": "VirtualCamera", "fields": {"follow": null, "lookAt": null, "orthographic": true,
                                           "orthographicSize": 12}}]}
  ]
})");

class CameraComponentsTest : public TestSupport::SceneTest {
protected:
    // The library member is already built when this body runs, so the types must reach it through
    // the registry it was given. The registry has to stay declared before the library for that
    // reason.
    CameraComponentsTest() { Platform::RegisterCameraComponents(registry); }

    Platform::ComponentRegistry registry;
    Platform::TemplateLibrary library{manager, registry, testing::TempDir()};
};

TEST_F(CameraComponentsTest, TemplatesHoldAWholeRig) {
    Platform::GameObject& original = library.Load("Rig", RigDocument, "Rig.json");
    // The checks below read the copy, not the loaded template, so they cover both parsing and
    // copying of the fields.
    Platform::GameObject& rig = Platform::Instantiate(original);

    const auto& brain = *rig.GetComponent<Platform::CameraBrain>();
    EXPECT_TRUE(brain.ignoreTimeScale);
    EXPECT_EQ(brain.defaultBlend.style, CameraBlendStyle::EaseInOut);
    EXPECT_FLOAT_EQ(brain.defaultBlend.duration, 0.8f);
    ASSERT_EQ(brain.customBlends.size(), 3u);
    EXPECT_EQ(brain.customBlends[0].from, "Running");
    EXPECT_FLOAT_EQ(brain.customBlends[0].blend.duration, 0.3f);
    // This rule gives a cut with no time, which is the accepted form; the error table shows that
    // adding a time of 1 is refused.
    EXPECT_TRUE(brain.customBlends[1].blend.IsCut());
    ASSERT_NE(brain.customBlends[2].blend.curve, nullptr);
    // The curve is linear from 0 to 1, so the weight equals the progress; a curve lost on the way
    // would go unnoticed here but for the null check above.
    EXPECT_FLOAT_EQ(brain.customBlends[2].blend.Weight(0.25f), 0.25f);
    EXPECT_EQ(brain.viewport.y, 0.5f);

    const auto& source = *rig.GetComponent<Platform::CameraImpulseSource>();
    EXPECT_FLOAT_EQ(source.definition.amplitude, 0.4f);
    // The duration is the sum of attack, sustain and decay: 0.02 + 0.1 + 0.5.
    EXPECT_FLOAT_EQ(source.definition.envelope.duration(), 0.62f);
    EXPECT_EQ(source.defaultVelocity, (Vector3{0, -1, 0.5f}));
    EXPECT_EQ(source.seed(), 42u);

    Platform::Transform& pointer = *rig.transform().Find("Pointer");
    const auto& running = *rig.transform().Find("Running")->gameObject().GetComponent<VirtualCamera>();
    EXPECT_EQ(running.priority(), 3);
    EXPECT_EQ(running.followTarget.get(), &pointer) << "references point into the copy";
    EXPECT_EQ(running.lookAtTarget.get(), &pointer);
    EXPECT_EQ(running.lens.fieldOfView, 45.0f);
    EXPECT_EQ(running.follow.space, Platform::FollowSpace::TargetLocal);
    EXPECT_EQ(running.follow.damping, (Vector3{0.2f, 0.5f, 0}));
    EXPECT_EQ(running.composer.screenPosition.y, 0.4f);
    EXPECT_EQ(running.recomposer.zoomScale, 0.9f);
    EXPECT_EQ(running.GetComponent<Platform::CameraImpulseListener>()->gain, 0.7f);
    const auto& idle = *rig.transform().Find("Idle")->gameObject().GetComponent<VirtualCamera>();
    EXPECT_TRUE(idle.lens.orthographic);
    // An explicit null in the document is a valid way to have no target; leaving the entry out is
    // an error, as the follow case in the table shows.
    EXPECT_EQ(idle.followTarget.get(), nullptr);

    Platform::CameraRegistry& cameras = *Platform::CameraRegistry::Of(manager);
    // Template and copy hold two cameras apiece, so a count of 4 would mean that the template's
    // had registered as well.
    EXPECT_EQ(cameras.cameras().size(), 2u) << "the copy's cameras joined the rig; the template's did not";
}

// One change to the rig document and the text its error must contain. A null message marks the
// case in which the changed document must still load.
struct ErrorCase {
    const char* pointer;
    json value; // null removes the entry
    const char* message;
};

// A limit may depend on another field: 0.2 for the far plane fails because the near plane is 0.5.
// A pointer to an entry that does not exist, such as the misspelt form, adds it and so tests the
// rejection of unknown fields.
const ErrorCase ErrorCases[] = {
    {"/children/1/components/0/fields/fieldOfView", 0, "fields.fieldOfView: must be in [1, 179] (is 0)"},
    {"/children/1/components/0/fields/farClipPlane", 0.2, "fields.farClipPlane: must be > nearClipPlane (0.5), is 0.2"},
    {"/children/1/components/0/fields/followSpace", "local",
     "fields.followSpace: must be \"world\" or \"target\" (is \"local\")"},
    {"/children/1/components/0/fields/followDamping", json::array({0, -1, 0}),
     "fields.followDamping: every component must be >= 0"},
    {"/children/1/components/0/fields/screenPosition", json::array({1.2, 0.5}),
     "fields.screenPosition: must lie on the screen: both components in [0, 1]"},
    {"/children/1/components/0/fields/zoomScale", 0, "fields.zoomScale: must be > 0 (is 0)"},
    {"/children/1/components/0/fields/follow", nullptr, "fields.follow: missing field"},
    {"/children/1/components/1/fields/gain", -1, "fields.gain: must be >= 0 (is -1)"},
    {"/components/0/fields/defaultBlend/style", "smooth",
     "fields.defaultBlend: style: must be \"cut\", \"easeInOut\", \"linear\" or \"custom\" (is \"smooth\")"},
    {"/components/0/fields/customBlends/0/time", -1, "fields.customBlends: [0].time: must be >= 0 (is -1)"},
    {"/components/0/fields/customBlends/1/time", 1, "fields.customBlends: [1].time: a cut takes no time"},
    {"/components/0/fields/customBlends/2/curve", nullptr, "fields.customBlends: [2].curve: missing field"},
    {"/components/0/fields/customBlends/0/to", "", "fields.customBlends: [0].to: must not be empty"},
    {"/components/0/fields/customBlends/0/form", "Idle", "fields.customBlends: [0].form: unknown field"},
    {"/components/0/fields/viewport/height", 0, "fields.viewport: height: must be > 0"},
    {"/components/1/fields/frequency", 0, "fields.frequency: must be > 0 (is 0)"},
    {"/components/1/fields/seed", -1, "fields.seed: must be an integer in [0, 4294967295] (is -1)"},
    {"/components/1/fields/decayTime", 0, nullptr},
};

TEST_F(CameraComponentsTest, BadFieldsAreNamed) {
    // Gives each load its own template name, so one case cannot meet a template left by another.
    int index = 0;
    for (const ErrorCase& error : ErrorCases) {
        SCOPED_TRACE(error.pointer);
        // A fresh copy for each case keeps changes from adding up.
        json document = RigDocument;
        const json::json_pointer pointer(error.pointer);
        // A JSON null cannot be assigned here to mean absence, because null is itself a value to
        // the loader; the entry is erased from its parent object instead.
        if (error.value.is_null())
            document[pointer.parent_pointer()].erase(pointer.back());
        else
            document[pointer] = error.value;
        if (!error.message) {
            // A shorter decay keeps a valid impulse; only no duration at all is refused.
            EXPECT_NO_THROW(library.Load("Good" + std::to_string(index++), document, "Rig.json"));
            // Without decay the impulse still lasts 0.02 + 0.1 = 0.12 seconds. Clearing these two
            // as well brings the total to 0, which must be refused.
            document["components"][1]["fields"]["attackTime"] = 0;
            document["components"][1]["fields"]["sustainTime"] = 0;
            EXPECT_THROW(library.Load("Bad" + std::to_string(index++), document, "Rig.json"), Platform::TemplateError);
            continue;
        }
        try {
            library.Load("Rig" + std::to_string(index++), document, "Rig.json");
            ADD_FAILURE() << "no error";
        } catch (const Platform::TemplateError& thrown) {
            // Searches for the text inside the message, so whatever the loader puts around it,
            // such as where the component sits, is not fixed by this test.
            EXPECT_NE(std::string(thrown.what()).find(error.message), std::string::npos) << thrown.what();
        }
    }
}

} // namespace
