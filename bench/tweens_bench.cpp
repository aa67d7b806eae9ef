// 10,000 live tweens stepped once per frame: pooled tweens in a TweenList, Tweener routines run
// by the main loop, and tweeny (the baseline) stepping the same 10,000 float tweens, each
// eased with quadratic in-out, in one run. A counting global operator new reports the
// allocations per frame; the churn case completes and replaces tweens every few frames.

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <vector>

#include "framework/tweens/easing.h"
#include "framework/tweens/tween.h"
#include "framework/tweens/tween_list.h"
#include "framework/tweens/tweener.h"
#include "platform/loop/main_loop.h"
#include "platform/sequences/sequence_runner.h"
#include "support/allocation_counter.h"

namespace {

using Plugins::Engine::Tweens::Tween;
using Plugins::Engine::Tweens::TweenList;
namespace Easing = Tavix::Animation::Easing;
namespace Tweener = Tavix::Animation::Tweener;

constexpr int LiveTweens = 10'000;
constexpr float FrameSeconds = 0.001f;
constexpr unsigned FrameMilliseconds = 1;
// Long enough that no tween ends while it is measured.
constexpr float EndlessSeconds = 1.0e9f;
constexpr unsigned EndlessMilliseconds = 1'000'000'000u;
// Churn: each tween lasts this many frames, then is replaced by a fresh one from the pool.
constexpr float ShortSeconds = 6 * FrameSeconds;
constexpr int WarmUpFrames = 64;

class EasedValueTween : public Tween {
public:
    float value = 0.0f;

protected:
    void OnUpdated() override { value = Easing::QuadInOut(_ratio); }
};

// Frames are measured with an AllocationTally, so the harness's own allocations are left out.
void ReportPerFrame(benchmark::State& state, const BenchSupport::AllocationTally& allocations) {
    state.SetItemsProcessed(state.iterations() * LiveTweens);
    BenchSupport::ReportPerIteration(state, "allocs_per_frame", allocations.Count());
}

void BM_Tweeny(benchmark::State& state) {
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(LiveTweens);
    for (int i = 0; i < LiveTweens; ++i)
        tweens.push_back(tweeny::from(0.0f).to(1.0f).during(EndlessMilliseconds).via(tweeny::easing::quadraticInOut));
    BenchSupport::AllocationTally allocations;
    for (auto _ : state)
        allocations.Measure([&] {
            for (auto& tween : tweens) benchmark::DoNotOptimize(tween.step(FrameMilliseconds));
        });
    ReportPerFrame(state, allocations);
}

void BM_TweenList(benchmark::State& state) {
    TweenList list;
    list.Reserve(LiveTweens);
    for (int i = 0; i < LiveTweens; ++i) list.Add(Tween::Create<EasedValueTween>().SetTime(EndlessSeconds));
    BenchSupport::AllocationTally allocations;
    for (auto _ : state) {
        allocations.Measure([&] { list.Update(FrameSeconds); });
        benchmark::ClobberMemory();
    }
    ReportPerFrame(state, allocations);
    list.DisposeAndClear();
}

void BM_TweenListChurn(benchmark::State& state) {
    TweenList list;
    list.Reserve(LiveTweens);
    auto addShortTween = [&list](auto& self) -> void {
        list.Add(Tween::Create<EasedValueTween>().SetTime(ShortSeconds).OnComplete([&self] { self(self); }));
    };
    for (int i = 0; i < LiveTweens; ++i) addShortTween(addShortTween);
    for (int frame = 0; frame < WarmUpFrames; ++frame) list.Update(FrameSeconds);
    BenchSupport::AllocationTally allocations;
    for (auto _ : state) {
        allocations.Measure([&] { list.Update(FrameSeconds); });
        benchmark::ClobberMemory();
    }
    ReportPerFrame(state, allocations);
    state.counters["live"] = static_cast<double>(list.Count());
    list.DisposeAndClear();
}

void BM_TweenerRoutines(benchmark::State& state) {
    Platform::MainLoop loop;
    Platform::SequenceRunner runner(loop.Sequences(), "benchmark");
    std::vector<float> values(LiveTweens);
    for (float& value : values)
        runner.Start(Tweener::Tween(EndlessSeconds, Easing::QuadInOut, [&value](float p) { value = p; }));
    for (int frame = 0; frame < WarmUpFrames; ++frame) loop.RunFrame(FrameSeconds);
    BenchSupport::AllocationTally allocations;
    for (auto _ : state) {
        allocations.Measure([&] { loop.RunFrame(FrameSeconds); });
        benchmark::ClobberMemory();
    }
    ReportPerFrame(state, allocations);
}

BENCHMARK(BM_Tweeny);
BENCHMARK(BM_TweenList);
BENCHMARK(BM_TweenListChurn);
BENCHMARK(BM_TweenerRoutines);

} // namespace

BENCHMARK_MAIN();
