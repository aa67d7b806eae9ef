/*
 * Checks that a trigger component signals for a body tagged as the hero and only while its own
 * switch is on, and what a copy of it takes over. The fixture builds a gate with a trigger
 * collider and counts its signals in entries. Tests create a walker outside the gate and move it
 * by setting its position, with a fixed step after each move, because overlaps are found in
 * physics steps.
 */
#include "game/components/trigger_component.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/physics/components/primitive_colliders.h"
#include "platform/physics/components/rigidbody.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene_manager.h"
#include "support/engine_fixture.h"

namespace {

using Game::Components::TriggerComponent;
using Platform::GameObject;

class TriggerComponentTest : public TestSupport::EngineFixture {
protected:
    /// A kinematic body that enters trigger volumes, away from the trigger.
    GameObject& Walker(const std::string& tag) {
        GameObject& walker = Create(tag + "Walker");
        walker.SetTag(tag);
        walker.transform().SetPosition({0, 0, -5});
        walker.AddComponent<Platform::BoxCollider>();
        auto& body = walker.AddComponent<Platform::Rigidbody>();
        // A kinematic body ignores forces and gravity, so it stays exactly where the test puts it.
        body.SetIsKinematic(true);
        body.SetDetectsTriggers(true);
        return walker;
    }
    /// Moves the walker into the trigger and back out, one fixed step each.
    void PassThrough(GameObject& walker) {
        walker.transform().SetPosition({0, 0, 0});
        // The step must come between the two moves; without it the walker would be back outside
        // before physics saw an overlap.
        AdvanceFixedSteps(1);
        walker.transform().SetPosition({0, 0, -5});
        AdvanceFixedSteps(1);
    }

    TriggerComponentTest() {
        GameObject& gate = Create("Gate");
        gate.AddComponent<Platform::BoxCollider>().SetIsTrigger(true);
        trigger = &gate.AddComponent<TriggerComponent>();
        trigger->TriggerEnter.AddListener([this] { ++entries; });
        AdvanceFixedSteps(1);
    }

    TriggerComponent* trigger = nullptr;
    // Counts over the whole test, so a test with several cases has to reset it for each one.
    int entries = 0;
};

TEST_F(TriggerComponentTest, SignalsTheHeroOnlyAndOnlyWhileEnabled) {
    struct Case {
        const char* tag;
        bool enabled;
        int entries;
    };
    // The first row is the one that signals; changing the tag or the switch alone is enough to
    // bring the count to 0.
    const Case cases[] = {{"Hero", true, 1}, {"Mob", true, 0}, {"Hero", false, 0}, {"Untagged", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.enabled ? " enabled" : " disabled"));
        entries = 0;
        trigger->SetEnabled(c.enabled);
        GameObject& walker = Walker(c.tag);
        AdvanceFixedSteps(1);
        PassThrough(walker);
        EXPECT_EQ(entries, c.entries);
        // The walker is removed and a step taken so that the next case does not share the scene
        // with an earlier body.
        Platform::Destroy(walker);
        AdvanceFixedSteps(1);
    }
}

TEST_F(TriggerComponentTest, ItsSwitchIsItsOwnAndACopyKeepsItButNotTheListeners) {
    trigger->SetEnabled(false);
    EXPECT_TRUE(trigger->enabled()) << "the component stays enabled";
    GameObject& copyObject = Platform::Instantiate(trigger->gameObject());
    auto* copy = copyObject.GetComponent<TriggerComponent>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->IsEnabled());

    int copyEntries = 0;
    copy->TriggerEnter.AddListener([&copyEntries] { ++copyEntries; });
    // Only the copy is switched on and the original stays off, so a count in entries would have to
    // come from a listener carried over to the copy.
    copy->SetEnabled(true);
    GameObject& hero = Walker("Hero");
    AdvanceFixedSteps(1);
    PassThrough(hero);
    EXPECT_EQ(copyEntries, 1);
    EXPECT_EQ(entries, 0) << "the original's listeners are not the copy's";
}

} // namespace
