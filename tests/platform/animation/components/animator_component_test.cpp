/*
 * Drives the animator component through engine frames and checks what it does for its object: it
 * sends clip events to the views, poses the rig in world space and is built from templates. Time
 * passes only through AdvanceFrame, so each expected event depends on the sum of the steps before
 * it. Faulty setups are checked on both ways in, through a template and through AddComponent,
 * because they are reported differently.
 */
#include "platform/animation/components/animator_component.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/animation/rig.h"
#include "platform/scene/instantiate.h"
#include "support/engine_fixture.h"

namespace {

using namespace Platform;
using nlohmann::json;
using Records = std::vector<std::string>;
using TestSupport::ContactRecorder;

constexpr float Tolerance = 1e-4f;

class AnimatorComponentTest : public TestSupport::EngineFixture {};

TEST_F(AnimatorComponentTest, DeliversAnimationEventsToTheViewsOnItsObject) {
    GameObject& hero = Create("Hero");
    auto& animator = hero.AddComponent<AnimatorComponent>("Hero");
    hero.AddComponent<ContactRecorder>(records, "View");
    // Neither this disabled view nor the one on the other object may record anything, so each
    // Take() below has to show a single entry from "View".
    hero.AddComponent<ContactRecorder>(records, "Disabled").SetEnabled(false);
    Create("Boss").AddComponent<ContactRecorder>(records, "Boss");

    animator.Play("Punch_Left");
    // The damage event falls within the first 0.3 seconds and the completion within the next 0.15.
    // Take() also empties the records, so the second check sees only what is new.
    AdvanceFrame(0.3);
    EXPECT_EQ(Take(), Records{"View.OnPunchDamage"});
    AdvanceFrame(0.15);
    EXPECT_EQ(Take(), Records{"View.OnPunchCompleted"});
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Punch_Left"));

    animator.SetEnabled(false);
    animator.Play("Punch_Left");
    AdvanceFrame(0.5);
    EXPECT_EQ(Take(), Records{}) << "a disabled animator does not advance";
}

TEST_F(AnimatorComponentTest, PosesTheRigWhereItsObjectIs) {
    GameObject& hero = Create("Hero");
    auto& animator = hero.AddComponent<AnimatorComponent>("Hero");
    AdvanceFrame(0.1);
    ASSERT_NE(animator.poseMatrices(), nullptr);
    const int head = *animator.rig()->FindJoint(StickFigureJoints::Head);
    const Vector3 before = animator.poseMatrices()->JointPosition(head);

    // Moved after the advance: the next read poses the rig where the object is now.
    hero.transform().SetPosition({5, 0, 2});
    // No frame has passed since the first reading, so the animation itself has not moved and the
    // whole difference comes from the object: 5 along x and 2 along z.
    const Vector3 after = animator.poseMatrices()->JointPosition(head);
    EXPECT_NEAR(after.x - before.x, 5.0f, Tolerance);
    EXPECT_NEAR(after.y - before.y, 0.0f, Tolerance);
    EXPECT_NEAR(after.z - before.z, 2.0f, Tolerance);
}

TEST_F(AnimatorComponentTest, ComesFromTemplatesWithItsOwnStateMachinePerCopy) {
    const char* document = R"({"components": [{"type": "Animator",
        "fields": {"controller": "Boss", "updateMode": "UnscaledTime"}}]})";
    // Registers the template and makes the first copy; the second copy below comes from that same
    // registered template.
    GameObject& first = InstantiateTemplate("Boss", document);
    GameObject& second = Instantiate(engine.Templates().Get("Boss"));
    auto& one = *first.GetComponent<AnimatorComponent>();
    auto& other = *second.GetComponent<AnimatorComponent>();
    EXPECT_EQ(one.updateMode(), AnimatorUpdateMode::UnscaledTime);
    EXPECT_EQ(one.controllerName(), "Boss");

    one.Play("Dead");
    // The new state is visible right after Play, with no frame in between, and the other copy must
    // not follow it.
    EXPECT_TRUE(one.GetCurrentAnimatorStateInfo().IsName("Dead"));
    EXPECT_FALSE(other.GetCurrentAnimatorStateInfo().IsName("Dead"));
}

TEST_F(AnimatorComponentTest, ReportsMissingControllers) {
    const struct {
        const char* document;
        const char* error;
    } cases[] = {
        {R"({"components": [{"type": "Animator", "fields": {"controller": "Nobody"}}]})",
         "Bad.json: components[0].fields.controller: no animator controller named 'Nobody' in the animation assets"},
        {R"({"components": [{"type": "Animator", "fields": {"controller": "Hero", "updateMode": "Sometimes"}}]})",
         "Bad.json: components[0].fields.updateMode: unknown update mode 'Sometimes'; use \"Normal\", "
         "\"AnimatePhysics\" or \"UnscaledTime\""},
        {R"({"components": [{"type": "ClipPlayer", "fields": {"clips": "StickFigure", "clip": "Moonwalk"}}]})",
         "Bad.json: components[0].fields.clip: the clip library 'StickFigure' has no clip named 'Moonwalk'"},
    };
    int index = 0;
    for (const auto& test : cases) {
        try {
            // The counter gives each case a template name of its own, Bad0 to Bad2, while the file
            // name passed last is what the messages start with.
            engine.Templates().Load("Bad" + std::to_string(index++), json::parse(test.document), "Bad.json");
            // Reached only when loading did not throw, so a case that is wrongly accepted cannot
            // pass unnoticed.
            ADD_FAILURE() << "loaded " << test.document;
        } catch (const TemplateError& error) {
            EXPECT_STREQ(error.what(), test.error);
        }
    }

    // A component without a controller name can be added; it throws only once it is told to do
    // something that needs a controller.
    auto& unnamed = Create("Nameless").AddComponent<AnimatorComponent>();
    EXPECT_THROW(unnamed.SetTrigger("Run"), std::logic_error);
    // Here the name is wrong in code, not in a template. The exception from Awake ends up in the
    // log instead of reaching the caller, so AddComponent still returns a component, but one
    // without a rig.
    auto& unknown = Create("Stranger").AddComponent<AnimatorComponent>("Nobody");
    EXPECT_EQ(unknown.rig(), nullptr);
    // Exactly one error also shows that the nameless component above logged nothing.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("Exception in Awake of Platform::AnimatorComponent on object 'Stranger': Animator on "
                                   "'Stranger': there is no animator controller named 'Nobody'"),
              std::string::npos)
        << log.Errors()[0];
}

} // namespace
