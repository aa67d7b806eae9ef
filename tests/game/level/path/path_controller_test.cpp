/*
 * Tests how the path controller joins the level's pieces into one mesh. The fixture keeps one list
 * of pieces and binds it, the PathView and the controller in a context; LevelLoaded then makes the
 * controller rebuild the mesh on the view and hide the pieces' own renderers. Sub-mesh 0 of each
 * piece goes to 0, sub-mesh 1 to 2 for lava pieces and to 1 for others, and a third goes to 1. The
 * last test covers the arrays of fixed capacity without an engine.
 */
#include "game/level/path/path_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/foundation/constants/events.h"
#include "game/level/path/path_meshes.h"
#include "game/level/path/path_views.h"
#include "platform/render/components/render_components.h"
#include "game/level/path/road_view.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/transform.h"
#include "support/context_fixture.h"
#include "support/engine_fixture.h"

namespace {

using Game::Controllers::Gameplay::PathController;
using Game::Constants::RoadProfileType;
using Game::Views::Gameplay::PathSegmentView;
using Game::Views::Gameplay::PathView;
using Game::Views::Gameplay::RoadView;
using Platform::Mesh;
using TestSupport::TestContext;

/// A piece with a third material, as designer meshes may have.
class ThreeMaterialPiece final : public Platform::Cloneable<ThreeMaterialPiece, PathSegmentView> {
public:
    // A unit square of two triangles, one in sub-mesh 0 and one in 2, with 1 left empty. It is
    // marked as lava to show that lava redirects sub-mesh 1 only.
    ThreeMaterialPiece() {
        Platform::Mesh mesh("ThreeMaterials");
        const Platform::Vector3 corners[] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
        mesh.SetVertices(corners);
        mesh.SetSubMeshCount(3);
        const std::int32_t first[] = {0, 1, 2};
        const std::int32_t second[] = {0, 2, 3};
        mesh.SetTriangles(first, 0);
        mesh.SetTriangles(second, 2);
        SetMesh(std::make_shared<const Platform::Mesh>(std::move(mesh)));
        SetHasLava(true);
    }
};

class PathControllerTest : public TestSupport::EngineFixture {
protected:
    // Component types are registered before the template that uses them is instantiated.
    PathControllerTest() {
        Platform::RegisterRenderComponents(engine.Components(), TestSupport::AssetsFolder());
        Game::Views::Gameplay::RegisterPathViews(engine.Components());
        view = Platform::Instantiate(engine.Templates().Get("PathView")).GetComponent<PathView>();
    }

    /// A piece of the named template at z, appended to the shared list.
    PathSegmentView& AddPiece(const char* templateName, float z) {
        Platform::GameObject& piece = Platform::Instantiate(engine.Templates().Get(templateName));
        piece.transform().SetLocalPosition({0.0f, 0.0f, z});
        segments.push_back(piece.GetComponent<PathSegmentView>());
        return *segments.back();
    }
    RoadView& AddRoad(float z, float length, bool hasLava) {
        auto& road = static_cast<RoadView&>(AddPiece("RoadView", z));
        const auto meshes = Game::Views::Gameplay::BuildRoadProfileMeshes(RoadProfileType::LeftThird);
        road.Initialize(length, *meshes.Mesh, *meshes.ColliderMesh, hasLava);
        return road;
    }

    /// The gameplay context's part for the path, started; LevelLoaded is then dispatched.
    void LoadLevel() {
        // Built on the first call only. Later calls just dispatch again, and pieces added in
        // between are seen because the context is bound to this same list.
        if (!context) {
            context = &Create("Context").AddComponent<TestContext>([this](TestContext& bound) {
                bound.BindInstance(*view);
                bound.BindInstance(segments);
                bound.BindController<PathController>();
            });
            context->onInitialized = [](TestContext& initialized) { initialized.CreateSingletonControllers(); };
            // One step lets the context initialise and create the controller, which must be
            // listening before the dispatch.
            AdvanceFixedSteps(1);
        }
        context->DispatchEvent(Game::Constants::Events::LevelLoaded);
    }

    std::vector<PathSegmentView*> segments;
    PathView* view = nullptr;
    TestContext* context = nullptr;
};

TEST_F(PathControllerTest, LevelLoadedMergesThePiecesInOrderAndHidesThem) {
    const PathSegmentView& start = AddPiece("StartCircleView", 0.0f);
    const RoadView& lavaRoad = AddRoad(6.0f, 80.0f, true);
    const RoadView& road = AddRoad(86.0f, 20.0f, false);
    const PathSegmentView& arena = AddPiece("ArenaView", 106.0f);
    auto& third = Create("Third").AddComponent<ThreeMaterialPiece>();
    third.transform().SetLocalPosition({0.0f, 0.0f, 130.0f});
    segments.push_back(&third);
    LoadLevel();

    ASSERT_TRUE(view->Mesh());
    const Mesh& path = *view->Mesh();
    EXPECT_EQ(path.name, "Path");
    ASSERT_EQ(path.subMeshCount(), 3);
    int vertices = 0;
    std::size_t expected[3] = {};
    for (const PathSegmentView* piece : segments) {
        EXPECT_FALSE(piece->IsRendererVisible());
        vertices += piece->Mesh()->vertexCount();
        expected[0] += piece->Mesh()->GetTriangles(0).size();
        expected[piece->HasLava() ? 2 : 1] += piece->Mesh()->GetTriangles(1).size();
        if (piece->Mesh()->subMeshCount() > 2) expected[1] += piece->Mesh()->GetTriangles(2).size();
    }
    EXPECT_EQ(path.vertexCount(), vertices);
    // One normal per vertex, although ThreeMaterialPiece sets none on its mesh.
    EXPECT_EQ(path.normals().size(), path.vertices().size());
    for (int subMesh = 0; subMesh < 3; ++subMesh) EXPECT_EQ(path.GetTriangles(subMesh).size(), expected[subMesh]) << subMesh;

    // The third piece's vertices come after the first two, moved to its z.
    const int offset = start.Mesh()->vertexCount() + lavaRoad.Mesh()->vertexCount();
    const Mesh& own = *road.Mesh();
    for (int i = 0; i < own.vertexCount(); ++i) {
        EXPECT_EQ(path.vertices()[offset + i].x, own.vertices()[i].x);
        EXPECT_FLOAT_EQ(path.vertices()[offset + i].z, own.vertices()[i].z + 86.0f);
    }
    const auto& surface = path.GetTriangles(0);
    // Where the road's indices begin in the merged list; each is raised by the number of vertices
    // before it, so an index 0 becomes offset.
    const std::size_t roadFirst = start.Mesh()->GetTriangles(0).size() + lavaRoad.Mesh()->GetTriangles(0).size();
    EXPECT_EQ(surface[roadFirst], own.GetTriangles(0)[0] + offset);
    // The last piece stands at z 130 and reaches 1 further, giving 131.
    EXPECT_FLOAT_EQ(path.bounds().max().z, 131.0f);
    // The piece's last index is 3, the last of its four vertices, so once shifted it must be the
    // last vertex of the path.
    EXPECT_EQ(path.GetTriangles(1).back(), path.vertexCount() - 1) << "the third material joins sub-mesh 1";
    // Shows that the arena ends before the last piece, so the maximum of 131 comes from that
    // piece.
    EXPECT_GT(130.0f, 106.0f + arena.Mesh()->bounds().max().z);
}

TEST_F(PathControllerTest, EachLevelLoadedRebuildsThePathFromTheCurrentPieces) {
    AddRoad(0.0f, 40.0f, false);
    LoadLevel();
    const int first = view->Mesh()->vertexCount();
    AddPiece("CircleView", 40.0f);
    LoadLevel();
    // Just the road plus the circle; a mesh that kept the first build would count the road twice.
    EXPECT_EQ(view->Mesh()->vertexCount(), first + segments.back()->Mesh()->vertexCount());
}

TEST_F(PathControllerTest, ALongPathMergesWholeHoweverManyVerticesItHas) {
    constexpr int LongPathVertices = 40000;  // beyond what 16-bit indices could address
    float z = 0.0f;
    // The roads are alike, so pieces times this number is the total. At 100 vertices each, for
    // example, the loop would stop at 401 roads, or 40100 vertices.
    const int roadVertices = AddRoad(z, 40.0f, false).Mesh()->vertexCount();
    while (static_cast<int>(segments.size()) * roadVertices <= LongPathVertices) AddRoad(z += 40.0f, 40.0f, false);
    LoadLevel();
    ASSERT_TRUE(view->Mesh());
    EXPECT_EQ(view->Mesh()->vertexCount(), static_cast<int>(segments.size()) * roadVertices);
    for (const PathSegmentView* piece : segments) EXPECT_FALSE(piece->IsRendererVisible());
    EXPECT_TRUE(log.Errors().empty());
}

TEST(PathControllerArraysTest, ArraysAppendBehindTheUsedPartUpToTheirCapacity) {
    // Capacity is 5 and the offset is added to each index, so 0, 1, 2 become 10, 11, 12. Three
    // more would need 6 places, so the call throws and leaves the contents as they were.
    PathController::TrianglesArray triangles(5);
    const std::int32_t first[] = {0, 1, 2};
    triangles.AddRange(first, 10);
    EXPECT_THROW(triangles.AddRange(first, 0), std::length_error);
    EXPECT_EQ(triangles.GetArray(), (std::vector<std::int32_t>{10, 11, 12}));

    PathController::VectorArray vectors(2);
    const Platform::Vector3 values[] = {{1, 2, 3}, {4, 5, 6}};
    // Filling the array exactly is allowed; one more element throws and the length stays 2.
    vectors.AddRange(values);
    EXPECT_THROW(vectors.AddRange(std::span(values, 1)), std::length_error);
    EXPECT_EQ(vectors.Length(), 2);
}

} // namespace
