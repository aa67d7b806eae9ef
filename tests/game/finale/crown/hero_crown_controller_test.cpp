/*
 * Follows the hero's crown through its life: it grows in once the hero reaches the boss's level,
 * shrinks away below it, and is replaced by a crown hovering above the head when a hat is worn.
 * Tests change the shared model and then dispatch the matching event, since the controller reacts
 * to events. Frames are then stepped to sample the show scale. Walls, obstacles and the boss's
 * finish cost only the hat wearer the crown, and gem rush levels follow rules of their own.
 */
#include "game/finale/crown/hero_crown_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../gameplay/controller_fixture.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/settings/settings_loader.h"
#include "game/gameplay/characters/hero_view.h"
#include "platform/time/time.h"
#include "support/allocation_counter.h"

namespace {

using Game::Constants::Events;
using Game::Controllers::Gameplay::HeroCrownController;
using Game::Views::Gameplay::CrownView;
using Game::Views::Gameplay::FlyingCrownView;
using Game::Views::Gameplay::HeroCrownView;
using Platform::Vector3;

// At 1/60 s a frame this is 15 frames, so the 17 of FramesOfAnAnimation run past the end.
constexpr float ShowTime = 0.25f;
// Used as the hero's target level, which makes it the threshold: level 5 shows the crown and level
// 4 does not.
constexpr std::int32_t BossLevel = 5;
constexpr float FlyingCrownScale = 2.0f;
/// Frames of 1/60 s that a show or hide certainly takes, with the frame after its end.
constexpr int FramesOfAnAnimation = 17;

// Two skins with different heights, at indices 0 and 1, so index 2 is the first outside the list.
// The heights 0.25 and 0.5 are exact in binary, which lets the tests compare positions without a
// tolerance.
constexpr const char* ShopSettings = R"({
  "SecondButtonDelay": 2, "PriceIncrement": 0.5, "FillDelay": 0.2, "TotalCommonSkins": 2,
  "EarnGemsMultiplier": 1.5, "LevelsToUnlockRange": {"Min": 2, "Max": 4},
  "HighPolyPath": "Hats/HiPoly", "LowPolyPath": "Hats/LowPoly", "SpritesPath": "Hats/Sprites",
  "_skins": [
    {"Sprite": "Cap", "Name": "Cap", "Scale": 1, "OffsetY": 0, "Height": 0.25},
    {"Sprite": "TopHat", "Name": "TopHat", "Scale": 1, "OffsetY": 0, "Height": 0.5}
  ]
})";

// The crown starts inactive, and its view scales through the child named Size. It turns by 90
// degrees a second.
constexpr const char* FlyingCrown = R"({
  "name": "FlyingCrown",
  "active": false,
  "components": [{"type": "FlyingCrownView", "fields": {"_transform": "Size", "_rotationSpeed": 90}}],
  "children": [{"name": "Size"}]
})";

class HeroCrownTest : public TestSupport::ControllerFixture {
protected:
    // The settings are filled in before the context starts, so the controller finds them complete.
    // The closing LevelLoaded puts it into the state of a freshly loaded regular level.
    HeroCrownTest() {
        heroSettings.ShowCrownTime = ShowTime;
        heroSettings.FlyingCrownScale = FlyingCrownScale;
        // A straight growth curve: level 5 is scale 2, level 10 scale 3.
        scaleSettings.ScaleCurve = {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
        // With MaxLevel 10, level 5 lies halfway along the curve: 1 + 0.5 × (3 - 1) = 2.
        scaleSettings.MaxScale = 3.0f;
        scaleSettings.MaxTutorialScale = 2.0f;
        scaleSettings.MaxLevel = 10;
        model.Level = 3;
        model.HeroTargetLevel = BossLevel;
        StartContext([this](TestSupport::TestContext& c) {
            c.BindInstance(staticCrown);
            c.BindInstance(flyingCrown);
            c.BindInstance(model);
            c.BindInstance(shop);
            c.BindInstance(heroSettings);
            c.BindInstance(shopSettings);
            c.BindInstance(scaleSettings);
            c.Bind<Game::Services::CharacterScaleUtil>();
            c.BindController<HeroCrownController>();
        });
        Dispatch(Events::LevelLoaded);
    }
    // The time scale is global to the process, so a test that stops time would otherwise freeze
    // the tests after it.
    ~HeroCrownTest() override { Platform::Time::SetTimeScale(1.0f); }

    HeroCrownController& Controller() { return Find<HeroCrownController>(); }
    // The level has to be in the model before the event goes out, because the controller reads it
    // while handling the event.
    void SetHeroLevel(std::int32_t level) {
        model.HeroLevel = level;
        Dispatch(Events::ScaleChanded);
    }
    void PutOnHat(std::int32_t index) {
        shop.ActiveSkin = index;
        Dispatch(Events::SkinChanged);
    }
    /// The crown's show scale after each of `frames` frames, with `eachFrame` run before each.
    std::vector<float> Scales(const CrownView& crown, int frames, const std::function<void()>& eachFrame = {}) {
        // An empty `eachFrame` converts to false and is skipped.
        std::vector<float> scales;
        for (int frame = 0; frame < frames; ++frame) {
            if (eachFrame) eachFrame();
            NextFrame();
            scales.push_back(crown.ShowScale());
        }
        return scales;
    }

    Game::Configs::HeroSettings heroSettings;
    Game::Configs::ScaleSettings scaleSettings;
    Game::Configs::SkinShopSettings shopSettings =
        Game::Configs::ParseSettings<Game::Configs::SkinShopSettings>(ShopSettings, "SkinShopSettings.json");
    Game::Models::GameModel model;
    Game::Models::SkinShopModel shop;
    // Has to be declared before staticCrown, which is looked up among the hero's children; members
    // are initialized in the order of their declaration.
    Game::Views::Gameplay::HeroView& hero = Spawn<Game::Views::Gameplay::HeroView>("HeroView");
    HeroCrownView& staticCrown = *hero.GetComponentInChildren<HeroCrownView>(true);
    FlyingCrownView& flyingCrown = *InstantiateTemplate("FlyingCrown", FlyingCrown).GetComponent<FlyingCrownView>();
};

TEST_F(HeroCrownTest, TheCrownGrowsInWhenTheHeroIsAsBigAsTheBossAndShrinksAwayBelow) {
    SetHeroLevel(BossLevel - 1);
    EXPECT_FALSE(staticCrown.IsShown());
    EXPECT_FALSE(Controller().IsShowing());

    SetHeroLevel(BossLevel);
    EXPECT_TRUE(staticCrown.IsShown()) << "shown at once, growing from nothing";
    const std::vector<float> growing = Scales(staticCrown, FramesOfAnAnimation);
    EXPECT_GT(*std::max_element(growing.begin(), growing.end()), 1.0f) << "SlowBackOut overshoots, unclamped";
    EXPECT_EQ(growing.back(), 1.0f);
    EXPECT_FALSE(Controller().IsShowing());
    EXPECT_FALSE(flyingCrown.IsShown()) << "no hat, no flying crown";

    SetHeroLevel(BossLevel - 2);
    const std::vector<float> shrinking = Scales(staticCrown, FramesOfAnAnimation);
    EXPECT_GT(shrinking.front(), 1.0f) << "SlowBackIn swells before it shrinks";
    EXPECT_EQ(shrinking.back(), 0.0f);
    EXPECT_FALSE(staticCrown.IsShown());
}

TEST_F(HeroCrownTest, RepeatedSizeChangesAboveTheThresholdDoNotRestartTheShow) {
    // Records an undisturbed show as the curve to compare with.
    SetHeroLevel(BossLevel);
    const std::vector<float> once = Scales(staticCrown, FramesOfAnAnimation);

    Dispatch(Events::LevelRestart);
    EXPECT_FALSE(staticCrown.IsShown());
    EXPECT_EQ(staticCrown.ShowScale(), 0.0f);
    SetHeroLevel(BossLevel);
    std::int32_t level = BossLevel;
    // The level rises by one before each frame, from 6 to 22. The samples must equal the
    // undisturbed ones exactly, so a show that started over at any of these changes would be
    // noticed.
    const std::vector<float> growingOn = Scales(staticCrown, FramesOfAnAnimation, [&] { SetHeroLevel(++level); });
    EXPECT_EQ(growingOn, once);
}

TEST_F(HeroCrownTest, ADropBelowTheThresholdDuringTheShowReversesFromTheScaleReached) {
    SetHeroLevel(BossLevel);
    // Five of the 15 frames leave the crown partly grown, so there is a scale in between to
    // reverse from.
    Scales(staticCrown, 5);
    const float reached = staticCrown.ShowScale();
    ASSERT_GT(reached, 0.2f);
    ASSERT_TRUE(Controller().IsShowing());

    SetHeroLevel(BossLevel - 1);
    EXPECT_FALSE(Controller().IsShowing());
    EXPECT_TRUE(Controller().IsHiding());
    // Read before another frame runs, so it shows the scale at which the hide begins.
    EXPECT_NEAR(staticCrown.ShowScale(), reached, 0.05f * reached) << "no jump back to 0 or on to 1";
    const std::vector<float> shrinking = Scales(staticCrown, FramesOfAnAnimation);
    EXPECT_EQ(shrinking.back(), 0.0f);
    EXPECT_FALSE(staticCrown.IsShown());

    // And back again while it shrinks: the show takes over from where the hide stood.
    SetHeroLevel(BossLevel);
    // Four frames of growing and three of shrinking stop the hide partway, before the show takes
    // over again.
    Scales(staticCrown, 4);
    SetHeroLevel(BossLevel - 1);
    Scales(staticCrown, 3);
    const float shrunk = staticCrown.ShowScale();
    SetHeroLevel(BossLevel);
    EXPECT_NEAR(staticCrown.ShowScale(), shrunk, 0.1f);
    EXPECT_EQ(Scales(staticCrown, FramesOfAnAnimation).back(), 1.0f);
}

TEST_F(HeroCrownTest, OnlyAHatLosesTheCrownToAWallAnObstacleOrTheBossesFinish) {
    struct Case {
        const char* hit;
        bool hat;
    };
    for (const Case& c : {Case{"WallSmash", false}, Case{"CollideObstacle", false}, Case{"BossFatality", false},
                          Case{"WallSmash", true}, Case{"CollideObstacle", true}, Case{"BossFatality", true}}) {
        SCOPED_TRACE(std::string(c.hit) + (c.hat ? " with a hat" : " without a hat"));
        // The hat is chosen before the restart, so each case begins with the right kind of crown
        // and nothing left over from the case before.
        PutOnHat(c.hat ? 0 : Game::Models::SkinShopModel::NoSkin);
        Dispatch(Events::LevelRestart);
        SetHeroLevel(BossLevel + 1);
        // The cast gives both branches the common base type; the two crown classes have no
        // conversion to each other.
        const CrownView& worn = c.hat ? static_cast<const CrownView&>(flyingCrown) : staticCrown;
        Scales(worn, FramesOfAnAnimation);
        ASSERT_TRUE(worn.IsShown());

        // WallSmash is dispatched with a number as its argument, the other two events without one.
        if (std::string(c.hit) == "WallSmash") context->DispatchEvent(Events::WallSmash, 20.0f);
        else Dispatch(std::string(c.hit) == "CollideObstacle" ? Events::CollideObstacle : Events::BossFatality);
        Scales(worn, FramesOfAnAnimation);
        // Without a hat the crown stays on at full scale; with one it has shrunk to zero and is
        // hidden.
        EXPECT_EQ(worn.IsShown(), !c.hat);
        EXPECT_EQ(worn.ShowScale(), c.hat ? 0.0f : 1.0f);
        EXPECT_FALSE(staticCrown.IsShown() && flyingCrown.IsShown()) << "one crown at a time";
    }
}

TEST_F(HeroCrownTest, TheFlyingCrownHoversAboveTheHatAndANewHatMovesItOnlyAtTheNextSizeChange) {
    model.HeroHeadPosition = {1.0f, 2.0f, 30.0f};
    PutOnHat(0);  // hovers 0.25 above the head at size 1
    SetHeroLevel(BossLevel);  // scale 2: size 2 × 2
    EXPECT_TRUE(flyingCrown.IsShown());
    EXPECT_FALSE(staticCrown.IsShown());
    // The hero's scale of 2 times FlyingCrownScale of 2.
    EXPECT_EQ(flyingCrown.Scale(), 4.0f);
    NextFrame();
    // The height is the head's y plus the hat's height times the crown's scale: 2 + 0.25 × 4 = 3.
    EXPECT_EQ(flyingCrown.transform().localPosition(), (Vector3{1.0f, 3.0f, 30.0f}));

    model.HeroHeadPosition = {-1.0f, 2.0f, 40.0f};
    PutOnHat(1);  // 0.5 above the head at size 1
    EXPECT_EQ(Controller().BaseHeight(), 0.5f);
    Scales(flyingCrown, 3);
    // BaseHeight is already 0.5, but the hover height in use is still 0.25 × 4 = 1. Taking over
    // the new hat at once would give y = 2 + 0.5 × 4 = 4.
    EXPECT_EQ(flyingCrown.transform().localPosition(), (Vector3{-1.0f, 3.0f, 40.0f})) << "follows the head, old height";

    SetHeroLevel(BossLevel + 5);  // scale 3: size 6
    NextFrame();
    EXPECT_EQ(flyingCrown.Scale(), 6.0f);
    // The size change brings in the new hat's height as well: 2 + 0.5 × 6 = 5.
    EXPECT_EQ(flyingCrown.transform().localPosition(), (Vector3{-1.0f, 5.0f, 40.0f}));

    // The show is run to its end first, so the counted frames contain only the following of the
    // head.
    Scales(flyingCrown, FramesOfAnAnimation);
    const TestSupport::AllocationScope allocations;
    for (int frame = 0; frame < 30; ++frame) {
        model.HeroHeadPosition.z += 0.1f;
        NextFrame();
    }
    EXPECT_EQ(allocations.Count(), 0u) << "following the head allocates nothing";
    EXPECT_FLOAT_EQ(flyingCrown.transform().localPosition().z, model.HeroHeadPosition.z);
}

TEST_F(HeroCrownTest, AHatOutsideTheSkinListKeepsTheHoverHeightWithAWarning) {
    // A valid hat first sets the height of 0.25 that the refused index must leave in place.
    PutOnHat(0);
    PutOnHat(2);
    EXPECT_EQ(Controller().BaseHeight(), 0.25f);
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find("skin 2 is not in SkinShopSettings' list of 2 skins"), std::string::npos)
        << log.Warnings()[0];
    SetHeroLevel(BossLevel);
    EXPECT_TRUE(flyingCrown.IsShown());
}

TEST_F(HeroCrownTest, OnAGemRushLevelTheHeroWithoutAHatWearsTheCrownFromTheStart) {
    model.IsGemRushMode = true;
    // The fixture has already loaded a regular level, so the load is dispatched again for the mode
    // to take effect.
    Dispatch(Events::LevelLoaded);
    EXPECT_TRUE(staticCrown.IsShown());
    // No frame has run since the load, so the crown is at full scale without growing in.
    EXPECT_EQ(staticCrown.ShowScale(), 1.0f);
    // Level 0 is far below the threshold and would hide the crown on a regular level.
    SetHeroLevel(0);
    Scales(staticCrown, FramesOfAnAnimation);
    EXPECT_TRUE(staticCrown.IsShown()) << "sizes change nothing there";
    EXPECT_EQ(staticCrown.ShowScale(), 1.0f);

    PutOnHat(1);
    Dispatch(Events::LevelRestart);
    SetHeroLevel(BossLevel + 1);
    Scales(flyingCrown, FramesOfAnAnimation);
    EXPECT_FALSE(staticCrown.IsShown());
    EXPECT_FALSE(flyingCrown.IsShown()) << "with a hat no crown at all";
}

TEST_F(HeroCrownTest, TheFlyingCrownTurnsOnUnscaledTime) {
    // Activated directly and not through the controller, so the turning is seen apart from any
    // show.
    flyingCrown.gameObject().SetActive(true);
    Platform::Time::SetTimeScale(0.0f);  // slow motion at its deepest
    NextFrame();
    const float before = flyingCrown.transform().localEulerAngles().z;
    AdvanceFrame(0.1);
    // 90 degrees a second for 0.1 s of real time is 9 degrees; on scaled time the crown would
    // stand still.
    EXPECT_NEAR(flyingCrown.transform().localEulerAngles().z - before, 9.0f, 1e-3f);
}

} // namespace
