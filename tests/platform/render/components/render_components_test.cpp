/*
 * Checks what the render components put into the list of items to draw: meshes, particles,
 * animated figures and world text. Each test builds objects from JSON templates, often copies one
 * with Instantiate, changes the copy, then gathers and compares items. Two things matter
 * throughout: copies share meshes and materials by pointer where they can, and differences such as
 * colour travel in an item's property block. Bad template fields must end in a TemplateError that
 * names the field.
 */
#include "platform/render/components/render_components.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/render/components/camera_output.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/particle_system.h"
#include "platform/render/components/rig_renderer.h"
#include "platform/render/components/scene_rendering.h"
#include "platform/render/components/text_renderer.h"
#include "platform/render/shader_property.h"
#include "platform/scene/game_object.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/template_library.h"
#include "support/allocation_counter.h"
#include "support/engine_fixture.h"

namespace Platform {
namespace {

class RenderComponentsTest : public TestSupport::EngineFixture {
protected:
    // Runs before each test body, because a template can only be instantiated once the component
    // types it names are registered.
    RenderComponentsTest() { RegisterRenderComponents(engine.Components(), TestSupport::AssetsFolder()); }

    // Copies the gathered pointers into a vector, not the items they point to, so an item's
    // contents still belong to the rendering.
    std::vector<const RenderItem*> Gather() {
        auto items = rendering.Gather();
        return {items.begin(), items.end()};
    }

    SceneRendering rendering;
    ScopedSceneRendering scope{rendering};
};

constexpr const char* RedBox = R"({"components": [{"type": "MeshFilter", "fields": {"mesh": "Box"}},
    {"type": "MeshRenderer", "fields": {"shader": "Unlit", "color": {"r": 1, "g": 0, "b": 0, "a": 1}}}]})";

// Sharing is checked by comparing pointers: equal looks would not be enough. An item must leave
// the list both when its renderer is disabled and when its object is inactive.
TEST_F(RenderComponentsTest, CopiesOfATemplateShareMeshAndMaterialAndLeaveWhenHidden) {
    GameObject& first = InstantiateTemplate("RedBox", RedBox);
    GameObject& second = Instantiate(first);
    // Only the second object is moved and given a layer, so items[1] also shows that the items
    // come in the order the objects were made.
    second.transform().SetPosition({2, 0, 0});
    second.SetLayer(8);
    auto items = Gather();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->mesh, items[1]->mesh);
    EXPECT_EQ(items[0]->materials.Shared(), items[1]->materials.Shared());
    EXPECT_EQ(items[0]->materials.Shared()->shader(), ShaderKind::Unlit);
    EXPECT_EQ(items[1]->localToWorld.GetPosition(), (Vector3{2, 0, 0}));
    EXPECT_EQ(items[1]->layer, 8);

    second.GetComponent<MeshRenderer>()->SetEnabled(false);
    EXPECT_EQ(Gather().size(), 1u);
    first.SetActive(false);
    EXPECT_EQ(Gather().size(), 0u);
    // The first object is still inactive here, so the one item is the second's.
    second.GetComponent<MeshRenderer>()->SetEnabled(true);
    EXPECT_EQ(Gather().size(), 1u);
    // Its own material: no longer shared, the other keeps the template's.
    second.GetComponent<MeshRenderer>()->material().SetColor(Color::blue());
    EXPECT_EQ(first.GetComponent<MeshRenderer>()->sharedMaterial()->color(), Color::red());
}

TEST_F(RenderComponentsTest, BadTemplateFieldsNameTheFieldAndTheChoices) {
    // One faulty component: its type, its fields as JSON text, and a piece of the error that must
    // come back.
    struct Case {
        const char* component;
        const char* fields;
        const char* message;
    };
    // Some messages are only the beginning of the real one. The shader case stops after the first
    // name, for example, so the list of shaders can grow without breaking the test.
    const Case cases[] = {
        {"MeshFilter", R"({"mesh": "Teapot"})", "fields.mesh: unknown mesh 'Teapot'; the meshes are Box, Sphere"},
        {"MeshRenderer", R"({"shader": "Phong"})", "fields.shader: unknown shader 'Phong'; the shaders are Lit"},
        {"CameraOutput", R"({"clear": "Sky"})", "fields.clear: must be SolidColor, DepthOnly or Nothing, not 'Sky'"},
        {"CameraOutput", R"({"cullingMask": ["Roads", "Clouds"]})", "fields.cullingMask: unknown layer 'Clouds'"},
        {"CameraOutput", R"({"near": 5, "far": 1})", "fields.far: the clip planes must satisfy 0 < near < far"},
        {"ParticleSystem", R"({"effect": "Fireworks"})", "fields.effect: "},
        {"RigRenderer", R"({"colour": {"r": 1, "g": 1, "b": 1, "a": 1}})", "colour"},
    };
    for (const Case& c : cases) {
        // For the first case this gives {"components": [{"type": "MeshFilter", "fields": {"mesh":
        // "Teapot"}}]}.
        const std::string json =
            std::string(R"({"components": [{"type": ")") + c.component + R"(", "fields": )" + c.fields + "}]}";
        try {
            InstantiateTemplate("Bad", json);
            ADD_FAILURE() << c.component << " " << c.fields << " was accepted";
        } catch (const TemplateError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST_F(RenderComponentsTest, ACrowdOfFiguresSharesThePartMeshesAndKeepsEachColour) {
    constexpr const char* Figure = R"({"components": [{"type": "Animator", "fields": {"controller": "Hero"}},
        {"type": "RigRenderer", "fields": {"color": {"r": 0, "g": 1, "b": 0, "a": 1}}}]})";
    GameObject& first = InstantiateTemplate("Figure", Figure);
    GameObject& second = Instantiate(first);
    // The colour is changed on the copy alone, so the first figure must stay green.
    second.GetComponent<RigRenderer>()->SetColor(Color::red());
    AdvanceFrame(1.0 / 60.0);
    auto items = Gather();
    ASSERT_FALSE(items.empty());
    // Two figures with the same rig give the same number of parts, so the total must be even.
    ASSERT_EQ(items.size() % 2, 0u);
    std::set<const Mesh*> meshes;
    for (const RenderItem* item : items) meshes.insert(item->mesh.get());
    const RigPartMeshes& parts = rendering.PartMeshes();
    // Compares addresses, so a figure that built a capsule of its own would fail even if it looked
    // the same.
    for (const Mesh* mesh : meshes)
        EXPECT_TRUE(mesh == parts.capsule.get() || mesh == parts.box.get() || mesh == parts.sphere.get());
    // The front item belongs to the first figure and the back item to the second. Their colours
    // differ while the material stays the same, because the colour is in the property block.
    EXPECT_EQ(items.front()->propertyBlock.GetColor(ShaderProperty::Color), Color::green());
    EXPECT_EQ(items.back()->propertyBlock.GetColor(ShaderProperty::Color), Color::red());
    EXPECT_EQ(items.front()->materials.Shared(), items.back()->materials.Shared());
}

TEST_F(RenderComponentsTest, ParticlesBecomeBillboardItemsAtTheirPositionsAndSizes) {
    GameObject& effect = InstantiateTemplate("Shine", R"({"components": [
        {"type": "ParticleSystem", "fields": {"effect": "ChestShine", "seed": 3}}, {"type": "ParticleRenderer"}]})");
    // Thirty steps of a sixtieth of a second run the effect for half a second, so there are
    // particles to compare.
    constexpr int Frames = 30;
    for (int i = 0; i < Frames; ++i) AdvanceFrame(1.0 / 60.0);
    const ParticleEffect& particles = *effect.GetComponent<ParticleSystem>()->effect();
    auto items = Gather();
    // One item per live particle. The check for an empty list below guards the indexing that
    // follows.
    ASSERT_EQ(items.size(), particles.ParticleCount());
    ASSERT_FALSE(items.empty());
    const ParticleInstance& first = particles.Emitters()[0].Instances()[0];
    EXPECT_EQ(items[0]->materials.Shared()->shader(), ShaderKind::Particles);
    EXPECT_EQ(items[0]->localToWorld.GetPosition(), first.position);
    EXPECT_EQ(items[0]->propertyBlock.GetColor(ShaderProperty::Color), first.color);
}

TEST_F(RenderComponentsTest, WorldTextIsTheRenderersOwnMeshRebuiltInPlaceWhenTheTextChanges) {
    GameObject& label = InstantiateTemplate("Label", R"({"components": [{"type": "TextRenderer", "fields":
        {"text": "X1.0", "size": 2, "alignment": "left", "color": {"r": 1, "g": 1, "b": 0, "a": 1}}}]})");
    GameObject& copy = Instantiate(label);
    auto& text = *label.GetComponent<TextRenderer>();
    auto& copied = *copy.GetComponent<TextRenderer>();
    copied.SetText("X12.5");
    auto items = Gather();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_NE(items[0]->mesh, items[1]->mesh) << "each label has its own glyphs";
    EXPECT_EQ(items[0]->materials.Shared(), items[1]->materials.Shared()) << "one material for all labels";
    EXPECT_EQ(items[0]->materials.Shared()->shader(), ShaderKind::Text);
    EXPECT_EQ(items[0]->propertyBlock.GetColor(ShaderProperty::Color), (Color{1, 1, 0, 1}));
    // Four vertices per character: "X1.0" needs 16 and the copy's "X12.5" needs 20.
    EXPECT_EQ(text.mesh().vertexCount(), 4 * 4);
    EXPECT_EQ(copied.mesh().vertexCount(), 5 * 4);
    // Left alignment starts the text at x = 0; the hundredth leaves room for a glyph that reaches
    // slightly past its origin.
    EXPECT_GE(text.mesh().bounds().min().x, -0.01f) << "left aligned";
    EXPECT_LT(text.mesh().bounds().size().y, 2.0f);

    // Relabelling with texts no longer than before reuses the storage.
    const std::uint64_t version = text.mesh().version();
    text.SetText("X1.0");
    EXPECT_EQ(text.mesh().version(), version) << "the same text rebuilds nothing";
    // Counting starts only now, after the first build and gather have made their storage. The
    // three texts have four characters like the first one, and gathering is counted as well.
    const TestSupport::AllocationScope allocations;
    for (const char* shown : {"X1.2", "X3.0", "X1.4"}) {
        text.SetText(shown);
        rendering.Gather();
    }
    EXPECT_EQ(allocations.Count(), 0u);
    // The version has moved on, so the zero allocations come from rebuilding in place and not from
    // skipping the work.
    EXPECT_NE(text.mesh().version(), version);

    // The one item left is the copy, which still shows "X12.5".
    text.SetText("");
    EXPECT_EQ(Gather().size(), 1u) << "an empty label draws nothing";
    EXPECT_THROW(InstantiateTemplate("Bad", R"({"components": [{"type": "TextRenderer", "fields": {"alignment": "up"}}]})"),
                 TemplateError);
}

} // namespace
} // namespace Platform
