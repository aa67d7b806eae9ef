/*
 * Moves kinematic walkers in and out of trigger gates and checks which enter and exit messages the
 * following fixed step delivers, to whom and in which order. The objects built by Walker and Gate
 * carry a ContactRecorder that writes to the fixture's shared records; AdvanceFixedSteps lets the
 * physics run, and Take hands over what was written since the last Take and empties the list.
 * Tests that loop over cases destroy their objects and run one more step with a Take, so that no
 * message leaks into the next case. The final test casts rays and needs no step at all.
 */
#include "platform/engine/scene_physics.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/physics/components/mesh_collider.h"
#include "platform/physics/components/primitive_colliders.h"
#include "platform/physics/components/rigidbody.h"
#include "platform/scene/layer_mask.h"
#include "support/engine_fixture.h"

namespace {

using namespace Platform;
using Records = std::vector<std::string>;
using TestSupport::ContactRecorder;

/// A view that reacts to the hero only, as the game's views do.
class HeroOnlyView : public Cloneable<HeroOnlyView>, public ColliderTriggerListener {
public:
    HeroOnlyView() = default;
    explicit HeroOnlyView(Records& records) : _records(&records) {}
    void OnTriggerEnter(Collider& other) override {
        // The tag is read from the other object, while name() is the view's own, so a view on
        // "Mob" writes "Mob met the hero".
        if (other.gameObject().CompareTag("Hero")) _records->push_back(name() + " met the hero");
    }

private:
    // Null in a default-constructed view. OnTriggerEnter writes through it without a check, so a
    // view that can meet a hero needs the other constructor.
    Records* _records = nullptr;
};

// Both builders put a box collider of default size on the z axis, so the distance in z alone
// decides whether two objects overlap: 0.25 apart they do, 3 apart they don't.
class ScenePhysicsTest : public TestSupport::EngineFixture {
protected:
    /// A kinematic body that enters trigger volumes, at z.
    GameObject& Walker(std::string name, float z, std::string tag = "Hero") {
        GameObject& walker = Create(std::move(name));
        walker.SetTag(std::move(tag));
        walker.transform().SetPosition({0, 0, z});
        walker.AddComponent<BoxCollider>();
        auto& body = walker.AddComponent<Rigidbody>();
        body.SetIsKinematic(true);
        body.SetDetectsTriggers(true);
        walker.AddComponent<ContactRecorder>(records);
        return walker;
    }
    // A trigger volume at z without a Rigidbody. It carries a recorder just as a walker does, so
    // one meeting yields two records, one from either side.
    GameObject& Gate(std::string name, float z) {
        GameObject& gate = Create(std::move(name));
        gate.transform().SetPosition({0, 0, z});
        gate.AddComponent<BoxCollider>().SetIsTrigger(true);
        gate.AddComponent<ContactRecorder>(records);
        return gate;
    }
};

// Messages come pair by pair, GateA's before GateB's, and within a pair the gate is told before
// the hero, although the hero was created first.
TEST_F(ScenePhysicsTest, ReportsEnterAndExitToBothObjectsInTheWorldsOrder) {
    GameObject& hero = Walker("Hero", -3);
    Gate("GateA", 0);
    Gate("GateB", 0.5f);
    AdvanceFixedSteps(1);
    EXPECT_EQ(Take(), Records{});

    // Between the gates at 0 and 0.5, so a single step enters both.
    hero.transform().SetPosition({0, 0, 0.25f});
    AdvanceFixedSteps(1);
    EXPECT_EQ(Take(), (Records{"GateA.OnTriggerEnter Hero", "Hero.OnTriggerEnter GateA", "GateB.OnTriggerEnter Hero",
                               "Hero.OnTriggerEnter GateB"}));
    AdvanceFixedSteps(1);
    EXPECT_EQ(Take(), Records{}) << "staying inside reports nothing";

    hero.transform().SetPosition({0, 0, 3});
    AdvanceFixedSteps(1);
    EXPECT_EQ(Take(), (Records{"GateA.OnTriggerExit Hero", "Hero.OnTriggerExit GateA", "GateB.OnTriggerExit Hero",
                               "Hero.OnTriggerExit GateB"}));
}

// One way to end an overlap. The act runs between two fixed steps, and an empty list in next means
// that the second step must stay silent.
struct SwitchOffCase {
    const char* what;
    std::function<void(GameObject& hero, GameObject& gate)> act; // while the hero is inside
    Records next;                                                 // after the next fixed step
};

// The rule behind the rows: an exit reaches a side as long as its object is active and its
// listener enabled, and a collider that no longer exists causes no exit for anyone.
const SwitchOffCase SwitchOffCases[] = {
    {"the gate is deactivated: the hero hears of it",
     [](GameObject&, GameObject& gate) { gate.SetActive(false); },
     {"Hero.OnTriggerExit Gate"}},
    {"the gate's collider is disabled: both hear of it",
     [](GameObject&, GameObject& gate) { gate.GetComponent<Collider>()->SetEnabled(false); },
     {"Gate.OnTriggerExit Hero", "Hero.OnTriggerExit Gate"}},
    {"the hero is deactivated: the gate hears of it",
     [](GameObject& hero, GameObject&) { hero.SetActive(false); },
     {"Gate.OnTriggerExit Hero"}},
    {"the gate's listener is disabled: only the hero hears",
     [](GameObject&, GameObject& gate) {
         // Disabling the collider ends the overlap; disabling the recorder as well silences the
         // gate's side, which leaves the hero's message alone.
         gate.GetComponent<ContactRecorder>()->SetEnabled(false);
         gate.GetComponent<Collider>()->SetEnabled(false);
     },
     {"Hero.OnTriggerExit Gate"}},
    {"the gate is switched off and on within the frame: nothing happened",
     [](GameObject&, GameObject& gate) {
         // Both calls fall between the same two steps. The overlap is the same at the second step
         // as at the first, so there is neither an exit nor a new enter.
         gate.SetActive(false);
         gate.SetActive(true);
     },
     {}},
    {"the gate becomes a body: it left as a volume",
     [](GameObject&, GameObject& gate) { gate.GetComponent<Collider>()->SetIsTrigger(false); },
     {"Gate.OnTriggerExit Hero", "Hero.OnTriggerExit Gate"}},
    {"the gate is destroyed: a destroyed collider is not reported",
     [](GameObject&, GameObject& gate) { DestroyImmediate(gate); },
     {}},
};

TEST_F(ScenePhysicsTest, ReportsAnExitWhenEitherSideIsSwitchedOffInside) {
    for (const SwitchOffCase& test : SwitchOffCases) {
        SCOPED_TRACE(test.what);
        GameObject& hero = Walker("Hero", 0);
        GameObject& gate = Gate("Gate", 0);
        AdvanceFixedSteps(1);
        ASSERT_EQ(Take(), (Records{"Gate.OnTriggerEnter Hero", "Hero.OnTriggerEnter Gate"}));
        // Taken before the act because one case destroys the gate, after which the plain reference
        // dangles. The ObjectRef can still be tested, so the gate is destroyed here only if it
        // still exists.
        const ObjectRef<GameObject> gateRef(gate);
        test.act(hero, gate);
        AdvanceFixedSteps(1);
        EXPECT_EQ(Take(), test.next);
        DestroyImmediate(hero);
        if (gateRef) DestroyImmediate(*gateRef);
        AdvanceFixedSteps(1);
        Take();
    }
}

TEST_F(ScenePhysicsTest, CountsAMoveInTheFirstStepThatFollowsIt) {
    struct Mover : Cloneable<Mover> {
        // An empty optional differs from every EngineCall, so the mover stays still until the test
        // sets a value.
        std::optional<EngineCall> movesIn;
        bool moved = false;
        void FixedUpdate() override { MoveIf(EngineCall::FixedUpdate); }
        void Update() override { MoveIf(EngineCall::Update); }
        void MoveIf(EngineCall call) {
            // The order of the two conditions matters: the exchange runs only in the matching
            // call, so moved is set by the call that really moves the object, and later frames
            // return early.
            if (movesIn != call || std::exchange(moved, true)) return;
            transform().SetPosition({0, 0, 0});
        }
    };
    // FixedUpdate runs before the frame's physics step, so a move made there is seen in frame 1,
    // like a move between frames. Update runs after the step, so its move waits for the step of
    // frame 2.
    const struct {
        const char* what;
        std::optional<EngineCall> movesIn;
        int framesUntilEnter; // frames of one fixed step each, counting the frame of the move
    } cases[] = {
        {"moved between frames", std::nullopt, 1},
        {"moved in FixedUpdate", EngineCall::FixedUpdate, 1},
        {"moved in Update, after the frame's step", EngineCall::Update, 2},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        GameObject& hero = Walker("Hero", -5);
        GameObject& gate = Gate("Gate", 0);
        auto& mover = hero.AddComponent<Mover>();
        // Runs while the hero is still at -5 and the mover idle, so the counting below starts from
        // a world that has already stepped without contact.
        AdvanceFixedSteps(1);
        mover.movesIn = test.movesIn;
        if (!test.movesIn) hero.transform().SetPosition({0, 0, 0});
        int frames = 0;
        // Take is read before another frame is run. For the move in Update it is empty, then empty
        // after frame 1, then filled after frame 2, which ends the loop with frames at 2. The
        // limit of 3 lies above the largest expected count, so a missing enter fails the
        // comparison instead of looping forever.
        while (Take().empty() && frames < 3) {
            AdvanceFixedSteps(1);
            ++frames;
        }
        EXPECT_EQ(frames, test.framesUntilEnter);
        DestroyImmediate(hero);
        DestroyImmediate(gate);
        AdvanceFixedSteps(1);
        Take();
    }
}

// Both walkers stand in the mob's volume. The bystander's own recorder proves that its contact was
// delivered, so the view's silence about it comes from CompareTag. The walkers also overlap one
// another, but neither is a trigger, so that gives no record.
TEST_F(ScenePhysicsTest, LeavesTheTagFilterToTheListener) {
    Walker("Bystander", 0, "Mob");
    Walker("Hero", 0);
    GameObject& mob = Create("Mob");
    mob.AddComponent<BoxCollider>().SetIsTrigger(true);
    mob.AddComponent<HeroOnlyView>(records);
    AdvanceFixedSteps(1);
    EXPECT_EQ(Take(), (Records{"Bystander.OnTriggerEnter Mob", "Mob met the hero", "Hero.OnTriggerEnter Mob"}));
}

// The two pairs stand 10 apart so that they don't meet. In the first pair the exception costs
// neither recorder its message; in the second the victim is destroyed during the trap's turn,
// which comes before its own.
TEST_F(ScenePhysicsTest, KeepsDeliveringWhenAListenerThrowsOrDestroysTheOther) {
    class Throwing : public Cloneable<Throwing>, public ColliderTriggerListener {
    public:
        void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
    };
    class Destroying : public Cloneable<Destroying>, public ColliderTriggerListener {
    public:
        void OnTriggerEnter(Collider& other) override { DestroyImmediate(other.gameObject()); }
    };
    Walker("Hero", 0);
    GameObject& gate = Gate("Gate", 0);
    gate.AddComponent<Throwing>();
    Walker("Victim", 10);
    GameObject& trap = Gate("Trap", 10);
    trap.AddComponent<Destroying>();
    AdvanceFixedSteps(1);

    EXPECT_EQ(Take(), (Records{"Gate.OnTriggerEnter Hero", "Hero.OnTriggerEnter Gate", "Trap.OnTriggerEnter Victim"}))
        << "the victim's own listener is not called once it is destroyed";
    // The exception ends up as one log entry naming the callback and the object. The count of one
    // also shows that destroying the victim in mid-delivery logs no error.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("Exception in OnTriggerEnter of"), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[0].find("on object 'Gate': boom"), std::string::npos) << log.Errors()[0];
}

TEST_F(ScenePhysicsTest, RaycastsByLayerAndReturnsTheCollider) {
    const int roads = LayerMask::NameToLayer("Roads");
    GameObject& road = Create("Road");
    road.SetLayer(roads);
    // A square at height 0 reaching from -5 to 5 in x and z, made of two triangles. Their index
    // order gives a cross product that points up, towards the origin of the rays.
    auto& surface = road.AddComponent<MeshCollider>(std::vector<Vector3>{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}},
                                                    std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2});
    GameObject& crate = Create("Crate");
    crate.transform().SetPosition({0, 1, 0});
    auto& box = crate.AddComponent<BoxCollider>();
    Gate("Gate", 0);

    // The rays start at height 10. The crate's centre is at 1 and its top half a unit higher, so
    // the distance is 10 - 1.5 = 8.5; the road at height 0 is 10 away.
    const struct {
        const char* what;
        PhysicsLayerMask mask;
        const Collider* hit;
        float distance;
    } rays[] = {
        {"every layer: the crate above the road", AllLayers, &box, 8.5f},
        {"roads only: through the crate", LayerMask::GetMask({"Roads"}), &surface, 10.0f},
        {"a layer with nothing on it", LayerMask::GetMask({"Water"}), nullptr, 0.0f},
    };
    for (const auto& ray : rays) {
        SCOPED_TRACE(ray.what);
        const std::optional<ColliderHit> hit = engine.Raycast({0, 10, 0}, Vector3::down(), 20, ray.mask);
        // Hit and miss must agree before the result is read; an expected miss then skips the
        // comparisons, as there is no collider to look at.
        ASSERT_EQ(hit.has_value(), ray.hit != nullptr);
        if (!hit) continue;
        EXPECT_EQ(hit->collider, ray.hit);
        EXPECT_NEAR(hit->distance, ray.distance, 1e-4f);
    }
    // No fixed step runs between this move and the ray, so the query itself has to use the current
    // transforms. The gate's volume also lies on the ray above the road, yet the road is the
    // expected hit.
    crate.transform().SetPosition({3, 1, 0});
    EXPECT_EQ(engine.Raycast({0, 10, 0}, Vector3::down(), 20)->collider, &surface) << "the ray sees the crate's move";
}

} // namespace
