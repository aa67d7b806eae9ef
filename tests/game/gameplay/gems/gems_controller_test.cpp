/*
 * Runs GemsController in a gameplay context with three real gems and checks counting, restarting
 * and turning. LevelLoaded makes the controller listen to the gems and turn them, and LevelClear
 * ends both; LevelRestart puts the gems back but leaves the count alone. A gem's TriggerEnter
 * reaches the controller, which collects the gem, raises the count in the shared GameModel and
 * dispatches GemCollected. The tests therefore dispatch LevelLoaded first, then touch gems
 * directly and compare the model with the events heard.
 */
#include "game/gameplay/gems/gems_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../controller_fixture.h"
#include "game/foundation/constants/events.h"
#include "platform/physics/components/primitive_colliders.h"
#include "platform/random.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "support/allocation_counter.h"

namespace {

using Game::Constants::Events;
using Game::Controllers::Gameplay::GemsController;
using Game::Views::Gameplay::GemView;
using Platform::Vector3;
using Strings = std::vector<std::string>;

constexpr std::int32_t DegreesPerSecond = 90;
// In degrees. Small beside the 1.5 degrees that a gem turns in one frame, so a missed or doubled
// frame still shows.
constexpr float YawTolerance = 0.05f;

class GemsControllerTest : public TestSupport::ControllerFixture {
protected:
    GemsControllerTest() {
        settings.GemRotationSpeed = DegreesPerSecond;
        hero.SetTag("Hero");
        heroCollider = &hero.AddComponent<Platform::SphereCollider>();
        // Ten units apart along z; the restart test works out the expected places from this
        // spacing.
        for (float z : {10.0f, 20.0f, 30.0f}) {
            GemView& gem = Spawn<GemView>("GemView");
            gem.transform().SetPosition({1.0f, 0.0f, z});
            gems.push_back(&gem);
        }
        // Speed and gems are filled in above, before the context starts and its controller is
        // made.
        StartContext([this](TestSupport::TestContext& c) {
            c.BindInstance(gems);
            c.BindInstance(model);
            c.BindInstance(settings);
            c.BindController<GemsController>();
        });
        // Has to follow StartContext, because Hear adds its listener to the context's root
        // controller.
        Hear(Events::GemCollected, "GemCollected");
    }

    static bool IsShown(GemView& gem) {
        // A gem counts as shown when it can be both seen and touched, so the mesh and the collider
        // must both be on.
        return gem.Transform().gameObject().GetComponentInChildren<Platform::MeshRenderer>()->enabled() &&
               gem.GetComponent<Platform::Collider>()->enabled();
    }
    static float Yaw(GemView& gem) { return gem.Transform().localEulerAngles().y; }
    /// How far `to` is turned past `from` about y, in [0, 360).
    static float TurnedBy(float from, float to) {
        // fmod keeps the sign of the difference: from 350 to 20 it gives -330, and adding 360
        // makes the 30 degrees really turned.
        const float turn = std::fmod(to - from, 360.0f);
        return turn < 0.0f ? turn + 360.0f : turn;
    }

    Game::Configs::CommonSettings settings;
    Game::Models::GameModel model;
    std::vector<GemView*> gems;
    Platform::GameObject& hero = Create("Hero");
    Platform::Collider* heroCollider = nullptr;
};

TEST_F(GemsControllerTest, AGemIsCollectedAndCountedOnceWhetherTouchedOrPulledIn) {
    Dispatch(Events::LevelLoaded);
    struct Case {
        const char* what;
        std::size_t gem;
        bool byRage;
        std::int32_t collected;
        Strings heard;
    };
    // The rows build on each other: the count carries on, and each gem is tried a second time by
    // the other way of collecting.
    const Case cases[] = {
        {"the hero touches the first", 0, false, 1, {"GemCollected"}},
        {"rage pulls in the collected first", 0, true, 1, {}},
        {"rage pulls in the second", 1, true, 2, {"GemCollected"}},
        {"the hero touches the collected second", 1, false, 2, {}},
        {"the hero touches the third", 2, false, 3, {"GemCollected"}},
    };
    for (const Case& test : cases) {
        GemView& gem = *gems[test.gem];
        if (test.byRage) gem.RageCollect();
        else gem.OnTriggerEnter(*heroCollider);
        // TakeHeard also empties the list, so each row sees the events of its own touch alone.
        EXPECT_EQ(TakeHeard(), test.heard) << test.what;
        EXPECT_EQ(model.GemsCollected, test.collected) << test.what;
        EXPECT_TRUE(gem.IsCollected()) << test.what;
        EXPECT_FALSE(IsShown(gem)) << test.what;
    }

    // Makes the gems collectable again before the clear, so the silence below comes from the clear
    // and not from their being collected. The count stays at 3 through both events.
    Dispatch(Events::LevelRestart);
    Dispatch(Events::LevelClear);
    for (GemView* gem : gems) gem->RageCollect();
    EXPECT_TRUE(TakeHeard().empty()) << "gems of a cleared level are not heard";
    EXPECT_EQ(model.GemsCollected, 3);
}

TEST_F(GemsControllerTest, TheRestartPutsEveryGemBackInPlaceVisibleAndCollectableKeepingItsYaw) {
    Dispatch(Events::LevelLoaded);
    gems[0]->OnTriggerEnter(*heroCollider);
    gems[2]->RageCollect();
    gems[2]->transform().SetPosition({5.0f, 3.0f, 0.0f});  // a pulled-in gem ends up elsewhere
    // Turns the gems away from their starting yaws, so that keeping the yaw differs from going
    // back to the start.
    RunFor(0.25);
    std::vector<float> yaws;
    for (GemView* gem : gems) yaws.push_back(Yaw(*gem));

    Dispatch(Events::LevelRestart);
    for (std::size_t i = 0; i < gems.size(); ++i) {
        EXPECT_FALSE(gems[i]->IsCollected()) << "gem " << i;
        EXPECT_TRUE(IsShown(*gems[i])) << "gem " << i;
        EXPECT_EQ(gems[i]->transform().position(), (Vector3{1.0f, 0.0f, 10.0f * static_cast<float>(i + 1)}));
        EXPECT_NEAR(Yaw(*gems[i]), yaws[i], YawTolerance) << "the restart keeps the yaw";
    }
    // Set back by hand, as the controller's restart does not touch the count.
    model.GemsCollected = 0;
    // Throws away what was heard from the two gems collected before the restart.
    TakeHeard();
    for (GemView* gem : gems) gem->OnTriggerEnter(*heroCollider);
    EXPECT_EQ(TakeHeard(), (Strings{"GemCollected", "GemCollected", "GemCollected"}));
    EXPECT_EQ(model.GemsCollected, 3);
}

TEST_F(GemsControllerTest, GemsStartAtRandomYawsAndTurnAtTheSetSpeedUntilTheClear) {
    // A fixed seed makes the drawn yaws the same on each run, so the check that they differ cannot
    // fail by chance.
    Platform::Random::Global().Seed(7);
    Dispatch(Events::LevelLoaded);
    std::vector<float> start;
    for (GemView* gem : gems) start.push_back(Yaw(*gem));
    EXPECT_FALSE(start[0] == start[1] && start[1] == start[2]) << "each gem draws its own yaw";

    constexpr int Frames = 12;
    {
        // The block ends the counting before the checks below, which may allocate for their own
        // messages.
        const TestSupport::AllocationScope allocations;
        for (int frame = 0; frame < Frames; ++frame) NextFrame();
        EXPECT_EQ(allocations.Count(), 0u) << "steady frames turn the gems without allocating";
    }
    // 12 frames of 1/60 s are 0.2 s, so 90 degrees per second gives 18 degrees.
    const float expected = static_cast<float>(DegreesPerSecond) * static_cast<float>(Frames * OneFrame);
    for (std::size_t i = 0; i < gems.size(); ++i)
        EXPECT_NEAR(TurnedBy(start[i], Yaw(*gems[i])), expected, YawTolerance) << "gem " << i;

    Dispatch(Events::LevelLoaded);
    // Read again after the second load, which may have given the gem a new yaw.
    const float reloaded = Yaw(*gems[0]);
    NextFrame();
    // One frame is 1.5 degrees; a gem registered twice would turn by 3.
    EXPECT_NEAR(TurnedBy(reloaded, Yaw(*gems[0])), DegreesPerSecond * OneFrame, YawTolerance)
        << "a second load does not turn a gem twice per frame";

    Dispatch(Events::LevelClear);
    const float cleared = Yaw(*gems[0]);
    RunFor(0.25);
    // Compared exactly: after the clear not even a rounding-sized turn is accepted.
    EXPECT_EQ(Yaw(*gems[0]), cleared) << "gems of a cleared level stand still";
}

} // namespace
