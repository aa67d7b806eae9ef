/*
 * Loads PulseComponent and ShakeComponent from JSON templates and reads their fields back through
 * getters. The component types are registered first, then a document is loaded as a named
 * template, which can be read directly or instantiated. A field left out takes its default, and a
 * bad duration stops the load with an error that gives the path to the field.
 */
#include "framework/tweens/tween_components.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "framework/tweens/pulse_component.h"
#include "framework/tweens/shake_component.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/template_library.h"
#include "support/scene_fixture.h"

namespace {

using namespace Tavix::Animation;
using nlohmann::json;

class TweenComponentsTest : public TestSupport::SceneTest {
protected:
    // Runs after both members are built but before a test loads a template, so the type names in
    // the JSON can be resolved.
    TweenComponentsTest() { RegisterTweenComponents(registry); }

    Platform::ComponentRegistry registry;
    Platform::TemplateLibrary library{manager, registry, testing::TempDir()};
};

TEST_F(TweenComponentsTest, TemplatesHoldTheComponentsWithTheirFieldsOrDefaults) {
    const json document = json::parse(R"({"components": [
        {"type": "PulseComponent", "fields": {"_pulseAmplitude": 0.2}},
        {"type": "ShakeComponent", "fields": {"_time": 0.5, "_amplitude": 15, "_piFactor": 6}}]})");
    const Platform::GameObject& gem = library.Load("Gem", document, "Gem.json");

    // The pulse is read from an instance, which shows that loaded fields carry over to copies;
    // _pulseTime is not in the document, so its default is expected.
    const PulseComponent& copied = *Platform::Instantiate(gem).GetComponent<PulseComponent>();
    EXPECT_EQ(copied.pulseAmplitude(), 0.2f);
    EXPECT_EQ(copied.pulseTime(), PulseComponent::DefaultPulseTime);
    const ShakeComponent& shake = *gem.GetComponent<ShakeComponent>();
    EXPECT_EQ(shake.time(), 0.5f);
    EXPECT_EQ(shake.amplitude(), 15);
    EXPECT_EQ(shake.piFactor(), 6);
}

TEST_F(TweenComponentsTest, ADurationThatIsNotPositiveIsRefusedNamingTheField) {
    struct Case {
        const char* document;
        const char* message;
    };
    const Case cases[] = {
        {R"({"components": [{"type": "PulseComponent", "fields": {"_pulseTime": 0}}]})",
         "Bad.json: components[0].fields._pulseTime: must be > 0"},
        {R"({"components": [{"type": "ShakeComponent", "fields": {"_time": -1}}]})",
         "Bad.json: components[0].fields._time: must be > 0"},
    };
    // Gives each load a fresh template name; the message starts with the document's name instead.
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            library.Load("Bad" + std::to_string(index++), json::parse(c.document), "Bad.json");
            FAIL() << "loaded";
        } catch (const Platform::TemplateError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

} // namespace
