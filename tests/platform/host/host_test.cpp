/*
 * Runs complete hosts, offscreen where pixels are read back and headless where input or
 * allocations matter. Open must come first: it creates the host, an active scene and a camera that
 * looks at the origin. AddBox and AddUiBox then fill the scene, and DrawFrame runs one frame and
 * returns its picture. The host owns everything the tests look at, including the services it
 * installs as the current ones until it is destroyed.
 */
#include "platform/host/host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/input/current_input.h"
#include "platform/render/components/camera_output.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/screen_capture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "support/allocation_counter.h"
#include "support/log_recorder.h"

namespace Platform {
namespace {

constexpr int Width = 108; // a tenth of the canvas reference size: one pixel is ten canvas units
constexpr int Height = 192;
constexpr double FrameSeconds = 1.0 / 60.0;
constexpr Color Background{0.0f, 0.0f, 0.0f, 1.0f};

HostOptions Options(DisplayMode display) {
    HostOptions options;
    options.display = display;
    options.assetsFolder = std::getenv("RUNNER_ASSETS");
    options.window.width = Width;
    options.window.height = Height;
    options.window.vsync = false;
    return options;
}

class HostTest : public ::testing::Test {
protected:
    void Open(DisplayMode display = DisplayMode::Offscreen) {
        try {
            host = std::make_unique<Host>(Options(display));
        } catch (const std::exception& error) {
            FAIL() << "The host needs an OpenGL 3.3 context from SDL's offscreen driver (EGL, Mesa): " << error.what();
        }
        scene = &host->engine().Scenes().CreateScene("Test");
        host->engine().Scenes().SetActiveScene(*scene);
        GameObject& cameraObject = scene->CreateGameObject("Camera");
        cameraObject.transform().SetPosition({0, 0, -5});
        cameraObject.AddComponent<CameraOutput>().camera.backgroundColor = Background;
    }

    // The box sits at the origin, in front of the camera. Its material is unlit, so the colour in
    // the picture is the one given here and can be compared directly.
    MeshRenderer& AddBox(Color color) {
        GameObject& box = scene->CreateGameObject("Box");
        box.AddComponent<MeshFilter>().sharedMesh = std::make_shared<Mesh>(Primitives::Box());
        MeshRenderer& renderer = box.AddComponent<MeshRenderer>();
        auto material = std::make_shared<Material>(ShaderKind::Unlit);
        material->SetColor(color);
        renderer.SetSharedMaterial(material);
        return renderer;
    }

    // The frame's picture, read before it is presented.
    Image DrawFrame() {
        // Runs the engine's frame and presents separately, because the pixels have to be read in
        // between: after a buffer swap the content of the back buffer is undefined. This needs a
        // renderer, so it works only with a host that isn't headless.
        host->engine().RunFrame(FrameSeconds);
        Image picture = host->renderer()->ReadPixels();
        host->window().Present();
        return picture;
    }

    // Anchors and pivot are all at the lower left corner, so position is the distance of the box's
    // own corner from the parent's, and size is its full size. Position 100 with size 500 covers
    // pixels 10 to 60.
    Ui::Node& AddUiBox(Ui::Node& parent, Vector2 position, Vector2 size, Color color) {
        Ui::Node& node = parent.CreateChild("Box");
        node.SetAnchors(Vector2::zero(), Vector2::zero());
        node.SetPivot(Vector2::zero());
        node.SetAnchoredPosition(position);
        node.SetSizeDelta(size);
        node.AddWidget<Ui::Image>().SetColor(color);
        return node;
    }

    TestSupport::LogRecorder log;
    std::unique_ptr<Host> host;
    // Belongs to the host's engine; Open sets it anew, and it must not be used after the host is
    // reset.
    Scene* scene = nullptr;
};

// Allows each colour channel to be off by 8 of 255, which absorbs rounding; alpha is not compared.
bool IsColour(Rgba8 pixel, Rgba8 expected) {
    constexpr int Tolerance = 8;
    return std::abs(pixel.r - expected.r) <= Tolerance && std::abs(pixel.g - expected.g) <= Tolerance &&
           std::abs(pixel.b - expected.b) <= Tolerance;
}

constexpr Rgba8 Red{255, 0, 0, 255};
constexpr Rgba8 Blue{0, 0, 255, 255};
constexpr Rgba8 Black{0, 0, 0, 255};

TEST_F(HostTest, MeshRendererDrawsWhileShownAndLeavesTheBackgroundWhenHidden) {
    Open();
    MeshRenderer& box = AddBox(Color::red());
    // Shown comes first, so the second pass also proves that the box from the frame before is
    // gone. The pixel near the corner stays black both times, as the box doesn't fill the picture.
    for (bool shown : {true, false}) {
        box.SetEnabled(shown);
        Image picture = DrawFrame();
        EXPECT_TRUE(IsColour(picture.At(Width / 2, Height / 2), shown ? Red : Black)) << "shown " << shown;
        EXPECT_TRUE(IsColour(picture.At(2, 2), Black));
    }
}

TEST_F(HostTest, TheTopButtonOfTwoTakesThePressAloneAndBothAreDrawn) {
    Open();
    auto& canvas = scene->CreateGameObject("Canvas").AddComponent<Ui::CanvasComponent>();
    int lowerClicks = 0;
    int upperClicks = 0;
    // This box covers pixels 10 to 60 in both directions and the next one 40 to 90. Pixel (20, 20)
    // therefore lies in the first alone and (50, 50) in both, where the one created later is on
    // top.
    AddUiBox(canvas.root(), {100, 100}, {500, 500}, Color::red()).AddWidget<Ui::Button>().onClick.AddListener([&] {
        ++lowerClicks;
    });
    AddUiBox(canvas.root(), {400, 400}, {500, 500}, Color::blue()).AddWidget<Ui::Button>().onClick.AddListener([&] {
        ++upperClicks;
    });
    Image picture = DrawFrame();
    // Buttons tint their image; the hue stays that of the colour.
    const Rgba8 lowerOnly = picture.At(20, 20);
    const Rgba8 overlap = picture.At(50, 50);
    // Wider limits than IsColour, since the button's tint changes the brightness.
    EXPECT_GT(lowerOnly.r, 200);
    EXPECT_LT(lowerOnly.b, 50);
    EXPECT_GT(overlap.b, 200);
    EXPECT_LT(overlap.r, 50);

    // The same point as the overlap pixel, so both buttons lie under the pointer and the order
    // alone decides.
    host->eventSystem().PointerDown(0, {50, 50});
    host->eventSystem().PointerUp(0, {50, 50});
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 0);
}

TEST_F(HostTest, AnInputSourceFeedsAFingerThatTheCanvasesSeeInTheSameFrame) {
    Open(DisplayMode::Headless);
    auto& canvas = scene->CreateGameObject("Canvas").AddComponent<Ui::CanvasComponent>();
    int clicks = 0;
    // Covers the whole canvas, 108 by 192 pixels, so the finger is sure to land on the button.
    AddUiBox(canvas.root(), {0, 0}, {1080, 1920}, Color::red()).AddWidget<Ui::Button>().onClick.AddListener([&] {
        ++clicks;
    });
    constexpr TouchSource Finger{7, 0};
    int fed = 0;
    LoopConnection source = host->AddInputSource([&](Input& input) {
        // The counter spreads the tap over two frames: down in the first, up in the second,
        // nothing after that.
        if (fed == 0) input.FingerDown(Finger, {50, 50});
        if (fed == 1) input.FingerUp(Finger, {50, 50});
        ++fed;
    });
    host->RunFrame(FrameSeconds);
    ASSERT_EQ(host->input().touchCount(), 1);
    // Began after a single frame shows that the source is called before the frame works with its
    // input.
    EXPECT_EQ(host->input().GetTouch(0).phase, TouchPhase::Began);
    host->RunFrame(FrameSeconds);
    EXPECT_EQ(clicks, 1);
    source.Disconnect();
    // A disconnected source is no longer called, so the counter stays at 2 although a third frame
    // runs.
    host->RunFrame(FrameSeconds);
    EXPECT_EQ(fed, 2);
}

TEST_F(HostTest, ARadialFillOfAQuarterCoversAQuarterOfItsRect) {
    Open();
    auto& canvas = scene->CreateGameObject("Canvas").AddComponent<Ui::CanvasComponent>();
    Ui::Image& image = *AddUiBox(canvas.root(), {40, 460}, {1000, 1000}, Color::white()).GetWidget<Ui::Image>();
    image.SetType(Ui::ImageType::Filled);
    image.SetFillMethod(Ui::FillMethod::Radial360);
    image.SetFillAmount(0.25f);
    Image picture = DrawFrame();
    // The position and size above divided by ten; the square is centred, with (108 - 100) / 2 = 4
    // and (192 - 100) / 2 = 46 pixels around it.
    constexpr int Left = 4, Bottom = 46, Side = 100; // the rect in pixels
    int covered = 0;
    // White on black: a pixel counts as covered when it is brighter than half, so a blended edge
    // pixel goes to the side that fills most of it.
    for (int y = Bottom; y < Bottom + Side; ++y)
        for (int x = Left; x < Left + Side; ++x)
            if (picture.At(x, y).r > 127) ++covered;
    // A quarter of 100 by 100 is 2500, and with 200 for the edges the test accepts 2300 to 2700.
    // An unfilled image (10000) or a half (5000) lies far outside.
    constexpr int Quarter = Side * Side / 4;
    constexpr int EdgePixels = 2 * Side; // anti-aliased and rasterised edges of the wedge
    EXPECT_NEAR(covered, Quarter, EdgePixels);
}

TEST_F(HostTest, HeadlessSteadyFramesAllocateNothing) {
    Open(DisplayMode::Headless);
    AddBox(Color::red());
    auto& canvas = scene->CreateGameObject("Canvas").AddComponent<Ui::CanvasComponent>();
    AddUiBox(canvas.root(), {100, 100}, {500, 500}, Color::red()).AddWidget<Ui::Button>();
    constexpr int WarmUpFrames = 5;
    // Leaves time for what is allocated once and then reused, so that the count below sees steady
    // frames alone.
    for (int i = 0; i < WarmUpFrames; ++i) host->RunFrame(FrameSeconds);
    // Counting starts here, so nothing but the frames may stand between this line and the read of
    // Count.
    TestSupport::AllocationScope allocations;
    constexpr int SteadyFrames = 10;
    for (int i = 0; i < SteadyFrames; ++i) host->RunFrame(FrameSeconds);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(host->renderer(), nullptr);
    // A headless host has no renderer and thus no picture to save, so the request is refused at
    // once.
    EXPECT_THROW(host->RequestScreenshot("never.png"), std::logic_error);
}

TEST_F(HostTest, InstallsItsInputAndItsRendererAsTheScreenCaptureWhileItLives) {
    // The second round opens a new host after the first was reset, so it also shows that the first
    // left nothing installed that gets in its way.
    for (DisplayMode display : {DisplayMode::Headless, DisplayMode::Offscreen}) {
        Open(display);
        // Addresses are compared here and below, so the current service must be the host's own
        // object and not a copy.
        EXPECT_EQ(&CurrentInput(), &host->input());
        EXPECT_EQ(ScreenCapture::Current(), host->renderer()) << "none when headless";
        // Nobody hears or feels a run without a window: silent haptics, sound that is only listed.
        EXPECT_EQ(&CurrentHaptics(), &host->haptics());
        EXPECT_EQ(&CurrentAudio(), &host->audio());
        // Play finds the clip by its name, so the clip has to be added first.
        host->audio().AddClip(AudioClip{"Beep", AudioClip::DefaultSampleRate, {0.5f}});
        EXPECT_NO_THROW(CurrentAudio().Play("Beep"));
        EXPECT_NO_THROW(CurrentHaptics().Heavy());
        // Destroying the host must withdraw everything it installed; otherwise the current
        // services would refer to objects that no longer exist.
        host.reset();
        EXPECT_FALSE(HasCurrentInput());
        EXPECT_FALSE(HasCurrentHaptics());
        EXPECT_FALSE(HasCurrentAudio());
        EXPECT_EQ(ScreenCapture::Current(), nullptr);
    }
}

} // namespace
} // namespace Platform
