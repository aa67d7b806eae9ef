// The demo scene (300 running figures, a wall of 300 bricks, primitives, particles, the UI panel)
// drawn offscreen at 540 × 960: frame time and draw calls per frame with instancing, against the
// same scene drawn with one call per object (Renderer::SetInstancing(false)), in one run.
#include <benchmark/benchmark.h>

#include "support/smoke_run.h"
#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/host/demo_scene.h"
#include "platform/host/host.h"

namespace {

constexpr double FrameSeconds = 1.0 / 60.0;
constexpr int WarmUpFrames = 30;
// Bytes of freed memory glibc keeps in the process (see main).
constexpr int MallocKeepBytes = 512 * 1024 * 1024;

std::filesystem::path Assets() {
    const char* variable = std::getenv("RUNNER_ASSETS");
    return variable && *variable ? std::filesystem::path(variable) : std::filesystem::path(RUNNER_SOURCE_ASSETS);
}

void DemoFrame(benchmark::State& state) {
    const bool instancing = state.range(0) != 0;
    Platform::HostOptions options;
    options.display = Platform::DisplayMode::Offscreen;
    options.assetsFolder = Assets();
    options.window.vsync = false;
    Platform::Host host(options);
    Platform::BuildDemoScene(host);
    host.renderer()->SetInstancing(instancing);
    for (int i = 0; i < WarmUpFrames; ++i) host.RunFrame(FrameSeconds);
    double drawCalls = 0;
    double instances = 0;
    double triangles = 0;
    for (auto _ : state) {
        host.RunFrame(FrameSeconds);
        drawCalls += host.lastFrameStats().drawCalls;
        instances += host.lastFrameStats().instances;
        triangles += host.lastFrameStats().triangles;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["draw_calls"] = drawCalls / frames;
    state.counters["objects"] = instances / frames;
    state.counters["triangles"] = triangles / frames;
}

BENCHMARK(DemoFrame)->Arg(1)->ArgName("instancing")->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::MinTimeOutsideSmokeRuns(3.0));
BENCHMARK(DemoFrame)->Arg(0)->ArgName("instancing")->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::MinTimeOutsideSmokeRuns(3.0));

} // namespace

int main(int argc, char** argv) {
    // llvmpipe allocates the shaded vertices of every draw afresh; with glibc's default
    // thresholds that memory goes back to the kernel after each frame and page faults would
    // dominate what is measured. Keep it in the process, as a GPU keeps its vertex memory.
    mallopt(M_MMAP_THRESHOLD, MallocKeepBytes);
    mallopt(M_TRIM_THRESHOLD, MallocKeepBytes);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
