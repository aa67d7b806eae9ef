/*
 * Checks that a grid component places children by their index, centred on the parent in x and z,
 * and again on later frames.
 */
#include "ui/components/grid_component.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/math/vector3.h"
#include "platform/scene/game_object.h"
#include "support/scene_fixture.h"

namespace {

using Game::Components::GridComponent;
using Platform::Vector3;

class GridComponentTest : public TestSupport::SceneTest {};

TEST_F(GridComponentTest, PlacesTheChildrenOnACentredGridEveryFrame) {
    constexpr float Spacing = 2.0f;
    Platform::GameObject& shelf = scene.CreateGameObject("Shelf");
    shelf.AddComponent<GridComponent>(2, Spacing);
    for (int k = 0; k < 5; ++k) shelf.CreateChild("Item" + std::to_string(k));
    RunFrame();

    // Five children in two columns make three rows: with spacing 2 the columns lie at x = -1 and
    // 1, the rows at z = -2, 0 and 2.
    const Vector3 expected[] = {{-1, 0, -2}, {1, 0, -2}, {-1, 0, 0}, {1, 0, 0}, {-1, 0, 2}};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(shelf.transform().GetChild(k).localPosition(), expected[k]) << "child " << k;

    // Index 5 is column 1 of row 2. It fills the last row, so the row count and the other places
    // stay the same.
    shelf.CreateChild("Item5").transform().SetLocalPosition({9, 9, 9});
    RunFrame();
    EXPECT_EQ(shelf.transform().GetChild(5).localPosition(), (Vector3{1, 0, 2})) << "a new child joins the grid";
    EXPECT_EQ(shelf.transform().GetChild(0).localPosition(), (Vector3{-1, 0, -2}));
}

TEST(GridComponentFields, OneColumnAtLeast) {
    EXPECT_THROW(GridComponent(0, 1.0f), std::invalid_argument);
    EXPECT_EQ(GridComponent(1, 1.5f).PositionOf(2, 3), (Vector3{0, 0, 1.5f})) << "one column is a line along z";
}

} // namespace
