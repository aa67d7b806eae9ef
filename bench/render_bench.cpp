// Frame cost of a busy level: 300 stick figures of 10 parts each and a wall of 300 bricks on a
// road under a sky, at 540 × 960 on SDL's offscreen driver. The same scene is drawn with
// instancing and with one draw call per object, in one run; the last figure is the renderer's
// own CPU work (cull, sort, batch) for that scene.
#include <benchmark/benchmark.h>

#include "support/smoke_run.h"
#include <epoxy/gl.h>
#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/primitives.h"
#include "platform/render/renderer.h"
#include "platform/window/sdl_window.h"

namespace {

using namespace Platform;

constexpr int FigureCount = 300;
constexpr int FigureColumns = 6;
constexpr float FigureSpacing = 1.6f;
constexpr int BrickColumns = 20;
constexpr int BrickRows = 15;
constexpr Vector3 BrickSize{0.5f, 0.25f, 0.25f};
constexpr float WallDistance = 70.0f;
constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int MallocKeepBytes = 256 << 20;

// A stick figure: head, torso, and two segments per limb, posed by a swing angle.
struct Part {
    Vector3 offset;
    Vector3 scale;
    float swing;
    bool head;
};
constexpr Part FigureParts[] = {
    {{0, 1.75f, 0}, {0.45f, 0.45f, 0.45f}, 0, true},    {{0, 1.15f, 0}, {0.3f, 0.55f, 0.3f}, 0, false},
    {{-0.3f, 1.3f, 0}, {0.12f, 0.3f, 0.12f}, 1, false}, {{-0.3f, 0.95f, 0}, {0.1f, 0.3f, 0.1f}, 1.3f, false},
    {{0.3f, 1.3f, 0}, {0.12f, 0.3f, 0.12f}, -1, false}, {{0.3f, 0.95f, 0}, {0.1f, 0.3f, 0.1f}, -1.3f, false},
    {{-0.12f, 0.6f, 0}, {0.14f, 0.3f, 0.14f}, -1, false}, {{-0.12f, 0.2f, 0}, {0.12f, 0.3f, 0.12f}, -0.6f, false},
    {{0.12f, 0.6f, 0}, {0.14f, 0.3f, 0.14f}, 1, false},  {{0.12f, 0.2f, 0}, {0.12f, 0.3f, 0.12f}, 0.6f, false},
};
constexpr int PartsPerFigure = sizeof(FigureParts) / sizeof(FigureParts[0]);
constexpr float SwingDegrees = 35.0f;

class Level {
public:
    Level() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowOptions options;
        options.vsync = false;
        window = std::make_unique<SdlWindow>(options);
        renderer = std::make_unique<Renderer>(*window);

        auto limb = std::make_shared<Mesh>(Primitives::Capsule(0.5f, 2.0f, 6, 1));
        auto head = std::make_shared<Mesh>(Primitives::Sphere(0.5f, 8, 4));
        auto brick = std::make_shared<Mesh>(Primitives::Box(BrickSize));
        auto mobMaterial = std::make_shared<Material>(ShaderKind::Lit, "Mob");
        mobMaterial->SetFloat(ShaderProperty::RimIntensity, 0.4f);
        auto brickMaterial = std::make_shared<Material>(ShaderKind::Lit, "Brick");
        brickMaterial->SetColor(Color::FromBytes(200, 90, 60));
        const Color mobColors[] = {Color::FromBytes(230, 60, 60), Color::FromBytes(60, 160, 230),
                                   Color::FromBytes(250, 200, 40)};

        figureItems.reserve(FigureCount * PartsPerFigure);
        for (int figure = 0; figure < FigureCount; ++figure) {
            for (const Part& part : FigureParts) {
                RenderItem& item = figureItems.emplace_back();
                item.mesh = part.head ? head : limb;
                item.materials.SetShared(mobMaterial);
                item.propertyBlock.SetColor(ShaderProperty::Color, mobColors[figure % 3]);
                item.layer = 9;
            }
        }
        bricks.reserve(BrickColumns * BrickRows);
        for (int row = 0; row < BrickRows; ++row) {
            for (int column = 0; column < BrickColumns; ++column) {
                RenderItem& item = bricks.emplace_back();
                item.mesh = brick;
                item.materials.SetShared(brickMaterial);
                Vector3 position{(float(column) - BrickColumns / 2.0f) * BrickSize.x, (float(row) + 0.5f) * BrickSize.y,
                                 WallDistance};
                item.localToWorld = Matrix4x4::TRS(position, Quaternion::identity(), Vector3::one());
            }
        }
        RenderItem& road = scenery.emplace_back();
        road.mesh = std::make_shared<Mesh>(Primitives::Plane(12, 200));
        road.materials.SetShared(std::make_shared<Material>(ShaderKind::Ground, "Road"));
        road.localToWorld = Matrix4x4::TRS({0, 0, 90}, Quaternion::identity(), Vector3::one());
        RenderItem& sky = scenery.emplace_back();
        sky.mesh = std::make_shared<Mesh>(Primitives::Sphere(1, 24, 12));
        sky.materials.SetShared(std::make_shared<Material>(ShaderKind::Sky, "Sky"));
        sky.localToWorld = Matrix4x4::TRS({0, 0, 0}, Quaternion::identity(), Vector3::one() * 500);

        for (RenderItem& item : figureItems) items.push_back(&item);
        for (RenderItem& item : bricks) items.push_back(&item);
        for (RenderItem& item : scenery) items.push_back(&item);

        camera.position = {0, 9, -8};
        camera.rotation = Quaternion::Euler(25, 0, 0);
        camera.farClipPlane = 300;
    }

    // Poses every figure as the animation would, then draws and waits for the picture.
    RenderStats Frame() {
        time += FrameSeconds;
        for (int figure = 0; figure < FigureCount; ++figure) {
            Vector3 root{(float(figure % FigureColumns) - FigureColumns / 2.0f) * FigureSpacing, 0,
                         2.0f + float(figure / FigureColumns) * FigureSpacing};
            float phase = std::sin(time * 6.0f + float(figure));
            for (int index = 0; index < PartsPerFigure; ++index) {
                const Part& part = FigureParts[index];
                Quaternion swing = Quaternion::Euler(part.swing * phase * SwingDegrees, 0, 0);
                figureItems[static_cast<std::size_t>(figure * PartsPerFigure + index)].localToWorld =
                    Matrix4x4::TRS(root + part.offset, swing, part.scale);
            }
        }
        environment.time = time;
        renderer->environment = environment;
        RenderStats stats = renderer->Render(camera, items);
        glFinish();
        return stats;
    }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<Renderer> renderer;
    std::vector<RenderItem> figureItems, bricks, scenery;
    std::vector<const RenderItem*> items;
    Camera camera;
    RenderEnvironment environment;
    float time = 0.0f;
};

Level& TheLevel() {
    static Level level;
    return level;
}

void Frame(benchmark::State& state) {
    Level& level = TheLevel();
    level.renderer->SetInstancing(state.range(0) != 0);
    RenderStats stats = level.Frame();
    for (auto _ : state) stats = level.Frame();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["objects"] = stats.instances;
    state.counters["culled"] = stats.culledItems;
}

BENCHMARK(Frame)->ArgName("instancing")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::MinTimeOutsideSmokeRuns(2.0));

// The renderer's own share of a frame: culling, sorting and batching the same items, no GL.
void CullSortBatch(benchmark::State& state) {
    Level& level = TheLevel();
    DrawList list;
    for (auto _ : state) {
        list.Build(level.camera, level.items, true);
        benchmark::DoNotOptimize(list.batches().data());
    }
    state.counters["batches"] = list.stats().batches;
}

BENCHMARK(CullSortBatch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // llvmpipe allocates the shaded vertices of every draw afresh (megabytes for an instanced
    // crowd); with glibc's default thresholds that memory goes back to the kernel after each frame
    // and page faults would dominate what is measured. Keep it in the process, as a GPU keeps its
    // vertex memory.
    mallopt(M_MMAP_THRESHOLD, MallocKeepBytes);
    mallopt(M_TRIM_THRESHOLD, MallocKeepBytes);
    benchmark::Initialize(&argc, argv);
    try {
        TheLevel();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "render_bench: %s\n", error.what());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
