/*
 * Runs coroutines on components in a test engine that advances frame by frame, and checks when
 * they go on, stop, refuse to start, report a failure or wait for a scene load. Most tests start a
 * Ticker, change its component, object or scene, advance some steps and compare its count.
 * Disabling a component does not stop its coroutines; deactivating its object or destroying either
 * does.
 */
#include "platform/scene/component.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/scene_manager.h"
#include "platform/sequences/routine.h"
#include "platform/sequences/wait_conditions.h"
#include "platform/time/time.h"
#include "support/engine_fixture.h"

namespace {

using namespace Platform;

/// Counts frames in a timed sequence that reads its own fields every frame, so a resume on a
/// destroyed component is a use after free.
class Ticker : public Cloneable<Ticker> {
public:
    int ticks = 0;
    SequenceHandle handle;

    void Begin() { handle = StartCoroutine(Tick()); }

private:
    Routine Tick() {
        for (;;) {
            // The wait comes before the count, so starting the sequence counts nothing and each
            // later frame adds one.
            co_await NextFrame{};
            ++ticks;
        }
    }
};

class ComponentSequencesTest : public TestSupport::EngineFixture {};

struct StopCase {
    const char* what;
    std::function<void(Ticker& ticker)> act;
    // Whether the sequence survives `act`; true only for disabling the component alone.
    bool keepsRunning;
};

const StopCase StopCases[] = {
    {"disabling the component alone", [](Ticker& ticker) { ticker.SetEnabled(false); }, true},
    {"deactivating the object", [](Ticker& ticker) { ticker.gameObject().SetActive(false); }, false},
    {"deactivating a parent", [](Ticker& ticker) { ticker.transform().parent()->gameObject().SetActive(false); }, false},
    {"deactivating the object of a disabled component",
     [](Ticker& ticker) {
         // The component is already disabled when its object goes inactive, so stopping the
         // sequence can't depend on the component changing from enabled to disabled at that
         // moment.
         ticker.SetEnabled(false);
         ticker.gameObject().SetActive(false);
     },
     false},
    {"StopAllCoroutines", [](Ticker& ticker) { ticker.StopAllCoroutines(); }, false},
    {"StopCoroutine", [](Ticker& ticker) { ticker.StopCoroutine(ticker.handle); }, false},
    {"destroying the component", [](Ticker& ticker) { Destroy(ticker); }, false},
    {"destroying the object", [](Ticker& ticker) { Destroy(ticker.gameObject()); }, false},
    {"unloading its scene", [](Ticker& ticker) { ticker.gameObject().manager().UnloadSceneAsync(ticker.gameObject().scene()); }, false},
};

TEST_F(ComponentSequencesTest, StopWhenTheObjectLeavesPlayOrTheComponentIsDestroyed) {
    for (const StopCase& test : StopCases) {
        SCOPED_TRACE(test.what);
        // Each case gets its own scene, named after the case, so unloading it can't touch the
        // objects of another.
        Scene& own = engine.Scenes().CreateScene(test.what);
        GameObject& parent = own.CreateGameObject("Parent");
        Ticker& ticker = parent.CreateChild("Ticker").AddComponent<Ticker>();
        // Tells afterwards whether the component still exists. In the destroying cases `ticker` is
        // a dangling reference by then and must not be read.
        const ObjectRef<Ticker> alive(ticker);
        ticker.Begin();
        AdvanceFixedSteps(2);
        ASSERT_EQ(ticker.ticks, 2);

        test.act(ticker);
        AdvanceFixedSteps(3); // ASan reports a resume on a destroyed component
        // Two steps before the act and three after it give 5 for a running sequence, while a
        // stopped one stays at 2. When the component is gone neither branch runs, and the check is
        // that the steps above resumed nothing.
        if (test.keepsRunning) {
            EXPECT_EQ(ticker.ticks, 5);
            EXPECT_EQ(ticker.RunningCoroutineCount(), 1u);
        } else if (alive) {
            EXPECT_EQ(ticker.ticks, 2);
            EXPECT_EQ(ticker.RunningCoroutineCount(), 0u);
            EXPECT_TRUE(ticker.handle.HasEnded());
        }
        // Looks the scene up by name because the unloading case has already removed it. The step
        // that follows lets the unload finish before the next case.
        if (Scene* left = engine.Scenes().GetSceneByName(test.what)) engine.Scenes().UnloadSceneAsync(*left);
        AdvanceFixedSteps(1);
    }
}

TEST_F(ComponentSequencesTest, CannotStartOnAnInactiveObject) {
    GameObject& object = Create("Sleeper");
    Ticker& ticker = object.AddComponent<Ticker>();
    object.SetActive(false);
    try {
        ticker.Begin();
        FAIL() << "a sequence started on an inactive object";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("StartCoroutine on "), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("of 'Sleeper': the object is not active in a loaded scene"),
                  std::string::npos)
            << error.what();
    }
    object.SetActive(true);
    ticker.SetEnabled(false);
    ticker.Begin(); // a disabled component on an active object may run sequences
    AdvanceFixedSteps(1);
    EXPECT_EQ(ticker.ticks, 1);
}

TEST_F(ComponentSequencesTest, NameTheirOwnerWhenTheyFail) {
    struct Failing : Cloneable<Failing> {
        Routine Fail() {
            co_await NextFrame{};
            throw std::runtime_error("no road here");
        }
    };
    Failing& failing = Create("Mob").AddComponent<Failing>();
    failing.StartCoroutine(failing.Fail());
    // This step resumes the coroutine past its wait, where it throws. The exception must end up in
    // the log and not escape from the step.
    AdvanceFixedSteps(1);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("on 'Mob' stopped by an exception: no road here"), std::string::npos) << log.Errors()[0];
}

TEST_F(ComponentSequencesTest, AwaitASceneLoad) {
    engine.Scenes().RegisterScene("Level", 1, [](Scene& level) { level.CreateGameObject("Road"); });
    struct Loader : Cloneable<Loader> {
        std::vector<std::string> steps;
        Routine Load() {
            std::shared_ptr<SceneOperation> operation = gameObject().manager().LoadSceneAsync("Level", LoadSceneMode::Additive);
            steps.push_back("requested in frame " + std::to_string(Time::frameCount()));
            // Suspends until the operation is done; the scene is looked up again by name
            // afterwards.
            co_await operation;
            Scene* level = gameObject().manager().GetSceneByName("Level");
            // std::to_string turns the bool into 0 or 1, hence "loaded: 1" in the expected text.
            steps.push_back("resumed in frame " + std::to_string(Time::frameCount()) + ", loaded: " +
                            std::to_string(level && level->isLoaded() && level->rootCount() == 1));
        }
    };
    Loader& loader = Create("Loader").AddComponent<Loader>();
    // Brings the frame count to 1 before the request. Of the three steps after it, frame 2
    // completes the load, frame 3 resumes the sequence and frame 4 has nothing left to do.
    AdvanceFixedSteps(1);
    loader.StartCoroutine(loader.Load());
    AdvanceFixedSteps(3);
    EXPECT_EQ(loader.steps, (std::vector<std::string>{"requested in frame 1", "resumed in frame 3, loaded: 1"}))
        << "the load completes at the end of frame 2 and the sequence resumes in the frame after";
}

} // namespace
