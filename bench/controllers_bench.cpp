// One frame of a context's controller tree (60 controllers with per-frame, late and fixed-step
// ticks) with 200 timed sequences waiting on seconds, against a plain loop of virtual calls over
// the same 60 objects, and the heap allocations of a steady frame (expected: none).
//
//   PlainLoop            the baseline: the three virtual tick calls of the same 60 controllers,
//                        made directly from a vector
//   PlainLoopWithTimers  the baseline plus 200 deadlines compared against the clock
//   ControllerTicks      the tree's three walks, reached through the scene manager's phases
//   ControllerFrame      a whole main-loop frame: the ticks plus the 200 waiting sequences

#include <benchmark/benchmark.h>

#include "support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "framework/core/context_base.h"
#include "platform/loop/main_loop.h"
#include "platform/loop/manual_clock.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"



using Tavix::Essence::Controller;

namespace {

constexpr int TopLevelControllers = 6;
constexpr int ChildrenEach = 9;  // 6 + 6 × 9 = 60 controllers
constexpr int WaitingSequences = 200;
constexpr float NeverDue = 1e9f;  // seconds: the sequences wait for the whole run
constexpr double FrameSeconds = 1.0 / 60.0;

} // namespace

// Outside the anonymous namespace on purpose: for a class only this file can see, GCC proves that
// nothing overrides the hooks and inlines the baseline's calls, which then measures no call at all.
namespace ControllersBench {

struct Work {
    float sum = 0;
    int fixedSteps = 0;
};

// The hooks are public so that the baseline can call them directly.
class Ticking : public Controller<> {
    TAVIX_BASE(Ticking, Controller<>)

public:
    void OnUpdate(float deltaTime) override { _work.sum += deltaTime; }
    void OnLateUpdate(float deltaTime) override { _work.sum -= deltaTime * 0.5f; }
    void OnFixedUpdate() override { ++_work.fixedSteps; }

private:
    Work _work;
};

} // namespace ControllersBench

namespace {

using ControllersBench::Ticking;

class BenchContext : public Tavix::Essence::ContextBase {
protected:
    void InstallBindings() override { Bind<Ticking>().AsMultiply(); }
    void OnInitialized() override {
        Controller<>& root = *RootController();
        for (int top = 0; top < TopLevelControllers; ++top) {
            Controller<>& parent = root.CreateController<Ticking>();
            for (int child = 0; child < ChildrenEach; ++child) parent.CreateController<Ticking>();
        }
        int started = 0;
        while (started < WaitingSequences)
            for (int top = 0; top < TopLevelControllers && started < WaitingSequences; ++top, ++started)
                root.ChildAt(static_cast<std::size_t>(top)).DelayedCall(NeverDue, [] {});
    }
};

/// A main loop driving a scene with one BenchContext, wired as the engine wires its phases.
struct Game {
    Game() {
        phases.push_back(loop.AddHandler(Platform::FramePhase::Input, [this] { manager.StartPending(); }));
        phases.push_back(loop.AddHandler(Platform::FramePhase::FixedStep, [this] { manager.FixedUpdate(); }));
        phases.push_back(loop.AddHandler(Platform::FramePhase::Update, [this] { manager.Update(); }));
        phases.push_back(loop.AddHandler(Platform::FramePhase::LateUpdate, [this] { manager.LateUpdate(); }));
        phases.push_back(loop.AddHandler(Platform::FramePhase::UI, [this] { manager.EndOfFrame(); }));
        scene.CreateGameObject("Context").AddComponent<BenchContext>();
        for (int frame = 0; frame < 10; ++frame) clock.AdvanceFixedSteps(1);
    }

    Platform::MainLoop loop;
    Platform::ManualClock clock{loop};
    Platform::SceneManager manager;
    Platform::Scene& scene = manager.CreateScene("Bench");
    std::vector<Platform::LoopConnection> phases;
};



/// The 60 controllers of the game's tree, in tick order.
std::vector<Ticking*> SameObjects(Game& game) {
    std::vector<Ticking*> objects;
    auto* context = game.scene.GetRoot(0).GetComponent<BenchContext>();
    Controller<>& root = *context->RootController();
    for (std::size_t top = 0; top < root.ChildCount(); ++top) {
        Controller<>& parent = root.ChildAt(top);
        objects.push_back(static_cast<Ticking*>(&parent));
        for (std::size_t child = 0; child < parent.ChildCount(); ++child)
            objects.push_back(static_cast<Ticking*>(&parent.ChildAt(child)));
    }
    return objects;
}

void PlainFrame(const std::vector<Ticking*>& objects, float deltaTime) {
    for (Ticking* object : objects) object->OnFixedUpdate();
    for (Ticking* object : objects) object->OnUpdate(deltaTime);
    for (Ticking* object : objects) object->OnLateUpdate(deltaTime);
}

void Report(benchmark::State& state, long allocationsBefore) {
    state.counters["allocs/frame"] =
        static_cast<double>(static_cast<long>(BenchSupport::AllocationCount()) - allocationsBefore) / static_cast<double>(state.iterations());
}

void PlainLoop(benchmark::State& state) {
    Game game;
    const std::vector<Ticking*> objects = SameObjects(game);
    const float deltaTime = static_cast<float>(FrameSeconds);
    const long before = static_cast<long>(BenchSupport::AllocationCount());
    for (auto _ : state) {
        PlainFrame(objects, deltaTime);
        benchmark::ClobberMemory();
    }
    Report(state, before);
}

void PlainLoopWithTimers(benchmark::State& state) {
    Game game;
    const std::vector<Ticking*> objects = SameObjects(game);
    std::vector<double> deadlines(WaitingSequences, NeverDue);
    const float deltaTime = static_cast<float>(FrameSeconds);
    double now = 0;
    int due = 0;
    const long before = static_cast<long>(BenchSupport::AllocationCount());
    for (auto _ : state) {
        PlainFrame(objects, deltaTime);
        now += FrameSeconds;
        for (const double deadline : deadlines) due += now >= deadline ? 1 : 0;
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(due);
    Report(state, before);
}

void ControllerTicks(benchmark::State& state) {
    Game game;
    const long before = static_cast<long>(BenchSupport::AllocationCount());
    for (auto _ : state) {
        game.manager.FixedUpdate();
        game.manager.Update();
        game.manager.LateUpdate();
        benchmark::ClobberMemory();
    }
    Report(state, before);
}

void ControllerFrame(benchmark::State& state) {
    Game game;
    const long before = static_cast<long>(BenchSupport::AllocationCount());
    for (auto _ : state) {
        game.clock.AdvanceFixedSteps(1);
        benchmark::ClobberMemory();
    }
    Report(state, before);
}

} // namespace

BENCHMARK(PlainLoop);
BENCHMARK(PlainLoopWithTimers);
BENCHMARK(ControllerTicks);
BENCHMARK(ControllerFrame);

BENCHMARK_MAIN();
