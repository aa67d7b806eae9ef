/*
 * Checks the lava mesh generator by counting what it lays out, by comparing one cell's geometry
 * value by value, and by calling it again on meshes that already hold data. The tests share one
 * set of step sizes through Generate, or pass the same sizes themselves when they need to keep the
 * mesh or the generator.
 */
#include "editor/lava/editor_lava_mesh_generator.h"

#include <gtest/gtest.h>

namespace {

using LevelEditor::DataTypes::LavaGrid;
using LevelEditor::Services::EditorLavaMeshGenerator;
using Platform::Mesh;
using Platform::Vector3;

// The three steps differ from one another, so mixed-up axes would give wrong positions. StepY is
// the pool's depth: the floor lies at -StepY and the cover at 0.
constexpr float StepX = 2.0f;
constexpr float StepY = 0.5f;
constexpr float StepZ = 4.0f;
constexpr float OffsetZ = 10.0f;

Mesh Generate(const LavaGrid& grid) {
    Mesh mesh;
    EditorLavaMeshGenerator().Generate(mesh, grid, StepX, StepY, StepZ, OffsetZ);
    return mesh;
}

int Triangles(const Mesh& mesh, int subMesh) { return static_cast<int>(mesh.GetTriangles(subMesh).size()) / 3; }

TEST(EditorLavaMeshGeneratorTest, LaysOutFloorCoverAndTheOpenWallsOfEachCell) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> cells; // on a 3 x 2 grid
        int vertices;
        int floorTriangles, coverTriangles, wallTriangles;
    };
    // Each cell brings 4 floor and 4 cover vertices with 2 triangles apiece; each open edge brings
    // a wall of 4 vertices and 2 triangles. One cell has 4 open edges: 8 + 4 * 4 = 24 vertices and
    // 8 wall triangles. Two neighbours keep 6: 2 * 8 + 6 * 4 = 40 and 12. The full 3 x 2 grid
    // keeps its outline of 10 edges, which makes 20.
    const Case cases[] = {
        {"no lava", {}, 0, 0, 0, 0},
        {"one cell", {{1, 0}}, 24, 2, 2, 8},
        {"two cells side by side share an edge without wall", {{0, 1}, {1, 1}}, 40, 4, 4, 12},
        {"two cells in a column", {{2, 0}, {2, 1}}, 40, 4, 4, 12},
        {"the whole grid", {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}, 6 * 8 + 10 * 4, 12, 12, 20},
    };
    for (const Case& test : cases) {
        LavaGrid grid(3, 2);
        for (auto [column, row] : test.cells) grid.Set(column, row);
        const Mesh mesh = Generate(grid);
        // Asserted, because the lines below ask for each of the three submeshes.
        ASSERT_EQ(mesh.subMeshCount(), 3) << test.name;
        EXPECT_EQ(mesh.vertexCount(), test.vertices) << test.name;
        EXPECT_EQ(Triangles(mesh, EditorLavaMeshGenerator::FloorSubMesh), test.floorTriangles) << test.name;
        EXPECT_EQ(Triangles(mesh, EditorLavaMeshGenerator::CoverSubMesh), test.coverTriangles) << test.name;
        EXPECT_EQ(Triangles(mesh, EditorLavaMeshGenerator::WallSubMesh), test.wallTriangles) << test.name;
    }
}

// Along z the cell reaches half a StepZ to either side of its row's centre at 14, so from 12 to
// 16.
TEST(EditorLavaMeshGeneratorTest, OneCellIsCentredAcrossTheGridWithItsRowOnOffsetZ) {
    LavaGrid grid(3, 2);
    grid.Set(1, 1);
    const Mesh mesh = Generate(grid);
    // Column 1 of 3 spans x -1 ... 1; row 1 is centred on OffsetZ + StepZ = 14.
    const std::vector<Vector3> floorAndCover = {{-1, -StepY, 12}, {1, -StepY, 12}, {-1, -StepY, 16}, {1, -StepY, 16},
                                                {-1, 0, 12},      {1, 0, 12},      {-1, 0, 16},      {1, 0, 16}};
    // Stops the test on a wrong count, as fixed indices up to 23 are read below.
    ASSERT_EQ(mesh.vertexCount(), 24);
    for (std::size_t i = 0; i < floorAndCover.size(); ++i) EXPECT_EQ(mesh.vertices()[i], floorAndCover[i]) << i;
    // The order of the corners decides which way a face looks: 0, 2, 1 goes near left, far left,
    // near right, and the cross product of those edges, (0, 0, 4) and (2, 0, 0), points up. The
    // cover repeats the pattern shifted by 4.
    EXPECT_EQ(mesh.GetTriangles(0), (std::vector<std::int32_t>{0, 2, 1, 1, 2, 3}));
    EXPECT_EQ(mesh.GetTriangles(1), (std::vector<std::int32_t>{4, 6, 5, 5, 6, 7}));
    // Walls in the order far, near, left, right, four vertices each from 8 on.
    EXPECT_EQ(mesh.GetTriangles(2), (std::vector<std::int32_t>{9, 10, 8, 11, 10, 9, 12, 14, 13, 13, 14, 15,
                                                                17, 18, 16, 19, 18, 17, 20, 22, 21, 21, 22, 23}));
    EXPECT_EQ(mesh.vertices()[8], (Vector3{-1, 0, 16}));  // far wall, top left
    EXPECT_EQ(mesh.vertices()[23], (Vector3{1, -StepY, 16})); // right wall, bottom far
    // Vertex 1 is the floor corner at x 1, z 12, and its uv holds the same two numbers. Vertex 5
    // is the cover corner right above it, yet its uv x is 0, so the two surfaces are mapped
    // differently.
    EXPECT_EQ(mesh.uv()[1].x, 1.0f);
    EXPECT_EQ(mesh.uv()[1].y, 12.0f);
    EXPECT_EQ(mesh.uv()[5].x, 0.0f);
    // The floor and cover face up; the far wall faces back into the pool.
    EXPECT_GT(mesh.normals()[0].y, 0.99f);
    EXPECT_GT(mesh.normals()[4].y, 0.99f);
    EXPECT_LT(mesh.normals()[8].z, -0.99f);
    EXPECT_EQ(mesh.bounds().min(), (Vector3{-1, -StepY, 12}));
    EXPECT_EQ(mesh.bounds().max(), (Vector3{1, 0, 16}));
}

TEST(EditorLavaMeshGeneratorTest, RegeneratingReplacesTheWholeMesh) {
    LavaGrid many(3, 2);
    for (int column = 0; column < 3; ++column) many.Set(column, 0);
    Mesh mesh;
    const EditorLavaMeshGenerator generator;
    generator.Generate(mesh, many, StepX, StepY, StepZ, OffsetZ);
    // An empty grid goes into a mesh filled by the call before, so anything appended to or left
    // over from the three cells would show up in the counts.
    generator.Generate(mesh, LavaGrid(3, 2), StepX, StepY, StepZ, OffsetZ);
    EXPECT_EQ(mesh.vertexCount(), 0);
    for (int subMesh = 0; subMesh < 3; ++subMesh) EXPECT_TRUE(mesh.GetTriangles(subMesh).empty());
}

TEST(EditorLavaMeshGeneratorTest, WeldingMergesVerticesThatShareAPlaceAndANormal) {
    LavaGrid grid(3, 1);
    grid.Set(0, 0);
    grid.Set(1, 0);
    Mesh mesh = Generate(grid);
    const EditorLavaMeshGenerator generator;
    // The distance is far below the smallest step, 0.5, so only corners that coincide can merge.
    generator.WeldVertices(mesh, 0.01f);
    // The cells' floors, covers, near walls and far walls share two corners each; where faces meet
    // at right angles (walls and cover) the vertices stay apart.
    EXPECT_EQ(mesh.vertexCount(), 40 - 4 * 2);
    // Welding may drop vertices but no triangles: the counts equal those of two unwelded
    // neighbours.
    EXPECT_EQ(Triangles(mesh, 0), 4);
    EXPECT_EQ(Triangles(mesh, 2), 12);
    // With 32 vertices left, an index not rewritten by the weld, such as 39, would point past the
    // end.
    for (int subMesh = 0; subMesh < 3; ++subMesh)
        for (std::int32_t index : mesh.GetTriangles(subMesh)) EXPECT_LT(index, mesh.vertexCount());
}

} // namespace
