/*
 * Checks the engine's frame loop by having components and handlers append to one list of records
 * and comparing that list with the expected order. Further tests cover when a new component
 * starts, which time each animation mode receives, that a warmed-up frame does not allocate, and
 * the rule of one engine per process. The recorders append to the fixture's `records`, and Take
 * returns what has gathered since the last call. Records from the set-up must therefore be taken
 * before the frame under test runs.
 */
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/animation/animation_data_error.h"
#include "platform/animation/components/rig_animation_component.h"
#include "platform/physics/components/primitive_colliders.h"
#include "platform/physics/components/rigidbody.h"
#include "platform/sequences/routine.h"
#include "platform/sequences/wait_conditions.h"
#include "platform/animation/components/animator_component.h"
#include "platform/animation/components/clip_player_component.h"
#include "support/allocation_counter.h"
#include "support/engine_fixture.h"
#include "support/scene_fixture.h"

namespace {

using namespace Platform;
using Records = std::vector<std::string>;
using TestSupport::RecordingComponent;

/// Records each advance the engine makes ("<label>.Advance") and the time it was given.
class AdvanceRecorder : public Cloneable<AdvanceRecorder, RigAnimationComponent> {
public:
    AdvanceRecorder() = default;
    AdvanceRecorder(Records& records, std::string label, AnimatorUpdateMode mode) : _records(&records), _label(std::move(label)) {
        SetUpdateMode(mode);
    }
    // No rig and no pose: the recorder needs no animation data, since these tests look only at
    // when Advance is called and with what time.
    const Rig* rig() const override { return nullptr; }
    const Pose* CurrentPose() const override { return nullptr; }
    float advancedSeconds = 0.0f;

protected:
    void Advance(float deltaTime) override {
        advancedSeconds += deltaTime;
        // The seconds add up even without a record list; just the label is skipped.
        if (_records) _records->push_back(_label + ".Advance");
    }

private:
    Records* _records = nullptr;
    std::string _label;
};

class OnDestroyRecorder : public Cloneable<OnDestroyRecorder> {
public:
    OnDestroyRecorder() = default;
    explicit OnDestroyRecorder(Records& records) : _records(&records) {}

protected:
    void OnDestroy() override { _records->push_back(name() + ".OnDestroy"); }

private:
    Records* _records = nullptr;
};

// Passes three suspension points, each resuming in a different part of the loop, and leaves a
// record after each. The coroutine holds `records` by reference across frames, so the list has to
// outlive it.
Routine ThroughTheFrame(Records& records) {
    co_await WaitForFixedUpdate{};
    records.push_back("sequence after the fixed step");
    co_await NextFrame{};
    records.push_back("sequence next frame");
    co_await WaitForEndOfFrame{};
    records.push_back("sequence end of frame");
}

class EngineTest : public TestSupport::EngineFixture {
protected:
    RecordingComponent& Record(GameObject& object, std::string label) {
        return object.AddComponent<RecordingComponent>(records, std::move(label));
    }
};

TEST_F(EngineTest, RunsTheFramePhasesInOrder) {
    GameObject& hero = Create("Hero");
    hero.AddComponent<BoxCollider>();
    auto& body = hero.AddComponent<Rigidbody>();
    // A kinematic body that detects triggers makes the overlap with the gate show up as a contact
    // in the first fixed step.
    body.SetIsKinematic(true);
    body.SetDetectsTriggers(true);
    RecordingComponent& calls = Record(hero, "A");
    hero.AddComponent<AdvanceRecorder>(records, "Physics", AnimatorUpdateMode::AnimatePhysics);
    hero.AddComponent<AdvanceRecorder>(records, "Frame", AnimatorUpdateMode::Normal);
    GameObject& gate = Create("Gate");
    gate.AddComponent<BoxCollider>().SetIsTrigger(true);
    gate.AddComponent<TestSupport::ContactRecorder>(records);
    GameObject& doomed = Create("Doomed");
    doomed.AddComponent<OnDestroyRecorder>(records);

    std::vector<LoopConnection> handlers;
    // One handler for each phase marks that phase in the records. The expected lists show that a
    // phase's components run before its handler.
    for (FramePhase phase : {FramePhase::Input, FramePhase::FixedStep, FramePhase::Update, FramePhase::Sequences,
                             FramePhase::LateUpdate, FramePhase::Render, FramePhase::UI})
        handlers.push_back(engine.AddHandler(phase, [this, phase] { records.push_back("handler " + std::string(ToString(phase))); }));
    // Started from Start, the sequence is already waiting when the first fixed step runs, so its
    // first record falls in frame one.
    calls.On(EngineCall::Start) = [this](RecordingComponent& self) { self.StartCoroutine(ThroughTheFrame(records)); };
    // LateUpdate runs in both frames, but the object is gone by the second; the ObjectRef then
    // tests false and nothing is destroyed twice.
    calls.On(EngineCall::LateUpdate) = [doomed = ObjectRef<GameObject>(doomed)](RecordingComponent&) {
        if (doomed) Destroy(*doomed);
    };
    // Drops the records made while the scene was set up.
    Take();

    AdvanceFixedSteps(1);
    // Doomed.OnDestroy comes last although Destroy was called in LateUpdate: destruction waits for
    // the end of the frame.
    EXPECT_EQ(Take(), (Records{"handler Input", "A.Start", "A.FixedUpdate", "Physics.Advance",
                               "Gate.OnTriggerEnter Hero", "handler FixedStep", "sequence after the fixed step",
                               "A.Update", "Frame.Advance", "handler Update", "handler Sequences", "A.LateUpdate",
                               "handler LateUpdate", "handler Render", "handler UI", "Doomed.OnDestroy"}));
    AdvanceFixedSteps(1);
    // Start and the gate's enter event are missing here, because both happen once and the hero is
    // still inside the gate.
    EXPECT_EQ(Take(), (Records{"handler Input", "A.FixedUpdate", "Physics.Advance", "handler FixedStep", "A.Update",
                               "Frame.Advance", "handler Update", "sequence next frame", "handler Sequences",
                               "A.LateUpdate", "handler LateUpdate", "handler Render", "handler UI",
                               "sequence end of frame"}));
}

struct StartCase {
    const char* what;
    // When set, a second component creates the new one during this call; otherwise it exists
    // before the frame begins.
    std::optional<EngineCall> createdIn; // the call of another component that creates it; none: before frame 1
    Records firstFrame;                  // the new component's calls in the frame of two fixed steps
    Records secondFrame;                 // and in the next, of one step
};

// A component created in a fixed step joins from the next step, so of two steps it gets one
// FixedUpdate. One created in Update or LateUpdate only wakes in that frame, and its Start waits
// for the next. The first case lists no Awake or OnEnable because those ran before the records
// were cleared.
const StartCase StartCases[] = {
    {"before the first frame",
     std::nullopt,
     {"N.Start", "N.FixedUpdate", "N.FixedUpdate", "N.Update", "N.LateUpdate"},
     {"N.FixedUpdate", "N.Update", "N.LateUpdate"}},
    {"in the first of two fixed steps",
     EngineCall::FixedUpdate,
     {"N.Awake", "N.OnEnable", "N.Start", "N.FixedUpdate", "N.Update", "N.LateUpdate"},
     {"N.FixedUpdate", "N.Update", "N.LateUpdate"}},
    {"in Update",
     EngineCall::Update,
     {"N.Awake", "N.OnEnable"},
     {"N.Start", "N.FixedUpdate", "N.Update", "N.LateUpdate"}},
    {"in LateUpdate",
     EngineCall::LateUpdate,
     {"N.Awake", "N.OnEnable"},
     {"N.Start", "N.FixedUpdate", "N.Update", "N.LateUpdate"}},
};

TEST_F(EngineTest, StartsEachComponentBeforeItsFirstFixedUpdateAndUpdate) {
    for (const StartCase& test : StartCases) {
        SCOPED_TRACE(test.what);
        Scene& own = engine.Scenes().CreateScene(test.what);
        // The creator gets no record list, so its own calls do not appear among those of the new
        // component.
        RecordingComponent& creator = own.CreateGameObject("Creator").AddComponent<RecordingComponent>();
        auto create = [this, &own] { own.CreateGameObject("New").AddComponent<RecordingComponent>(records, "N"); };
        if (test.createdIn) {
            creator.On(*test.createdIn) = [create, done = false](RecordingComponent&) mutable {
                // FixedUpdate runs twice in this frame and again in the next; std::exchange
                // returns the old flag, so the object is created on the first call only.
                if (!std::exchange(done, true)) create();
            };
        } else {
            create();
        }
        Take();
        AdvanceFrame(2 * FrameClock::FixedStepSeconds);
        EXPECT_EQ(engine.Loop().FixedStepsLastFrame(), 2);
        EXPECT_EQ(Take(), test.firstFrame);
        AdvanceFixedSteps(1);
        EXPECT_EQ(Take(), test.secondFrame);
        // Unloading is asynchronous, so one more frame runs and its records are dropped before the
        // next case starts with a fresh scene.
        engine.Scenes().UnloadSceneAsync(own);
        AdvanceFixedSteps(1);
        Take();
    }
}

TEST_F(EngineTest, AdvancesEachUpdateModeWithItsOwnTime) {
    GameObject& figure = Create("Figure");
    auto& normal = figure.AddComponent<AdvanceRecorder>(records, "Normal", AnimatorUpdateMode::Normal);
    auto& unscaled = figure.AddComponent<AdvanceRecorder>(records, "Unscaled", AnimatorUpdateMode::UnscaledTime);
    auto& physics = figure.AddComponent<AdvanceRecorder>(records, "Physics", AnimatorUpdateMode::AnimatePhysics);
    engine.Clock().SetTimeScale(0.5f);
    AdvanceFrame(0.0); // the scale applies from the next frame
    // Two frames of 0.1 s at half speed give 0.1 s of scaled time and 0.2 s of unscaled time. The
    // fixed steps follow scaled time, and their mode advances by whole steps, here six.
    AdvanceFrame(0.1);
    AdvanceFrame(0.1);
    EXPECT_FLOAT_EQ(normal.advancedSeconds, 0.1f);
    EXPECT_FLOAT_EQ(unscaled.advancedSeconds, 0.2f);
    EXPECT_FLOAT_EQ(physics.advancedSeconds, 6 * static_cast<float>(FrameClock::FixedStepSeconds));

    normal.SetEnabled(false);
    AdvanceFrame(0.1);
    EXPECT_FLOAT_EQ(normal.advancedSeconds, 0.1f) << "a disabled component holds its pose";
}

TEST_F(EngineTest, SteadyFramesAllocateNothing) {
    struct Pacer : Cloneable<Pacer>, ColliderTriggerListener {
        int contacts = 0;
        int steps = 0;
        // Spends 20 steps at the gate and 20 steps three units away, over and over, so a cycle of
        // 40 steps gives one enter and one exit.
        void FixedUpdate() override { transform().SetPosition({0, 0.5f, (steps++ % 40 < 20) ? 0.0f : 3.0f}); }
        void OnTriggerEnter(Collider&) override { ++contacts; }
        void OnTriggerExit(Collider&) override { ++contacts; }
        Routine Wait() {
            // Keeps a timed wait running throughout, so resuming and waiting again is part of what
            // is measured.
            for (;;) co_await WaitForSeconds{0.25};
        }
    };
    GameObject& floor = Create("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>(Vector3{10, 1, 10});
    GameObject& hero = Create("Hero");
    hero.AddComponent<CapsuleCollider>(0.4f, 1.0f);
    auto& body = hero.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    body.SetDetectsTriggers(true);
    hero.AddComponent<AnimatorComponent>("Hero").SetTrigger("Run");
    auto& pacer = hero.AddComponent<Pacer>();
    GameObject& gate = Create("Gate");
    gate.AddComponent<BoxCollider>().SetIsTrigger(true);
    gate.AddComponent<ClipPlayerComponent>("StickFigure", "Idle_Mob");
    for (int i = 0; i < 4; ++i) {
        GameObject& brick = Create("Brick");
        brick.transform().SetPosition({3, 0.25f + 0.5f * static_cast<float>(i), 0});
        brick.AddComponent<BoxCollider>(Vector3{1, 0.5f, 1});
        brick.AddComponent<Rigidbody>();
    }
    AdvanceFixedSteps(1);
    pacer.StartCoroutine(pacer.Wait());
    // 240 steps are six full cycles, so gate contacts and timed waits have occurred repeatedly
    // before counting starts.
    AdvanceFixedSteps(240); // warm up: every storage at its size, the bricks asleep

    const int contactsBefore = pacer.contacts;
    // Opened after the warm-up, so storage that grew on first use does not count.
    TestSupport::AllocationScope allocations;
    AdvanceFixedSteps(120);
    EXPECT_EQ(allocations.Count(), 0u);
    // 120 steps are three cycles of 40, with two contacts each.
    EXPECT_EQ(pacer.contacts - contactsBefore, 6) << "three visits of the gate in 120 steps";
}

TEST_F(EngineTest, IsTheOnlyEngineOfTheProcess) {
    EXPECT_EQ(Engine::Current(), &engine);
    // The refused second engine must also leave the running one in place, which the next line
    // checks.
    EXPECT_THROW(Engine({TestSupport::AssetsFolder()}), std::logic_error);
    EXPECT_EQ(Engine::Current(), &engine);
}

// Uses no fixture, because the fixture's engine would already occupy the one place in the process.
TEST(EngineStartUp, RefusesAnAssetsFolderWithoutAnimations) {
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "runner-engine-no-assets";
    // The folder itself exists, so the failure must come from the missing animation data. The call
    // also succeeds when an earlier run has left the folder behind.
    std::filesystem::create_directories(empty);
    try {
        Engine engine({empty});
        FAIL() << "an engine started without animation data";
    } catch (const AnimationDataError& error) {
        EXPECT_NE(std::string(error.what()).find("animation folder not found"), std::string::npos) << error.what();
    }
    // An object whose constructor throws never has its destructor run, so the constructor must
    // undo its own registration.
    EXPECT_EQ(Engine::Current(), nullptr) << "a failed start leaves no engine behind";
}

} // namespace
