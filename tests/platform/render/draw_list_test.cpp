/*
 * Checks how a DrawList turns render items into batches: what it culls, what it merges into one
 * instanced draw and in which order the batches come out. Tests fill a deque of items through Add,
 * adjust single items or the camera, and call Build, which passes pointers to them all to the
 * list. The results are read from its stats, batches and instances.
 */
#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/render/primitives.h"

namespace Platform {
namespace {

class DrawListTest : public ::testing::Test {
protected:
    // Returns the stored item so that a test can go on changing it before the list is built.
    RenderItem& Add(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vector3 position, int layer = 0) {
        RenderItem& item = items.emplace_back();
        item.mesh = std::move(mesh);
        item.materials.SetShared(std::move(material));
        item.localToWorld = Matrix4x4::TRS(position, Quaternion::identity(), Vector3::one());
        item.layer = layer;
        return item;
    }

    // Collects the pointers anew each time, so items added or cleared since the last call are
    // taken into account. A second call replaces the earlier result instead of adding to it.
    const DrawList& Build(bool instancing = true) {
        pointers.clear();
        for (const RenderItem& item : items) pointers.push_back(&item);
        list.Build(camera, pointers, instancing);
        return list;
    }

    std::shared_ptr<Mesh> box = std::make_shared<Mesh>(Primitives::Box());
    std::shared_ptr<Mesh> sphere = std::make_shared<Mesh>(Primitives::Sphere());
    std::shared_ptr<Material> red = std::make_shared<Material>(ShaderKind::Lit, "Red");
    std::shared_ptr<Material> blue = std::make_shared<Material>(ShaderKind::Lit, "Blue");
    Camera camera;
    // Appending to a deque leaves references to its existing elements valid, so items returned by
    // Add and pointers held by the list survive further additions. A vector could move them.
    std::deque<RenderItem> items;
    std::vector<const RenderItem*> pointers;
    DrawList list;
};

TEST_F(DrawListTest, RepeatedMeshesWithOneMaterialFormOneBatchEach) {
    for (int i = 0; i < 10; ++i) Add(box, red, {float(i % 5) - 2.0f, 0, 20.0f + float(i)});
    for (int i = 0; i < 4; ++i) Add(sphere, red, {0, 1, 10.0f + float(i)});
    for (int i = 0; i < 3; ++i) Add(box, blue, {1, 0, 12.0f + float(i)});
    // Only a colour override still joins the batch, with its own instance colour.
    items[1].propertyBlock.SetColor(ShaderProperty::Color, Color::green());

    Build();
    // The groups are red boxes, red spheres and blue boxes. A difference in either mesh or
    // material separates batches, and differing depths do not.
    ASSERT_EQ(list.stats().batches, 3);
    int instances = 0;
    for (const DrawBatch& batch : list.batches()) instances += static_cast<int>(batch.instanceCount);
    EXPECT_EQ(instances, 17);
    bool sawGreen = false;
    for (const InstanceData& instance : list.instances()) sawGreen = sawGreen || instance.color == Color::green();
    EXPECT_TRUE(sawGreen);

    // 10 + 4 + 3 objects make 17 draws.
    Build(false);
    EXPECT_EQ(list.stats().batches, 17) << "without instancing, one batch per object";
}

TEST_F(DrawListTest, APropertyBlockBeyondColourDrawsAlone) {
    for (int i = 0; i < 4; ++i) Add(box, red, {0, 0, 10.0f + float(i)});
    items[2].propertyBlock.SetFloat(ShaderProperty::RimIntensity, 1.0f);
    Build();
    ASSERT_EQ(list.stats().batches, 2);
    // The item with the extra property is nearer than the last of the others, at depth 12 against
    // 13, yet the three plain ones still join and come first.
    EXPECT_EQ(list.batches()[0].instanceCount, 3u);
    EXPECT_TRUE(list.batches()[1].usesPropertyBlock);
    // A batch drawn with a property block points back to the original item.
    EXPECT_EQ(list.batches()[1].item, &items[2]);
}

TEST_F(DrawListTest, CullsWhatTheCameraDoesNotSee) {
    struct Case {
        const char* what;
        std::function<void(Camera&, RenderItem&)> change;
        bool drawn;
    };
    // Every case starts from one box 30 ahead on layer 9 and makes at most one kind of change. In
    // the matrix, at(0, 3) and at(2, 3) are the x and z of the position.
    const std::vector<Case> cases = {
        {"in view", [](Camera&, RenderItem&) {}, true},
        {"hidden", [](Camera&, RenderItem& item) { item.visible = false; }, false},
        {"without a mesh", [](Camera&, RenderItem& item) { item.mesh.reset(); }, false},
        {"behind the camera", [](Camera&, RenderItem& item) { item.localToWorld.at(2, 3) = -30; }, false},
        {"far to the side", [](Camera&, RenderItem& item) { item.localToWorld.at(0, 3) = 200; }, false},
        {"beyond the far plane", [](Camera& c, RenderItem&) { c.farClipPlane = 20; }, false},
        {"layer masked out", [](Camera& c, RenderItem&) { c.cullingMask = ~(1u << 9); }, false},
        {"beyond its layer's distance",
         [](Camera& c, RenderItem&) { c.layerCullDistances[9] = 25; }, false},
        {"within its layer's distance",
         [](Camera& c, RenderItem&) { c.layerCullDistances[9] = 35; }, true},
        {"another layer's distance", [](Camera& c, RenderItem&) { c.layerCullDistances[8] = 5; }, true},
        {"spherical distance, off to the side",
         [](Camera& c, RenderItem& item) {
             // Measured straight ahead the box is 30 away, within the limit of 31. Measured from
             // the camera to its centre it is the root of 12 * 12 + 30 * 30, about 32.3, so the
             // spherical measure culls it.
             c.layerCullDistances[9] = 31;
             c.layerCullSpherical = true;
             item.localToWorld.at(0, 3) = 12;
         },
         false},
    };
    for (const Case& c : cases) {
        // Items and camera are both reset, since each case changes one of them and the change
        // would carry over.
        items.clear();
        camera = Camera{};
        RenderItem& item = Add(box, red, {0, 0, 30}, 9);
        c.change(camera, item);
        Build();
        EXPECT_EQ(list.stats().batches, c.drawn ? 1 : 0) << c.what;
        // Hidden items and items without a mesh count as culled too, so the single item shows up
        // in exactly one of the two numbers.
        EXPECT_EQ(list.stats().culledItems, c.drawn ? 0 : 1) << c.what;
    }
}

TEST_F(DrawListTest, OpaqueDrawsFrontToBackThenTheSkyThenTransparentBackToFront) {
    auto glass = std::make_shared<Material>(ShaderKind::LitTransparent, "Glass");
    auto smoke = std::make_shared<Material>(ShaderKind::LitTransparent, "Smoke");
    auto sky = std::make_shared<Material>(ShaderKind::Sky, "Sky");
    // Added out of order on purpose. Sorted by falling depth, the transparent boxes are glass 40,
    // smoke 30, glass 25 and glass 10. Smoke lies between the first glass and the rest, and
    // joining them across it would break the blending order, so glass needs two batches.
    Add(box, glass, {0, 0, 10});
    Add(box, glass, {0, 0, 40});
    Add(box, red, {0, 0, 20});
    Add(sphere, sky, {0, 0, 50});
    Add(box, glass, {0, 0, 25});
    Add(box, smoke, {0, 0, 30});
    Add(box, red, {0, 0, 15});
    Build();
    std::vector<std::string> order;
    for (const DrawBatch& batch : list.batches())
        order.push_back(batch.material->name + " x" + std::to_string(batch.instanceCount));
    std::vector<float> depths;
    // Element 14 of the column-major matrix is the z translation, which equals the depth because
    // the camera stands at the origin looking along z.
    for (const InstanceData& instance : list.instances()) depths.push_back(instance.localToWorld[14]);
    // Opaque instances front to back, the sky after them, then transparent neighbours in
    // back-to-front order sharing batches; instances draw in their listed order.
    EXPECT_EQ(order, (std::vector<std::string>{"Red x2", "Sky x1", "Glass x1", "Smoke x1", "Glass x2"}));
    EXPECT_EQ(depths, (std::vector<float>{15, 20, 50, 40, 30, 25, 10}));
}

} // namespace
} // namespace Platform
