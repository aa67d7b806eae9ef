/*
 * Checks a single GemView: collecting hides it, a touch by the hero is reported through
 * TriggerEnter, and its turning part bobs while the gem keeps its place. Touches are made by
 * moving bodies through the gem's volume, so they go through the collider and not straight to the
 * handler. Two accessors differ by one capital: transform() is the gem's own place, Transform()
 * the part that turns and bobs.
 */
#include "game/gameplay/gems/gem_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/level/factory/level_objects_fixture.h"
#include "platform/scene/game_object.h"

namespace {

using Game::Views::Gameplay::GemView;
using Platform::Vector3;

class GemViewTest : public TestSupport::LevelObjectsFixture {
protected:
    GemView& gem = InstantiatePrefab<GemView>("GemView");
    std::vector<GemView*> touched;

    GemViewTest() {
        // The list is declared outside the constructor but exists before its body runs, so the
        // listener can safely fill it.
        gem.TriggerEnter.AddListener([this](GemView* const& view) { touched.push_back(view); });
    }
    Platform::MeshRenderer& Renderer() { return *gem.Transform().gameObject().GetComponentInChildren<Platform::MeshRenderer>(); }
    Platform::Collider& Collider() { return *gem.GetComponent<Platform::Collider>(); }
    /// A hero walking through the gem.
    void HeroPasses(Platform::GameObject& hero) {
        MoveTo(hero, gem.transform().position() + Vector3{0.0f, 0.6f, 0.0f});
        // Leaving the volume matters: a body that stayed inside could not enter it again on the
        // next pass.
        MoveTo(hero, {0.0f, 0.0f, FarAway});
    }
};

TEST_F(GemViewTest, CollectHidesTheGemAndResetStateBringsItBackToItsCachedPlace) {
    gem.transform().SetPosition({1.0f, 0.0f, 12.0f});
    // Stores the place set above for ResetState; the move to (9, 9, 9) below must not change it.
    gem.CacheInitPosition();
    gem.Collect();
    EXPECT_TRUE(gem.IsCollected());
    EXPECT_FALSE(Renderer().enabled());
    EXPECT_FALSE(Collider().enabled());
    EXPECT_TRUE(gem.transform().Find("Sparkle")->gameObject().GetComponent<Platform::ParticleSystem>()->effect()->IsEmitting());

    gem.transform().SetPosition({9.0f, 9.0f, 9.0f});
    gem.ResetState();
    EXPECT_FALSE(gem.IsCollected());
    EXPECT_TRUE(Renderer().enabled());
    EXPECT_TRUE(Collider().enabled());
    EXPECT_EQ(gem.transform().position(), (Vector3{1.0f, 0.0f, 12.0f}));
}

TEST_F(GemViewTest, OnlyTheHeroTouchesAnUncollectedGem) {
    HeroPasses(Walker("Mob"));
    EXPECT_TRUE(touched.empty()) << "another body";
    Platform::GameObject& hero = Walker("Hero");
    HeroPasses(hero);
    EXPECT_EQ(touched, std::vector<GemView*>{&gem});

    gem.Collect();
    // Collect switched the collider off, which alone would stop the touch. Turning it on again
    // leaves the collected state as the one thing that can.
    Collider().SetEnabled(true);  // even with its volume live, a collected gem raises nothing
    HeroPasses(hero);
    EXPECT_EQ(touched.size(), 1u);

    // Raised even for a collected gem, so listeners must check IsCollected themselves if they
    // count gems.
    gem.RageCollect();
    EXPECT_EQ(touched.size(), 2u) << "rage mode pulls it in as if touched";
}

TEST_F(GemViewTest, TheTurningPartBobsOnGameTimeAndTheGemStaysPut) {
    const Vector3 rest = gem.Transform().localPosition();
    // Both extremes start at rest, so the checks below need movement to either side of it.
    float lowest = rest.y;
    float highest = rest.y;
    // 90 frames are 1.5 s, which has to be long enough for the bob to pass both above and below
    // rest.
    for (int frame = 0; frame < 90; ++frame) {
        AdvanceFrame(1.0 / 60.0);
        lowest = std::min(lowest, gem.Transform().localPosition().y);
        highest = std::max(highest, gem.Transform().localPosition().y);
    }
    EXPECT_LT(lowest, rest.y);
    EXPECT_GT(highest, rest.y);
    // The bob may reach 0.12 to each side, hence at most 0.24 from lowest to highest, plus a
    // margin for rounding.
    EXPECT_LE(highest - lowest, 2 * 0.12f + 1e-5f) << "within the template's bob height";
    EXPECT_EQ(gem.transform().position(), Vector3::zero());
}

} // namespace
