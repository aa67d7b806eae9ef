/*
 * Builds road profiles, discs and plates in memory, with no engine running, and reads back their
 * bounds, triangles and normals. A road profile comes as a pair: a visible mesh with two
 * sub-meshes and a collider with one. All the shapes have to face up and keep the measures they
 * were asked for, and measures that make no shape have to throw.
 */
#include "game/level/path/path_meshes.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "game/level/path/road_view.h"

namespace {

using Game::Constants::RoadProfileType;
using Game::Views::Gameplay::BuildDiscMesh;
using Game::Views::Gameplay::BuildPlateMesh;
using Game::Views::Gameplay::BuildRoadProfileMeshes;
using Game::Views::Gameplay::RoadProfileShape;
using Game::Views::Gameplay::RoadView;
using Platform::Mesh;

/// Sum of the normals' y over a sub-mesh's triangles: > 0 when the surface faces up.
float UpwardFacing(const Mesh& mesh, int subMesh) {
    float sum = 0.0f;
    // Normals are stored per vertex, so a vertex shared by several triangles is counted once for
    // each use. Only the sign of the sum matters to the callers.
    for (std::int32_t index : mesh.GetTriangles(subMesh)) sum += mesh.normals()[index].y;
    return sum;
}

TEST(PathMeshesTest, EveryRoadProfileIsModelledAlongTheDefaultLengthAndFacesUp) {
    const RoadProfileShape shape;
    // The numbers are cast straight to the enum, so this relies on its values running without gaps
    // from 0 to RightThird. A profile placed after RightThird would not be reached.
    for (int type = 0; type <= static_cast<int>(RoadProfileType::RightThird); ++type) {
        const auto meshes = BuildRoadProfileMeshes(static_cast<RoadProfileType>(type), shape);
        const Mesh& mesh = *meshes.Mesh;
        const Mesh& collider = *meshes.ColliderMesh;
        EXPECT_EQ(mesh.subMeshCount(), 2) << type;
        EXPECT_EQ(collider.subMeshCount(), 1) << type;
        EXPECT_FALSE(mesh.GetTriangles(1).empty()) << type;
        EXPECT_EQ(collider.GetTriangles(0).size(), mesh.GetTriangles(0).size()) << "the collider is the surface";
        EXPECT_FLOAT_EQ(mesh.bounds().min().z, 0.0f) << type;
        EXPECT_FLOAT_EQ(mesh.bounds().max().z, RoadView::DefaultRoadScale) << type;
        EXPECT_FLOAT_EQ(mesh.bounds().max().x, shape.HalfWidth) << type;
        EXPECT_FLOAT_EQ(collider.bounds().min().y, 0.0f) << "the surface never dips below the flat road";
        EXPECT_GT(UpwardFacing(collider, 0), 0.0f) << type;
    }
}

TEST(PathMeshesTest, BadMeasuresAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(BuildDiscMesh(0.0f), std::invalid_argument);
    EXPECT_THROW(BuildPlateMesh(nan, 1.0f), std::invalid_argument);
    // 7 lies past RightThird, the last profile the loop above builds.
    EXPECT_THROW(BuildRoadProfileMeshes(static_cast<RoadProfileType>(7)), std::invalid_argument);
    EXPECT_THROW(BuildRoadProfileMeshes(RoadProfileType::Flat, {.HalfWidth = -1.0f}), std::invalid_argument);
    EXPECT_THROW(BuildRoadProfileMeshes(RoadProfileType::RightThird, {.HalfWidth = 0.5f}), std::invalid_argument)
        << "a dividing line beyond the road's edge";
}

TEST(PathMeshesTest, PlatformsStartAtTheirOwnZeroAndFaceUp) {
    const Mesh disc = BuildDiscMesh(3.0f);
    // A radius of 3 gives a depth of 6 that begins at 0, so the disc's near edge sits at the
    // origin and its centre at z = 3.
    EXPECT_NEAR(disc.bounds().min().z, 0.0f, 1e-5f);
    EXPECT_NEAR(disc.bounds().max().z, 6.0f, 1e-5f);
    EXPECT_GT(UpwardFacing(disc, 0), 0.0f);
    const Mesh plate = BuildPlateMesh(8.0f, 20.0f);
    EXPECT_FLOAT_EQ(plate.bounds().max().z, 20.0f);
    EXPECT_FLOAT_EQ(plate.bounds().size().x, 8.0f);
    EXPECT_GT(UpwardFacing(plate, 0), 0.0f);
}

} // namespace
