/*
 * Checks that a controller's JSON becomes the expected states, parameters and transitions, and
 * that faulty data is refused with the file and the path of the field. Edit makes one change to
 * the shared controller text, and MakeAssets loads the result. The message table doubles as a list
 * of the loader's rules: references must resolve, numbers must be in range, names must be unique
 * and unknown fields are errors.
 */
#include "platform/animation/animator_controller.h"

#include <gtest/gtest.h>

#include "animation_test_data.h"

namespace Platform {
namespace {

// Replaces the first occurrence of `from` in the test controller's JSON.
std::string Edit(const std::string& from, const std::string& to) {
    std::string json = AnimationTestData::ControllerJson;
    auto at = json.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return json.replace(at, from.size(), to);
}

TEST(AnimatorController, LoadsStatesParametersAndTransitions) {
    // The assets are a temporary that ends with this statement, so the checks below rely on the
    // returned handle keeping the controller usable by itself.
    auto controller = AnimationTestData::MakeAssets().FindController("Test");
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->States().size(), 5u);
    const AnimatorState& swing = controller->States()[1];
    EXPECT_EQ(swing.nameHash, StringToHash("Swing"));
    // The state's own length wins over the 1 s of its clip.
    EXPECT_FLOAT_EQ(swing.length, 0.5f);
    EXPECT_FALSE(swing.loop);
    EXPECT_EQ(swing.events.Events().size(), 2u);
    EXPECT_EQ(controller->NameOf(StringToHash("Go")), "Go");
    EXPECT_FLOAT_EQ(controller->States()[0].transitions[0].duration, 0.5f);
}

TEST(AnimatorController, LoadingErrorsNameTheFileAndTheField) {
    struct Case {
        std::string json;
        std::string message;
    };
    // As only the first match changes, the order in the JSON decides which index a message names:
    // the first "Go" condition belongs to Idle, hence states[0].transitions[0], and the only bool
    // is the fourth parameter, hence parameters[3]. A transition with neither conditions nor exit
    // time is reported by itself, as no single field is wrong.
    const Case cases[] = {
        {Edit(R"("to": "Swing")", R"("to": "Jump")"), "Test.json: states[0].transitions[0].to: unknown state 'Jump'"},
        {Edit(R"("clip": "Swing")", R"("clip": "Fly")"), "Test.json: states[1].clip: no clip 'Fly' in clip library 'TestClips'"},
        {Edit(R"("clips": "TestClips")", R"("clips": "Other")"), "Test.json: clips: unknown clip library 'Other'"},
        {Edit(R"("length": 0.5)", R"("length": -1)"), "Test.json: states[1].length: must be > 0 (is -1)"},
        {Edit(R"("speed": 2)", R"("speed": "fast")"), "Test.json: states[4].speed: must be a number"},
        {Edit(R"("duration": 0.5)", R"("duration": -0.1)"), "Test.json: states[0].transitions[0].duration: must be >= 0 (is -0.1)"},
        {Edit(R"({"time": 0.5, "handler": "OnMiddle"})", R"({"time": 1.5, "handler": "OnMiddle"})"),
         "Test.json: states[1].events[0].time: must be in [0, 1] (is 1.5)"},
        {Edit(R"({"trigger": "Go"})", R"({"trigger": "Went"})"), "Test.json: states[0].transitions[0].conditions[0].trigger: unknown parameter 'Went'"},
        {Edit(R"({"trigger": "Go"})", R"({"trigger": "IsDead"})"), "Test.json: states[0].transitions[0].conditions[0].trigger: parameter 'IsDead' is not a trigger"},
        {Edit(R"({"to": "Idle", "exitTime": 1, "duration": 0})", R"({"to": "Idle"})"),
         "Test.json: states[1].transitions[0]: a transition needs \"conditions\" or an \"exitTime\""},
        {Edit(R"("name": "Dead")", R"("name": "Idle")"), "Test.json: states[3].name: duplicate state 'Idle'"},
        {Edit(R"("defaultState": "Idle")", R"("defaultState": "Sleep")"), "Test.json: defaultState: unknown state 'Sleep'"},
        {Edit(R"("type": "bool")", R"("type": "int")"), "Test.json: parameters[3].type: must be \"trigger\", \"bool\" or \"float\" (is \"int\")"},
        {Edit(R"("clip": "Still", "transitions")", R"("clip": "Still", "looping": true, "transitions")"),
         "Test.json: states[0].looping: unknown field"},
    };
    for (const Case& c : cases) {
        try {
            // The returned assets are dropped; only the exception matters.
            AnimationTestData::MakeAssets(c.json);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const AnimationDataError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

} // namespace
} // namespace Platform
