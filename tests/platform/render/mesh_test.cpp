/*
 * Tests the rules that keep a Mesh consistent: normals follow the triangle winding, bounds follow
 * the vertices, and data that doesn't fit is refused without changing the mesh. Most tests start
 * from UpQuad, whose four vertices and six indices are the numbers they check against. FaceNormal
 * works out a triangle's direction from its corners alone, so the Combine test can compare it with
 * the normals the mesh stores.
 */
#include "platform/render/mesh.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/primitives.h"

namespace Platform {
namespace {

// A unit quad in the xz plane whose triangles face up.
Mesh UpQuad() {
    Mesh mesh("Quad");
    std::vector<Vector3> vertices{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}};
    mesh.SetVertices(vertices);
    // The order of the corners sets the facing. For 0, 2, 1 the edges are (0, 0, 1) and (1, 0, 0),
    // and their cross product is (0, 1, 0), which is up.
    std::vector<std::int32_t> triangles{0, 2, 1, 1, 2, 3};
    mesh.SetTriangles(triangles);
    return mesh;
}

// Takes the unit cross product of the two edges leaving the first corner. Swapping two corners
// flips its sign, so it shows the winding and not the stored normals. The triangle counts from
// zero within the sub-mesh.
Vector3 FaceNormal(const Mesh& mesh, int subMesh, std::size_t triangle) {
    const auto& indices = mesh.GetTriangles(subMesh);
    const auto& v = mesh.vertices();
    Vector3 a = v[static_cast<std::size_t>(indices[triangle * 3])];
    Vector3 b = v[static_cast<std::size_t>(indices[triangle * 3 + 1])];
    Vector3 c = v[static_cast<std::size_t>(indices[triangle * 3 + 2])];
    return Vector3::Cross(b - a, c - a).normalized();
}

TEST(Mesh, RecalculatedNormalsFollowTheWindingAndBoundsFollowTheVertices) {
    Mesh mesh = UpQuad();
    mesh.RecalculateNormals();
    for (Vector3 normal : mesh.normals()) EXPECT_EQ(normal, Vector3::up());
    EXPECT_EQ(mesh.bounds(), Bounds::FromMinMax({0, 0, 0}, {1, 0, 1}));

    std::uint64_t before = mesh.version();
    std::vector<Vector3> stretched{{0, 0, 0}, {1, 0, 0}, {0, 0, 2}, {1, 0, 2}};
    mesh.SetVertices(stretched);
    EXPECT_EQ(mesh.bounds().size(), (Vector3{1, 0, 2}));
    // Only a difference is required, not a particular step, so whoever holds an old version can
    // tell that the mesh has changed.
    EXPECT_NE(mesh.version(), before);
    EXPECT_EQ(mesh.normals().size(), 4u) << "same vertex count keeps the normals";
}

TEST(Mesh, RejectsInconsistentDataWithAMessageNamingTheMesh) {
    struct Case {
        const char* what;
        std::function<void(Mesh&)> change;
        // True when the slot itself doesn't exist, which is std::out_of_range; bad contents are
        // std::invalid_argument. Neither type derives from the other, so the order of the catch
        // blocks below doesn't matter.
        bool outOfRange;
    };
    const std::vector<Case> cases = {
        {"index beyond the vertices", [](Mesh& m) { std::vector<std::int32_t> t{0, 1, 4}; m.SetTriangles(t); }, false},
        {"negative index", [](Mesh& m) { std::vector<std::int32_t> t{0, -1, 2}; m.SetTriangles(t); }, false},
        {"not whole triangles", [](Mesh& m) { std::vector<std::int32_t> t{0, 1}; m.SetTriangles(t); }, false},
        {"missing sub-mesh", [](Mesh& m) { std::vector<std::int32_t> t{0, 1, 2}; m.SetTriangles(t, 1); }, true},
        {"fewer vertices than the triangles use",
         [](Mesh& m) { std::vector<Vector3> v{{0, 0, 0}, {1, 0, 0}}; m.SetVertices(v); }, false},
        {"normals of another count", [](Mesh& m) { std::vector<Vector3> n{Vector3::up()}; m.SetNormals(n); }, false},
    };
    for (const Case& c : cases) {
        // A new quad for each case, so the checks after the catch blocks see the effect of this
        // change alone.
        Mesh mesh = UpQuad();
        try {
            c.change(mesh);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const std::out_of_range& error) {
            EXPECT_TRUE(c.outOfRange) << c.what;
            EXPECT_NE(std::string(error.what()).find("Mesh 'Quad'"), std::string::npos) << error.what();
        } catch (const std::invalid_argument& error) {
            EXPECT_FALSE(c.outOfRange) << c.what;
            EXPECT_NE(std::string(error.what()).find("Mesh 'Quad'"), std::string::npos) << error.what();
        }
        EXPECT_EQ(mesh.vertexCount(), 4) << c.what << ": a rejected change leaves the mesh as it was";
        EXPECT_EQ(mesh.GetTriangles(0).size(), 6u) << c.what;
    }
}

TEST(Mesh, ReplacingVerticesWithAnotherCountDropsMismatchedAttributes) {
    Mesh mesh = UpQuad();
    mesh.RecalculateNormals();
    std::vector<Color> colors(4, Color::red());
    mesh.SetColors(colors);
    std::vector<std::int32_t> none;
    // An empty list is a valid set of triangles, and it leaves no index tied to the old vertices.
    mesh.SetTriangles(none);
    std::vector<Vector3> more(6);
    // Four normals and four colours can't be matched to six vertices, so both lists have to end up
    // empty.
    mesh.SetVertices(more);
    EXPECT_TRUE(mesh.normals().empty());
    EXPECT_TRUE(mesh.colors().empty());
}

TEST(Mesh, CombinePlacesEverySourceAndKeepsSubMeshSlots) {
    Mesh twoSlots = UpQuad();
    twoSlots.SetSubMeshCount(2);
    std::vector<std::int32_t> second{0, 2, 1};
    twoSlots.SetTriangles(second, 1);
    twoSlots.RecalculateNormals();
    Mesh box = Primitives::Box();

    // A moved quad, a scaled box and a mirrored quad. The box has only slot 0, so slot 1 of the
    // result gets three indices from each quad and none from the box.
    std::vector<CombineInstance> sources{
        {&twoSlots, Matrix4x4::TRS({10, 0, 0}, Quaternion::identity(), Vector3::one())},
        {&box, Matrix4x4::TRS({0, 5, 0}, Quaternion::identity(), {2, 2, 2})},
        {&twoSlots, Matrix4x4::TRS({0, 0, 0}, Quaternion::identity(), {-1, 1, 1})},
    };
    Mesh combined = Mesh::Combine(sources, "Wall_3");

    EXPECT_EQ(combined.name, "Wall_3");
    EXPECT_EQ(combined.vertexCount(), 4 + 24 + 4);
    ASSERT_EQ(combined.subMeshCount(), 2);
    EXPECT_EQ(combined.GetTriangles(0).size(), 6u + 36u + 6u);
    EXPECT_EQ(combined.GetTriangles(1).size(), 3u + 3u) << "the box has no second slot";
    // The second source's indices start after the first source's vertices.
    EXPECT_EQ(combined.GetTriangles(0)[6], box.GetTriangles(0)[0] + 4);
    EXPECT_EQ(combined.vertices()[0], (Vector3{10, 0, 0}));
    // The first quad reaches x = 11, the box of side 2 around y = 5 spans y from 4 to 6 and z from
    // -1 to 1, and the flat quads bring y down to 0.
    EXPECT_EQ(combined.bounds(), Bounds::FromMinMax({-1, 0, -1}, {11, 6, 1}));
    // Mirroring moves the vertices but the faces still look up, as their normals say.
    for (std::size_t triangle = 0; triangle < combined.GetTriangles(0).size() / 3; ++triangle) {
        auto first = static_cast<std::size_t>(combined.GetTriangles(0)[triangle * 3]);
        // A scale of -1 on one axis reverses the winding. Unless Combine turned the corners round
        // again, the mirrored quad would face down and give about -1 here.
        EXPECT_GT(Vector3::Dot(FaceNormal(combined, 0, triangle), combined.normals()[first]), 0.99f) << triangle;
    }
}

} // namespace
} // namespace Platform
