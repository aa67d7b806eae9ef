/*
 * Drives a spawned HeroView frame by frame and checks what can be seen of it: scale, colour,
 * flash, lean, facing and the return to its starting state. The tests call a setter or start a
 * coroutine, advance time with AdvanceFrame, then read the transform, the hero's own material or
 * the animator. Values at rest are read from the spawned hero before it is changed, so the tests
 * do not depend on the template's numbers. Coroutines take their first step when started and use
 * the length of the frame before, which is why a frame is run ahead of them.
 */
#include "game/gameplay/characters/hero_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "character_fixture.h"
#include "platform/animation/components/animator_component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace {

using Game::Views::Gameplay::HeroView;
using Platform::Color;
using TestSupport::ExpectColorNear;

// Seconds per frame. The smooth step factor and the flash share expected below both depend on it.
constexpr double Frame = 0.05;

class HeroViewTest : public TestSupport::CharacterFixture {
protected:
    // Spawned before each test body runs, as a member initialiser, once the base fixture has been
    // built.
    HeroView& hero = Spawn<HeroView>("HeroView");

    float ScaleX() { return hero.transform().localScale().x; }
    float Clamp() { return hero.OwnMaterial()->GetFloat("_Clamp"); }
    float Rim() { return hero.OwnMaterial()->GetFloat("_RimIntensity"); }
};

TEST_F(HeroViewTest, ScaleMovesTowardsTheLastTargetBySmoothStepOfTheSpeed) {
    hero.SetScale(3.0f, false);
    // Replaces the target of 3 before a frame has run, so the first step must head for 2 and show
    // no trace of 3.
    hero.SetScale(2.0f, false);
    AdvanceFrame(Frame);
    // 0.84375 is smoothstep at 0.75: 3 * 0.75^2 - 2 * 0.75^3. The first frame therefore goes from
    // 1 to 1.84375.
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f + (2.0f - 1.0f) * 0.84375f);
    hero.SetScale(1.5f, false);
    const float from = ScaleX();
    AdvanceFrame(Frame);
    // The step starts from the scale reached, not from the old target: 1.84375 - 0.34375 * 0.84375
    // is about 1.554.
    EXPECT_FLOAT_EQ(ScaleX(), from + (1.5f - from) * 0.84375f);
    // Each frame leaves 0.15625 of the distance, so after twenty the rest is below float precision
    // and the exact comparison holds.
    for (int frame = 0; frame < 20; ++frame) AdvanceFrame(Frame);
    EXPECT_EQ(ScaleX(), 1.5f) << "settles on the target";
    EXPECT_EQ(hero.Scale(), 1.5f);
}

TEST_F(HeroViewTest, AZeroScaleGivesNoNaNAndABadScaleIsRefused) {
    hero.SetScale(0.0f, true);
    // Frames have to run at scale 0, so that the pose and the crown are worked out from it before
    // they are read.
    for (int frame = 0; frame < 3; ++frame) AdvanceFrame(Frame);
    EXPECT_EQ(hero.Scale(), 0.0f);
    const Platform::PoseMatrices* matrices = hero.AnimatorComponent()->poseMatrices();
    ASSERT_NE(matrices, nullptr);
    for (const Platform::Matrix4x4& part : matrices->PartWorld())
        for (float value : part.m) EXPECT_TRUE(std::isfinite(value));
    const Platform::Vector3 crown = hero.CrownPosition();
    EXPECT_TRUE(std::isfinite(crown.x) && std::isfinite(crown.y) && std::isfinite(crown.z));

    hero.SetScale(NAN, true);
    // The refused NaN leaves the scale set before it in place and logs a single warning.
    EXPECT_EQ(hero.Scale(), 0.0f);
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find("a scale must be a finite number"), std::string::npos) << log.Warnings()[0];
}

TEST_F(HeroViewTest, FlashesFadeTheMaterialBackAndOnlyTheGreyOneChangesColour) {
    struct Case {
        bool increase;
        bool grey;
        float clamp;
        float rim;
    };
    // The increase row leaves grey false because PlayIncreaseScaleFX takes no such choice.
    const Case cases[] = {
        {true, false, HeroView::IncreaseFlashClamp, HeroView::IncreaseFlashRim},
        {false, false, HeroView::DecreaseFlashClamp, HeroView::DecreaseFlashRim},
        {false, true, HeroView::DecreaseFlashClamp, HeroView::DecreaseFlashRim},
    };
    const float clampAtRest = Clamp();
    const float rimAtRest = Rim();
    const Color colour = hero.TargetColor();
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "increase " << test.increase << ", grey " << test.grey);
        // Sets the last frame's length to 0.05 s, the time that the flash's first step will use.
        AdvanceFrame(Frame);
        auto flash = hero.StartCoroutine(test.increase ? hero.PlayIncreaseScaleFX() : hero.PlayDecreaseScaleFX(test.grey));
        // The first step runs at once with the last frame's share of the 0.25 s.
        const float v = static_cast<float>(Frame) / 0.25f;
        EXPECT_NEAR(Clamp(), test.clamp + (clampAtRest - test.clamp) * v, 1e-5f);
        EXPECT_NEAR(Rim(), test.rim + (rimAtRest - test.rim) * v, 1e-5f);
        ExpectColorNear(hero.CurrentMaterialColor(), test.grey ? Color::Lerp(HeroView::FlashGrey, colour, v) : colour);
        // Four more frames would complete the 0.25 s; six leave room for rounding. The flash must
        // be over here, as the next row starts from the resting values.
        for (int frame = 0; frame < 6; ++frame) AdvanceFrame(Frame);
        EXPECT_TRUE(flash.HasEnded());
        EXPECT_FLOAT_EQ(Clamp(), clampAtRest);
        EXPECT_FLOAT_EQ(Rim(), rimAtRest);
        ExpectColorNear(hero.CurrentMaterialColor(), colour);
    }
}

TEST_F(HeroViewTest, AColourBlendHeadsForItsColourAtOnceAndReachesItInTime) {
    const Color from = hero.CurrentMaterialColor();
    const Color to{1.0f, 0.2f, 0.1f, 1.0f};
    AdvanceFrame(0.1);
    auto blend = hero.StartCoroutine(hero.BlendColor(to, 0.5f));
    // TargetColor changes when the blend starts, while the drawn colour is still on its way.
    EXPECT_EQ(hero.TargetColor(), to);
    for (int frame = 0; frame < 2; ++frame) AdvanceFrame(0.1);
    // The step at the start and two frames make 0.3 s of 0.5 s, hence 0.6 of the way.
    ExpectColorNear(hero.CurrentMaterialColor(), Color::Lerp(from, to, 0.6f));
    for (int frame = 0; frame < 3; ++frame) AdvanceFrame(0.1);
    EXPECT_TRUE(blend.HasEnded());
    ExpectColorNear(hero.CurrentMaterialColor(), to);
    // The figure's tint is what is drawn.
    ExpectColorNear(hero.AnimatorComponent()->gameObject().GetComponent<Platform::RigRenderer>()->color(), to);
}

TEST_F(HeroViewTest, ResetStatePutsEverythingBackForANewRun) {
    const Color start = hero.CurrentMaterialColor();
    const Platform::Vector3 home = hero.transform().localPosition();
    const float clampAtRest = Clamp();
    auto custom = std::make_shared<Platform::Material>(Platform::ShaderKind::LitRainbow);
    // The crown's objects are looked up by path, so renaming them in the template would end this
    // test at the assertion below.
    Platform::Transform* crownAnchor = hero.transform().Find("CrownAnchor");
    Platform::Transform* crown = hero.transform().Find("CrownAnchor/Crown");
    ASSERT_TRUE(crownAnchor && crown);
    EXPECT_FALSE(crown->gameObject().activeSelf()) << "hidden from the start";

    hero.StartCoroutine(hero.BlendColor({1, 0, 0, 1}, 0.0f));
    hero.SetScale(2.5f, true);
    hero.SetPosition({1.5f, 0.3f, 12.0f});
    hero.SetRotationY(30.0f);
    hero.DisableCollides();
    hero.SetCustomMaterial(custom);
    // Written to the hero's own material while the custom one is in use, so the reset has to
    // restore the values as well as swap the material back.
    hero.OwnMaterial()->SetFloat("_Clamp", 0.5f);
    crown->gameObject().SetActive(true);
    crownAnchor->SetLocalScale({1, 1, 1});
    hero.PlayAnimation(Game::Constants::Triggers::Run);
    // Raised on top of Run, so that a trigger is still waiting when the reset comes; it must not
    // carry over into the new run.
    hero.PlayAnimation(Game::Constants::Triggers::Push);
    AdvanceFrame(Frame);

    hero.ResetState();
    ExpectColorNear(hero.CurrentMaterialColor(), start);
    EXPECT_EQ(hero.TargetColor(), start);
    EXPECT_EQ(hero.Scale(), 1.0f);
    EXPECT_EQ(hero.transform().localPosition(), home);
    EXPECT_NEAR(hero.GetRotationY(), 0.0f, 1e-4f);
    EXPECT_TRUE(hero.GetComponent<Platform::Rigidbody>()->detectsTriggers());
    EXPECT_EQ(hero.AnimatorComponent()->gameObject().GetComponent<Platform::RigRenderer>()->sharedMaterial(),
              hero.OwnMaterial());
    EXPECT_FLOAT_EQ(Clamp(), clampAtRest);
    EXPECT_FALSE(crown->gameObject().activeSelf());
    // The anchor rests at scale zero, so the reset must shrink it again as well as hide the crown.
    EXPECT_EQ(crownAnchor->localScale(), Platform::Vector3::zero());
    const auto& animator = hero.AnimatorComponent()->animator();
    EXPECT_TRUE(animator.IsTriggerSet(Game::Constants::Triggers::Restart));
    EXPECT_FALSE(animator.IsTriggerSet(Game::Constants::Triggers::Push));
    // Restart is merely set by ResetState; the animator needs a frame to act on it and reach Idle.
    AdvanceFrame(Frame);
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Idle"));
}

TEST_F(HeroViewTest, TheModelLeansIntoSteeringAndStraightensWhenItStops) {
    AdvanceFrame(Frame);
    for (int frame = 0; frame < 10; ++frame) {
        // 0.2 per frame of 0.05 s is a sideways speed of 4 units per second, held for half a
        // second.
        hero.SetPositionX(hero.Position().x + 0.2f);
        AdvanceFrame(Frame);
    }
    const float lean = hero.LeanAngle();
    EXPECT_LT(lean, -6.0f) << "moving right rolls the model to the right";
    EXPECT_GE(lean, -12.0f);
    // One and a half seconds without sideways movement, enough for the lean to ease back to within
    // 0.05 degrees.
    for (int frame = 0; frame < 30; ++frame) AdvanceFrame(Frame);
    EXPECT_NEAR(hero.LeanAngle(), 0.0f, 0.05f);
    EXPECT_NEAR(hero.GetRotationY(), 0.0f, 1e-4f) << "the lean does not turn the body";
}

TEST_F(HeroViewTest, LookAtTurnsTheBodyAboutTheVerticalOnly) {
    hero.SetPosition({0, 0, 0});
    // Equal x and z give a yaw of 45 degrees. The height of 3 would pitch the body by about 23
    // degrees if it were not ignored, and the up vector checked below would then tilt.
    hero.LookAt({5.0f, 3.0f, 5.0f});
    EXPECT_NEAR(hero.GetRotationY(), 45.0f, 1e-3f);
    EXPECT_NEAR(hero.transform().up().y, 1.0f, 1e-5f);
}

} // namespace
