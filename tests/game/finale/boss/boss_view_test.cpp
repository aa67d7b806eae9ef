/*
 * Checks a BossView that stands alone, without the controllers that drive it in a level. Each test
 * works on a freshly spawned boss, calls the view directly and reads the result from its
 * transform, child objects, animator and the warning log. Poses move only when a test advances
 * frames, so positions are read after AdvanceFrame, while flags, triggers and visibility are
 * checked straight after the call.
 */
#include "game/finale/boss/boss_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/components/animation_event_relay.h"
#include "game/foundation/constants/flags.h"
#include "game/foundation/constants/triggers.h"
#include "game/gameplay/characters/character_fixture.h"
#include "platform/physics/components/primitive_colliders.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace {

using Game::Views::Gameplay::BossView;

// Seconds per frame: 20 frames are one second of motion, 40 are two.
constexpr double Frame = 0.05;

class BossViewTest : public TestSupport::CharacterFixture {
protected:
    BossView& boss = Spawn<BossView>("BossView");

    // The result of Find is dereferenced unchecked, so the path has to name an existing child of
    // the boss.
    Platform::GameObject& Child(const char* path) { return boss.transform().Find(path)->gameObject(); }
    bool Finite(Platform::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
};

TEST_F(BossViewTest, VisibilityAndScaleActOnTheWholeBoss) {
    boss.SetScale(2.5f);
    EXPECT_EQ(boss.transform().localScale(), (Platform::Vector3{2.5f, 2.5f, 2.5f}));
    // A negative scale ends as zero and logs nothing; the single warning counted below belongs to
    // the infinity.
    boss.SetScale(-1.0f);
    EXPECT_EQ(boss.transform().localScale(), Platform::Vector3::zero());
    boss.SetScale(INFINITY);
    EXPECT_EQ(boss.transform().localScale(), Platform::Vector3::zero()) << "refused";
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find("a scale must be a finite number"), std::string::npos);

    boss.SetVisibility(false);
    EXPECT_FALSE(boss.gameObject().activeInHierarchy());
    boss.SetVisibility(true);
    EXPECT_TRUE(boss.gameObject().activeInHierarchy());
}

TEST_F(BossViewTest, FinishEffectsUndoTheBossScaleAndAZeroScaleGivesNoInfinity) {
    struct Case {
        float scale;
        float holderScale;
    };
    // The holder gets the inverse of the boss scale, so scale 2 gives 0.5 and the effects keep
    // their world size (2 × 0.5 = 1). For a boss scaled to zero the divisor is MinCompensatedScale
    // instead, which keeps the inverse finite.
    const Case cases[] = {{2.0f, 0.5f}, {0.0f, 1.0f / BossView::MinCompensatedScale}};
    for (const Case& test : cases) {
        boss.SetScale(test.scale);
        AdvanceFrame(Frame);
        boss.PlayFinishEffects();
        const Platform::Transform& holder = *boss.transform().Find("FinishEffects");
        EXPECT_FLOAT_EQ(holder.localScale().x, test.holderScale) << "boss scale " << test.scale;
        EXPECT_TRUE(Finite(holder.position()));
        EXPECT_TRUE(Finite(boss.PlevisPosition()));
        EXPECT_TRUE(Finite(boss.HeadPosition()));
    }
}

TEST_F(BossViewTest, ARagdollMotionReplacesTheFightingModelUntilTheReset) {
    // One frame poses the model first, so the resting height of comparison is an animated pose and
    // not the spawn pose.
    AdvanceFrame(Frame);
    const float restingPelvisZ = boss.PlevisPosition().z;
    boss.PlayRagdollAnimation("Ragdoll_1_1", 1.0f);
    EXPECT_EQ(boss.CurrentRagdollAnimation(), "Ragdoll_1_1");
    EXPECT_TRUE(boss.IsRagdollShown());
    EXPECT_FALSE(Child("Model").activeSelf());
    EXPECT_FALSE(boss.AnimatorComponent()->enabled()) << "the state machine stops";
    for (int frame = 0; frame < 20; ++frame) AdvanceFrame(Frame);
    EXPECT_GT(boss.PlevisPosition().z, restingPelvisZ + 0.1f) << "the pelvis follows the flight";

    boss.ResetState();
    EXPECT_FALSE(boss.IsRagdollShown());
    EXPECT_TRUE(Child("Model").activeSelf());
    EXPECT_TRUE(boss.AnimatorComponent()->enabled());
    AdvanceFrame(Frame);
    // The flight had to exceed 0.1, so a pelvis left where the ragdoll carried it cannot pass this
    // 0.05 tolerance.
    EXPECT_NEAR(boss.PlevisPosition().z, restingPelvisZ, 0.05f);
}

// The level build turns the boss round to face the hero; the motions still carry it along the
// road's +z, away from the hero, and the ragdoll model turns back with the reset.
TEST_F(BossViewTest, ARagdollMotionFliesAlongTheTrackWhicheverWayTheBossFaces) {
    // Half a turn about y points the boss's own +z down the world's -z. A motion applied in the
    // boss's own direction would lower z here and fail the check for 3 units of gain.
    boss.transform().SetLocalRotation(Platform::Quaternion::Euler(0.0f, -180.0f, 0.0f));
    AdvanceFrame(Frame);
    const float restingPelvisZ = boss.PlevisPosition().z;
    boss.PlayRagdollAnimation("Ragdoll_2_1", 1.0f);
    for (int frame = 0; frame < 40; ++frame) AdvanceFrame(Frame);
    EXPECT_GT(boss.PlevisPosition().z, restingPelvisZ + 3.0f);

    boss.ResetAnimation();
    EXPECT_EQ(Child("Ragdoll").transform().localRotation(), Platform::Quaternion::identity());
}

// Leaves the marks of a finished fight on the view, a disabled collider, the death flag and an
// unused Attack trigger, and expects ResetState to clear them. No frame runs before the checks, so
// the Restart trigger has not yet been consumed by a transition.
TEST_F(BossViewTest, ResetStateReadiesTheBossForANewFight) {
    boss.SetColliderEnabled(false);
    boss.SetAnimationFlag(Game::Constants::Flags::IsDead, true);
    boss.PlayAnimation(Game::Constants::Triggers::Attack);
    boss.ResetState();
    EXPECT_TRUE(boss.GetComponent<Platform::BoxCollider>()->enabled());
    const auto& animator = boss.AnimatorComponent()->animator();
    EXPECT_FALSE(animator.GetBool(Game::Constants::Flags::IsDead));
    EXPECT_FALSE(animator.IsTriggerSet(Game::Constants::Triggers::Attack));
    EXPECT_TRUE(animator.IsTriggerSet(Game::Constants::Triggers::Restart));
}

TEST_F(BossViewTest, TheHeroAndTheAnimationsRaiseTheBossSignals) {
    // One list for all four signals lets a single comparison check which were raised, how often
    // and in what order.
    std::vector<std::string> raised;
    boss.TriggerEnter.AddListener([&] { raised.push_back("TriggerEnter"); });
    boss.WallSmash.AddListener([&] { raised.push_back("WallSmash"); });
    boss.PunchDamage.AddListener([&] { raised.push_back("PunchDamage"); });
    boss.FallingCompleted.AddListener([&] { raised.push_back("FallingCompleted"); });

    Platform::GameObject& hero = Create("Hero");
    hero.SetTag("Hero");
    Platform::GameObject& brick = Create("Brick");
    // The untagged brick enters first; the list holds just one TriggerEnter, so only the collider
    // tagged Hero raised it.
    boss.OnTriggerEnter(brick.AddComponent<Platform::SphereCollider>());
    boss.OnTriggerEnter(hero.AddComponent<Platform::SphereCollider>());
    // The models' relays bring their events to the view.
    Child("Model").GetComponent<Game::Components::AnimationEventRelay>()->OnAnimationEvent("OnPunchDamage");
    auto& ragdollRelay = *Child("Ragdoll").GetComponent<Game::Components::AnimationEventRelay>();
    ragdollRelay.OnAnimationEvent("OnWallSmash");
    ragdollRelay.OnAnimationEvent("OnFallingCompleted");
    // An event name the view does not know raises no signal and is reported by name in the log.
    ragdollRelay.OnAnimationEvent("OnSomethingElse");
    EXPECT_EQ(raised, (std::vector<std::string>{"TriggerEnter", "PunchDamage", "WallSmash", "FallingCompleted"}));
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find("'OnSomethingElse'"), std::string::npos) << log.Warnings()[0];
}

} // namespace
