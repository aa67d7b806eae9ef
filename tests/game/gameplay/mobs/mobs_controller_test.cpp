/*
 * Drives MobsController through game events and checks which mobs report a touch, which model each
 * one shows and what the shared batch draws in their place. A test adds mobs and adjusts the
 * settings and model first, then calls Load, which binds them to a context on its first call and
 * announces the level. After that the test moves the camera pointer, touches or changes mobs, and
 * runs frames or further events before it looks at the result. The mob list, model, settings and
 * single hero collider belong to the fixture, so a change made to the model between frames reaches
 * the controller that is already running.
 */
#include "game/gameplay/mobs/mobs_controller.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../controller_fixture.h"
#include "game/foundation/constants/events.h"
#include "game/gameplay/obstacles/rotating_circle_view.h"
#include "platform/physics/components/primitive_colliders.h"
#include "platform/render/components/rig_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "support/allocation_counter.h"

namespace {

using Game::Constants::ColorType;
using Game::Constants::Events;
using Game::Controllers::Gameplay::MobsController;
using Game::Views::Gameplay::MobView;
using Game::Views::Gameplay::RotatingCircleView;
using Game::Views::Gameplay::StaticMobsBatch;
using Platform::Color;
using Platform::Vector3;
using State = MobView::State;

// The tests place mobs well to one side of these limits: from a camera at 0, z 5 falls under 10, z
// 20 between the two, and z 50 beyond 30.
constexpr float AnimationDistance = 10.0f;
constexpr float HighPolyDistance = 30.0f;

// The three colours differ from one another, so a vertex colour in the merged mesh tells whose
// vertices it belongs to. ColorType::Third takes the default branch.
Color ValueOf(ColorType color) {
    switch (color) {
    case ColorType::First: return {0.2f, 0.5f, 1.0f, 1.0f};
    case ColorType::Second: return {1.0f, 0.3f, 0.5f, 1.0f};
    default: return {0.3f, 0.9f, 0.2f, 1.0f};
    }
}

// Holds the data the controller works on and the hero whose touch collects a mob. The members are
// initialised before the constructor body runs, so the settings and the hero object are ready to
// be changed there.
class MobsControllerTest : public TestSupport::ControllerFixture {
protected:
    MobsControllerTest() {
        settings.AnimationCullingDistance = AnimationDistance;
        settings.HighPolyCullingDistance = HighPolyDistance;
        hero.SetTag("Hero");
        heroCollider = &hero.AddComponent<Platform::SphereCollider>();
    }

    /// A mob as level construction makes it: placed (under `parent` when given), then initialised.
    MobView& AddMob(Vector3 position, ColorType color = ColorType::First, Platform::Transform* parent = nullptr) {
        MobView& mob = Spawn<MobView>("MobView");
        // The parent is set before the position, so joining it cannot shift a mob that has already
        // been placed.
        if (parent) mob.transform().SetParent(parent, false);
        mob.transform().SetPosition(position);
        mob.Initialize(color, ValueOf(color));
        // The order of this list matters to the batch tests: the merged mesh holds the mobs'
        // vertices in the order in which they were added.
        mobs.push_back(&mob);
        return mob;
    }
    /// The context with the controller; the level is then loaded.
    void Load() {
        // Only the first call builds the context and registers the listener. Later calls replay a
        // level load on the same controller, which is what the tests of repeated loads and of a
        // kept batch depend on.
        if (!context) {
            StartContext([this](TestSupport::TestContext& c) {
                c.BindInstance(mobs);
                c.BindInstance(model);
                c.BindInstance(settings);
                c.BindController<MobsController>();
            });
            Hear(Events::MobCollected, "MobCollected");
        }
        // Sent on every call, even when no clear came in between, so two calls in a row mean two
        // loads with no clean-up between them.
        Dispatch(Events::LevelLoaded);
    }
    MobsController& Controller() { return Find<MobsController>(); }
    // Calls the trigger callback directly, so no physics step is needed and the mob need not be
    // near the hero. The collider is the same each time; a test changes who seems to touch by
    // changing the hero's tag.
    void Touch(MobView& mob) { mob.OnTriggerEnter(*heroCollider); }

    // The path must exist under each mob, as the result of Find is dereferenced at once.
    static Platform::GameObject& LowModel(MobView& mob) { return mob.transform().Find("Static/LowPoly")->gameObject(); }
    /// Which model the mob draws by itself: "animated", "high", "low", or "" for none.
    static std::string Shown(MobView& mob) {
        // A model can be hidden by its renderer or by an inactive object anywhere above it, so
        // both have to allow drawing before it counts as shown.
        const auto drawn = [](Platform::GameObject& part, bool enabled) { return enabled && part.activeInHierarchy(); };
        Platform::GameObject& animated = mob.transform().Find("Animated")->gameObject();
        Platform::GameObject& high = mob.transform().Find("Static/HighPoly")->gameObject();
        // The names are joined instead of returned at the first match. Two models drawn together
        // give a text such as "highlow", which equals no expected value, so an overlap fails the
        // test.
        std::string shown;
        if (drawn(animated, animated.GetComponent<Platform::RigRenderer>()->enabled())) shown += "animated";
        if (drawn(high, high.GetComponent<Platform::MeshRenderer>()->enabled())) shown += "high";
        if (drawn(LowModel(mob), LowModel(mob).GetComponent<Platform::MeshRenderer>()->enabled())) shown += "low";
        return shown;
    }
    // Also serves as the stride of the merged mesh: mob number i starts at vertex i times this
    // count, since all mobs share the same low-detail vertex count in these tests.
    static int LowVertices(MobView& mob) {
        return LowModel(mob).GetComponent<Platform::MeshFilter>()->sharedMesh->vertexCount();
    }
    static std::size_t LowIndices(MobView& mob) {
        return LowModel(mob).GetComponent<Platform::MeshFilter>()->sharedMesh->GetTriangles(0).size();
    }
    // Read from the clip itself so that waits scale with it: half of it lands in the middle of a
    // collapse, twice of it is past the end.
    static float CollapseSeconds(MobView& mob) {
        auto* clips = mob.transform().Find("Animated")->gameObject().GetComponent<Platform::ClipPlayerComponent>();
        return clips->State(MobView::CollapseAnimation)->Length();
    }

    Game::Models::GameModel model;
    Game::Configs::CommonSettings settings;
    std::vector<MobView*> mobs;
    Platform::GameObject& hero = Create("Hero");
    Platform::Collider* heroCollider = nullptr;
};

// The number in each recorded text is the value of the mob's colour, so First, Second and Third
// are heard as 0, 1 and 2.
TEST_F(MobsControllerTest, ATouchedMobIsCollectedOnceWithItsColour) {
    MobView& first = AddMob({0, 0, 40}, ColorType::First);
    MobView& second = AddMob({1, 0, 42}, ColorType::Second);
    MobView& third = AddMob({-1, 0, 44}, ColorType::Third);
    Load();
    // A second contact while MobCollected is being handled (the hero touches it again at once).
    MobView* touched = nullptr;
    // This touch arrives before the first one has finished. The mob must already count as
    // collected when the event goes out, otherwise a second entry would follow the first in the
    // recorded list.
    context->RootController()->AddListener(Events::MobCollected, [&](const ColorType&) { Touch(*touched); });

    struct Case {
        MobView* mob;
        const char* tag;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {&first, "Mob", {}},
        {&first, "Hero", {"MobCollected(0)"}},
        {&first, "Hero", {}},
        {&second, "Hero", {"MobCollected(1)"}},
        {&third, "Hero", {"MobCollected(2)"}},
    };
    for (const Case& test : cases) {
        // The tag is set before the touch because the callback sees the same collider in every
        // row. With "Mob" the first row must leave the mob uncollected, or the second row would
        // hear nothing.
        hero.SetTag(test.tag);
        // Has to be set before the touch, as the listener above dereferences it during the event.
        touched = test.mob;
        Touch(*test.mob);
        EXPECT_EQ(TakeHeard(), test.heard) << test.mob->name() << " touched by " << test.tag;
    }
    for (MobView* mob : mobs) EXPECT_TRUE(mob->IsCollapseMode);
    first.RageCollect();
    EXPECT_TRUE(TakeHeard().empty()) << "a collected mob cannot be pulled in again";
}

// Checks the choice of detail both at the thresholds' plain meaning and after the camera has
// moved, including past a mob.
TEST_F(MobsControllerTest, EachMobShowsTheDetailOfItsDistanceToTheCameraPointer) {
    MobView& start = AddMob({0, 0, 5});
    MobView& near = AddMob({0, 0, 20});
    MobView& far = AddMob({0, 0, 50});
    Load();
    EXPECT_EQ(Controller().StaticMobs(), nullptr) << "batching is off";

    struct Case {
        float cameraZ;
        State start, near, far;
    };
    // At camera 0 the distances are 5, 20 and 50, one for each level of detail. At 25 the far mob
    // is 25 away and turns high, while the near one stays high although it is only 5 away. At -40
    // the first mob is 45 away and still animated, while the near one, at 60, drops to low. In
    // these rows camera movement switches between high and low only.
    const Case cases[] = {
        {0.0f, State::Animated, State::HighPoly, State::LowPoly},
        {25.0f, State::Animated, State::HighPoly, State::HighPoly},
        {-40.0f, State::Animated, State::LowPoly, State::LowPoly},
    };
    for (const Case& test : cases) {
        model.CameraPointerPosition = {0.0f, 0.0f, test.cameraZ};
        // The new camera position takes effect in a frame, so the states are read after one has
        // run.
        NextFrame();
        EXPECT_EQ(start.CurrentState(), test.start) << "camera at " << test.cameraZ;
        EXPECT_EQ(near.CurrentState(), test.near) << "camera at " << test.cameraZ;
        EXPECT_EQ(far.CurrentState(), test.far) << "camera at " << test.cameraZ;
    }
}

// Changes each mob in a different way, restarts the level and expects position, colour, collapse
// flag and shown model to match the load. With the camera near 0, z 5 gives the animated model and
// z 60 and 70 give the low one.
TEST_F(MobsControllerTest, RestartPutsEveryMobBackAsTheLoadLeftIt) {
    MobView& start = AddMob({0, 0, 5}, ColorType::First);
    MobView& collected = AddMob({1, 0, 60}, ColorType::Second);
    MobView& recoloured = AddMob({-1, 0, 70}, ColorType::Third);
    Load();
    NextFrame();
    Touch(collected);
    Touch(start);
    recoloured.SetRageColor(ColorType::First, ValueOf(ColorType::First));
    recoloured.transform().SetPosition({0, 0, 65});
    // Stops halfway through the collapse, so the restart has to cancel a running animation and not
    // merely tidy up after a finished one.
    RunFor(CollapseSeconds(start) * 0.5);
    // Discards the two collections made above, so that the last check sees only what happens after
    // the restart.
    TakeHeard();

    Dispatch(Events::LevelRestart);
    RunFor(CollapseSeconds(start) * 2.0);  // past the end of the collapse the restart cut short

    struct Case {
        MobView* mob;
        Vector3 position;
        ColorType color;
        const char* shown;
    };
    const Case cases[] = {
        {&start, {0, 0, 5}, ColorType::First, "animated"},
        {&collected, {1, 0, 60}, ColorType::Second, "low"},
        {&recoloured, {-1, 0, 70}, ColorType::Third, "low"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(test.mob->transform().position(), test.position);
        EXPECT_EQ(test.mob->Color, test.color);
        EXPECT_FALSE(test.mob->IsCollapseMode);
        EXPECT_EQ(Shown(*test.mob), test.shown) << "at z " << test.position.z;
    }
    // One entry and no more shows two things: the mob can be collected again, and the restart did
    // not add a second listener to it.
    Touch(collected);
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"MobCollected(1)"})) << "the replayed mob is collected again";
}

// The touch after the clear must also leave the mob collectable, since the same mob is touched
// again after the loads and has to be heard.
TEST_F(MobsControllerTest, AfterTheClearNoMobIsHeardAndTheNextLoadListensOnce) {
    MobView& mob = AddMob({0, 0, 40});
    Load();
    Dispatch(Events::LevelClear);
    Touch(mob);
    EXPECT_TRUE(TakeHeard().empty());

    Load();
    // A second load without a clear would double the event if listeners piled up.
    Load();
    Touch(mob);
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"MobCollected(0)"}));
}

// Follows the batch through a whole level: merging, the three ways a mob can change while batched,
// rage mode, a new load and the final clear.
TEST_F(MobsControllerTest, TheBatchDrawsStandingMobsAndLetsThoseThatMoveGo) {
    settings.MobsBatching = true;
    auto& turntable = Spawn<RotatingCircleView>("RotatingCircleView");
    turntable.transform().SetPosition({0, 0, 80});
    MobView& pulled = AddMob({0, 0, 40}, ColorType::First);
    MobView& collected = AddMob({1, 0, 45}, ColorType::Second);
    MobView& recoloured = AddMob({-1, 0, 50}, ColorType::Third);
    MobView& turning = AddMob({2, 0, 80}, ColorType::First, &turntable.MobsContainer());
    // The nearest mob is 140 away, far over the limit of 30. The batch merges low-detail models,
    // so this keeps detail changes out of the counts below.
    model.CameraPointerPosition = {0, 0, -100};  // every mob far: all show the low-detail model
    Load();

    StaticMobsBatch* batch = Controller().StaticMobs();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->gameObject().name(), "StaticMobs");
    EXPECT_EQ(batch->Count(), 3u);
    EXPECT_FALSE(batch->Contains(turning)) << "a mob on a turntable moves with it";
    EXPECT_EQ(Shown(turning), "low");
    for (MobView* standing : {&pulled, &collected, &recoloured}) {
        EXPECT_TRUE(batch->Contains(*standing));
        EXPECT_EQ(Shown(*standing), "") << "the batch draws it";
    }
    // This reference is kept across the changes further down. The later checks through it
    // therefore also require the batch to edit this mesh in place.
    const auto& mesh = *batch->Mesh();
    EXPECT_EQ(mesh.vertexCount(), 3 * LowVertices(pulled));
    EXPECT_EQ(mesh.GetTriangles(0).size(), 3 * LowIndices(pulled));
    EXPECT_EQ(mesh.colors()[0], ValueOf(ColorType::First));
    // The first vertex of the second mob, right after all those of the first.
    EXPECT_EQ(mesh.colors()[LowVertices(pulled)], ValueOf(ColorType::Second));
    const auto& own = *LowModel(recoloured).GetComponent<Platform::MeshFilter>()->sharedMesh;
    const Vector3 placed = LowModel(recoloured).transform().TransformPoint(own.vertices()[0]);
    EXPECT_LT((mesh.vertices()[2 * LowVertices(pulled)] - placed).magnitude(), 1e-4f) << "merged where the mob stands";

    // Three different changes in one frame: a moved mob leaves the batch, a collected one stays a
    // member but loses its triangles, and a recoloured one gets new vertex colours. Of three sets
    // of triangles one remains.
    pulled.transform().SetPosition({0, 0, 39});
    Touch(collected);
    recoloured.SetRageColor(ColorType::First, ValueOf(ColorType::First));
    NextFrame();
    EXPECT_FALSE(batch->Contains(pulled)) << "a moved mob is not frozen where it stood";
    EXPECT_EQ(Shown(pulled), "low");
    EXPECT_TRUE(batch->Contains(collected));
    EXPECT_EQ(mesh.GetTriangles(0).size(), LowIndices(pulled)) << "only the recoloured mob is drawn by the batch";
    // The third mob still starts at twice the stride although the first two are no longer drawn:
    // triangles are dropped, but vertices keep their places.
    EXPECT_EQ(mesh.colors()[2 * LowVertices(pulled)], ValueOf(ColorType::First));

    // Rage mode empties the batch at once, with no frame in between, and the mobs go back to
    // drawing their own models.
    Dispatch(Events::RageModeEnter);
    EXPECT_EQ(batch->Count(), 0u);
    EXPECT_EQ(Shown(recoloured), "low");

    Load();
    EXPECT_EQ(Controller().StaticMobs(), batch) << "the batch is kept from load to load";
    EXPECT_EQ(batch->Count(), 3u);
    // LevelCleared is the event that empties the batch; LevelClear, used in the listener test, is
    // a different one.
    Dispatch(Events::LevelCleared);
    EXPECT_EQ(batch->Count(), 0u);
    EXPECT_FALSE(batch->GetComponent<Platform::MeshRenderer>()->enabled()) << "a cleared batch draws nothing";
    for (MobView* mob : mobs) EXPECT_TRUE(LowModel(*mob).activeSelf()) << "every mob draws itself again";
}

// The rows build on each other: the second mob stays at z 47 from the second row on. The "none"
// rows after a change show that the comparison is made with the latest merge and not with the
// first.
TEST_F(MobsControllerTest, ARebuildKeepsTheMergedMeshOfAnUnchangedCrowd) {
    settings.MobsBatching = true;
    MobView& first = AddMob({0, 0, 40}, ColorType::First);
    MobView& second = AddMob({1, 0, 45}, ColorType::Second);
    model.CameraPointerPosition = {0, 0, -100};
    Load();
    StaticMobsBatch* batch = Controller().StaticMobs();
    ASSERT_NE(batch, nullptr);

    // As level construction makes a mob again: placed, then initialised.
    const auto rebuild = [](MobView& mob, Vector3 position, ColorType color) {
        mob.transform().SetPosition(position);
        mob.Initialize(color, ValueOf(color));
    };
    // Kept means the same mesh object with the same version, Repainted the same object with a new
    // version, and MergedAgain another mesh object.
    enum class Outcome { Kept, Repainted, MergedAgain };
    struct Case {
        const char* change;
        std::function<void()> apply;
        Outcome mesh;
    };
    const Case cases[] = {
        {"none", [] {}, Outcome::Kept},
        {"a mob moved", [&] { rebuild(second, {2, 0, 47}, ColorType::Second); }, Outcome::MergedAgain},
        {"none after the move", [] {}, Outcome::Kept},
        {"a mob recoloured", [&] { rebuild(first, {0, 0, 40}, ColorType::Third); }, Outcome::Repainted},
        {"none after the new colour", [] {}, Outcome::Kept},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string("change: ") + test.change);
        // Holding the old mesh keeps it alive through the reload. A new mesh therefore cannot
        // reuse its address, which makes the pointer comparison below reliable.
        const std::shared_ptr<Platform::Mesh> before = batch->Mesh();
        const std::uint64_t version = before->version();
        // The order is that of a real level change: the batch is emptied, the mobs are rebuilt,
        // and only then does the load decide whether the old mesh still fits.
        Dispatch(Events::LevelCleared);
        test.apply();
        Load();
        ASSERT_EQ(Controller().StaticMobs(), batch) << "one batch from load to load";
        const Platform::Mesh& mesh = *batch->Mesh();
        EXPECT_EQ(&mesh == before.get(), test.mesh != Outcome::MergedAgain);
        if (test.mesh != Outcome::MergedAgain) {
            // Versions are compared only for one and the same mesh, as the count of a new mesh
            // says nothing about the old one.
            EXPECT_EQ(mesh.version() != version, test.mesh == Outcome::Repainted);
        }
        // The filter must point at the current mesh too; after a new merge it could otherwise go
        // on drawing the old one.
        EXPECT_EQ(batch->GetComponent<Platform::MeshFilter>()->sharedMesh.get(), &mesh);
        EXPECT_TRUE(batch->GetComponent<Platform::MeshRenderer>()->enabled());
        EXPECT_EQ(batch->Count(), 2u);
        EXPECT_EQ(mesh.GetTriangles(0).size(), 2 * LowIndices(first));
        EXPECT_EQ(mesh.colors()[0], ValueOf(first.Color));
        const auto& own = *LowModel(second).GetComponent<Platform::MeshFilter>()->sharedMesh;
        const Vector3 placed = LowModel(second).transform().TransformPoint(own.vertices()[0]);
        EXPECT_LT((mesh.vertices()[LowVertices(first)] - placed).magnitude(), 1e-4f) << "merged where it stands";
    }
}

// A scale of -1 on one axis turns triangles inside out unless their index order is reversed, so
// the batch must reverse it just as Mesh::Combine does.
TEST_F(MobsControllerTest, TheBatchWindsAMirroredMobAsAMergeOfItAlone) {
    settings.MobsBatching = true;
    MobView& mirrored = AddMob({0, 0, 40});
    mirrored.transform().SetLocalScale({-1, 1, 1});
    model.CameraPointerPosition = {0, 0, -100};
    Load();
    const Platform::GameObject& low = LowModel(mirrored);
    const Platform::CombineInstance alone{low.GetComponent<Platform::MeshFilter>()->sharedMesh.get(),
                                          low.transform().localToWorldMatrix()};
    // With a single mob its vertices start at 0 in both meshes, so the index lists can be compared
    // directly, without an offset.
    EXPECT_EQ(Controller().StaticMobs()->Mesh()->GetTriangles(0), Platform::Mesh::Combine({&alone, 1}).GetTriangles(0));
}

// Twenty mobs stand at z 10 to 105, 5 apart, and the camera travels 30 units, so some of them
// change detail during the measured frames. Those frames must not allocate either.
TEST_F(MobsControllerTest, SteadyFramesAllocateNothing) {
    settings.MobsBatching = true;
    for (int i = 0; i < 20; ++i) AddMob({0, 0, 10.0f + 5.0f * static_cast<float>(i)});
    Load();
    // Runs one frame before counting starts, so that work done once after a load stays out of the
    // measurement.
    NextFrame();

    const TestSupport::AllocationScope allocations;
    for (int frame = 0; frame < 30; ++frame) {
        model.CameraPointerPosition.z += 1.0f;
        NextFrame();
    }
    EXPECT_EQ(allocations.Count(), 0u);
}

} // namespace
