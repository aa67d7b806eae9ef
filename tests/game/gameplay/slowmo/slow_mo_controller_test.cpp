/*
 * Checks the slow-motion sequence: delay, fade in, hold, fade out, driven by real time and started
 * by game events. The fixture binds four presets with short round times, and the tests dispatch an
 * event, step fixed frames and read the global time scale and physics step. They cover the full
 * curve, cancelling by a restart or the next level, replacing a running sequence, and the range
 * checks made when settings are parsed.
 */
#include "game/gameplay/slowmo/slow_mo_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../controller_fixture.h"
#include "framework/tweens/easing.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/settings/settings_error.h"
#include "game/foundation/settings/settings_loader.h"
#include "platform/time/time.h"

namespace {

using Game::Configs::SlowMoPreset;
using Game::Configs::SlowMoSettings;
using Game::Constants::Events;
using Game::Controllers::Gameplay::SlowMoController;
using Platform::Time;
namespace Easing = Tavix::Animation::Easing;

// A tenth of a second splits the hero preset's times into whole frames: 2 of delay, 4 of fade-in,
// 3 of hold and 4 of fade-out.
constexpr double Frame = 0.1;
constexpr float NormalStep = 1.0f / 60.0f;

// The hold time comes before the fade-out time in the arguments, following the order in which the
// phases run.
SlowMoPreset Preset(bool physics, float delay, float scale, float fadeIn, float idle, float fadeOut) {
    SlowMoPreset preset;
    preset.IsPhycicsScaled = physics;
    preset.Delay = delay;
    preset.TimeScale = scale;
    preset.FadeInTime = fadeIn;
    preset.IdleTime = idle;
    preset.FadeOutTime = fadeOut;
    return preset;
}

class SlowMoControllerTest : public TestSupport::ControllerFixture {
protected:
    SlowMoControllerTest() {
        // The hero preset is the one that scales physics and has a delay; the boss preset has
        // neither. The replacement test relies on that contrast, and on the two having different
        // target scales.
        settings.HeroFatalityPreset = Preset(true, 0.2f, 0.25f, 0.4f, 0.3f, 0.4f);
        settings.BossFatalityPreset = Preset(false, 0.0f, 0.5f, 0.2f, 0.2f, 0.2f);
        settings.ChestOpenPreset = Preset(false, 0.0f, 0.4f, 0.2f, 0.0f, 0.2f);
        settings.WallBreakingPreset = Preset(false, 0.0f, 0.5f, 0.1f, 0.1f, 0.1f);
        StartContext([this](TestSupport::TestContext& c) {
            c.BindInstance(settings);
            c.BindController<SlowMoController>();
        });
    }
    /// The time scale and fixed step after each of `frames` frames of real time.
    struct Sample {
        float scale;
        float step;
    };
    std::vector<Sample> Samples(int frames) {
        std::vector<Sample> samples;
        for (int i = 0; i < frames; ++i) {
            AdvanceFrame(Frame);
            samples.push_back({Time::timeScale(), Time::fixedDeltaTime()});
        }
        return samples;
    }
    // The time scale is compared exactly: the end of a sequence must set it to 1, not just come
    // close.
    void ExpectNormal(const char* what) {
        EXPECT_EQ(Time::timeScale(), 1.0f) << what;
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), NormalStep) << what;
    }

    SlowMoSettings settings;
};

// Builds the expected curve phase by phase and compares it frame by frame. The physics step must
// shrink by the same factor as the time scale, so at 0.25 it is 1/240 s.
TEST_F(SlowMoControllerTest, TheTimeScaleWaitsEasesInHoldsAndEasesBackOverRealTime) {
    const SlowMoPreset& p = settings.HeroFatalityPreset;
    Dispatch(Events::HeroFatality);
    const std::vector<Sample> samples = Samples(20);
    // Frames of 0.1 s: the delay's first frame (game time at scale 1), four of fade-in (the first
    // in the frame the delay ends), three held, four of fade-out, then 1 for good.
    std::vector<float> expected{1.0f};
    // Progress is 0.25, 0.5, 0.75 and 1 over the four frames, so the last fade-in frame already
    // sits on the preset's scale.
    for (int i = 1; i <= 4; ++i) expected.push_back(1.0f + (p.TimeScale - 1.0f) * Easing::QuadOut(i / 4.0f));
    for (int i = 0; i < 3; ++i) expected.push_back(p.TimeScale);
    for (int i = 1; i <= 4; ++i) expected.push_back(p.TimeScale + (1.0f - p.TimeScale) * Easing::SineIn(i / 4.0f));
    while (expected.size() < samples.size()) expected.push_back(1.0f);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        EXPECT_NEAR(samples[i].scale, expected[i], 2e-3) << "frame " << i;
        EXPECT_NEAR(samples[i].step, samples[i].scale * NormalStep, 1e-6) << "the physics step follows, frame " << i;
    }
    EXPECT_FALSE(Find<SlowMoController>().IsSlowMoRunning());
    ExpectNormal("after the slow motion");
}

TEST_F(SlowMoControllerTest, ARestartOrTheNextLevelEndsTheSlowMotionForGood) {
    for (const auto* event : {&Events::LevelRestart, &Events::NextLevel}) {
        Dispatch(Events::HeroFatality);
        // One frame of delay and four of fade-in bring the scale down to 0.25, the deepest point,
        // before the event interrupts it.
        Samples(5);
        ASSERT_LT(Time::timeScale(), 0.5f);
        ASSERT_LT(Time::fixedDeltaTime(), NormalStep);
        Dispatch(*event);
        ExpectNormal("at once");
        // The sequence lasts 1.3 s, of which 0.5 s has run. Twelve more frames cover the remaining
        // 0.8 s, so a leftover phase would show up as a changed scale.
        Samples(12);
        ExpectNormal("and for the rest of the sequence's time");
    }
}

TEST_F(SlowMoControllerTest, ANewSlowMotionReplacesTheRunningOneFromWhereItStands) {
    Dispatch(Events::HeroFatality);
    // Seven frames end inside the hold, so the new fade has a known starting scale of 0.25 and
    // must rise from there to 0.5.
    Samples(7);
    ASSERT_FLOAT_EQ(Time::timeScale(), settings.HeroFatalityPreset.TimeScale);
    Dispatch(Events::BossFatality);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), NormalStep) << "the new one does not scale physics";
    const float target = settings.BossFatalityPreset.TimeScale;
    const float from = settings.HeroFatalityPreset.TimeScale;
    // The fade starts at once with the last frame's share of its time (0.1 of 0.2 s).
    EXPECT_NEAR(Time::timeScale(), from + (target - from) * Easing::QuadOut(0.5f), 2e-3) << "no jump back to 1";
    // The first frame completes the new 0.2 s fade. Twelve frames outlast both the new sequence,
    // with 0.5 s to go, and the replaced one, which had 0.6 s left.
    const std::vector<Sample> samples = Samples(12);
    EXPECT_NEAR(samples[0].scale, target, 1e-4);
    for (const Sample& sample : samples) EXPECT_FLOAT_EQ(sample.step, NormalStep);
    ExpectNormal("the replaced one never comes back");
    EXPECT_FALSE(Find<SlowMoController>().IsSlowMoRunning());
}

// Each case breaks one field of the hero preset and leaves the other three presets valid, so the
// message must name exactly that preset and field. The shipped settings must load without an
// error.
TEST_F(SlowMoControllerTest, PresetsTheSequenceCannotRunAreRefusedAtLoad) {
    EXPECT_NO_THROW(Game::Configs::LoadSettings<SlowMoSettings>(TestSupport::AssetsFolder()));
    const std::string valid = R"({"IsPhycicsScaled": true, "Delay": 0, "TimeScale": 0.2, "FadeInTime": 0.1, "FadeOutTime": 0.5, "IdleTime": 0.3})";
    const struct {
        std::string from, to, message;
    } cases[] = {
        {R"("TimeScale": 0.2)", R"("TimeScale": 0)", "HeroFatalityPreset.TimeScale must be > 0"},
        {R"("FadeInTime": 0.1)", R"("FadeInTime": 0)", "HeroFatalityPreset.FadeInTime must be > 0"},
        {R"("FadeOutTime": 0.5)", R"("FadeOutTime": 0)", "HeroFatalityPreset.FadeOutTime must be > 0"},
        {R"("Delay": 0)", R"("Delay": -1)", "HeroFatalityPreset.Delay must be >= 0"},
    };
    for (const auto& test : cases) {
        std::string broken = valid;
        // The text to replace must occur in the valid preset word for word; otherwise find returns
        // npos and replace throws std::out_of_range.
        broken.replace(broken.find(test.from), test.from.size(), test.to);
        const std::string text = "{\"HeroFatalityPreset\": " + broken + ", \"BossFatalityPreset\": " + valid +
                                 ", \"ChestOpenPreset\": " + valid + ", \"WallBreakingPreset\": " + valid + "}";
        try {
            Game::Configs::ParseSettings<SlowMoSettings>(text, "SlowMoSettings.json");
            ADD_FAILURE() << test.message << ": loaded";
        } catch (const Game::Configs::SettingsError& error) {
            EXPECT_EQ(std::string(error.what()), "SlowMoSettings.json: " + test.message);
        }
    }
}

} // namespace
