/*
 * Runs one set of geometry checks over the primitive shapes listed at the end. Each case holds a
 * function that builds the mesh and the bounds it should have. The test compares the bounds first,
 * then goes through the triangles to see that each faces the way its normals point and, for closed
 * shapes, away from the inside. A new shape needs a line in the list, and a change to
 * InsidePointFor if it isn't convex around the origin.
 */
#include "platform/render/primitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace Platform {
namespace {

struct PrimitiveCase {
    const char* name;
    std::function<Mesh()> make;
    Vector3 size;
    Vector3 center = Vector3::zero();
};

// GoogleTest finds this by its name and prints the case's name with it; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const PrimitiveCase& c, std::ostream* out) { *out << c.name; }

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

// Every closed primitive is convex except the torus, whose faces point away from its tube's
// centre line instead.
Vector3 InsidePointFor(const char* name, Vector3 faceCenter) {
    if (std::string(name) != "Torus") return Vector3::zero();
    Vector3 around{faceCenter.x, 0, faceCenter.z};
    // Drops the height and scales to the ring radius, which gives the point of the tube's centre
    // line nearest to the face. The 0.5 has to match the first argument of the Torus case below.
    return around.normalized() * 0.5f;
}

TEST_P(PrimitiveTest, FacesPointOutwardsAlongTheirNormalsAndBoundsMatchTheSize) {
    const PrimitiveCase& c = GetParam();
    Mesh mesh = c.make();
    // These stop the test on failure, because the loop below indexes the normals by vertex number.
    ASSERT_GT(mesh.GetTriangles(0).size(), 0u);
    ASSERT_EQ(mesh.normals().size(), mesh.vertices().size());
    ASSERT_EQ(mesh.uv().size(), mesh.vertices().size());
    EXPECT_LT((mesh.bounds().size() - c.size).magnitude(), 1e-4f) << "size " << mesh.bounds().size().x << ", "
                                                                   << mesh.bounds().size().y << ", "
                                                                   << mesh.bounds().size().z;
    EXPECT_LT((mesh.bounds().center - c.center).magnitude(), 1e-4f);

    const auto& triangles = mesh.GetTriangles(0);
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    // Flat shapes lie in a plane through the origin, so the dot product with a face's centre would
    // be zero and say nothing about outside.
    bool flat = std::string(c.name) == "Plane" || std::string(c.name) == "Grid" || std::string(c.name) == "Quad";
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        auto a = static_cast<std::size_t>(triangles[i]), b = static_cast<std::size_t>(triangles[i + 1]),
             d = static_cast<std::size_t>(triangles[i + 2]);
        Vector3 face = Vector3::Cross(v[b] - v[a], v[d] - v[a]).normalized();
        Vector3 center = (v[a] + v[b] + v[d]) / 3.0f;
        // Only the sign matters, so the three corner normals are added without averaging.
        ASSERT_GT(Vector3::Dot(face, n[a] + n[b] + n[d]), 0.0f) << c.name << " triangle " << i / 3;
        if (!flat) {
            ASSERT_GT(Vector3::Dot(face, center - InsidePointFor(c.name, center)), 0.0f)
                << c.name << " triangle " << i / 3;
        }
    }
}

// The expected sizes follow from the arguments: the torus is 2 * (0.5 + 0.1) = 1.2 wide and the
// grid 3 * 0.5 = 1.5 by 2 * 0.5 = 1. The gem reaches 0.25 above the origin and 0.5 below it, hence
// its height of 0.75 and centre at -0.125.
INSTANTIATE_TEST_SUITE_P(
    AllShapes, PrimitiveTest,
    ::testing::Values(PrimitiveCase{"Box", [] { return Primitives::Box({1, 2, 3}); }, {1, 2, 3}},
                      PrimitiveCase{"Sphere", [] { return Primitives::Sphere(0.5f); }, {1, 1, 1}},
                      PrimitiveCase{"Capsule", [] { return Primitives::Capsule(0.25f, 2.0f); }, {0.5f, 2, 0.5f}},
                      PrimitiveCase{"Cylinder", [] { return Primitives::Cylinder(0.5f, 3.0f); }, {1, 3, 1}},
                      PrimitiveCase{"Cone", [] { return Primitives::Cone(0.5f, 1.0f); }, {1, 1, 1}},
                      PrimitiveCase{"Torus", [] { return Primitives::Torus(0.5f, 0.1f); }, {1.2f, 0.2f, 1.2f}},
                      PrimitiveCase{"Gem", [] { return Primitives::Gem(0.5f, 0.25f, 0.5f, 8); }, {1, 0.75f, 1}, {0, -0.125f, 0}},
                      PrimitiveCase{"Plane", [] { return Primitives::Plane(4, 2); }, {4, 0, 2}},
                      PrimitiveCase{"Grid", [] { return Primitives::Grid(3, 2, 0.5f); }, {1.5f, 0, 1}},
                      PrimitiveCase{"Quad", [] { return Primitives::Quad(2, 1); }, {2, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Platform
