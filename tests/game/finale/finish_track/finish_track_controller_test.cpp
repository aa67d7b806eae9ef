#include "game/finale/finish_track/finish_track_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "../../gameplay/controller_fixture.h"
#include "framework/values/number_format.h"
#include "game/finale/finish_track/finish_track_views.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/settings/settings_loader.h"
#include "support/allocation_counter.h"

namespace {

using Game::Configs::FinishTrackSettings;
using Game::Constants::Events;
using Game::Controllers::Gameplay::FinishTrackController;
using Game::Views::Gameplay::BossView;
using Game::Views::Gameplay::FinishSegmentView;
using Game::Views::Gameplay::LevelView;
using Strings = std::vector<std::string>;
using Tavix::Basics::MultiplierLabel;

constexpr float BossZ = 40.0f;
/// Scale 2 on the fixture's linear growth, the largest that keeps its size in the flight.
constexpr std::int32_t BossLevel = 30;
constexpr float BossScale = 2.0f;
/// Longer than any flight of the shipped tuning, ragdoll phase included.
constexpr double FlightLimit = 8.0;

/// A gradient from black at 0 to white at 1: a colour's red is the position it was read at.
Game::Configs::GradientData Ramp() {
    Game::Configs::GradientData ramp;
    ramp.ColorKeys = {{0.0f, Platform::Color{0, 0, 0, 1}}, {1.0f, Platform::Color{1, 1, 1, 1}}};
    return ramp;
}

class FinishTrackControllerTest : public TestSupport::ControllerFixture {
protected:
    FinishTrackControllerTest() {
        Game::Views::Gameplay::RegisterFinishTrackViews(engine.Components());
        settings.GrayGradient = Ramp();
        settings.ColorGradient = Ramp();
        upgradeSettings.MinMultiplier = 1.0f;
        upgradeSettings.MultiplierIncrementValue = 0.1f;
        upgradeSettings.MultiplierIncrementSteps = 3;
        upgradeSettings.MultiplierBase = 2.0f;
        // Linear growth: level 30 is scale 2, level 60 scale 3.
        scaleSettings.ScaleCurve = {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
        scaleSettings.MaxScale = 3.0f;
        scaleSettings.MaxTutorialScale = 3.0f;
        scaleSettings.MaxLevel = 60;
        model.Level = 3;
        model.BossLevel = BossLevel;
        model.HeroMaxLevel = 10;
    }

    void Start() {
        level = &Create("Level").AddComponent<LevelView>();
        boss = &Spawn<BossView>("BossView");
        boss->transform().SetLocalPosition({0, 0, BossZ});
        boss->SetScale(BossScale);
        model.BossPosition = {0, 0, BossZ};
        StartContext([this](TestSupport::TestContext& c) {
            c.BindInstance(*level);
            c.BindInstance(*boss);
            c.BindInstance(model);
            c.BindInstance(settings);
            c.BindInstance(upgrades);
            c.BindInstance(scaleSettings);
            c.Bind<Game::Services::CharacterScaleUtil>();
            c.BindController<FinishTrackController>();
        });
        Hear(Events::BossStartFlying, "BossStartFlying");
        Hear(Events::BossSwitchedToRagdoll, "BossSwitchedToRagdoll");
        Hear(Events::BossCompleteFlying, "BossCompleteFlying");
        Hear(Events::FinishWallReached, "FinishWallReached");
        Hear(Events::CameraShake, "CameraShake");
        Hear(Events::LevelCompleted, "LevelCompleted");
        Dispatch(Events::LevelLoaded);
    }

    FinishTrackController& Track() { return Find<FinishTrackController>(); }
    std::vector<FinishSegmentView*> Segments() { return Track().Segments(); }
    std::vector<FinishSegmentView*> Shown() {
        std::vector<FinishSegmentView*> shown;
        for (FinishSegmentView* segment : Segments())
            if (segment->IsVisible()) shown.push_back(segment);
        return shown;
    }
    /// The boss's head along the track.
    float HeadOnTrack() { return Track().Container()->InverseTransformPoint(boss->HeadPosition()).z; }
    float Step() const { return upgradeSettings.MultiplierIncrementValue; }
    /// The track index a segment shows.
    int IndexOf(const FinishSegmentView& segment) const {
        return static_cast<int>(std::lround((segment.Multiplier() - 1.0f) / Step()));
    }
    /// The multiplier of the farthest segment whose start lies below `head` (1 for none).
    float PassedMultiplier(float head) {
        const int total = Track().TotalSegments();
        int passed = 0;
        for (int i = 0; i < total; ++i)
            if (settings.SegmentSize * static_cast<float>(i) < head) passed = i;
        return 1.0f + Step() * static_cast<float>(passed);
    }

    /// Kicks the boss: the finishing blow shows the track, its end starts the flight. Runs until
    /// LevelCompleted (or the limit) and gives the farthest the head got before it.
    float Fly() {
        heard.clear();
        Dispatch(Events::HeroFatality);
        Dispatch(Events::HeroFatalityCompleted);
        float farthest = HeadOnTrack();
        for (double passed = 0.0; passed < FlightLimit; passed += OneFrame) {
            NextFrame();
            if (std::find(heard.begin(), heard.end(), "LevelCompleted") != heard.end()) break;
            farthest = std::max(farthest, HeadOnTrack());
        }
        return farthest;
    }

    FinishTrackSettings settings = Game::Configs::LoadSettings<FinishTrackSettings>(TestSupport::AssetsFolder());
    Game::Configs::UpgradeSettings upgradeSettings;
    Game::Services::UpgradeUtil upgrades{upgradeSettings};
    Game::Configs::ScaleSettings scaleSettings;
    Game::Models::GameModel model;
    LevelView* level = nullptr;
    BossView* boss = nullptr;
};

// Segment k is labelled 1 + step x k from its index; the wall shows the next upgrade's multiplier.
TEST_F(FinishTrackControllerTest, TheTrackIsLaidOutAsWholeSegmentsUpToTheCapWithTheWallOneStepBeyond) {
    struct Case {
        float step;
        float cap;
        int segments;
        const char* wall;
    };
    const Case cases[] = {{0.2f, 3.0f, 11, "X3.2"}, {0.1f, 1.9f, 10, "X2.0"}, {0.1f, 1.0f, 1, "X1.1"}};
    Start();
    for (const Case& test : cases) {
        upgradeSettings.MultiplierIncrementValue = test.step;
        upgradeSettings.MultiplierBase = test.cap;
        Dispatch(Events::HeroFatality);
        EXPECT_FLOAT_EQ(Track().Container()->localPosition().z, BossZ + settings.BossOffset.z);
        EXPECT_FLOAT_EQ(Track().Container()->localPosition().y, settings.BossOffset.y);
        const auto shown = Shown();
        ASSERT_EQ(static_cast<int>(shown.size()), test.segments) << "cap " << test.cap;
        for (int i = 0; i < test.segments; ++i) {
            const FinishSegmentView& segment = *shown[static_cast<std::size_t>(i)];
            EXPECT_EQ(segment.Label(), MultiplierLabel(1.0f + test.step * static_cast<float>(i)));
            EXPECT_FLOAT_EQ(segment.LocalZ(), settings.SegmentSize * static_cast<float>(i));
            EXPECT_TRUE(segment.IsGrayScale());
            EXPECT_FLOAT_EQ(segment.Color().r, static_cast<float>(i) / static_cast<float>(test.segments))
                << "the grey gradient is read at i / total, a real division";
        }
        EXPECT_EQ(shown.back()->Label(), MultiplierLabel(test.cap));
        EXPECT_EQ(Track().WallView()->Label(), test.wall);
        EXPECT_FLOAT_EQ(Track().WallView()->LocalZ(), settings.SegmentSize * static_cast<float>(test.segments));
        EXPECT_TRUE(Track().WallView()->IsVisible());
    }
    EXPECT_EQ(Shown().front()->Label(), "X1.0");

    Dispatch(Events::LevelRestart);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(Track().WallView()->IsVisible());
}

// With step 0.1 and five pooled segments the cap 1.9 needs five recyclings; a summed float
// label with a 0.1 tolerance would stop at four. Recycling stops at the cap's segment.
TEST_F(FinishTrackControllerTest, RecyclingMovesWholeSegmentsAheadInOrderAndNeverPastTheCap) {
    settings.MaxSegments = 5;
    upgradeSettings.MultiplierBase = 1.9f;
    Start();
    Dispatch(Events::HeroFatality);
    ASSERT_EQ(Track().TotalSegments(), 10);
    ASSERT_EQ(Track().VisibleSegments(), 5);
    Dispatch(Events::BossStartFlying);
    std::set<std::string> labels;
    float farthest = HeadOnTrack();
    for (float z = BossZ; z < BossZ + settings.BossOffset.z + 30.0f; z += 0.25f) {
        boss->transform().SetLocalPosition({0, 0, z});
        NextFrame();
        farthest = std::max(farthest, HeadOnTrack());
        const auto segments = Segments();
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const FinishSegmentView& segment = *segments[i];
            const int index = IndexOf(segment);
            labels.insert(segment.Label());
            ASSERT_EQ(segment.Label(), MultiplierLabel(1.0f + Step() * static_cast<float>(index)));
            ASSERT_LE(index, 9) << "never past the cap";
            ASSERT_FLOAT_EQ(segment.LocalZ(), settings.SegmentSize * static_cast<float>(index));
            if (i > 0) ASSERT_EQ(index, IndexOf(*segments[i - 1]) + 1) << "near to far, one step apart";
            const Platform::Color expected{static_cast<float>(index) / 10.0f, 0, 0, 1};
            ASSERT_FLOAT_EQ(segment.Color().r, expected.r) << segment.Label() << " read at index / total";
        }
    }
    EXPECT_EQ(labels.size(), 10u);
    EXPECT_EQ(Segments().back()->Label(), "X1.9");
    EXPECT_EQ(Segments().front()->Label(), "X1.5");
    EXPECT_EQ(Track().WallView()->Label(), "X2.0");
    EXPECT_FALSE(Segments().back()->IsGrayScale());
    EXPECT_FLOAT_EQ(model.ActiveMultiplier, 1.9f);
    EXPECT_GT(farthest, 9.0f * settings.SegmentSize);
}

// Half the hero's possible size at 0.8 power: the kick reaches 1.1 + (2.0 - 1) x 0.4 = 1.5; an
// integer division of the hero's levels would give the smallest kick, 1.1.
TEST_F(FinishTrackControllerTest, AKickBelowTheCapLandsOnTheTargetsSegmentAndLightsWhatTheHeadPassed) {
    Start();
    model.HeroLevel = 5;
    model.HeroPower = 0.8f;
    const float farthest = Fly();
    const Strings events = TakeHeard();
    EXPECT_EQ(events, (Strings{"BossStartFlying", "BossCompleteFlying", "LevelCompleted"}));
    EXPECT_EQ(boss->CurrentRagdollAnimation(), "Ragdoll_1_1") << "a 10-unit flight takes the short pack";
    EXPECT_FALSE(model.IsWallWasReached);
    const float end = BossZ + settings.BossOffset.z + 5.0f * settings.SegmentSize;
    EXPECT_NEAR(boss->PlevisPosition().z, end, 0.5f) << "the landing ends at the start of X1.5";
    EXPECT_FLOAT_EQ(model.ActiveMultiplier, PassedMultiplier(farthest));
    EXPECT_GE(model.ActiveMultiplier, 1.3f);
    EXPECT_LE(model.ActiveMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(model.CameraPointerPosition.z, boss->PlevisPosition().z) << "the camera followed the pelvis";
    for (FinishSegmentView* segment : Shown())
        EXPECT_EQ(segment->IsGrayScale(), segment->Multiplier() > model.ActiveMultiplier + 1e-4f) << segment->Label();

    EXPECT_TRUE(Track().IsSmokeEnabled());
    RunFor(settings.SmokeEffectDuration + 0.1);
    EXPECT_FALSE(Track().IsSmokeEnabled()) << "the smoke follows the landing for its duration";
    EXPECT_EQ(Track().CoroutineCount(), 0u);
}

// A cap of 3.0 is 21 segments, more than the pool holds; a full kick reaches 3.1, past the cap.
TEST_F(FinishTrackControllerTest, AKickPastTheCapSmashesTheBossIntoTheWallAtTheEndOfALongTrack) {
    upgradeSettings.MultiplierBase = 3.0f;
    Start();
    model.HeroLevel = 10;
    model.HeroPower = 1.0f;
    const float farthest = Fly();
    EXPECT_EQ(TakeHeard(), (Strings{"BossStartFlying", "BossSwitchedToRagdoll", "CameraShake(2)", "FinishWallReached",
                                    "BossCompleteFlying", "LevelCompleted"}));
    EXPECT_EQ(boss->CurrentRagdollAnimation(), "Ragdoll_Wall_1");
    EXPECT_TRUE(model.IsWallWasReached);
    ASSERT_GT(Track().TotalSegments(), settings.MaxSegments);
    EXPECT_EQ(Segments().back()->Label(), "X3.0") << "recycled up to the cap";
    EXPECT_EQ(Track().WallView()->Label(), "X3.1");
    EXPECT_FLOAT_EQ(model.ActiveMultiplier, PassedMultiplier(farthest));
    EXPECT_GE(model.ActiveMultiplier, 2.9f);
}

// The ragdoll point lies behind the start, or exactly on it (level 30 is scale 2, so the motion's
// 2.5 units are 5 and a 2-unit flight from 3 units behind the track ends 5 ahead): the ragdoll
// begins on the first tick and the boss keeps its scale, without a blend over no distance.
TEST_F(FinishTrackControllerTest, ARagdollPointAtOrBehindTheStartBeginsTheRagdollAtOnceAndKeepsTheScale) {
    for (float offset : {0.0f, 3.0f}) {
        settings.BossOffset.z = offset;
        model.Level = 0;
        model.HeroLevel = 0;
        Start();
        boss->SetScale(1.5f);
        Dispatch(Events::HeroFatality);
        Dispatch(Events::HeroFatalityCompleted);
        while (!boss->IsRagdollShown() && Track().CoroutineCount() > 0) NextFrame();
        EXPECT_TRUE(boss->IsRagdollShown()) << offset;
        EXPECT_FLOAT_EQ(boss->transform().localPosition().z, BossZ) << offset;
        RunFor(1.0);
        EXPECT_FLOAT_EQ(boss->transform().localScale().x, 1.5f) << offset;
        EXPECT_TRUE(log.Warnings().empty()) << offset << ": " << log.Warnings().front();
    }
}

TEST_F(FinishTrackControllerTest, SuccessiveFlightsTakeSuccessivePresetsOfTheirPack) {
    Start();
    model.HeroLevel = 5;
    model.HeroPower = 0.8f;
    Strings motions;
    for (int flight = 0; flight < 4; ++flight) {
        Fly();
        motions.push_back(boss->CurrentRagdollAnimation());
        Dispatch(Events::LevelRestart);
        boss->ResetState();
        boss->transform().SetLocalPosition({0, 0, BossZ});
    }
    EXPECT_EQ(motions, (Strings{"Ragdoll_1_1", "Ragdoll_1_2", "Ragdoll_1_3", "Ragdoll_1_1"}));
}

// Before BossStartFlying, in the flight and in the ragdoll phase: nothing of the old flight goes
// on, not even the landing signals of a ragdoll motion still playing.
TEST_F(FinishTrackControllerTest, ARestartDuringTheFlightStopsEverySequenceHidesTheTrackAndResetsTheMultiplier) {
    Start();
    model.HeroLevel = 10;
    model.HeroPower = 1.0f;
    for (double at : {0.1, 1.0, 1.8}) {
        Dispatch(Events::HeroFatality);
        Dispatch(Events::HeroFatalityCompleted);
        RunFor(at);
        Dispatch(Events::LevelRestart);
        EXPECT_EQ(Track().CoroutineCount(), 0u) << at;
        EXPECT_TRUE(Shown().empty()) << at;
        EXPECT_FALSE(Track().WallView()->IsVisible()) << at;
        EXPECT_FLOAT_EQ(model.ActiveMultiplier, 1.0f) << at;
        TakeHeard();
        const Platform::Vector3 stopped = boss->transform().localPosition();
        RunFor(FlightLimit);
        EXPECT_EQ(TakeHeard(), Strings{}) << at;
        EXPECT_EQ(boss->transform().localPosition(), stopped) << at;
        EXPECT_FALSE(model.IsWallWasReached) << at;
        boss->ResetState();
        boss->transform().SetLocalPosition({0, 0, BossZ});
    }
}

TEST_F(FinishTrackControllerTest, AFlightCurveThatEndsShortStillLandsTheBoss) {
    settings.NormalCurve = {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 0.5f, 0.0f, 0.0f}};
    Start();
    model.HeroLevel = 5;
    model.HeroPower = 0.8f;
    Fly();
    EXPECT_TRUE(boss->IsRagdollShown());
    EXPECT_EQ(TakeHeard(), (Strings{"BossStartFlying", "BossCompleteFlying", "LevelCompleted"}));
}

// The first flight warms the effects' particle pools up. In the next one, the frames between the
// flight's first tick and the ragdoll's start (moving, recycling, lighting) allocate nothing;
// only starting a sequence does.
TEST_F(FinishTrackControllerTest, TheFlightAllocatesNothingPerFrameOnceRunning) {
    upgradeSettings.MultiplierBase = 3.0f;
    Start();
    model.HeroLevel = 10;
    model.HeroPower = 1.0f;
    Fly();
    Dispatch(Events::LevelRestart);
    boss->ResetState();
    boss->transform().SetLocalPosition({0, 0, BossZ});
    heard.clear();
    heard.reserve(16);
    Dispatch(Events::HeroFatality);
    Dispatch(Events::HeroFatalityCompleted);
    while (boss->transform().localPosition().z == BossZ) NextFrame();
    const int recycledBefore = IndexOf(*Segments().back());
    std::size_t inFlight = 0;
    int frames = 0;
    while (true) {
        const TestSupport::AllocationScope allocations;
        NextFrame();
        if (boss->IsRagdollShown()) break;
        inFlight += allocations.Count();
        ++frames;
    }
    EXPECT_GT(frames, 20);
    EXPECT_GT(IndexOf(*Segments().back()), recycledBefore) << "segments were recycled meanwhile";
    EXPECT_EQ(inFlight, 0u);
}

} // namespace
