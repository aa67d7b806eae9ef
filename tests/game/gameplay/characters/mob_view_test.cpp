/*
 * Checks how a MobView picks the one model it shows, how it reports being touched, and how a
 * collapse and a reset change both. A mob holds an animated model and two static ones; requests
 * for animation or high detail choose among them until PlayCollapseAnimation takes over. From then
 * on touches are ignored, and when the clip ends the mob stays hidden until ResetState. The
 * fixture places and initialises one mob and records what its TriggerEnter event reports.
 */
#include "game/gameplay/characters/mob_view.h"

#include <gtest/gtest.h>

#include "character_fixture.h"
#include "platform/physics/components/primitive_colliders.h"
#include "platform/render/shader_property.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace {

using Game::Constants::ColorType;
using Game::Views::Gameplay::MobView;
using Platform::Color;
using State = MobView::State;

constexpr Color Blue{0.2f, 0.5f, 1.0f, 1.0f};
constexpr Color Pink{1.0f, 0.3f, 0.5f, 1.0f};

class MobViewTest : public TestSupport::CharacterFixture {
protected:
    MobViewTest() {
        // The position must be set before Initialize, since this is the place that ResetState is
        // expected to bring the mob back to.
        mob.transform().SetPosition({1.0f, 0.0f, 20.0f});
        mob.Initialize(ColorType::First, Blue);
        mob.TriggerEnter.AddListener([this](MobView* const& touched) { touches.push_back(touched); });
    }

    Platform::RigRenderer& Animated() { return *mob.transform().Find("Animated")->gameObject().GetComponent<Platform::RigRenderer>(); }
    Platform::MeshRenderer& Static(const char* which) {
        return *mob.transform().Find(std::string("Static/") + which)->gameObject().GetComponent<Platform::MeshRenderer>();
    }
    /// Which of the three models is shown: "animated", "high", "low", or "" for none.
    std::string Shown() {
        // Names are joined, so two models shown at once give a text such as "highlow" and fail the
        // comparison.
        std::string shown;
        if (Animated().enabled()) shown += "animated";
        if (Static("HighPoly").enabled()) shown += "high";
        if (Static("LowPoly").enabled()) shown += "low";
        return shown;
    }
    float CollapseSeconds() {
        const auto* clips = mob.transform().Find("Animated")->gameObject().GetComponent<Platform::ClipPlayerComponent>();
        // Read from the clip itself, so the tests keep their timing when the animation's length
        // changes.
        return const_cast<Platform::ClipPlayerComponent*>(clips)->State(MobView::CollapseAnimation)->Length();
    }
    void Touch(const char* tag) {
        Platform::GameObject& toucher = Create("Toucher");
        toucher.SetTag(tag);
        // Calls the handler directly, so no physics step is needed and each call counts as a new
        // touch.
        mob.OnTriggerEnter(toucher.AddComponent<Platform::SphereCollider>());
    }

    MobView& mob = Spawn<MobView>("MobView");
    std::vector<MobView*> touches;
};

TEST_F(MobViewTest, OneModelIsShownAsTheRequestsSay) {
    struct Case {
        bool animation;
        bool highPoly;
        State state;
        const char* shown;
    };
    // The rows run in order on one mob. In the fourth, high detail is withdrawn while animation is
    // on, and the animated model has to stay: animation outranks detail.
    const Case cases[] = {
        {false, false, State::LowPoly, "low"},
        {false, true, State::HighPoly, "high"},
        {true, true, State::Animated, "animated"},
        {true, false, State::Animated, "animated"},
        {false, false, State::LowPoly, "low"},
    };
    EXPECT_EQ(mob.CurrentState(), State::LowPoly);
    EXPECT_EQ(Shown(), "low");
    for (const Case& test : cases) {
        mob.SetAnimationEnabled(test.animation);
        mob.SetHighPolyEnabled(test.highPoly);
        EXPECT_EQ(mob.CurrentState(), test.state) << test.shown;
        EXPECT_EQ(Shown(), test.shown);
    }
}

TEST_F(MobViewTest, TheColourPaintsEveryModelAndTheStaticOnesShareTheirMaterial) {
    const auto colorId = Platform::ShaderProperty::ToId(MobView::ColorProperty);
    EXPECT_EQ(Animated().color(), Blue);
    // The static models get their colour through a property block, which leaves the material
    // itself untouched and shareable.
    EXPECT_EQ(Static("HighPoly").propertyBlock().GetColor(colorId), Blue);
    EXPECT_EQ(Static("LowPoly").propertyBlock().GetColor(colorId), Blue);

    MobView& other = Spawn<MobView>("MobView");
    EXPECT_EQ(other.transform().Find("Static/LowPoly")->gameObject().GetComponent<Platform::MeshFilter>()->sharedMesh,
              mob.transform().Find("Static/LowPoly")->gameObject().GetComponent<Platform::MeshFilter>()->sharedMesh)
        << "copies share one mesh, so a crowd draws instanced";
    // Painting must not have given the renderer a material of its own in slot 0.
    EXPECT_FALSE(Static("LowPoly").item().materials.IsInstance(0));
}

TEST_F(MobViewTest, TheHeroTouchesOnceAndACollectedMobIgnoresTouches) {
    Touch("Untagged");
    EXPECT_TRUE(touches.empty());
    Touch("Hero");
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0], &mob);
    mob.PlayCollapseAnimation();
    EXPECT_TRUE(mob.IsCollapseMode) << "set before the collector hears of it";
    Touch("Hero");
    EXPECT_EQ(touches.size(), 1u);
    // RageCollect raises the event without looking at the collapse, so whoever listens has to
    // expect a mob that is already collapsing.
    mob.RageCollect();
    EXPECT_EQ(touches.size(), 2u) << "rage mode's pull-in raises it anyway";
}

TEST_F(MobViewTest, TheCollapseShowsTheAnimatedModelThenHidesTheMobUntilItIsReset) {
    mob.PlayCollapseAnimation();
    EXPECT_EQ(Shown(), "animated");
    const float seconds = CollapseSeconds();
    AdvanceFrame(seconds * 0.5);
    EXPECT_EQ(Shown(), "animated");
    // Together with the first half this makes 1.1 clip lengths, just past the end.
    AdvanceFrame(seconds * 0.6);
    EXPECT_FALSE(mob.IsCollapsing());
    EXPECT_EQ(Shown(), "") << "collected mobs stay invisible";
    mob.SetHighPolyEnabled(true);
    EXPECT_EQ(Shown(), "") << "the camera's detail requests do not bring it back";

    mob.ResetState();
    EXPECT_FALSE(mob.IsCollapseMode);
    // The reset also drops the detail request made while the mob was hidden; otherwise this would
    // be "high".
    EXPECT_EQ(Shown(), "low");
}

TEST_F(MobViewTest, AMobResetDuringItsCollapseIsNotHiddenByIt) {
    mob.PlayCollapseAnimation();
    AdvanceFrame(CollapseSeconds() * 0.5);
    mob.ResetState();
    // Shows the same model that the collapse used, so a hide left over from the cancelled collapse
    // would be noticed.
    mob.SetAnimationEnabled(true);
    // The cancelled collapse had half a clip left. Two full lengths go well past the moment when
    // it would have hidden the mob.
    AdvanceFrame(CollapseSeconds());
    AdvanceFrame(CollapseSeconds());
    EXPECT_EQ(Shown(), "animated");
    EXPECT_FALSE(mob.IsCollapseMode);
}

TEST_F(MobViewTest, ResetPutsARecolouredMovedMobBackWhereAndHowItWasInitialised) {
    // Changes both the colour type and the paint, so the reset has two things to restore.
    mob.SetRageColor(ColorType::Third, Pink);
    mob.transform().SetPosition({-3.0f, 1.0f, 4.0f});
    mob.SetAnimationEnabled(true);
    mob.ResetState();
    EXPECT_EQ(mob.Color, ColorType::First);
    EXPECT_EQ(Animated().color(), Blue);
    EXPECT_EQ(mob.transform().position(), (Platform::Vector3{1.0f, 0.0f, 20.0f}));
    // The animation request from before the reset must be forgotten too.
    EXPECT_EQ(mob.CurrentState(), State::LowPoly);
}

} // namespace
