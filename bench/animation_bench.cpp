// Cost of animating a crowd of stick figures per frame: 300 rigs, each a state machine update
// plus pose evaluation (joint and part world matrices), against sampling the same running clip
// straight into the same matrices without a state machine. Also counts heap allocations in the
// measured frames, which must stay at zero.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/animation/animation_assets.h"
#include "platform/animation/animator.h"
#include "platform/animation/pose.h"
#include "platform/animation/string_to_hash.h"
#include "support/allocation_counter.h"

namespace {

using namespace Platform;

constexpr int RigCount = 300;
constexpr float FrameTime = 1.0f / 60;
constexpr int WarmUpFrames = 120;
// Fighters throw a punch every this many frames, so transitions and events run in steady play.
constexpr int PunchInterval = 30;

std::filesystem::path AnimationsFolder() {
    if (const char* root = std::getenv("RUNNER_ASSETS")) return std::filesystem::path(root) / "animations";
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "assets" / "animations";
}

const AnimationAssets& Assets() {
    static const AnimationAssets assets = AnimationAssets::LoadFolder(AnimationsFolder());
    return assets;
}

struct Figure {
    std::unique_ptr<Animator> animator;
    std::unique_ptr<PoseMatrices> matrices;
    Matrix4x4 placement;
    bool fighter = false;
};

class Crowd {
public:
    /// Runners only, or every other figure fighting (cross-fades, punches and their events).
    explicit Crowd(bool withFighters) {
        auto controller = Assets().FindController("Hero");
        for (int i = 0; i < RigCount; ++i) {
            Figure figure{std::make_unique<Animator>(controller), std::make_unique<PoseMatrices>(controller->GetRig()),
                          Matrix4x4::TRS({static_cast<float>(i % 20), 0, static_cast<float>(i / 20)}, Quaternion::identity(),
                                         Vector3::one()),
                          withFighters && i % 2 == 1};
            figure.animator->SetTrigger(figure.fighter ? "Attack" : "Run");
            // Spread the figures over their cycles.
            figure.animator->Update(static_cast<float>(i) * 0.013f);
            _figures.push_back(std::move(figure));
        }
        for (int frame = 0; frame < WarmUpFrames; ++frame) Frame();
    }

    void Frame() {
        ++_frame;
        for (std::size_t i = 0; i < _figures.size(); ++i) {
            Figure& figure = _figures[i];
            if (figure.fighter && (_frame + static_cast<int>(i)) % PunchInterval == 0)
                figure.animator->SetTrigger((_frame / PunchInterval) % 2 == 0 ? PunchLeft : PunchRight);
            figure.animator->Update(FrameTime);
            figure.matrices->Compute(figure.animator->CurrentPose(), figure.placement);
        }
    }

    const std::vector<Figure>& Figures() const { return _figures; }

private:
    static constexpr int PunchLeft = StringToHash("Punch_Left");
    static constexpr int PunchRight = StringToHash("Punch_Right");
    std::vector<Figure> _figures;
    int _frame = 0;
};

void ReportPerRig(benchmark::State& state, const BenchSupport::AllocationTally& frameAllocations) {
    state.SetItemsProcessed(state.iterations() * RigCount);
    state.counters["rigs"] = RigCount;
    BenchSupport::ReportPerIteration(state, "allocations_per_frame", frameAllocations.Count());
}

void BM_StateMachineAndPose(benchmark::State& state) {
    Crowd crowd(state.range(0) != 0);
    BenchSupport::AllocationTally frameAllocations;
    for (auto _ : state) {
        frameAllocations.Measure([&] { crowd.Frame(); });
        benchmark::DoNotOptimize(crowd.Figures().back().matrices->PartWorld().data());
    }
    ReportPerRig(state, frameAllocations);
}

// Baseline: the same poses from sampling the run clip directly, no state machine.
void BM_ClipSamplingBaseline(benchmark::State& state) {
    auto clips = Assets().FindClips("StickFigure");
    auto run = clips->Find("Run");
    const Rig& rig = clips->GetRig();
    std::vector<Pose> poses(RigCount, Pose(rig.JointCount()));
    std::vector<PoseMatrices> matrices(RigCount, PoseMatrices(rig));
    std::vector<float> times(RigCount);
    for (int i = 0; i < RigCount; ++i) times[static_cast<std::size_t>(i)] = static_cast<float>(i) * 0.013f;
    BenchSupport::AllocationTally frameAllocations;
    for (auto _ : state) {
        frameAllocations.Measure([&] {
            for (std::size_t i = 0; i < poses.size(); ++i) {
                times[i] += FrameTime;
                run->Sample(times[i], poses[i]);
                matrices[i].Compute(poses[i], Matrix4x4::identity());
            }
        });
        benchmark::DoNotOptimize(matrices.back().PartWorld().data());
    }
    ReportPerRig(state, frameAllocations);
}

BENCHMARK(BM_ClipSamplingBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StateMachineAndPose)->ArgName("fighters")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
