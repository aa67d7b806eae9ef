/*
 * Follows the painters' controller through a level's life: silent before the load, passing on gate
 * colours from the load until the clear. The fixture spawns three gates of different colours,
 * binds them and records the PainterReached events. The cases run in order on one controller, so
 * each starts from the listeners the previous event left behind.
 */
#include "game/gameplay/painters/painters_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../controller_fixture.h"
#include "game/foundation/constants/events.h"
#include "platform/physics/components/primitive_colliders.h"
#include "platform/render/components/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace {

using Game::Constants::ColorType;
using Game::Constants::Events;
using Game::Controllers::Gameplay::PaintersController;
using Game::Views::Gameplay::PainterView;

class PaintersControllerTest : public TestSupport::ControllerFixture {
protected:
    // The gates are deliberately not in colour order: Second, Third, First are reported as 1, 2,
    // 0, so the payload must come from the gate's colour and not from its index.
    PaintersControllerTest() {
        hero.SetTag("Hero");
        heroCollider = &hero.AddComponent<Platform::SphereCollider>();
        for (ColorType color : {ColorType::Second, ColorType::Third, ColorType::First}) {
            PainterView& painter = Spawn<PainterView>("PainterView");
            painter.SetColor(color, {0.5f, 0.5f, 0.5f, 1.0f});
            painters.push_back(&painter);
        }
        StartContext([this](TestSupport::TestContext& c) {
            c.BindInstance(painters);
            c.BindController<PaintersController>();
        });
        Hear(Events::PainterReached, "PainterReached");
    }

    // Calls the trigger handler directly with the hero's collider, so no physics step is needed.
    // The collider's object must carry the Hero tag for the gate to react.
    void RunThroughEveryGate() {
        for (PainterView* painter : painters) painter->OnTriggerEnter(*heroCollider);
    }
    bool IsEmitting(PainterView& painter) {
        return painter.transform().Find("Particles")->gameObject().GetComponent<Platform::ParticleSystem>()->effect()->IsEmitting();
    }

    std::vector<PainterView*> painters;
    Platform::GameObject& hero = Create("Hero");
    Platform::Collider* heroCollider = nullptr;
};

TEST_F(PaintersControllerTest, GatesPlayFromTheLoadAndGiveTheirColourUntilTheClear) {
    const std::vector<std::string> everyColour{"PainterReached(1)", "PainterReached(2)", "PainterReached(0)"};
    struct Case {
        const Tavix::Essence::TavixEvent<>* event;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {nullptr, {}},
        {&Events::LevelLoaded, everyColour},
        {&Events::LevelRestart, everyColour},
        {&Events::LevelLoaded, everyColour},  // a second load does not listen twice
        {&Events::LevelClear, {}},
    };
    EXPECT_FALSE(IsEmitting(*painters[0]));
    for (const Case& test : cases) {
        if (test.event) Dispatch(*test.event);
        RunThroughEveryGate();
        // Taking the list empties it for the next case. A controller that subscribed again on a
        // restart or second load would give six entries here instead of three.
        EXPECT_EQ(TakeHeard(), test.heard) << "after event " << (&test - cases);
    }
    // Still true after the clear, which ends the listening but not the particles.
    for (PainterView* painter : painters) EXPECT_TRUE(IsEmitting(*painter)) << "particles play from the load on";
}

} // namespace
