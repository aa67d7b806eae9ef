/*
 * Tests how the level controller moves from level to level, by recording what it dispatches and
 * switches. Start builds a context with the controller, two probe mode controllers and
 * FlowRecorder, which write to one journal in the order things happen. A test sets its settings,
 * flags and advert provider first, calls Start, dispatches an event at the root controller and
 * compares the journal. When an interstitial is due, the test must also answer the recording SDK
 * and run a frame before it looks for the load.
 */
#include "game/level/flow/level_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../services/ads/recording_ads_sdk.h"
#include "game/foundation/configs/debug_settings.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "support/context_fixture.h"

namespace {

using Game::Constants::Events;
using Game::Controllers::Gameplay::LevelController;
using Game::DataTypes::GameFlags;
using Game::DataTypes::Host;
using Game::DataTypes::LevelStartData;
using Game::Models::GameModel;
using TestSupport::ControllerJournal;
using TestSupport::TestContext;

using BossModeProbe = TestSupport::RecordingController<1>;
using GemRushProbe = TestSupport::RecordingController<2>;

// With 3, the bonus level comes after levels 0, 1 and 2 and keeps the number 2.
constexpr int LevelsBetweenGemRush = 3;
/// Past the ads service's cooldown, which also runs from start-up.
constexpr double AfterCooldown = 20.0;

/// A level controller with one mode controller of each kind, which journal their activation.
class ProbedLevelController : public LevelController {
    TAVIX_BASE(ProbedLevelController, LevelController)

public:
    ProbedLevelController(GameModel& model, Game::Configs::CommonSettings& common,
                          Game::Configs::GemRushSettings& gemRush, Game::Services::AdsService& ads,
                          LevelStartData& start)
        : LevelController(model, common, gemRush, ads, start) {}

protected:
    // The order fixes the child positions the tests rely on: boss mode at 0, gem rush at 1. In the
    // journal the probes are R1 and R2.
    void CreateModeControllers() override {
        AddBossModeController<BossModeProbe>();
        AddGemRushController<GemRushProbe>();
    }
};

/// Writes "LoadLevel(<Level>[ bonus])" and "Flash" to the journal as they are dispatched.
class FlowRecorder : public Tavix::Essence::Controller<> {
    TAVIX_BASE(FlowRecorder, Tavix::Essence::Controller<>)

public:
    FlowRecorder(GameModel& model, ControllerJournal& journal) : _model(model), _journal(journal) {
        AddListener(Events::LoadLevel, [this] {
            _journal.entries.push_back("LoadLevel(" + std::to_string(_model.Level) +
                                       (_model.IsGemRushMode ? " bonus)" : ")"));
            // Read at the moment of the dispatch, so a reset that came after the load would leave
            // a non-zero sum here.
            countersAtLoad.push_back(_model.MobsCollected + _model.GemsCollected);
        });
        AddListener(Events::Flash, [this] { _journal.entries.push_back("Flash"); });
    }

    /// MobsCollected + GemsCollected seen at each LoadLevel.
    std::vector<int> countersAtLoad;

private:
    GameModel& _model;
    ControllerJournal& _journal;
};

class LevelControllerTest : public TestSupport::ContextTest {
protected:
    LevelControllerTest() {
        // Keeps adverts out of the tests that are not about them; those that are lower the value
        // before Start.
        common.MinLevelForInterstitial = 1000;
        gemRush.LevelsBetweenGemRush = LevelsBetweenGemRush;
        Frame(AfterCooldown);
    }
    // The flags are static and outlive the fixture, so they are put back to a plain device for the
    // next test.
    ~LevelControllerTest() override {
        GameFlags::IsEditorMode = false;
        GameFlags::Configure(Host::Device);
        GameFlags::Initialize(nullptr);
    }

    /// The context with the level controller, started; the journal is emptied.
    void Start() {
        TestContext& made = AddContext("Gameplay", [this](TestContext& c) {
            c.Bind<GameModel>();
            c.BindInstance(common);
            c.BindInstance(gemRush);
            c.BindInstance(start);
            // The provider is looked up through the pointer when the SDK is resolved, so a test
            // can point sdk elsewhere before Start.
            c.Container().Bind<Platform::AdsSdk>([this]() -> Platform::AdsSdk& { return *sdk; });
            c.Bind<Game::Services::AdsService>();
            c.BindController<LevelController, ProbedLevelController>();
            c.BindController<FlowRecorder>();
            c.BindController<BossModeProbe>().AsMultiply();
            c.BindController<GemRushProbe>().AsMultiply();
        });
        // Makes the singletons only; the probes are bound AsMultiply and are made by the level
        // controller as its children.
        made.onInitialized = [](TestContext& c) { c.CreateSingletonControllers(); };
        Frame();
        context = &made;
        journal.Take();
    }

    GameModel& Model() { return context->Container().GetInstance<GameModel>(); }
    /// The singleton controller of type T among the root's children.
    template <class T>
    T& Find() {
        Tavix::Essence::Controller<>& root = *context->RootController();
        // Looks at direct children only. The cast also accepts derived classes, which is how
        // Find<LevelController> returns the ProbedLevelController bound for it.
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
            if (auto* found = dynamic_cast<T*>(&root.ChildAt(i))) return *found;
        throw std::logic_error("no such controller");
    }
    void Dispatch(const Tavix::Essence::TavixEvent<>& event) { context->RootController()->DispatchEvent(event); }
    // Taking the journal empties it, so the entries left out here, such as Flash, are gone for
    // later checks too.
    std::vector<std::string> Loads() {
        std::vector<std::string> loads;
        for (const std::string& entry : journal.Take())
            if (entry.starts_with("LoadLevel")) loads.push_back(entry);
        return loads;
    }

    Game::Configs::CommonSettings common;
    Game::Configs::GemRushSettings gemRush;
    LevelStartData start;
    AdsTest::RecordingAdsSdk recordingSdk;
    Platform::AdsSdk* sdk = &recordingSdk;
    TestContext* context = nullptr;
};

TEST_F(LevelControllerTest, TheModeControllersAreMadeOnceWithTheGemRushOnesInactive) {
    Start();
    const Tavix::Essence::Controller<>& level = Find<LevelController>();
    ASSERT_EQ(level.ChildCount(), 2u);
    EXPECT_TRUE(level.ChildAt(0).IsActive());
    EXPECT_FALSE(level.ChildAt(1).IsActive());
    Dispatch(Events::PlayerStateLoaded);
    Dispatch(Events::NextLevel);
    EXPECT_EQ(level.ChildCount(), 2u) << "not made again per level";
}

TEST_F(LevelControllerTest, PlayerStateLoadedLoadsTheLevelUnlessTheEditorRuns) {
    struct Case {
        const char* name;
        bool editorMode;
        LevelStartData start;
        std::vector<std::string> journal;
    };
    // A fresh model is at level 0. Starting in a bonus level switches the modes before the load,
    // so the boss mode probe goes off and the gem rush probe on. In editor mode the same start
    // data as in the second case leads to no load.
    const std::vector<Case> cases{
        {"the stored level", false, {}, {"LoadLevel(0)"}},
        {"a start level", false, {4, false}, {"LoadLevel(4)"}},
        {"a bonus start", false, {5, true}, {"R1.OnDisabled", "R2.OnEnabled", "LoadLevel(5 bonus)"}},
        {"the level editor loads levels itself", true, {4, false}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFlags::IsEditorMode = c.editorMode;
        start = c.start;
        Start();
        Dispatch(Events::PlayerStateLoaded);
        EXPECT_EQ(journal.Take(), c.journal) << "one load, no flash";
    }
}

TEST_F(LevelControllerTest, WinningWalksTheRegularLevelsWithABonusLevelAfterEveryThird) {
    Start();
    Dispatch(Events::PlayerStateLoaded);
    journal.Take();
    // Five wins reach only level 4, because the third one goes to the bonus level without raising
    // the number: 1, 2, 2 bonus, 3, 4. The modes switch before the bonus load and back before
    // level 3.
    for (int won = 0; won < 5; ++won) Dispatch(Events::NextLevel);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{
                                  "LoadLevel(1)", "Flash",                                         //
                                  "LoadLevel(2)", "Flash",                                         //
                                  "R1.OnDisabled", "R2.OnEnabled", "LoadLevel(2 bonus)", "Flash",  //
                                  "R1.OnEnabled", "R2.OnDisabled", "LoadLevel(3)", "Flash",        //
                                  "LoadLevel(4)", "Flash"}));
    EXPECT_EQ(Model().Level, 4);
    EXPECT_FALSE(Model().IsGemRushMode);
}

TEST_F(LevelControllerTest, NoFlashInTheLevelEditorOrInCreativeMode) {
    struct Case {
        const char* name;
        bool editorMode;
        bool creativeMode;
        bool flash;
    };
    auto debug = std::make_shared<Game::Configs::DebugSettings>();
    for (const Case& c : {Case{"device", false, false, true}, Case{"level editor", true, false, false},
                          Case{"creative mode", false, true, false}}) {
        SCOPED_TRACE(c.name);
        // Set before Start so that the controller is built with this case's flags in force.
        GameFlags::IsEditorMode = c.editorMode;
        GameFlags::Configure(c.creativeMode ? Host::Editor : Host::Device);
        debug->IsCreativeMode = c.creativeMode;
        GameFlags::Initialize(debug);
        Start();
        Dispatch(Events::NextLevel);
        const std::vector<std::string> entries = journal.Take();
        EXPECT_EQ(std::count(entries.begin(), entries.end(), "LoadLevel(1)"), 1);
        EXPECT_EQ(std::count(entries.begin(), entries.end(), "Flash"), c.flash ? 1 : 0);
    }
}

TEST_F(LevelControllerTest, InterstitialsComeBeforeEveryNextLevelFromTheConfiguredLevelOn) {
    // The level being left is what counts: 0 and 1 are below 2, while level 2, its bonus level and
    // level 3 are not.
    common.MinLevelForInterstitial = 2;
    Start();
    Dispatch(Events::PlayerStateLoaded);
    // Drops the first load, LoadLevel(0), so that the first step sees its own entry alone.
    Loads();
    struct Step {
        const char* leaving;
        bool interstitial;
        const char* next;
    };
    const Step steps[] = {{"level 0", false, "LoadLevel(1)"},
                          {"level 1", false, "LoadLevel(2)"},
                          {"level 2", true, "LoadLevel(2 bonus)"},
                          {"the bonus level", true, "LoadLevel(3)"},
                          {"level 3", true, "LoadLevel(4)"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.leaving);
        const std::size_t before = recordingSdk.requests.size();
        Dispatch(Events::NextLevel);
        ASSERT_EQ(recordingSdk.requests.size(), before + (step.interstitial ? 1 : 0));
        if (step.interstitial) {
            EXPECT_FALSE(recordingSdk.requests.back().rewarded);
            EXPECT_TRUE(Loads().empty()) << "the next level waits for the advert";
            // The load is looked for only once the advert is answered and a frame has run.
            recordingSdk.Answer(Platform::AdsStatus::Success);
            Frame();
        }
        EXPECT_EQ(Loads(), std::vector<std::string>{step.next});
    }
}

TEST_F(LevelControllerTest, TheFlowGoesOnAfterAnInterstitialThatFailsOrCannotShow) {
    common.MinLevelForInterstitial = 0;
    Platform::ScriptedAdsSdk unavailable(loop, Platform::ScriptedAdsResult::Unavailable);
    struct Case {
        const char* name;
        Platform::AdsSdk* provider;
        bool answerFail;
    };
    for (const Case& c : {Case{"failed", &recordingSdk, true}, Case{"unavailable", &unavailable, false}}) {
        SCOPED_TRACE(c.name);
        sdk = c.provider;
        Start();
        Dispatch(Events::NextLevel);
        // The recording SDK waits for an answer from the test; the scripted one is built to report
        // Unavailable by itself.
        if (c.answerFail) recordingSdk.Answer(Platform::AdsStatus::Fail);
        Frame();
        Frame();
        EXPECT_EQ(Loads(), std::vector<std::string>{"LoadLevel(1)"});
    }
}

TEST_F(LevelControllerTest, ASecondNextLevelDuringTheInterstitialDoesNotSkipALevel) {
    common.MinLevelForInterstitial = 0;
    Start();
    // The first dispatch asks for an advert. The second comes before the answer: it adds a warning
    // but no request, so the answer leads to level 1 and not 2.
    Dispatch(Events::NextLevel);
    Dispatch(Events::NextLevel);
    EXPECT_EQ(recordingSdk.requests.size(), 1u);
    EXPECT_EQ(log.Warnings().size(), 1u);
    recordingSdk.Answer(Platform::AdsStatus::Success);
    Frame();
    EXPECT_EQ(Loads(), std::vector<std::string>{"LoadLevel(1)"});
    EXPECT_EQ(Model().Level, 1);
}

TEST_F(LevelControllerTest, CountersAreResetButTheLevelAndItsKindKept) {
    struct Case {
        const char* name;
        const Tavix::Essence::TavixEvent<>* event;
        bool loads;
    };
    for (const Case& c : {Case{"LevelRestart", &Events::LevelRestart, false},
                          Case{"LevelLoaded", &Events::LevelLoaded, false}, Case{"NextLevel", &Events::NextLevel, true}}) {
        SCOPED_TRACE(c.name);
        Start();
        GameModel& model = Model();
        // Values that differ from a fresh model, so a reset shows. Level 5 closes a group of three
        // as level 2 does, so a bonus level may stand there and NextLevel goes on to 6.
        model.Level = 5;
        model.IsGemRushMode = true;
        model.MobsCollected = 7;
        model.GemsCollected = 9;
        Dispatch(*c.event);
        EXPECT_EQ(model.MobsCollected, 0);
        EXPECT_EQ(model.GemsCollected, 0);
        if (c.loads) {
            EXPECT_EQ(Loads(), std::vector<std::string>{"LoadLevel(6)"}) << "the bonus level is left";
            // One load with a sum of 0; without the reset before it the entry would be 7 + 9 = 16.
            EXPECT_EQ(Find<FlowRecorder>().countersAtLoad, std::vector<int>{0}) << "reset before the load";
        } else {
            // A restart or a finished load only clears the counters; the level and its kind must
            // stay, or the running level would no longer match the model.
            EXPECT_TRUE(Loads().empty()) << "nothing is rebuilt";
            EXPECT_EQ(model.Level, 5);
            EXPECT_TRUE(model.IsGemRushMode);
        }
    }
}

} // namespace
