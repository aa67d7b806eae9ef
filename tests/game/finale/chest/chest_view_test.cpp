/*
 * Checks the chest view on an instance of its prefab: triggers passed to its state machine, the
 * particle effects behind each play call, and the signal raised when the hero reaches it. State
 * changes are read after a few frames, effects directly after the call. Contacts are made by
 * moving tagged walkers with the level fixture's helpers.
 */
#include "game/finale/chest/chest_view.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/foundation/constants/triggers.h"
#include "game/level/factory/level_objects_fixture.h"
#include "platform/scene/game_object.h"

namespace {

using Game::Constants::Triggers;
using Game::Views::Gameplay::ChestView;

class ChestViewTest : public TestSupport::LevelObjectsFixture {
protected:
    /// Frames of 1/60 s that outlast the chest's cross-fades (0.02 s).
    static constexpr int BlendFrames = 3;

    void AdvanceFrames(int count) {
        for (int i = 0; i < count; ++i) AdvanceFrame(1.0 / 60.0);
    }
    ChestView& chest = InstantiatePrefab<ChestView>("ChestView");

    // The path is relative to the chest and must lead to an object with a particle system, as
    // nothing is checked on the way.
    Platform::ParticleEffect& Effect(const char* path) {
        return *chest.transform().Find(path)->gameObject().GetComponent<Platform::ParticleSystem>()->effect();
    }
    bool InState(const char* state) {
        return chest.GetComponent<Platform::AnimatorComponent>()->GetCurrentAnimatorStateInfo().IsName(state);
    }
};

TEST_F(ChestViewTest, PlayAnimationSetsTheTriggerOfTheChestsStateMachine) {
    AdvanceFrame(1.0 / 60.0);
    ASSERT_TRUE(InState("Closed"));
    chest.PlayAnimation(Triggers::ChestOpen);
    // Three frames last 0.05 s against a blend of 0.02 s, so the state is read after the
    // cross-fade is over.
    AdvanceFrames(BlendFrames);
    EXPECT_TRUE(InState("ChestOpen"));
    chest.PlayAnimation(Triggers::Restart);
    AdvanceFrames(BlendFrames);
    EXPECT_TRUE(InState("Closed"));
}

TEST_F(ChestViewTest, EachEffectCallPlaysOrStopsItsOwnEffect) {
    struct Case {
        std::function<void(ChestView&)> call;
        const char* effect;
    };
    const Case cases[] = {{[](ChestView& view) { view.PlayDamageFx(); }, "DamageFx"},
                          {[](ChestView& view) { view.PlayOpenFx(); }, "OpenFx"},
                          {[](ChestView& view) { view.PlayShineFx(); }, "ShineFx"},
                          {[](ChestView& view) { view.PlayCompleteFx(); }, "CompleteEffects/Confetti"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.effect);
        // Everything is stopped first, so an effect still emitting from the previous case cannot
        // be taken for a result of this call.
        for (const Case& other : cases) Effect(other.effect).Stop();
        test.call(chest);
        // Entries are compared by address, so one effect is expected to emit and the other three
        // to stay silent; a call wired to the wrong effect fails twice.
        for (const Case& other : cases)
            EXPECT_EQ(Effect(other.effect).IsEmitting(), &other == &test) << other.effect;
    }
    chest.StopShineFx();
    EXPECT_FALSE(Effect("ShineFx").IsEmitting());
}

TEST_F(ChestViewTest, OnlyTheHeroRaisesTriggerEnterAndAHiddenChestIsNotReached) {
    int reached = 0;
    chest.TriggerEnter.AddListener([&reached] { ++reached; });
    Platform::GameObject& mob = Walker("Mob");
    MoveTo(mob, {0.0f, 0.6f, 0.0f});
    EXPECT_EQ(reached, 0);

    Platform::GameObject& hero = Walker("Hero");
    chest.SetVisibility(false);
    EXPECT_FALSE(chest.IsVisible());
    MoveTo(hero, {0.0f, 0.6f, 0.0f});
    EXPECT_EQ(reached, 0) << "hidden";
    // The hero leaves before the chest is shown again, so the last move is a fresh entry and not
    // an overlap that already existed.
    MoveTo(hero, {0.0f, 0.0f, FarAway});

    chest.SetVisibility(true);
    EXPECT_TRUE(chest.IsVisible());
    MoveTo(hero, {0.0f, 0.6f, 0.0f});
    EXPECT_EQ(reached, 1);
}

} // namespace
