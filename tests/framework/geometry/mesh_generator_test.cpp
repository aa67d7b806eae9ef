/*
 * Checks the grid mesh built for a sprite: its size, vertex order, UVs, winding and normals, and
 * what happens on a second build or on bad input. The first tests construct a generator directly,
 * call Generate and read the result through mesh(). The fixture tests go through a JSON document
 * instead: the library loads a template, Instantiate copies it, and the copy builds its mesh
 * without an explicit Generate call. Both routes refuse the same kinds of bad value, the
 * constructor with std::invalid_argument and the loader with a TemplateError that names the field.
 */
#include "framework/geometry/mesh_generator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "framework/geometry/geometry_components.h"
#include "geometry_expect.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/template_library.h"
#include "support/scene_fixture.h"

namespace {

using Engine::Helpers::MeshGenerator;
using Engine::Helpers::SpriteRegion;
using GeometryTest::Near;
using nlohmann::json;
using Platform::Vector2;
using Platform::Vector3;

::testing::AssertionResult Near(Vector2 actual, Vector2 expected) {
    // Both points are lifted to z = 0, so only x and y can make them differ.
    return Near(Vector3{actual.x, actual.y, 0.0f}, Vector3{expected.x, expected.y, 0.0f});
}

TEST(MeshGenerator, BuildsAGridOverTheSpriteFacingTheCamera) {
    // A region is offset, size and texture size. In the second case 10 pixels over 4 quads give 10
    // / 4 = 2 whole units each, hence side 8 and not 10; u runs from 64 / 256 = 0.25 to (64 + 128)
    // / 256 = 0.75. In the third, 9 / 3 = 3 units each put the edges at ±4.5.
    const struct {
        const char* name;
        SpriteRegion sprite;
        int quads;
        int pixels;
        float side; // quads × whole units per quad
        Vector2 uvMin;
        Vector2 uvMax;
    } cases[] = {
        {"one quad over the whole texture", {}, 1, 10, 10.0f, {0, 0}, {1, 1}},
        {"units per quad round down", {{64, 32}, {128, 64}, {256, 128}}, 4, 10, 8.0f, {0.25f, 0.25f}, {0.75f, 0.75f}},
        {"an odd count stays centred", {{0, 0}, {32, 64}, {64, 64}}, 3, 9, 9.0f, {0, 0}, {0.5f, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeshGenerator generator(c.sprite, c.quads, c.pixels);
        generator.Generate();
        const Platform::Mesh& mesh = *generator.mesh();
        const int n = c.quads;
        // The counts are asserted, not just expected, because the reads below index the arrays by
        // them. Neighbouring quads share vertices: n quads need n + 1 vertices a side, and each
        // quad takes two triangles, so 6 indices.
        ASSERT_EQ(mesh.vertexCount(), (n + 1) * (n + 1));
        ASSERT_EQ(mesh.indexCount(), 6 * n * n);
        EXPECT_EQ(mesh.bounds().center, Vector3::zero());
        EXPECT_TRUE(Near(mesh.bounds().size(), {c.side, c.side, 0.0f}));

        // Vertex i·(n + 1) + j lies at column i, row j; the sprite's region spans the grid.
        auto at = [n](int i, int j) { return static_cast<std::size_t>(i * (n + 1) + j); };
        const float half = c.side / 2.0f;
        EXPECT_TRUE(Near(mesh.vertices()[at(0, 0)], {-half, -half, 0}));
        EXPECT_TRUE(Near(mesh.vertices()[at(n, 0)], {half, -half, 0}));
        EXPECT_TRUE(Near(mesh.vertices()[at(0, n)], {-half, half, 0}));
        EXPECT_TRUE(Near(mesh.uv()[at(0, 0)], c.uvMin));
        EXPECT_TRUE(Near(mesh.uv()[at(n, n)], c.uvMax));
        // A corner off the diagonal tells u from v: swapped axes would still pass at (0, 0) and
        // (n, n) when the region is symmetric.
        EXPECT_TRUE(Near(mesh.uv()[at(n, 0)], {c.uvMax.x, c.uvMin.y}));
        const float uStep = (c.uvMax.x - c.uvMin.x) / static_cast<float>(n);
        EXPECT_TRUE(Near(mesh.uv()[at(1, 0)], {c.uvMin.x + uStep, c.uvMin.y}));

        const auto& triangles = mesh.GetTriangles(0);
        // Counts how many triangles use each vertex; a vertex not yet in the map starts at 0.
        std::map<std::int32_t, int> trianglesAt;
        for (std::size_t t = 0; t < triangles.size(); t += 3) {
            const Vector3 p0 = mesh.vertices()[triangles[t]], p1 = mesh.vertices()[triangles[t + 1]],
                          p2 = mesh.vertices()[triangles[t + 2]];
            // With x to the right and y up, a negative z means clockwise order. For example (0,
            // 0), (0, 1), (1, 0) gives 0·0 − 1·1 = −1. The strict comparison also rejects
            // triangles without area.
            EXPECT_LT(Vector3::Cross(p1 - p0, p2 - p0).z, 0.0f) << "triangle " << t / 3 << " faces the camera (-z)";
            for (std::size_t k = t; k < t + 3; ++k) ++trianglesAt[triangles[k]];
        }
        // One quad has but two triangles; from two quads a side every corner belongs to one.
        for (std::size_t corner : {at(0, 0), at(n, 0), at(0, n), at(n, n)}) {
            // With n = 1 the diagonal joins (1, 0) and (0, 1), so both triangles use those two
            // vertices. In larger grids a corner used by one triangle means that the diagonal of
            // its quad cuts the corner off, so the diagonals cannot run the same way in all four
            // corner quads.
            const bool shared = n == 1 && (corner == at(n, 0) || corner == at(0, n));
            EXPECT_EQ(trianglesAt[static_cast<std::int32_t>(corner)], shared ? 2 : 1) << "corner vertex " << corner;
        }
        for (const Vector3& normal : mesh.normals()) EXPECT_TRUE(Near(normal, {0, 0, -1}));
    }
}

TEST(MeshGenerator, TheIndexListRunsBackwardsFromTheLastQuad) {
    MeshGenerator generator({}, 2, 2);
    generator.Generate();
    // The last quad (1, 1) is a corner: its second triangle (k(2,1), k(2,2), k(1,2)), reversed.
    const std::vector<std::int32_t> first(generator.mesh()->GetTriangles(0).begin(),
                                          generator.mesh()->GetTriangles(0).begin() + 3);
    // With n = 2 the index is k(i, j) = 3i + j, so k(2,1) = 7, k(2,2) = 8 and k(1,2) = 5; read
    // backwards that is 5, 8, 7.
    EXPECT_EQ(first, (std::vector<std::int32_t>{5, 8, 7}));
}

TEST(MeshGenerator, RegeneratingRefillsTheSharedMesh) {
    MeshGenerator generator({}, 2, 4);
    generator.Generate();
    const std::shared_ptr<Platform::Mesh> shared = generator.mesh();
    // Taken by value before the second build, so the comparison below sees whether the refill
    // changed the version.
    const auto version = shared->version();
    generator.Generate();
    EXPECT_EQ(generator.mesh(), shared) << "a renderer holding the mesh sees the new grid";
    EXPECT_NE(shared->version(), version);
    // Still 3 · 3 vertices: the second build replaces the first and does not append to it.
    EXPECT_EQ(shared->vertexCount(), 9);
}

TEST(MeshGenerator, RefusesCountsAndRegionsItCannotBuild) {
    // Each row breaks one rule and keeps the others, so the message shows which check fired. 1001
    // quads come with 2000 pixels to satisfy pixels ≥ quads, and the last region ends at 60 + 8 =
    // 68 in a texture 64 wide.
    const struct {
        SpriteRegion sprite;
        int quads;
        int pixels;
        const char* message;
    } cases[] = {
        {{}, 0, 10, "MeshGenerator: quads is 0 but must be in 1 … 1000"},
        {{}, 1001, 2000, "MeshGenerator: quads is 1001 but must be in 1 … 1000"},
        {{}, 4, 3, "MeshGenerator: pixels is 3 but must be ≥ quads (4)"},
        {{{0, 0}, {1, 1}, {0, 64}}, 1, 1, "MeshGenerator: the texture size must be > 0"},
        {{{60, 0}, {8, 8}, {64, 64}}, 1, 1, "MeshGenerator: the sprite must lie inside its texture"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { MeshGenerator(c.sprite, c.quads, c.pixels); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::StartsWith(c.message)));
}

class MeshGeneratorTemplateTest : public TestSupport::SceneTest {
protected:
    // Runs once the members below exist and before a test body loads a document that names these
    // component types.
    MeshGeneratorTemplateTest() { Tavix::Splines::RegisterGeometryComponents(registry); }

    // Must stay declared above the library, whose initializer uses it.
    Platform::ComponentRegistry registry;
    Platform::TemplateLibrary library{manager, registry, "assets"};
};

const json BannerDocument = json::parse(R"({
  "components": [{"type": "MeshGenerator", "fields": {
    "sprite": {"rect": [0, 0, 64, 32], "textureSize": [128, 128]}, "quads": 4, "pixels": 8}}]
})");

TEST_F(MeshGeneratorTemplateTest, LiveCopiesOfATemplateBuildTheirOwnMesh) {
    const Platform::GameObject& banner = library.Load("Banner", BannerDocument, "Banner.json");
    const MeshGenerator& original = *banner.GetComponent<MeshGenerator>();
    // The template already has a mesh object, but it stays empty because the template never comes
    // alive.
    EXPECT_EQ(original.mesh()->vertexCount(), 0) << "templates get no engine calls";

    const MeshGenerator& copy = *Platform::Instantiate(banner).GetComponent<MeshGenerator>();
    EXPECT_EQ(copy.Quads(), 4);
    EXPECT_EQ(copy.Pixels(), 8);
    // A mesh shared with the template would let one copy's grid show up in another.
    EXPECT_NE(copy.mesh(), original.mesh());
    ASSERT_EQ(copy.mesh()->vertexCount(), 25) << "generated when the copy came alive";
    // The last vertex is the far corner of the region: 64 / 128 = 0.5 and 32 / 128 = 0.25.
    EXPECT_TRUE(Near(copy.mesh()->uv().back(), {0.5f, 0.25f}));
}

TEST_F(MeshGeneratorTemplateTest, BadFieldsAreNamedByPath) {
    // The pointer is relative to the component's fields. A texture of 32 × 32 cannot hold the 64 ×
    // 32 region; that error names the sprite as a whole, since neither part is wrong on its own.
    const struct {
        const char* pointer;
        json value;
        const char* message;
    } cases[] = {
        {"/quads", 0, "fields.quads: must be in 1 … 1000"},
        {"/pixels", 3, "fields.pixels: must be ≥ quads (4)"},
        {"/sprite", json::array({0, 0, 64, 32}), "fields.sprite: expected {\"rect\": [x, y, width, height]"},
        {"/sprite/textureSize", json::array({32, 32}), "fields.sprite: the sprite must lie inside its texture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointer);
        // A fresh copy for each case keeps one bad value from leaking into the next.
        json document = BannerDocument;
        document["components"][0]["fields"][json::json_pointer(c.pointer)] = c.value;
        EXPECT_THAT([&] { library.Load(c.pointer, document, "Banner.json"); },
                    testing::ThrowsMessage<Platform::TemplateError>(
                        testing::HasSubstr(std::string("Banner.json: components[0].") + c.message)));
    }
}

} // namespace
