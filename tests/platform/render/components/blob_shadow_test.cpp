/*
 * Checks the flat shadow items that BlobShadow components add to what a scene draws. Figures are
 * built from JSON templates with the fixture's engine, and the fixture's SceneRendering then
 * collects the items to draw. Shadows are picked out by their material's shader, so the tests can
 * count them while casters and whole objects are switched on and off.
 */
#include "platform/render/components/blob_shadow.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/render_components.h"
#include "platform/render/components/scene_rendering.h"
#include "platform/scene/game_object.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/transform.h"
#include "support/engine_fixture.h"

namespace Platform {
namespace {

class BlobShadowTest : public TestSupport::EngineFixture {
protected:
    BlobShadowTest() { RegisterRenderComponents(engine.Components(), TestSupport::AssetsFolder()); }

    // Gather also returns the casters' own Lit boxes, so only items with the Shadow shader are
    // kept.
    std::vector<const RenderItem*> ShadowItems() {
        std::vector<const RenderItem*> shadows;
        for (const RenderItem* item : rendering.Gather())
            if (item->materials.Shared()->shader() == ShaderKind::Shadow) shadows.push_back(item);
        return shadows;
    }

    SceneRendering rendering;
    // Declared after rendering, so it is destroyed first and never outlives the object it was
    // given.
    ScopedSceneRendering scope{rendering};
};

// A figure whose model is hidden in a batch (its object inactive) but still shown there.
constexpr const char* Figure = R"({"components": [{"type": "BlobShadow", "fields": {"radius": 0.5, "casters": ["Model", "Other"]}}],
  "children": [{"name": "Model", "active": false, "components": [{"type": "MeshFilter", "fields": {"mesh": "Box"}},
                {"type": "MeshRenderer", "fields": {"shader": "Lit"}}]},
               {"name": "Other", "components": [{"type": "MeshFilter", "fields": {"mesh": "Box"}},
                {"type": "MeshRenderer", "fields": {"shader": "Lit"}}]}]})";

TEST_F(BlobShadowTest, AShadowLiesFlatUnderItsFigureWhileAnyCasterIsShown) {
    GameObject& figure = InstantiateTemplate("Figure", Figure);
    GameObject& copy = Instantiate(figure);
    figure.transform().SetPosition({1, 2, 3});
    figure.transform().SetLocalScale({2, 2, 2});
    auto shadows = ShadowItems();
    ASSERT_EQ(shadows.size(), 2u);
    EXPECT_EQ(shadows[0]->mesh, shadows[1]->mesh) << "one quad and one material: one instanced draw";
    EXPECT_EQ(shadows[0]->materials.Shared(), shadows[1]->materials.Shared());
    const Matrix4x4& placed = shadows[0]->localToWorld;
    // The lift is added to the height as it is, not multiplied by the figure's scale of 2.
    EXPECT_EQ(placed.GetPosition(), (Vector3{1, 2 + BlobShadow::DefaultLift, 3}));
    EXPECT_FLOAT_EQ(placed.MultiplyVector({1, 0, 0}).x, 2.0f) << "radius 0.5 at scale 2 is 2 wide";
    // Only the width grows with the figure: the y axis keeps length 1 even at scale 2.
    EXPECT_FLOAT_EQ(placed.MultiplyVector({0, 1, 0}).y, 1.0f);

    auto* model = figure.transform().Find("Model")->gameObject().GetComponent<MeshRenderer>();
    auto* other = figure.transform().Find("Other")->gameObject().GetComponent<MeshRenderer>();
    other->SetEnabled(false);
    EXPECT_EQ(ShadowItems().size(), 2u) << "the inactive model's renderer is still enabled";
    model->SetEnabled(false);
    EXPECT_EQ(ShadowItems().size(), 1u) << "no caster shown: no shadow; the copy keeps its own";
    other->SetEnabled(true);
    EXPECT_EQ(ShadowItems().size(), 2u);
    // Hiding the copy's whole object takes its shadow away too, which leaves the original
    // figure's.
    copy.SetActive(false);
    EXPECT_EQ(ShadowItems().size(), 1u);
}

// Zero is the edge of the allowed range, so it must be refused along with negative values.
TEST_F(BlobShadowTest, ABadRadiusIsRefusedNamingTheField) {
    try {
        InstantiateTemplate("Flat", R"({"components": [{"type": "BlobShadow", "fields": {"radius": 0}}]})");
        ADD_FAILURE() << "loaded";
    } catch (const TemplateError& error) {
        EXPECT_NE(std::string(error.what()).find("radius: must be > 0"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace Platform
