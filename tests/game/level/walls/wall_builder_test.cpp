/*
 * Follows walls through their life: WallBuilder makes a wall, Initialize gives it bricks,
 * SetBreakable lets them fall, ResetState puts them back and Clear parks everything for the next
 * level. While a wall is intact, one static mesh stands in for its bricks, which are hidden and
 * kept out of the physics. The builder records live walls in the fixture's list, and the tests
 * read that list to see what exists. Further tests cover the signals raised by an approaching hero
 * and the error for a template of the wrong kind.
 */
#include "game/level/walls/wall_builder.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/gameplay/obstacles/view_fixture.h"
#include "platform/physics/components/primitive_colliders.h"

namespace {

using Game::Configs::WallSettings;
using Game::Services::WallBuilder;
using Game::Views::Gameplay::BrickView;
using Game::Views::Gameplay::WallView;
using Platform::Vector3;

// Full rows hold five bricks and the rows between them four, which is where the counts in the
// cases below come from.
constexpr std::int32_t Columns = 5;
// Handed to SetBreakable and read back as the mass of each brick's body.
constexpr float HeavyBricks = 10.0f;

// The two prefab names are looked up among the engine's templates, so they have to match templates
// that exist there.
WallSettings Settings() {
    WallSettings settings;
    settings.WallPrefab = "WallView";
    settings.BrickPrefab = "BrickView";
    settings.BrickMesh = std::string(WallSettings::BoxBrickMesh);
    settings.BrickSize = {0.8f, 0.4f, 0.5f};
    settings.WallCols = Columns;
    settings.MinWallSize = 2;
    settings.MaxWallSize = 4;
    return settings;
}

class WallBuilderTest : public TestSupport::ViewFixture {
protected:
    struct Wall {
        float z;
        std::int32_t rows;
    };

    /// Builds one level's walls as level construction does.
    void Build(const std::vector<Wall>& layout) {
        // Initialize takes level, damage, the builder that supplies bricks, and rows. A layout
        // entry with 3 rows therefore becomes a wall of level 6 and damage 3.
        for (const Wall& wall : layout)
            builder.CreateWall(wall.z).Initialize(wall.rows * 2, wall.rows, builder, wall.rows);
    }

    // Collects the addresses of all live walls and their bricks. Comparing two such sets shows
    // whether objects were reused, whatever order they were handed out in.
    std::set<const void*> Objects() const {
        std::set<const void*> objects;
        for (WallView* wall : walls) {
            objects.insert(wall);
            for (BrickView* brick : wall->Bricks()) objects.insert(brick);
        }
        return objects;
    }

    // Members are initialised in the order they are declared, so the settings, container and list
    // have to stay above the builder, which is constructed from them.
    WallSettings settings = Settings();
    Platform::GameObject& container = Create("Obstacles");
    // CreateWall appends to this list and Clear empties it.
    std::vector<WallView*> walls;
    WallBuilder builder{container.transform(), walls, settings, engine.Templates()};
};

TEST_F(WallBuilderTest, AWallHoldsOneBrickPerPositionBehindItsIntactMesh) {
    struct Case {
        float z;
        std::int32_t rows;
        std::size_t bricks;
    };
    // Rows alternate between 5 and 4 bricks, beginning and ending with 5 when their number is odd:
    // 3 rows make 14 bricks and 6 rows make 27. A wall of no rows is valid and simply has no
    // bricks.
    const Case cases[] = {{6.0f, 3, 5 + 4 + 5}, {12.5f, 1, 5}, {20.0f, 0, 0}, {31.0f, 6, 3 * 5 + 3 * 4}};
    for (const Case& test : cases) {
        WallView& wall = builder.CreateWall(test.z);
        wall.Initialize(7, 2, builder, test.rows);
        EXPECT_EQ(&wall.transform().parent()->gameObject(), &container);
        EXPECT_EQ(walls.back(), &wall);
        EXPECT_EQ(wall.Level, 7);
        EXPECT_EQ(wall.Damage, 2);
        EXPECT_EQ(wall.Position, Vector3(0.0f, 0.0f, test.z));
        EXPECT_TRUE(wall.IsIntact());
        // The pointers are compared, so walls with the same number of rows share one mesh instead
        // of each having a copy.
        EXPECT_EQ(wall.GetComponent<Platform::MeshFilter>()->sharedMesh, builder.GetStaticMesh(test.rows));

        const std::vector<Vector3> expected = builder.GetBrickPositions(test.rows, test.z);
        ASSERT_EQ(wall.Bricks().size(), test.bricks) << test.rows << " rows";
        ASSERT_EQ(wall.BrickTransforms().size(), test.bricks);
        EXPECT_EQ(wall.Positions(), expected);
        for (std::size_t i = 0; i < test.bricks; ++i) {
            const BrickView& brick = *wall.Bricks()[i];
            EXPECT_EQ(wall.BrickTransforms()[i], &brick.transform());
            EXPECT_EQ(&brick.transform().parent()->gameObject(), &wall.gameObject());
            const Vector3 position = brick.transform().position();
            EXPECT_NEAR(position.x, expected[i].x, 1e-5f);
            EXPECT_NEAR(position.y, expected[i].y, 1e-5f);
            EXPECT_NEAR(position.z, expected[i].z, 1e-5f);
            // Until the wall breaks, the bricks wait at their final places without being drawn or
            // simulated. Visible bricks would be drawn on top of the static mesh.
            EXPECT_FALSE(brick.IsVisible());
            EXPECT_FALSE(brick.Body().useGravity());
            EXPECT_TRUE(brick.Body().isParked()) << "a held brick is out of the simulation";
            EXPECT_EQ(brick.MeshHolder().sharedMesh, builder.Layout().BrickMesh());
            EXPECT_EQ(brick.Body().gameObject().GetComponent<Platform::BoxCollider>()->size(), settings.BrickSize);
        }
        // The trigger volume is as high as the rows stacked up, 3 x 0.4 = 1.2 for three rows. A
        // wall without rows has no height to compare.
        if (test.rows > 0) {
            const auto* volume =
                wall.gameObject().transform().Find("WallTrigger")->gameObject().GetComponent<Platform::BoxCollider>();
            EXPECT_FLOAT_EQ(volume->size().y, settings.BrickSize.y * static_cast<float>(test.rows))
                << "the wall's own volume covers it";
        }
    }
    EXPECT_EQ(walls.size(), std::size(cases));
    // The first wall still holds its 14 bricks, and taking a second set on top of them is refused.
    EXPECT_THROW(walls.front()->Initialize(1, 1, builder, 2), std::logic_error) << "its bricks are still out";
}

TEST_F(WallBuilderTest, ClearReturnsEveryWallAndBrickAndTheNextLevelReusesThem) {
    const std::vector<Wall> layout{{5.0f, 3}, {15.0f, 2}, {25.0f, 4}};
    Build(layout);
    const std::set<const void*> first = Objects();
    // The set holds walls and bricks together, so taking away the 3 walls leaves 14 + 9 + 18 = 41
    // bricks.
    const std::size_t bricks = first.size() - layout.size();
    // Gathered before Clear, because afterwards the list no longer leads to the walls. The objects
    // themselves are parked, not destroyed, so the pointers stay usable.
    std::vector<Platform::GameObject*> bricksOfFirstWall;
    for (BrickView* brick : walls.front()->Bricks()) bricksOfFirstWall.push_back(&brick->gameObject());

    builder.Clear();
    EXPECT_TRUE(walls.empty());
    EXPECT_EQ(builder.ParkedWalls(), layout.size());
    EXPECT_EQ(builder.ParkedBricks(), bricks);
    for (Platform::GameObject* brick : bricksOfFirstWall)
        EXPECT_FALSE(brick->activeInHierarchy()) << "parked bricks leave the scene's play";

    Build(layout);
    // Equal sets mean that nothing new was made and nothing was left unused. Which brick ends up
    // in which wall may differ.
    EXPECT_EQ(Objects(), first) << "the second level makes no new objects";
    EXPECT_EQ(builder.ParkedWalls(), 0u);
    EXPECT_EQ(builder.ParkedBricks(), 0u);
    for (WallView* wall : walls) EXPECT_TRUE(wall->IsIntact());
}

TEST_F(WallBuilderTest, ABrokenWallDropsItsBricksAndResetsToIntactWithBricksAtRest) {
    WallView& wall = builder.CreateWall(8.0f);
    wall.Initialize(4, 1, builder, 2);
    wall.SetBreakable(HeavyBricks);
    EXPECT_FALSE(wall.IsIntact());
    for (BrickView* brick : wall.Bricks()) {
        EXPECT_TRUE(brick->IsVisible());
        EXPECT_TRUE(brick->Body().useGravity());
        EXPECT_FALSE(brick->Body().isParked());
        EXPECT_EQ(brick->Body().mass(), HeavyBricks);
    }
    // Gravity acts only as the physics advances, so the bricks need some fixed steps before a drop
    // can be measured.
    AdvanceFixedSteps(20);
    for (std::size_t i = 0; i < wall.Bricks().size(); ++i)
        EXPECT_LT(wall.BrickTransforms()[i]->position().y, wall.Positions()[i].y) << "brick " << i << " falls";

    // A reset has to undo all that the fall changed: position, rotation, visibility and the body's
    // part in the simulation.
    wall.ResetState();
    EXPECT_TRUE(wall.IsIntact());
    for (std::size_t i = 0; i < wall.Bricks().size(); ++i) {
        const BrickView& brick = *wall.Bricks()[i];
        EXPECT_EQ(brick.transform().position(), wall.Positions()[i]) << "brick " << i;
        EXPECT_EQ(brick.transform().rotation(), Platform::Quaternion::identity());
        EXPECT_FALSE(brick.IsVisible());
        EXPECT_TRUE(brick.Body().isParked());
    }
    // More steps show that the bricks are really parked: a body still under gravity would have
    // left its position by now.
    AdvanceFixedSteps(5);
    for (std::size_t i = 0; i < wall.Bricks().size(); ++i)
        EXPECT_EQ(wall.BrickTransforms()[i]->position(), wall.Positions()[i]) << "a held brick stays put";

    // Breaking the wall a second time would reveal speed left over from the first fall.
    wall.SetBreakable(HeavyBricks);
    for (BrickView* brick : wall.Bricks()) EXPECT_EQ(brick->Body().velocity(), Vector3::zero()) << "released at rest";
}

// The wall has two zones, one ahead of it and one at the wall itself. Each has to raise its own
// signal, and only for the hero.
TEST_F(WallBuilderTest, TheHeroAheadOfTheWallAndAtTheWallRaisesTheWallsSignals) {
    WallView& wall = builder.CreateWall(10.0f);
    wall.Initialize(4, 1, builder, 3);
    std::vector<std::string> raised;
    wall.TriggerEnter.AddListener(
        [&](WallView* const& from) { raised.push_back(from == &wall ? "TriggerEnter" : "?"); });
    wall.WallCollide.AddListener([&](WallView* const& from) { raised.push_back(from == &wall ? "WallCollide" : "?"); });
    Platform::GameObject& mob = MakeBody("Mob");
    Platform::GameObject& hero = MakeBody();
    // The zone's place is read from the template's own child object, so the test still holds if
    // the zone is moved in the template.
    const Vector3 ahead = wall.transform().Find("EnterTrigger")->position() + Vector3(0.0f, 0.5f, 0.0f);
    const Vector3 atWall = wall.transform().position() + Vector3(0.0f, 0.5f, 0.0f);
    // The mob passes through both zones first, so a signal raised for it would stand in the list
    // ahead of the hero's two and break the comparison.
    MoveTo(mob, ahead);
    MoveTo(mob, atWall);
    MoveTo(hero, ahead);
    MoveTo(hero, atWall);
    EXPECT_EQ(raised, (std::vector<std::string>{"TriggerEnter", "WallCollide"}));
}

TEST_F(WallBuilderTest, ATemplateWithoutItsViewIsNamed) {
    WallSettings wrong = Settings();
    // BrickView is a template that exists, so the lookup by name succeeds and the missing WallView
    // component is what gets reported.
    wrong.WallPrefab = "BrickView";
    try {
        // The templates are checked when the builder is constructed, before any wall is asked for.
        WallBuilder broken(container.transform(), walls, wrong, engine.Templates());
        ADD_FAILURE() << "a wall template without a WallView was taken";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("'BrickView' (WallSettings.WallPrefab) has no WallView"),
                  std::string::npos)
            << error.what();
    }
}

} // namespace
