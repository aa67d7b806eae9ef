/*
 * Tests the two health bars of a fight, from the events that drive them to the values they show.
 * Punch events lower a target health at once, and the shown health closes on it frame by frame; a
 * fatality empties one bar, and the bars leave when it shows empty. The fixture sets its own
 * damages after the level has started, so the expected numbers do not hang on the shipped asset.
 * The asset itself is tested at the end, where broken copies of a valid text must be refused with
 * the file and the field named.
 */
#include "game/finale/health_bars/health_bars_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "../fight_fixture.h"
#include "game/foundation/settings/settings_error.h"
#include "game/foundation/settings/settings_loader.h"
#include "platform/loop/main_loop.h"
#include "platform/ui/node.h"
#include "support/engine_fixture.h"

namespace {

using Game::Configs::FightingSettings;
using Platform::Vector3;

class HealthBarsControllerTest : public TestSupport::FightFixture {
protected:
    void SetUp() override {
        StartLevel();
        // Changes the settings the running game uses. All six damages differ, so reading the field
        // of another mode or fighter gives a wrong health, and a lerp factor of one half makes the
        // shown values easy to follow.
        FightingSettings& settings = Fighting();
        settings.HeroHighDamage = 0.3f;
        settings.HeroMediumDamage = 0.2f;
        settings.HeroLowDamage = 0.1f;
        settings.BossLowDamage = 0.125f;
        settings.BossMediumDamage = 0.25f;
        settings.BossHighDamage = 0.5f;
        settings.HealthbarLerpFactor = 0.5;
    }

    /// The fight's start as the bars see it, without the fighters moving.
    void StartFighting(FightingMode mode) {
        // The mode has to be in the model before the event goes out, since it decides which
        // damages the punches take.
        Model().FightingMode = mode;
        Dispatch(Events::StartFighting);
    }
    Game::Views::Canvas::HealthBarsView& View() { return Get<Game::Views::Canvas::HealthBarsView>(); }
    bool Shown() { return View().Hidable()->node().activeSelf(); }
    Platform::Vector2 Place(const Platform::Ui::Slider& bar) { return bar.node().anchoredPosition(); }
    Platform::Vector2 CanvasPointUnder(Vector3 fighter) {
        // The offset is taken off in world units before the projection, so the distance on the
        // canvas depends on the camera.
        const Vector3 point = Get<Game::Services::CanvasUtil>().WorldToCanvasPosition(
            fighter - Vector3{0.0f, Fighting().HealthBarOffsetY, 0.0f});
        return {point.x, point.y};
    }
};

TEST_F(HealthBarsControllerTest, PunchesTakeTheDamageOfTheModeAndAFighterIsBeatenWhenOneMoreWouldFinishHim) {
    // A fighter counts as beaten when the next punch would bring him to zero or below. In Winner
    // mode the boss has 0.4 after two punches and would keep 0.1, so he is not beaten; after three
    // he has 0.1 and is. Reaching exactly zero counts too: in Looser mode the hero has 0.5 after
    // one punch of 0.5 and is beaten already.
    struct Case {
        FightingMode mode;
        int punches;
        double bossHealth;
        bool bossBeaten;
        double heroHealth;
        bool heroBeaten;
    };
    // The boss's health drops by HeroHigh/Medium/LowDamage, the hero's by BossLow/Medium/High.
    const Case cases[] = {
        {FightingMode::Winner, 1, 0.7, false, 0.875, false},
        {FightingMode::Winner, 2, 1.0 - 0.6, false, 0.75, false},
        {FightingMode::Winner, 3, 1.0 - 0.9, true, 0.625, false},
        {FightingMode::AlmostLoose, 2, 0.6, false, 0.5, false},
        {FightingMode::AlmostLoose, 3, 1.0 - 0.6, false, 0.25, true},
        {FightingMode::Looser, 1, 0.9, false, 0.5, true},
        {FightingMode::Looser, 2, 0.8, false, 0.0, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE("mode " + std::to_string(static_cast<int>(test.mode)) + ", punches " +
                     std::to_string(test.punches));
        // Fills both healths and clears the flags again; without it the damage of one case would
        // carry over into the next.
        Dispatch(Events::LevelRestart);
        EXPECT_FALSE(Model().IsBossBeaten);
        EXPECT_FALSE(Model().IsHeroBeaten);
        StartFighting(test.mode);
        for (int punch = 0; punch < test.punches; ++punch) {
            Dispatch(Events::HeroPunch);
            Dispatch(Events::BossPunch);
        }
        EXPECT_NEAR(HealthBars().BossTargetHealth(), test.bossHealth, 1e-6);
        EXPECT_EQ(Model().IsBossBeaten, test.bossBeaten);
        EXPECT_NEAR(HealthBars().HeroTargetHealth(), test.heroHealth, 1e-6);
        EXPECT_EQ(Model().IsHeroBeaten, test.heroBeaten);
    }
}

TEST_F(HealthBarsControllerTest, TheBarsHangUnderTheFightersAndCloseAShareOfTheGapEveryFrame) {
    EXPECT_FALSE(Shown()) << "hidden until a fight";
    StartFighting(FightingMode::Winner);
    EXPECT_EQ(HealthBars().HeroCurrentHealth(), 1.0);
    EXPECT_EQ(View().HeroBar()->value(), 1.0f);
    EXPECT_EQ(View().BossBar()->value(), 1.0f);
    // Checked before the test runs another frame, so the bars may not appear at an old place and
    // move over later.
    EXPECT_EQ(Place(*View().HeroBar()), CanvasPointUnder(Model().HeroPosition)) << "placed at once";
    RunFor(View().Hidable()->ShowTime());
    EXPECT_TRUE(Shown());

    // Moves the hero, so the placement checks at the end of this test fail if his bar was placed
    // once and then left there.
    Model().HeroPosition += Vector3{0.5f, 0.0f, 1.0f};
    Dispatch(Events::HeroPunch);
    Dispatch(Events::BossPunch);
    // Per frame, not per second: a long frame closes the same share as a short one.
    const double boss = 1.0 - Fighting().HeroHighDamage;
    const double hero = 1.0 - Fighting().BossLowDamage;
    // With a factor of 0.5 the first frame closes half of the gap and the second half of the rest.
    // The boss goes from 1 to 0.85 and then 0.775, the hero to 0.9375 and then 0.90625. The second
    // frame is three times as long, so a share scaled by time would miss these values.
    struct Step {
        double frame;
        double bossShown;
        double heroShown;
    };
    const Step steps[] = {{1.0 / 60.0, 1.0 - (1.0 - boss) * 0.5, 1.0 - (1.0 - hero) * 0.5},
                          {1.0 / 20.0, 1.0 - (1.0 - boss) * 0.75, 1.0 - (1.0 - hero) * 0.75}};
    for (const Step& step : steps) {
        AdvanceFrame(step.frame);
        EXPECT_NEAR(HealthBars().BossCurrentHealth(), step.bossShown, 1e-9);
        EXPECT_NEAR(HealthBars().HeroCurrentHealth(), step.heroShown, 1e-9);
        EXPECT_FLOAT_EQ(View().BossBar()->value(), static_cast<float>(step.bossShown));
        EXPECT_FLOAT_EQ(View().HeroBar()->value(), static_cast<float>(step.heroShown));
    }

    // The camera moves later in the frame: the bars are compared with the points under the
    // fighters right after the controllers' update.
    int framesSeen = 0;
    const Platform::LoopConnection afterUpdate = engine.Loop().AddHandler(Platform::FramePhase::Update, [&] {
        ++framesSeen;
        EXPECT_EQ(Place(*View().HeroBar()), CanvasPointUnder(Model().HeroPosition));
        EXPECT_EQ(Place(*View().BossBar()), CanvasPointUnder(Model().BossPosition));
    });
    RunFor(0.1);
    // The comparisons inside the handler count for something only if it ran at least once.
    EXPECT_GT(framesSeen, 0);
    // Guards against both bars standing on one point, as they would if the same fighter were used
    // for both.
    EXPECT_NE(Place(*View().HeroBar()), Place(*View().BossBar()));
}

TEST_F(HealthBarsControllerTest, AFatalityEmptiesABarAndTheBarsGoOnceItShowsEmpty) {
    const std::pair<const char*, const Tavix::Essence::TavixEvent<>*> fatalities[] = {
        {"the hero's finishing blow", &Events::HeroFatalityCompleted},
        {"the boss's fatality", &Events::BossFatalityCompleted}};
    for (const auto& [what, fatality] : fatalities) {
        SCOPED_TRACE(what);
        // Needed for the second round, which has to begin with full bars after the first has
        // emptied one.
        Dispatch(Events::LevelRestart);
        StartFighting(FightingMode::Winner);
        RunFor(View().Hidable()->ShowTime());
        Dispatch(*fatality);
        // The gap shrinks by half each frame, 1 to 0.5 to 0.25 and so on, so few frames are
        // needed; the limit ends the loop if the fight mode never does.
        int frames = 0;
        while (HealthBars().IsFightingMode() && frames++ < 100) NextFrame();
        EXPECT_FALSE(HealthBars().IsFightingMode());
        // The smaller of the two is the bar this fatality emptied, which lets one check serve
        // both. It has to be within DamagePrecision, as closing a share of the gap brings it near
        // zero rather than onto it.
        EXPECT_LE(std::min(HealthBars().HeroCurrentHealth(), HealthBars().BossCurrentHealth()),
                  Fighting().DamagePrecision);
        RunFor(View().Hidable()->ShowTime());
        EXPECT_FALSE(Shown());
    }
}

TEST_F(HealthBarsControllerTest, ARestartOrANewLevelTakesTheBarsAwayAndClearsBothFlags) {
    for (const auto* clear : {&Events::LevelRestart, &Events::LevelLoaded}) {
        StartFighting(FightingMode::Looser);
        // Nine punches of 0.1 leave the boss 0.1, and a single boss punch of 0.5 leaves the hero
        // 0.5. One more punch would finish either, so both flags are up before the clearing event.
        for (int punch = 0; punch < 9; ++punch) Dispatch(Events::HeroPunch);
        Dispatch(Events::BossPunch);
        // Lets the bars appear fully, so that the last check sees them being taken away and not a
        // show that never finished.
        RunFor(View().Hidable()->ShowTime());
        ASSERT_TRUE(Model().IsBossBeaten && Model().IsHeroBeaten);
        Dispatch(*clear);
        EXPECT_FALSE(Model().IsBossBeaten);
        EXPECT_FALSE(Model().IsHeroBeaten);
        EXPECT_FALSE(HealthBars().IsFightingMode());
        RunFor(View().Hidable()->ShowTime());
        EXPECT_FALSE(Shown());
    }
}

// A valid asset with one entry replaced.
std::string Asset(const std::string& from, const std::string& to) {
    std::string text = R"({"DamagePrecision": 0.01, "HeroHighDamage": 0.2, "HeroMediumDamage": 0.15,
  "HeroLowDamage": 0.1, "BossHighDamage": 0.3, "BossMediumDamage": 0.2, "BossLowDamage": 0.1,
  "HealthBarOffsetY": 0.3, "HealthbarLerpFactor": 0.2})";
    // The entry must be given exactly as it is written above, spaces included. If it is not found,
    // the expectation names it and replace throws std::out_of_range.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST(FightingSettingsTest, TheShippedAssetLoadsAndValuesThatWouldStallTheFightNameTheFileAndTheField) {
    const auto shipped = Game::Configs::LoadSettings<FightingSettings>(TestSupport::AssetsFolder());
    EXPECT_GT(shipped.HeroHighDamage, shipped.HeroLowDamage);
    EXPECT_GT(shipped.BossHighDamage, shipped.BossLowDamage);

    struct Case {
        std::string from;
        std::string to;
        const char* message;
    };
    // A factor of 0 would close nothing of the gap, and a precision of 0 would ask a bar that
    // closes by shares to reach zero exactly. The factor may be as high as 1, which closes the gap
    // in one frame. The last case gives just the field's name and leaves the rest of the message
    // open.
    const Case cases[] = {
        {R"("DamagePrecision": 0.01)", R"("DamagePrecision": 0)", "DamagePrecision must be > 0"},
        {R"("DamagePrecision": 0.01)", R"("DamagePrecision": -0.1)", "DamagePrecision must be > 0"},
        {R"("HealthbarLerpFactor": 0.2)", R"("HealthbarLerpFactor": 0)", "HealthbarLerpFactor must be > 0"},
        {R"("HealthbarLerpFactor": 0.2)", R"("HealthbarLerpFactor": -1)", "HealthbarLerpFactor must be > 0"},
        {R"("HealthbarLerpFactor": 0.2)", R"("HealthbarLerpFactor": 1.5)", "HealthbarLerpFactor must be <= 1"},
        {R"("HeroLowDamage": 0.1)", R"("HeroLowDamage": 0)", "HeroLowDamage must be > 0"},
        {R"("BossHighDamage": 0.3)", R"("BossHighDamage": "a lot")", "BossHighDamage"},
    };
    for (const Case& test : cases) {
        try {
            Game::Configs::ParseSettings<FightingSettings>(Asset(test.from, test.to), "settings/FightingSettings.json");
            // Reached when the broken text was accepted; without it such a case would pass
            // unnoticed.
            ADD_FAILURE() << test.message << ": loaded";
        } catch (const Game::Configs::SettingsError& error) {
            // rfind from position 0 gives 0 only when the message starts with this text, so the
            // file and the field must stand at the front.
            EXPECT_EQ(std::string(error.what()).rfind(std::string("settings/FightingSettings.json: ") + test.message, 0),
                      0u)
                << error.what();
        }
    }
}

} // namespace
