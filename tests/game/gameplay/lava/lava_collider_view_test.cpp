/*
 * Checks the lava cell's trigger box with walkers moved through a physics scene. The box's size
 * can be changed at run time, and its enter and exit signals are meant for objects tagged Hero
 * alone. Listen connects both signals to one list, so a test sees their order as well as their
 * number.
 */
#include "game/gameplay/lava/lava_collider_view.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/level/factory/level_objects_fixture.h"

namespace {

using Game::Views::Gameplay::LavaColliderView;
using Platform::Vector3;

class LavaColliderViewTest : public TestSupport::LevelObjectsFixture {
protected:
    LavaColliderView& cell = InstantiatePrefab<LavaColliderView>("LavaColliderView");
    std::vector<std::string> heard;

    void Listen() {
        cell.TriggerEnter.AddListener([this] { heard.push_back("enter"); });
        cell.TriggerExit.AddListener([this] { heard.push_back("exit"); });
    }
};

TEST_F(LavaColliderViewTest, TheBoxTakesTheGivenSizeAndRefusesANegativeOne) {
    cell.SetColliderSize({1.2f, 0.5f, 8.0f});
    EXPECT_EQ(cell.ColliderSize(), (Vector3{1.2f, 0.5f, 8.0f}));
    // The size is read again afterwards because a refused value must leave the old one in place.
    EXPECT_THROW(cell.SetColliderSize({-0.1f, 0.5f, 8.0f}), std::invalid_argument);
    EXPECT_EQ(cell.ColliderSize(), (Vector3{1.2f, 0.5f, 8.0f}));
}

TEST_F(LavaColliderViewTest, AWiderBoxIsEnteredWhereTheUnitBoxIsNot) {
    Listen();
    Platform::GameObject& hero = Walker("Hero");
    MoveTo(hero, {2.0f, 0.0f, 0.0f});
    EXPECT_TRUE(heard.empty()) << "2 units aside is outside the template's unit box";
    // Half of 6 is 3, so the box now covers the hero at x 2 without his moving. The step lets the
    // physics notice the new overlap.
    cell.SetColliderSize({6.0f, 1.0f, 1.0f});
    AdvanceFixedSteps(1);
    EXPECT_EQ(heard, std::vector<std::string>{"enter"});
}

TEST_F(LavaColliderViewTest, SignalsEnterAndExitOfTheHeroOnly) {
    struct Case {
        const char* tag;
        std::vector<std::string> expected;
    };
    const Case cases[] = {{"Hero", {"enter", "exit"}}, {"Mob", {}}, {"Untagged", {}}};
    Listen();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.tag);
        heard.clear();
        Platform::GameObject& walker = Walker(test.tag);
        MoveTo(walker, Vector3::zero());
        MoveTo(walker, {0.0f, 0.0f, 5.0f});
        EXPECT_EQ(heard, test.expected);
        // Removed at once, so the next walker is tested alone.
        Platform::DestroyImmediate(walker);
    }
}

} // namespace
