/*
 * Checks road pieces both as stretched meshes and as surfaces that a downward ray can hit. Tests
 * make a piece from the RoadView template, give it a length and a pair of profile meshes through
 * Initialize, then measure its height at chosen points by raycast. Pieces are laid end to end
 * along z, so one scene can hold many cases. The rest covers using a piece a second time, refusing
 * bad lengths and agreement between the step in the mesh and the steering limits.
 */
#include "game/level/path/road_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "game/level/path/path_meshes.h"
#include "game/level/path/path_views.h"
#include "platform/render/components/render_components.h"
#include "game/level/path/road_profile_library.h"
#include "game/foundation/data/road_position_data.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/layer_mask.h"
#include "platform/scene/transform.h"
#include "support/engine_fixture.h"

namespace {

using Game::Constants::RoadProfileType;
using Game::Views::Gameplay::BuildRoadProfileMeshes;
using Game::Views::Gameplay::RoadProfileShape;
using Game::Views::Gameplay::RoadView;
using Platform::Mesh;
using Platform::Vector3;

// A ray starts at y = 10 and reaches down to y = -10, so the flat road at y = 0 lies in the middle
// of its range.
constexpr float RayHeight = 10.0f;
constexpr float RayLength = 20.0f;

// Supplies the engine with the components the path templates use, and gives the tests a way to
// place a piece and to measure the surface under a point.
class RoadViewTest : public TestSupport::EngineFixture {
protected:
    RoadViewTest() {
        Platform::RegisterRenderComponents(engine.Components(), TestSupport::AssetsFolder());
        Game::Views::Gameplay::RegisterPathViews(engine.Components());
    }

    // The piece is placed but has no mesh until the caller runs Initialize on it. The reference
    // points into the instantiated object, which the scene holds.
    RoadView& MakeRoad(float z) {
        Platform::GameObject& road = Platform::Instantiate(engine.Templates().Get("RoadView"));
        road.transform().SetLocalPosition({0.0f, 0.0f, z});
        return *road.GetComponent<RoadView>();
    }

    std::optional<float> HeightAt(float x, float z) {
        // The mask limits the ray to the Roads layer, so other objects cannot be taken for the
        // surface. A hit at distance 9 means a height of 10 - 9 = 1, and a miss gives an empty
        // optional.
        const auto hit = engine.Raycast({x, RayHeight, z}, Vector3::down(), RayLength,
                                        Platform::LayerMask::GetMask({"Roads"}));
        if (!hit) return std::nullopt;
        return RayHeight - hit->distance;
    }
};

TEST_F(RoadViewTest, AProfileIsStretchedAlongZToThePieceLength) {
    const Mesh profile = *BuildRoadProfileMeshes(RoadProfileType::Slide).Mesh;
    for (const float length : {10.0f, 40.0f, 80.0f, 123.5f}) {
        const Mesh scaled = RoadView::GetScaledMesh(profile, length);
        // An assertion rather than an expectation, because the loop below indexes both meshes by
        // the same number.
        ASSERT_EQ(scaled.vertexCount(), profile.vertexCount());
        EXPECT_FLOAT_EQ(scaled.bounds().min().z, 0.0f) << length;
        EXPECT_FLOAT_EQ(scaled.bounds().max().z, length) << length;
        EXPECT_FLOAT_EQ(scaled.bounds().size().x, profile.bounds().size().x) << length;
        for (int i = 0; i < profile.vertexCount(); ++i) {
            const Vector3 before = profile.vertices()[i];
            const Vector3 after = scaled.vertices()[i];
            EXPECT_EQ(after.x, before.x);
            EXPECT_EQ(after.y, before.y);
            // The profile is modelled at DefaultRoadScale, so each z is multiplied by length /
            // DefaultRoadScale. Only z may change, which is why x and y are compared exactly.
            EXPECT_FLOAT_EQ(after.z, before.z * length / RoadView::DefaultRoadScale);
            // Stretching one axis changes the length of a sloping normal, so normals have to be
            // brought back to unit length afterwards.
            EXPECT_NEAR(scaled.normals()[i].magnitude(), 1.0f, 1e-5f);
        }
        EXPECT_EQ(scaled.GetTriangles(1), profile.GetTriangles(1));
    }
}

// Normals cannot be stretched like positions. Take an edge (0, 1, 1) with normal (0, 1, -1) and
// double z: the edge becomes (0, 1, 2), and an equally stretched normal (0, 1, -2) gives a dot
// product of -3. Dividing the normal's z by 2 instead gives (0, 1, -0.5) and a dot product of 0.
TEST_F(RoadViewTest, AStretchedSlopeKeepsItsNormalsAtRightAnglesToTheSurface) {
    const Mesh scaled = RoadView::GetScaledMesh(*BuildRoadProfileMeshes(RoadProfileType::Slide).ColliderMesh, 200.0f);
    const auto& triangles = scaled.GetTriangles(0);
    // Three indices make one triangle. The edge leaves its first corner, so that corner's normal
    // is the one tested.
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
        const Vector3 a = scaled.vertices()[triangles[t]];
        const Vector3 edge = scaled.vertices()[triangles[t + 1]] - a;
        EXPECT_NEAR(Vector3::Dot(edge, scaled.normals()[triangles[t]]), 0.0f, 1e-4f) << "triangle " << t / 3;
    }
}

// No frame or physics step is run between Initialize and the ray, so the collision surface has to
// be in place as soon as Initialize returns.
TEST_F(RoadViewTest, ADownwardRayHitsTheNewPieceInTheSameStep) {
    const RoadProfileShape shape;
    struct Case {
        RoadProfileType profile;
        float x;
        float share;  // of the piece's length
        float height;
    };
    // A slide peaks halfway along, so a quarter of the way in it stands at half height, while a
    // double slide already has a peak there. The thirds are sampled at 0.4 and 1.0 on either side
    // of their dividing line. The last case reads a raised half at its very start, where it is
    // still level with the flat road.
    const Case cases[] = {
        {RoadProfileType::Flat, 1.0f, 0.5f, 0.0f},
        {RoadProfileType::Slide, 0.0f, 0.5f, shape.SlideHeight},
        {RoadProfileType::Slide, 0.0f, 0.25f, shape.SlideHeight * 0.5f},
        {RoadProfileType::DoubleSlide, 0.0f, 0.25f, shape.SlideHeight},
        {RoadProfileType::LeftHalf, -1.0f, 0.5f, shape.StepHeight},
        {RoadProfileType::LeftHalf, 1.0f, 0.5f, 0.0f},
        {RoadProfileType::LeftThird, -1.0f, 0.5f, shape.StepHeight},
        {RoadProfileType::LeftThird, -0.4f, 0.5f, 0.0f},
        {RoadProfileType::RightThird, 1.0f, 0.5f, shape.StepHeight},
        {RoadProfileType::RightThird, 0.4f, 0.5f, 0.0f},
        {RoadProfileType::RightHalf, 0.5f, 0.5f, shape.StepHeight},
        {RoadProfileType::RightHalf, 0.5f, 0.0f, 0.0f},
    };
    const float length = 80.0f;
    float start = 0.0f;
    for (const Case& test : cases) {
        const auto meshes = BuildRoadProfileMeshes(test.profile, shape);
        MakeRoad(start).Initialize(length, *meshes.Mesh, *meshes.ColliderMesh, false);
        // The small extra z moves the ray off the seam: at share 0 it would otherwise land on the
        // edge shared with the previous piece.
        const auto height = HeightAt(test.x, start + test.share * length + 1e-3f);
        ASSERT_TRUE(height) << static_cast<int>(test.profile) << " at x " << test.x;
        EXPECT_NEAR(*height, test.height, 1e-3f) << static_cast<int>(test.profile) << " at x " << test.x;
        start += length;
    }
    // Twelve pieces of 80 end at z = 960, so this ray goes down at 961.
    EXPECT_FALSE(HeightAt(0.0f, start + 1.0f)) << "nothing beyond the last piece";
}

// The step is built into the mesh, while RoadPositionData limits the steering. Both have to place
// the dividing line at the same x, or a hero would be held in the wrong place.
TEST_F(RoadViewTest, ASplitRoadStepsWhereItsSteeringLimitsDivideIt) {
    const Game::Views::Gameplay::RoadProfileLibrary library;
    const RoadProfileShape& shape = library.Shape();
    constexpr float Aside = 0.01f;
    constexpr float HeroScale = 1.5f;
    struct Case {
        RoadProfileType profile;
        bool leftRaised;
    };
    const Case cases[] = {{RoadProfileType::LeftHalf, true},
                          {RoadProfileType::LeftThird, true},
                          {RoadProfileType::RightHalf, false},
                          {RoadProfileType::RightThird, false}};
    float start = 0.0f;
    for (const Case& test : cases) {
        const auto& meshes = library.Get(test.profile);
        MakeRoad(start).Initialize(60.0f, *meshes.Mesh, *meshes.ColliderMesh, false);
        const Game::DataTypes::RoadPositionData limits(test.profile, start, start + 60.0f, shape.MaxOffsetX);
        // The line is given as a share of MaxOffsetX, so it has to be multiplied back into an x
        // before it is compared with the mesh.
        const float middle = Game::DataTypes::RoadPositionData::DividingLineShare(test.profile) * shape.MaxOffsetX;
        const float z = start + 30.0f;
        const float raised = test.leftRaised ? middle - Aside : middle + Aside;
        const float lower = test.leftRaised ? middle + Aside : middle - Aside;
        // A ray that misses reads as -1, so it shows up as a wrong height instead of a read from
        // an empty optional.
        EXPECT_NEAR(HeightAt(raised, z).value_or(-1.0f), shape.StepHeight, 1e-3f) << static_cast<int>(test.profile);
        EXPECT_NEAR(HeightAt(lower, z).value_or(-1.0f), 0.0f, 1e-3f) << static_cast<int>(test.profile);
        // A hero on the raised part steering across is held on it, clear of the step.
        const float held = limits.Clamp(raised, lower, HeroScale);
        // The margin kept from the line grows with the hero's scale: here it is 1.5 times OffsetX.
        EXPECT_NEAR(std::abs(held - middle), HeroScale * Game::DataTypes::RoadPositionData::OffsetX, 1e-5f);
        EXPECT_NEAR(HeightAt(held, z).value_or(-1.0f), shape.StepHeight, 1e-3f) << static_cast<int>(test.profile);
        start += 60.0f;
    }
    EXPECT_THROW(library.Get(static_cast<RoadProfileType>(-1)), std::invalid_argument);
}

TEST_F(RoadViewTest, APooledPieceMadeAgainTakesItsNewLengthAndLava) {
    const auto meshes = BuildRoadProfileMeshes(RoadProfileType::Flat);
    RoadView& road = MakeRoad(0.0f);
    road.Initialize(80.0f, *meshes.Mesh, *meshes.ColliderMesh, true);
    ASSERT_TRUE(HeightAt(0.0f, 50.0f));
    // The second length is shorter on purpose: z = 50 lies on a piece of 80 but past the end of
    // one of 20, so a leftover collider would still be hit there.
    road.Initialize(20.0f, *meshes.Mesh, *meshes.ColliderMesh, false);
    EXPECT_FALSE(HeightAt(0.0f, 50.0f)) << "the old collision surface is gone";
    EXPECT_TRUE(HeightAt(0.0f, 19.0f));
    EXPECT_FLOAT_EQ(road.Mesh()->bounds().max().z, 20.0f);
    EXPECT_FALSE(road.HasLava());
}

TEST_F(RoadViewTest, ALengthThatIsNotAPositiveNumberIsRefused) {
    const auto meshes = BuildRoadProfileMeshes(RoadProfileType::Flat);
    RoadView& road = MakeRoad(0.0f);
    // NaN and infinity need their own cases: NaN slips past a test for length <= 0, and infinity
    // past a test for length > 0.
    for (const float length : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        try {
            road.Initialize(length, *meshes.Mesh, *meshes.ColliderMesh, true);
            ADD_FAILURE() << "length " << length << " was taken";
        } catch (const std::invalid_argument& error) {
            // The message has to name the call and the object, and the object carries the name
            // that Instantiate gives a copy.
            EXPECT_NE(std::string(error.what()).find("RoadView.Initialize on 'Road(Clone)'"), std::string::npos) << error.what();
        }
    }
    // Lava was asked for in each refused call, so a true here would mean that state was changed
    // before the length was checked.
    EXPECT_FALSE(road.HasLava()) << "a refused piece is left as it was";
    EXPECT_FALSE(road.Mesh());
}

TEST_F(RoadViewTest, EveryPathTemplateLoads) {
    for (const char* name : {"RoadView", "CircleView", "StartCircleView", "ArenaView", "PathView"})
        EXPECT_NO_THROW(engine.Templates().Get(name)) << name;
}

} // namespace
