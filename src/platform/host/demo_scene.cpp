/*
 * Fills a new scene with a camera, a ground, spinning shapes, a running crowd, a brick wall, a
 * ball, particle effects and, if asked for, a UI panel. BuildDemoScene calls one builder for each
 * part; the wall and the ball come before the panel, because the panel's logic needs pointers to
 * both. Small components then do the work of each frame: Spin and Runner move their own objects,
 * and WallPanel links the button and the bar to the physics bodies. The scene owns the objects,
 * and the pointers passed between the builders only refer to them.
 */
#include "platform/host/demo_scene.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "platform/animation/components/animator_component.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/virtual_camera.h"
#include "platform/host/host.h"
#include "platform/math/mathf.h"
#include "platform/particles/particle_effect_loader.h"
#include "platform/physics/components/primitive_colliders.h"
#include "platform/physics/components/rigidbody.h"
#include "platform/random.h"
#include "platform/render/components/camera_output.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/particle_renderer.h"
#include "platform/render/components/particle_system.h"
#include "platform/render/components/rig_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/shader_property.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Platform {

namespace {

constexpr Color SkyColor{0.62f, 0.78f, 0.93f, 1.0f};
constexpr float FogStart = 12.0f;
constexpr float FogEnd = 48.0f;
// A fixed seed gives the crowd's random draws and the particle systems the same start in each
// build, so runs can be compared.
constexpr std::uint64_t DemoSeed = 7;

// Layout of the scene along +z, the camera behind and above the origin looking ahead.
constexpr Vector3 CameraPosition{0.0f, 4.0f, -8.0f};
constexpr Vector3 CameraEuler{8.0f, 0.0f, 0.0f};
constexpr float PrimitiveRowZ = 3.0f;
constexpr float PrimitiveScale = 0.85f;
constexpr float PrimitiveSpacing = 0.95f;
constexpr float CrowdStartZ = 5.0f;
constexpr float CrowdSpacing = 0.9f;
constexpr int CrowdColumns = 20;
constexpr float CrowdSpeed = 2.2f;
constexpr float CrowdLoopLength = 30.0f;
constexpr float WallZ = 20.0f;
constexpr Vector3 BrickSize{0.6f, 0.3f, 0.3f};
constexpr int WallColumns = 20;
constexpr float BrickMass = 0.4f;
constexpr float BallRadius = 0.7f;
constexpr float BallMass = 6.0f;
constexpr Vector3 BallThrow{0.0f, 3.0f, 16.0f};
// The ball starts at z 13, 7 units before the wall's middle plane; at 16 units a second it gets
// there in about 0.44 s if nothing slows it.
constexpr Vector3 BallStart{0.0f, 1.5f, WallZ - 7.0f};
constexpr float FallenHeight = 0.2f;
constexpr float SpinDegreesPerSecond = 45.0f;
constexpr float EffectScale = 1.8f;

constexpr std::array<Color, 3> CrowdColors{{{0.95f, 0.3f, 0.3f, 1.0f}, {0.3f, 0.55f, 0.95f, 1.0f}, {0.35f, 0.85f, 0.4f, 1.0f}}};

// Makes a new material on each call, so callers that want to share one must keep the pointer. The
// fog has the colour of the camera's background, so distant objects fade into the sky.
std::shared_ptr<Material> LitMaterial(Color color) {
    auto material = std::make_shared<Material>(ShaderKind::Lit);
    material->SetColor(color);
    material->SetColor(ShaderProperty::FogColor, SkyColor);
    material->SetFloat(ShaderProperty::FogStart, FogStart);
    material->SetFloat(ShaderProperty::FogEnd, FogEnd);
    return material;
}

// Mesh and material are held by shared pointer: BuildWall passes one mesh for all its bricks, so a
// change to that mesh would show on each of them.
MeshRenderer& AddMesh(GameObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    object.AddComponent<MeshFilter>().sharedMesh = std::move(mesh);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

/// Turns its object about y.
class Spin final : public Cloneable<Spin> {
protected:
    void Update() override {
        // Scaling by the frame time keeps the speed independent of the frame rate: at 45 degrees a
        // second a full turn takes 8 s.
        transform().Rotate(Vector3{0.0f, SpinDegreesPerSecond * Time::deltaTime(), 0.0f});
    }
};

/// Runs its figure forward and back to the start of the crowd's track.
class Runner final : public Cloneable<Runner> {
protected:
    void Update() override {
        Vector3 position = transform().position();
        position.z += CrowdSpeed * Time::deltaTime();
        // Subtracting the loop length, rather than setting the start position, keeps the overshoot
        // and with it the distance between rows: z 35.1 becomes 5.1. One subtraction is enough
        // while a frame moves a figure less than 30 units, which takes about 13.6 s at this speed.
        if (position.z > CrowdStartZ + CrowdLoopLength) position.z -= CrowdLoopLength;
        transform().SetPosition(position);
    }
};

/// The panel's logic: the button throws a ball at the wall, the bar shows the share of fallen bricks.
class WallPanel final : public Cloneable<WallPanel> {
public:
    // These pointers do not own what they refer to; BuildPanel fills them in after the component
    // is added, so both methods check before use.
    Rigidbody* ball = nullptr;
    Ui::Image* bar = nullptr;
    std::vector<Transform*> bricks;

    // There is a single ball, so a throw takes it back from wherever it lies, even in mid-flight,
    // and sends it off again.
    void Throw() {
        if (!ball) return;
        ball->transform().SetPosition(BallStart);
        ball->SetVelocity(BallThrow);
    }

protected:
    void Update() override {
        // An empty list has to leave here, as the share below would be 0 divided by 0.
        if (!bar || bricks.empty()) return;
        int fallen = 0;
        for (const Transform* brick : bricks)
            if (brick->position().y < FallenHeight + BrickSize.y) ++fallen;
        bar->SetFillAmount(static_cast<float>(fallen) / static_cast<float>(bricks.size()));
    }
};

// Uses two objects: the pose belongs to the one with the VirtualCamera, while the one that
// produces the picture gets no position here and leaves that to its CameraBrain.
void BuildCamera(Scene& scene) {
    GameObject& rig = scene.CreateGameObject("Demo Camera");
    rig.transform().SetPosition(CameraPosition);
    rig.transform().SetRotation(Quaternion::Euler(CameraEuler));
    rig.AddComponent<VirtualCamera>().SetPriority(1);

    GameObject& main = scene.CreateGameObject("Main Camera");
    main.AddComponent<CameraBrain>();
    CameraOutput& output = main.AddComponent<CameraOutput>();
    output.camera.backgroundColor = SkyColor;
}

void BuildGround(Scene& scene) {
    GameObject& ground = scene.CreateGameObject("Ground");
    ground.transform().SetPosition({0.0f, 0.0f, 25.0f});
    // The ground has its own shader kind, so LitMaterial cannot serve it; the fog values must
    // still match those of the other materials, or the ground would fade differently from what
    // stands on it.
    auto material = std::make_shared<Material>(ShaderKind::Ground);
    material->SetColor({0.55f, 0.6f, 0.5f, 1.0f});
    material->SetColor(ShaderProperty::FogColor, SkyColor);
    material->SetFloat(ShaderProperty::FogStart, FogStart);
    material->SetFloat(ShaderProperty::FogEnd, FogEnd);
    AddMesh(ground, std::make_shared<Mesh>(Primitives::Plane(40.0f, 90.0f)), material);
    // The floor the bricks land on: a static box whose top is the plane.
    GameObject& floor = scene.CreateGameObject("Floor");
    // The box is 1 unit high and centred at y -0.5, so its top lies at y 0. Along z it reaches
    // from -20 to 70, well past the wall at 20.
    floor.transform().SetPosition({0.0f, -0.5f, 25.0f});
    floor.AddComponent<BoxCollider>(Vector3{40.0f, 1.0f, 90.0f});
}

void BuildPrimitives(Scene& scene) {
    struct Shape {
        const char* name;
        Mesh mesh;
        Color color;
    };
    const std::array<Shape, 7> shapes{{
        {"Box", Primitives::Box(), {0.95f, 0.45f, 0.3f, 1.0f}},
        {"Sphere", Primitives::Sphere(), {0.95f, 0.8f, 0.25f, 1.0f}},
        {"Capsule", Primitives::Capsule(0.35f, 1.2f), {0.4f, 0.85f, 0.45f, 1.0f}},
        {"Cylinder", Primitives::Cylinder(0.4f, 1.0f), {0.3f, 0.75f, 0.9f, 1.0f}},
        {"Cone", Primitives::Cone(0.45f, 1.0f), {0.55f, 0.45f, 0.95f, 1.0f}},
        {"Torus", Primitives::Torus(0.4f, 0.14f), {0.95f, 0.4f, 0.75f, 1.0f}},
        {"Gem", Primitives::Gem(0.45f), {0.35f, 0.95f, 0.9f, 1.0f}},
    }};
    // Centres the row on x 0: seven shapes have six gaps, so the first stands at -0.95 * 6 / 2 =
    // -2.85 and the last at 2.85.
    const float left = -PrimitiveSpacing * static_cast<float>(shapes.size() - 1) / 2.0f;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        GameObject& object = scene.CreateGameObject(shapes[i].name);
        object.transform().SetPosition({left + PrimitiveSpacing * static_cast<float>(i), 0.6f, PrimitiveRowZ});
        object.transform().SetLocalScale(Vector3::one() * PrimitiveScale);
        AddMesh(object, std::make_shared<Mesh>(shapes[i].mesh), LitMaterial(shapes[i].color));
        object.AddComponent<Spin>();
    }
}

// Places the figures row by row behind one another, all under one parent object. Each figure takes
// two random draws, first for its x and then for its animation, so adding or reordering draws
// changes the look of the whole crowd.
int BuildCrowd(Scene& scene, int count) {
    // One white material serves the whole crowd; the colour of a figure is set on its renderer
    // instead, which lets the figures share the material.
    auto material = LitMaterial(Color::white());
    Random random(DemoSeed);
    GameObject& crowd = scene.CreateGameObject("Crowd");
    const float left = -CrowdSpacing * static_cast<float>(CrowdColumns - 1) / 2.0f;
    for (int i = 0; i < count; ++i) {
        GameObject& figure = crowd.CreateChild("Figure " + std::to_string(i));
        // Figure 45 is in column 5: -8.55 + 0.9 * 5 = -4.05, moved by up to 0.15 either way so
        // that the columns look less rigid.
        const float x = left + CrowdSpacing * static_cast<float>(i % CrowdColumns) + random.NextFloat(-0.15f, 0.15f);
        // The integer division gives the row: figure 45 is in row 2, at z 5 + 1.8 = 6.8. Large
        // crowds wrap around to stay on the track Runner uses: row 34 would be 30.6 behind the
        // start and lands at 0.6, among the earlier rows.
        const float z = CrowdStartZ + std::fmod(CrowdSpacing * static_cast<float>(i / CrowdColumns), CrowdLoopLength);
        figure.transform().SetPosition({x, 0.0f, z});
        AnimatorComponent& animator = figure.AddComponent<AnimatorComponent>("Hero");
        // A random value for each figure keeps the crowd from running in step.
        animator.Play("Run", random.Value());
        RigRenderer& renderer = figure.AddComponent<RigRenderer>();
        renderer.SetSharedMaterial(material);
        renderer.SetColor(CrowdColors[static_cast<std::size_t>(i) % CrowdColors.size()]);
        figure.AddComponent<Runner>();
    }
    return count;
}

// Lays the bricks from the floor up, WallColumns to a row, and leaves the last row short if the
// count does not divide evenly. The returned transforms belong to the bricks, so the list must not
// be used once those are gone.
std::vector<Transform*> BuildWall(Scene& scene, int count) {
    auto mesh = std::make_shared<Mesh>(Primitives::Box(BrickSize));
    std::array<std::shared_ptr<Material>, 2> materials{LitMaterial({0.8f, 0.35f, 0.25f, 1.0f}),
                                                       LitMaterial({0.9f, 0.55f, 0.35f, 1.0f})};
    GameObject& wall = scene.CreateGameObject("Wall");
    std::vector<Transform*> bricks;
    // Centres the even rows on x 0: 20 bricks of 0.6 put the first centre at -5.7. Odd rows reach
    // half a brick, 0.3, further to the right.
    const float left = -BrickSize.x * static_cast<float>(WallColumns - 1) / 2.0f;
    for (int i = 0; i < count; ++i) {
        const int row = i / WallColumns;
        const int column = i % WallColumns;
        // Rows overlap by half a brick, as masons lay them.
        const float offset = (row % 2) * BrickSize.x / 2.0f;
        GameObject& brick = wall.CreateChild("Brick " + std::to_string(i));
        // The added half row puts the lowest bricks on the floor instead of halfway into it. Brick
        // 25 is in row 1, column 5: x is -5.7 + 3.0 + 0.3 = -2.4 and y is 0.3 * 1.5 = 0.45.
        brick.transform().SetPosition(
            {left + BrickSize.x * static_cast<float>(column) + offset, BrickSize.y * (static_cast<float>(row) + 0.5f), WallZ});
        // Row plus column alternates the two materials, so neighbours in a row differ in colour.
        AddMesh(brick, mesh, materials[static_cast<std::size_t>(row + column) % materials.size()]);
        brick.AddComponent<BoxCollider>(BrickSize);
        brick.AddComponent<Rigidbody>().SetMass(BrickMass);
        bricks.push_back(&brick.transform());
    }
    return bricks;
}

Rigidbody& BuildBall(Scene& scene) {
    GameObject& ball = scene.CreateGameObject("Ball");
    ball.transform().SetPosition(BallStart);
    AddMesh(ball, std::make_shared<Mesh>(Primitives::Sphere(BallRadius)), LitMaterial({0.25f, 0.25f, 0.3f, 1.0f}));
    ball.AddComponent<SphereCollider>(BallRadius);
    Rigidbody& body = ball.AddComponent<Rigidbody>();
    // The ball weighs as much as 15 bricks, so it can push through the wall rather than bounce
    // off.
    body.SetMass(BallMass);
    return body;
}

void BuildParticles(Scene& scene, const Host& host, const std::filesystem::path& assets) {
    (void)host;
    struct Effect {
        const char* name;
        Vector3 position;
    };
    const std::array<Effect, 2> effects{{{"ChestShine", {-2.6f, 1.6f, 4.5f}}, {"LavaBubbles", {2.6f, 0.4f, 4.5f}}}};
    std::uint64_t seed = DemoSeed;
    for (const Effect& effect : effects) {
        GameObject& object = scene.CreateGameObject(effect.name);
        object.transform().SetPosition(effect.position);
        object.transform().SetLocalScale(Vector3::one() * EffectScale);
        // The effect's name is also its file name: ChestShine is read from
        // particles/ChestShine.json in the assets folder. A new effect needs a file of the same
        // name there.
        auto data = std::make_shared<const ParticleEffectData>(
            LoadParticleEffect(assets / "particles" / (std::string(effect.name) + ".json")));
        // Each system gets its own seed, 7 and then 8, so the effects do not share one random
        // sequence.
        object.AddComponent<ParticleSystem>(std::move(data), seed++);
        object.AddComponent<ParticleRenderer>();
    }
}

// Uses one point as both anchor and pivot, so a node hangs by the matching corner or edge of its
// parent. The button, with {1, 0} and {-40, 30}, has its lower right corner 40 left of and 30
// above that of the panel. As both anchors coincide, the size delta is the full size.
Ui::Node& Box(Ui::Node& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
    Ui::Node& node = parent.CreateChild(name);
    node.SetAnchors(anchor, anchor);
    node.SetPivot(anchor);
    node.SetAnchoredPosition(position);
    node.SetSizeDelta(size);
    return node;
}

void BuildPanel(Scene& scene, Rigidbody& ball, std::vector<Transform*> bricks) {
    GameObject& object = scene.CreateGameObject("Panel");
    Ui::CanvasComponent& canvas = object.AddComponent<Ui::CanvasComponent>();
    Ui::Node& panel = Box(canvas.root(), "Panel", {0.5f, 1.0f}, {0.0f, -40.0f}, {980.0f, 300.0f});
    panel.AddWidget<Ui::Image>().SetColor({0.08f, 0.1f, 0.16f, 0.72f});

    Ui::Node& title = Box(panel, "Title", {0.0f, 1.0f}, {40.0f, -24.0f}, {900.0f, 70.0f});
    Ui::Text& titleText = title.AddWidget<Ui::Text>();
    titleText.SetText("Engine demo: bricks down");
    titleText.SetFontSize(54.0f);
    titleText.SetAlignment(Ui::Alignment::MiddleLeft);

    Ui::Node& track = Box(panel, "Bar", {0.0f, 0.0f}, {40.0f, 40.0f}, {520.0f, 70.0f});
    track.AddWidget<Ui::Image>().SetColor({0.2f, 0.22f, 0.3f, 1.0f});
    // The fill has the size of its track, so a fill amount of 1 covers the track exactly.
    Ui::Node& fill = Box(track, "Fill", {0.0f, 0.0f}, {0.0f, 0.0f}, {520.0f, 70.0f});
    Ui::Image& bar = fill.AddWidget<Ui::Image>();
    bar.SetColor({0.98f, 0.72f, 0.2f, 1.0f});
    bar.SetType(Ui::ImageType::Filled);
    bar.SetFillMethod(Ui::FillMethod::Horizontal);
    bar.SetFillAmount(0.0f);

    Ui::Node& button = Box(panel, "Button", {1.0f, 0.0f}, {-40.0f, 30.0f}, {340.0f, 100.0f});
    button.AddWidget<Ui::Image>().SetColor({0.25f, 0.6f, 0.95f, 1.0f});
    Ui::Button& press = button.AddWidget<Ui::Button>();
    Ui::Node& label = Box(button, "Label", {0.5f, 0.5f}, {0.0f, 0.0f}, {340.0f, 100.0f});
    Ui::Text& labelText = label.AddWidget<Ui::Text>();
    labelText.SetText("Throw ball");
    labelText.SetFontSize(48.0f);
    labelText.SetAlignment(Ui::Alignment::MiddleCenter);

    WallPanel& logic = object.AddComponent<WallPanel>();
    logic.ball = &ball;
    logic.bar = &bar;
    logic.bricks = std::move(bricks);
    // The listener keeps a reference to the logic component. Both live under the same Panel
    // object, so the component must not be removed while the button can still be pressed.
    press.onClick.AddListener([&logic] { logic.Throw(); });
}

/// Throws the first ball once the wall has settled for a moment.
class OpeningThrow final : public Cloneable<OpeningThrow> {
public:
    Rigidbody* ball = nullptr;

protected:
    void Start() override {
        // BuildBall has already put the ball at BallStart, so the velocity is enough here, unlike
        // in WallPanel::Throw.
        if (ball) ball->SetVelocity(BallThrow);
    }
};

} // namespace

DemoScene BuildDemoScene(Host& host, const DemoSettings& settings) {
    SceneManager& scenes = host.engine().Scenes();
    Scene& scene = scenes.CreateScene("Demo");
    scenes.SetActiveScene(scene);
    // A host without graphics has no renderer; the scene is still built in full, just without
    // light settings.
    if (Renderer* renderer = host.renderer()) {
        renderer->environment.lightDirection = {0.4f, -0.8f, 0.45f};
        renderer->environment.ambientColor = {0.45f, 0.47f, 0.52f, 1.0f};
    }
    BuildCamera(scene);
    BuildGround(scene);
    BuildPrimitives(scene);
    // The brick count is copied from the settings rather than counted, and it is taken before the
    // wall is built.
    DemoScene demo{&scene, BuildCrowd(scene, settings.crowdSize), settings.brickCount};
    std::vector<Transform*> bricks = BuildWall(scene, settings.brickCount);
    Rigidbody& ball = BuildBall(scene);
    scene.CreateGameObject("Opening Throw").AddComponent<OpeningThrow>().ball = &ball;
    BuildParticles(scene, host, host.engine().AssetsFolder());
    // The list of bricks is given away here and must not be read afterwards. Without a panel it is
    // simply dropped, while the bricks stay in the scene.
    if (settings.panel) BuildPanel(scene, ball, std::move(bricks));
    return demo;
}

} // namespace Platform
