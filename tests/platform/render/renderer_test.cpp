/*
 * Draws small scenes with a real OpenGL renderer and checks the pixels that come back. A test
 * fills the item list with Add, Draw hands it to the renderer with the fixture's camera, and
 * ReadPixels returns the picture to compare. Draw statistics and the number of uploaded meshes
 * show how the work was done, not just how it looks. The camera sits on the negative z side and
 * looks towards positive z, so smaller z is nearer.
 */
#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "offscreen_renderer.h"
#include "platform/render/font.h"
#include "platform/render/primitives.h"
#include "platform/render/text_mesh.h"
#include "support/temporary_folder.h"

namespace Platform {
namespace {

constexpr Rgba8 Red{255, 0, 0, 255};
// Same as the black that SetUp gives the camera, so an untouched pixel compares equal to it.
constexpr Rgba8 Background{0, 0, 0, 255};

std::string Describe(Rgba8 p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ", " +
           std::to_string(p.a) + ")";
}

// Compares red, green and blue only; alpha has to be checked apart.
bool Near(Rgba8 a, Rgba8 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class RendererTest : public TestSupport::OffscreenRendererTest {
protected:
    // The base class makes the window and renderer, so it goes first. From z = -5 the front of a
    // unit box at the origin is 4.5 units away.
    void SetUp() override {
        OffscreenRendererTest::SetUp();
        camera.position = {0, 0, -5};
        camera.backgroundColor = Color::black();
    }

    std::shared_ptr<Material> MakeMaterial(ShaderKind kind, Color color) {
        auto material = std::make_shared<Material>(kind);
        material->SetColor(color);
        return material;
    }

    // The reference stays good while more items are added, because a deque does not move its
    // elements when it grows at the end. Clearing items ends it.
    RenderItem& Add(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vector3 position = {},
                    Vector3 scale = Vector3::one()) {
        RenderItem& item = items.emplace_back();
        item.mesh = std::move(mesh);
        item.materials.SetShared(std::move(material));
        item.localToWorld = Matrix4x4::TRS(position, Quaternion::identity(), scale);
        return item;
    }

    // The pointers are taken anew at each draw, since a test may have cleared or added items. They
    // stay filled afterwards for tests that call Render themselves.
    RenderStats Draw() {
        pointers.clear();
        for (const RenderItem& item : items) pointers.push_back(&item);
        return renderer->Render(camera, pointers);
    }

    // Call it after a draw: rendering sets the camera's target size, which the projection to
    // pixels depends on.
    Rgba8 PixelAt(const Image& image, Vector3 world) {
        Vector3 screen = camera.WorldToScreenPoint(world);
        return image.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    Rgba8 Centre(const Image& image) { return image.At(image.width() / 2, image.height() / 2); }

    std::shared_ptr<Mesh> box = std::make_shared<Mesh>(Primitives::Box());
    Camera camera;
    std::deque<RenderItem> items;
    std::vector<const RenderItem*> pointers;
};

TEST_F(RendererTest, ARedBoxInFrontOfTheCameraColoursTheCentre) {
    for (ShaderKind kind : {ShaderKind::Unlit, ShaderKind::Lit}) {
        items.clear();
        Add(box, MakeMaterial(kind, Color::red()));
        RenderStats stats = Draw();
        Image image = renderer->ReadPixels();
        EXPECT_EQ(Centre(image), Red) << GetShaderInfo(kind).name << " gave " << Describe(Centre(image));
        EXPECT_EQ(image.At(1, 1), Background) << GetShaderInfo(kind).name;
        EXPECT_EQ(stats.drawCalls, 1);
        // Six faces of two triangles each.
        EXPECT_EQ(stats.triangles, 12);
    }
}

TEST_F(RendererTest, EveryShaderDrawsOverTheBackground) {
    auto quad = std::make_shared<Mesh>(Primitives::Quad());
    // Goes through the kinds by number, so a new shader is tested as soon as ShaderKindCount
    // includes it.
    for (int kind = 0; kind < ShaderKindCount; ++kind) {
        items.clear();
        auto shader = static_cast<ShaderKind>(kind);
        bool isSky = shader == ShaderKind::Sky;
        // Particles are drawn on a quad. The sky box is scaled to 40, which puts its walls 20
        // units out and the camera inside it.
        Add(shader == ShaderKind::Particles ? quad : box, MakeMaterial(shader, Color::green()), {0, 0, 0},
            Vector3::one() * (isSky ? 40.0f : 1.0f));
        Draw();
        Rgba8 centre = Centre(renderer->ReadPixels());
        EXPECT_NE(centre, Background) << GetShaderInfo(shader).name << " drew nothing";
        EXPECT_GT(centre.g, centre.r) << GetShaderInfo(shader).name << " gave " << Describe(centre);
    }
}

TEST_F(RendererTest, EdgesAreSmoothedWhereTheDriverMultisamplesAndSharpWithout) {
    // A white box turned 30 degrees about the view axis: its slanted edges cross pixels.
    RenderItem& box = Add(this->box, MakeMaterial(ShaderKind::Unlit, Color::white()));
    box.localToWorld = Matrix4x4::TRS({}, Quaternion::Euler(0, 0, 30), Vector3::one() * 2.5f);
    // Counts pixels that are neither nearly black nor nearly white. With a white box on black
    // these can only come from partly covered edges.
    auto partlyCovered = [&](const Image& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.At(x, y).r > 20 && image.At(x, y).r < 235) ++count;
        return count;
    };
    Draw();
    ASSERT_GT(renderer->multisamples(), 1) << "llvmpipe offers multisampling";
    EXPECT_GT(partlyCovered(renderer->ReadPixels()), 20);

    // A second renderer on the same window, asked for no multisampling.
    auto single = std::make_unique<Platform::Renderer>(*window, Platform::RendererOptions{true, 0});
    EXPECT_EQ(single->multisamples(), 0);
    pointers.clear();
    for (const RenderItem& item : items) pointers.push_back(&item);
    // Draw always uses the fixture's renderer, so the second one is called directly.
    single->Render(camera, pointers);
    EXPECT_EQ(partlyCovered(single->ReadPixels()), 0);
}

TEST_F(RendererTest, FogTintsADistantObjectTowardsTheFogColour) {
    auto material = MakeMaterial(ShaderKind::Lit, Color::white());
    material->SetColor(ShaderProperty::FogColor, Color::blue());
    material->SetFloat(ShaderProperty::FogStart, 10);
    material->SetFloat(ShaderProperty::FogEnd, 200);
    // Its face is 4.5 units away, nearer than the fog start of 10, so the first picture must show
    // pure white.
    RenderItem& near = Add(box, material);
    Draw();
    Rgba8 nearPixel = Centre(renderer->ReadPixels());

    // At scale 20 the box reaches 10 units towards the camera: its face is at z = 90, which is 95
    // from the camera at z = -5.
    near.localToWorld = Matrix4x4::TRS({0, 0, 100}, Quaternion::identity(), Vector3::one() * 20);
    Draw();
    Rgba8 farPixel = Centre(renderer->ReadPixels());

    EXPECT_EQ(nearPixel, (Rgba8{255, 255, 255, 255})) << Describe(nearPixel);
    // The face is 95 units away: (95 - 10) / 190 of the way to the fog colour.
    float fog = (95.0f - 10.0f) / 190.0f;
    // The share is about 0.447, so red and green fall to about 141 while blue stays 255.
    Rgba8 expected = Rgba8::FromColor(Color::Lerp(Color::white(), Color::blue(), fog));
    EXPECT_TRUE(Near(farPixel, expected, 3)) << Describe(farPixel) << " instead of " << Describe(expected);
}

// Each case changes one thing about a box that would otherwise fill the centre.
TEST_F(RendererTest, NothingDrawnLeavesTheBackground) {
    struct Case {
        const char* what;
        std::function<void(Camera&, RenderItem&)> change;
    };
    // The cull distance case works because the box is 5 units away and its layer is only drawn up
    // to 2.
    const std::vector<Case> cases = {
        {"hidden renderer", [](Camera&, RenderItem& item) { item.visible = false; }},
        {"layer not in the culling mask", [](Camera& c, RenderItem& item) { item.layer = 3; c.cullingMask = ~(1u << 3); }},
        {"beyond the layer's cull distance",
         [](Camera& c, RenderItem& item) { item.layer = 4; c.layerCullDistances[4] = 2; }},
        {"faded out by _Visibility",
         [](Camera&, RenderItem& item) { item.materials.Instance()->SetFloat(ShaderProperty::Visibility, 0); }},
    };
    for (const Case& c : cases) {
        items.clear();
        // Start from a new camera, or the culling mask and distances of one case would carry over
        // and hide the box in the next.
        camera = Camera{};
        camera.position = {0, 0, -5};
        camera.backgroundColor = Color::black();
        RenderItem& item = Add(box, MakeMaterial(ShaderKind::Lit, Color::red()));
        c.change(camera, item);
        Draw();
        EXPECT_EQ(Centre(renderer->ReadPixels()), Background) << c.what;
    }
}

TEST_F(RendererTest, InstancedAndPerObjectDrawingGiveTheSamePicture) {
    auto sphere = std::make_shared<Mesh>(Primitives::Sphere(0.3f));
    auto red = MakeMaterial(ShaderKind::Lit, Color::red());
    auto gem = MakeMaterial(ShaderKind::Lit, Color::white());
    gem->SetFloat(ShaderProperty::RimIntensity, 0.5f);
    camera.position = {0, 3, -8};
    camera.rotation = Quaternion::Euler(15, 0, 0);
    for (int i = 0; i < 30; ++i) {
        // Spreads the objects over six columns, five rows (i / 6 is a whole-number division) and
        // four depths, so that some overlap.
        Vector3 position{float(i % 6) - 2.5f, float(i / 6) * 0.6f - 1.0f, float(i % 4)};
        // Taking the mesh by threes and the material by twos makes all four pairs occur, mixed
        // through the list.
        RenderItem& item = Add(i % 3 == 0 ? sphere : box, i % 2 == 0 ? red : gem, position, Vector3::one() * 0.4f);
        // Every fifth object gets its own colour by property block, which must not split a batch:
        // the instanced count below is still 4.
        if (i % 5 == 0) item.propertyBlock.SetColor(ShaderProperty::Color, Color::green());
    }

    RenderStats instanced = Draw();
    Image instancedImage = renderer->ReadPixels();
    renderer->SetInstancing(false);
    RenderStats perObject = Draw();
    Image perObjectImage = renderer->ReadPixels();

    // The pictures must match in every pixel, with no tolerance.
    EXPECT_EQ(instancedImage, perObjectImage);
    EXPECT_EQ(perObject.drawCalls, 30);
    EXPECT_EQ(instanced.drawCalls, 4) << "two meshes by two materials";
    EXPECT_EQ(instanced.instances, perObject.instances);
    EXPECT_EQ(instanced.triangles, perObject.triangles);
}

TEST_F(RendererTest, AMeshCombinedFromTwoBoxesDrawsBothWhereTheCameraSaysTheyAre) {
    // Half a side is 0.4, so the front faces lie at z = -0.4, where the pixels below are taken.
    // Centred at 1.2 either side, the boxes leave x from -0.8 to 0.8 empty.
    Mesh single = Primitives::Box({0.8f, 0.8f, 0.8f});
    std::vector<CombineInstance> sources{
        {&single, Matrix4x4::TRS({-1.2f, 0, 0}, Quaternion::identity(), Vector3::one())},
        {&single, Matrix4x4::TRS({1.2f, 0, 0}, Quaternion::identity(), Vector3::one())},
    };
    Add(std::make_shared<Mesh>(Mesh::Combine(sources)), MakeMaterial(ShaderKind::Unlit, Color::red()));
    RenderStats stats = Draw();
    Image image = renderer->ReadPixels();

    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_LT(camera.WorldToScreenPoint({-1.2f, 0, -0.4f}).x, image.width() / 2.0f);
    EXPECT_EQ(PixelAt(image, {-1.2f, 0, -0.4f}), Red) << "the box at negative x, on the left";
    EXPECT_EQ(PixelAt(image, {1.2f, 0, -0.4f}), Red) << "the box at positive x, on the right";
    EXPECT_EQ(PixelAt(image, {0, 0, -0.4f}), Background) << "the gap between them";
    EXPECT_EQ(PixelAt(image, {-1.2f, 0.3f, -0.4f}), Red) << "up in the world is up on the screen";
    // 0.6 is above the box, whose top is at 0.4.
    EXPECT_EQ(PixelAt(image, {-1.2f, 0.6f, -0.4f}), Background);
}

// An opaque material with a see-through colour must still write full alpha, or the finished
// picture would have holes in it.
TEST_F(RendererTest, OpaqueSurfacesCoverTheTargetWhateverTheirAlpha) {
    Add(box, MakeMaterial(ShaderKind::Lit, Color::clear()));
    Draw();
    EXPECT_EQ(Centre(renderer->ReadPixels()).a, 255);
}

TEST_F(RendererTest, TransparentSurfacesBlendBackToFrontWhateverTheOrderGiven) {
    auto quad = std::make_shared<Mesh>(Primitives::Quad(4, 4));
    // The red box fills z from 1 to 5, so it lies behind both panes.
    Add(box, MakeMaterial(ShaderKind::Unlit, Color::red()), {0, 0, 3}, Vector3::one() * 4);
    auto glass = [&](Color color) {
        auto material = MakeMaterial(ShaderKind::Unlit, color);
        material->SetRenderQueue(RenderQueue::Transparent);
        return material;
    };
    // The nearer blue pane is added before the green one, so drawing in the order given would
    // blend them the wrong way round.
    Add(quad, glass({0, 0, 1, 0.5f}), {0, 0, -2});
    Add(quad, glass({0, 1, 0, 0.5f}), {0, 0, 0});
    Draw();
    // Green over red first, then blue over that.
    Color expected = Color::Lerp(Color::Lerp(Color::red(), Color::green(), 0.5f), Color::blue(), 0.5f);
    Rgba8 centre = Centre(renderer->ReadPixels());
    EXPECT_TRUE(Near(centre, Rgba8::FromColor(expected), 2)) << Describe(centre);
    EXPECT_EQ(centre.a, 255) << "the picture stays opaque";
}

TEST_F(RendererTest, ChangesToMeshesAndMaterialsShowOnTheNextFrame) {
    auto shared = MakeMaterial(ShaderKind::Unlit, Color::white());
    auto mesh = std::make_shared<Mesh>(Primitives::Box());
    RenderItem& left = Add(mesh, shared, {-1, 0, 0}, Vector3::one() * 0.8f);
    RenderItem& right = Add(mesh, shared, {1, 0, 0}, Vector3::one() * 0.8f);
    Draw();
    // Both items use one mesh, so it is uploaded once.
    EXPECT_EQ(renderer->uploadedMeshCount(), 1u);

    // Instance gives the left item a material of its own, while the right one keeps the shared
    // material and overrides its colour in the block.
    left.materials.Instance()->SetColor(Color::red());
    right.propertyBlock.SetColor(ShaderProperty::Color, {1, 1, 0, 1});
    Draw();
    Image image = renderer->ReadPixels();
    EXPECT_EQ(PixelAt(image, {-1, 0, -0.4f}), Red) << "its own material";
    EXPECT_EQ(PixelAt(image, {1, 0, -0.4f}), (Rgba8{255, 255, 0, 255})) << "its property block";
    EXPECT_EQ(shared->color(), Color::white()) << "the shared material is untouched";

    std::vector<Color> cyan(static_cast<std::size_t>(mesh->vertexCount()), Color{0, 1, 1, 1});
    mesh->SetColors(cyan);
    Draw();
    // Vertex colours multiply the item's colour: cyan times yellow leaves only green.
    EXPECT_EQ(PixelAt(renderer->ReadPixels(), {1, 0, -0.4f}), (Rgba8{0, 255, 0, 255})) << "new vertex colours";

    // Both the items and the local pointer hold the mesh, so both must let go. The GPU copy is
    // counted as gone after the next draw.
    items.clear();
    mesh.reset();
    Draw();
    EXPECT_EQ(renderer->uploadedMeshCount(), 0u) << "the GPU copy goes with the mesh";
}

TEST_F(RendererTest, AMirroredObjectStillShowsItsOutside) {
    // A scale of -1 on one axis reverses the winding of every triangle, which is what face culling
    // goes by.
    Add(box, MakeMaterial(ShaderKind::Unlit, Color::red()), {}, {-1, 1, 1});
    Draw();
    EXPECT_EQ(Centre(renderer->ReadPixels()), Red);
}

TEST_F(RendererTest, TextLabelsDrawGlyphShapesNotBlocks) {
    Font font = Font::Load(Font::DefaultPath());
    auto material = MakeMaterial(ShaderKind::Text, Color::white());
    material->SetMainTexture(font.atlas());
    auto label = std::make_shared<Mesh>(BuildTextMesh(font, "X1.2", {.size = 2.0f}));
    Add(label, material);
    Draw();
    Image image = renderer->ReadPixels();
    Vector3 low = camera.WorldToScreenPoint(label->bounds().min());
    Vector3 high = camera.WorldToScreenPoint(label->bounds().max());
    int lit = 0, area = 0;
    // Visits the label's bounds as projected to the screen, counting all pixels in area and the
    // bright ones in lit.
    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y)
        for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x, ++area)
            if (image.At(x, y).r > 128) ++lit;
    // Glyphs should cover between a tenth and eight tenths of the rectangle; solid quads would
    // fill nearly all of it.
    EXPECT_GT(lit, area / 10) << "glyphs are drawn";
    EXPECT_LT(lit, area * 8 / 10) << "with their shapes, not as filled quads";
    EXPECT_EQ(image.At(1, 1), Background);
}

TEST_F(RendererTest, ScreenshotsAndRenderTargetsHoldThePicture) {
    Add(box, MakeMaterial(ShaderKind::Lit, Color::red()));
    Draw();
    Image screen = renderer->ReadPixels();
    const TestSupport::TemporaryFolder folder("renderer-test");
    const std::filesystem::path now = folder / "now.png";
    renderer->CaptureScreenshot(now);
    EXPECT_EQ(ReadImage(now), screen);

    RenderTarget target({32, 32});
    camera.backgroundColor = Color::blue();
    // Uses the pointers left by the Draw above, with a blue background to tell this picture from
    // the one in the window.
    renderer->Render(camera, pointers, target);
    Image offscreen = renderer->ReadPixels(target);
    EXPECT_EQ(camera.targetSize(), (Extent{32, 32}));
    EXPECT_EQ(Centre(offscreen), Red);
    EXPECT_EQ(offscreen.At(0, 0), (Rgba8{0, 0, 255, 255}));

    // A screenshot asked for before the frame is drawn holds that frame once it ends.
    const std::filesystem::path requested = folder / "requested.png";
    renderer->RequestScreenshot(requested);
    // This folder does not exist. The failure must be logged once, without an exception and
    // without losing the request before it.
    renderer->RequestScreenshot("/no/such/folder/shot.png");
    // Green tells the requested frame from the red one drawn earlier.
    items.front().materials.Instance()->SetColor(Color::green());
    Draw();
    EXPECT_FALSE(std::filesystem::exists(requested)) << "written when the frame ends";
    renderer->EndFrame();
    EXPECT_EQ(Centre(ReadImage(requested)), (Rgba8{0, 255, 0, 255}));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("/no/such/folder/shot.png"), std::string::npos) << log.Errors()[0];
}

} // namespace
} // namespace Platform
