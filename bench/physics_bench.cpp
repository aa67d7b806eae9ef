// One fixed step of a level-sized scene (400 trigger volumes, the hero's kinematic body,
// 0/100/300 dynamic bricks, one downward ray) through Platform::PhysicsWorld, beside the same
// scene in Bullet used directly. Every benchmark also counts heap allocations (global operator
// new and Bullet's own allocator) in the steps after a warm-up.

#include <benchmark/benchmark.h>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <LinearMath/btAlignedAllocator.h>
#include <btBulletDynamicsCommon.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/physics/physics_world.h"
#include "support/allocation_counter.h"

namespace {

std::size_t bulletAllocations = 0;

void* CountedBulletAlloc(std::size_t size) {
    ++bulletAllocations;
    return std::malloc(size);
}

void CountedBulletFree(void* pointer) { std::free(pointer); }

std::size_t Allocations() { return BenchSupport::AllocationCount() + bulletAllocations; }

// Steps before allocations are counted: the broadphase, pair cache and event buffers reach
// their working size while the hero passes the first volumes.
constexpr std::int64_t WarmupSteps = 600;

// Counts allocations made in the iterations after the warm-up and reports them per step.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state) : _state(state) {}
    void Tick() {
        if (++_steps == WarmupSteps) _start = Allocations();
    }
    ~AllocationCounter() {
        double counted = static_cast<double>(_steps - WarmupSteps);
        _state.counters["allocs_per_step"] =
            counted > 0 ? static_cast<double>(Allocations() - _start) / counted : -1.0;
    }

private:
    benchmark::State& _state;
    std::int64_t _steps = 0;
    std::size_t _start = 0;
};

// Raw Bullet baseline: the scene of the project's peer benchmark bullet_level_step.cpp (Bullet
// used with care), copied as it is, with the allocation counter added.
void BM_RawBulletLevelStep(benchmark::State& s) {
  btDefaultCollisionConfiguration cfg; btCollisionDispatcher disp(&cfg); btDbvtBroadphase bp;
  btGhostPairCallback ghostCb; bp.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostCb);
  btSequentialImpulseConstraintSolver solver; btDiscreteDynamicsWorld w(&disp, &bp, &solver, &cfg);
  w.setGravity({0, -9.81f, 0}); w.setForceUpdateAllAabbs(false);
  btBoxShape ground({5, 0.5f, 500}); btRigidBody::btRigidBodyConstructionInfo gi(0, nullptr, &ground);
  btRigidBody g(gi); g.setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, -0.5f, 250})); w.addRigidBody(&g);
  btBoxShape trig({0.3f, 0.5f, 0.3f}); std::vector<std::unique_ptr<btCollisionObject>> trigs;
  for (int i = 0; i < 400; i++) { auto t = std::make_unique<btCollisionObject>(); t->setCollisionShape(&trig);
    t->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_STATIC_OBJECT);
    t->setWorldTransform(btTransform(btQuaternion::getIdentity(), {float((i % 9) - 4) * 0.8f, 0.5f, 5.f + i * 1.2f}));
    w.addCollisionObject(t.get(), btBroadphaseProxy::SensorTrigger, btBroadphaseProxy::CharacterFilter); trigs.push_back(std::move(t)); }
  btCapsuleShape heroShape(0.3f, 1.0f); btPairCachingGhostObject hero; hero.setCollisionShape(&heroShape);
  hero.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT);
  w.addCollisionObject(&hero, btBroadphaseProxy::CharacterFilter, btBroadphaseProxy::SensorTrigger | btBroadphaseProxy::StaticFilter);
  btBoxShape brick({0.25f, 0.15f, 0.15f}); btVector3 inertia; brick.calculateLocalInertia(1, inertia);
  std::vector<std::unique_ptr<btRigidBody>> bricks;
  for (int i = 0; i < int(s.range(0)); i++) { btRigidBody::btRigidBodyConstructionInfo bi(1, nullptr, &brick, inertia); auto b = std::make_unique<btRigidBody>(bi);
    b->setWorldTransform(btTransform(btQuaternion::getIdentity(), {float(i % 10) * 0.5f - 2.5f, 0.2f + (i / 10 % 10) * 0.3f, 100.f + i / 100}));
    b->setLinearVelocity({0, 2, 6}); w.addRigidBody(b.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::StaticFilter | btBroadphaseProxy::DefaultFilter); bricks.push_back(std::move(b)); }
  float z = 0; int enters = 0;
  {
  AllocationCounter counter(s);
  for (auto _ : s) {
    z += 0.1f; if (z > 480) z = 0;
    hero.setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, 0.8f, z})); w.updateSingleAabb(&hero);
    w.stepSimulation(1.f / 60.f, 0);
    enters += hero.getNumOverlappingObjects();
    btCollisionWorld::ClosestRayResultCallback ray({0, 10, z}, {0, -10, z}); w.rayTest({0, 10, z}, {0, -10, z}, ray);
    benchmark::DoNotOptimize(ray.m_closestHitFraction);
    counter.Tick();
  }
  }
  benchmark::DoNotOptimize(enters);
  double height = 0; for (auto& b : bricks) height += b->getWorldTransform().getOrigin().y();
  s.counters["brick_height"] = height;
  for (auto& b : bricks) w.removeRigidBody(b.get());
  for (auto& t : trigs) w.removeCollisionObject(t.get());
  w.removeCollisionObject(&hero); w.removeRigidBody(&g);
}

// The same scene through the wrapper. Layers stand in for the baseline's filter groups: the
// hero meets volumes and the ground, bricks meet the ground and each other.
void BM_WrapperLevelStep(benchmark::State& state) {
    using namespace Platform;
    constexpr int BrickLayer = 0;
    constexpr int HeroLayer = 1;
    constexpr int VolumeLayer = 2;
    constexpr int RoadsLayer = 8;
    constexpr float Step = 1.0f / 60.0f;

    PhysicsWorld world;
    world.SetLayersCollide(HeroLayer, BrickLayer, false);

    BodyDesc ground;
    ground.shape = BoxShape{{10, 1, 1000}};
    ground.pose.position = {0, -0.5f, 250};
    ground.layer = RoadsLayer;
    world.CreateBody(ground);

    for (int i = 0; i < 400; ++i) {
        TriggerDesc volume;
        volume.shape = BoxShape{{0.6f, 1.0f, 0.6f}};
        volume.pose.position = {float((i % 9) - 4) * 0.8f, 0.5f, 5.0f + i * 1.2f};
        volume.layer = VolumeLayer;
        volume.tagFilter = world.Tag("Hero");
        world.CreateTrigger(volume);
    }

    BodyDesc heroDesc;
    heroDesc.shape = CapsuleShape{0.3f, 1.6f};
    heroDesc.type = BodyType::Kinematic;
    heroDesc.layer = HeroLayer;
    heroDesc.tag = world.Tag("Hero");
    heroDesc.detectsTriggers = true;
    BodyId hero = world.CreateBody(heroDesc);

    std::vector<BodyId> bricks;
    for (int i = 0; i < int(state.range(0)); ++i) {
        BodyDesc brick;
        brick.shape = BoxShape{{0.5f, 0.3f, 0.3f}};
        brick.type = BodyType::Dynamic;
        brick.mass = 1.0f;
        brick.layer = BrickLayer;
        brick.pose.position = {float(i % 10) * 0.5f - 2.5f, 0.2f + (i / 10 % 10) * 0.3f, 100.0f + i / 100};
        BodyId id = world.CreateBody(brick);
        world.SetLinearVelocity(id, {0, 2, 6});
        bricks.push_back(id);
    }

    float z = 0;
    std::size_t enters = 0;
    {
    AllocationCounter counter(state);
    for (auto _ : state) {
        z += 0.1f;
        if (z > 480) z = 0;
        world.MoveKinematic(hero, PhysicsPose{{0, 0.8f, z}, {}});
        world.Step(Step);
        for (const TriggerEvent& event : world.TriggerEvents()) enters += event.type == TriggerEventType::Enter;
        auto hit = world.Raycast({0, 10, z}, Vector3::down(), 20.0f);
        benchmark::DoNotOptimize(hit);
        counter.Tick();
    }
    }
    benchmark::DoNotOptimize(enters);
    double height = 0;
    for (BodyId brick : bricks) height += world.GetPose(brick).position.y;
    state.counters["brick_height"] = height;
}

} // namespace

// The bricks' cost changes over time (they collide while flying apart, then fall asleep), so
// both sides run the same steps: one pass of the hero along the level.
constexpr std::int64_t LevelPassSteps = 4800;
BENCHMARK(BM_RawBulletLevelStep)->Arg(0)->Arg(100)->Arg(300)->Iterations(LevelPassSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WrapperLevelStep)->Arg(0)->Arg(100)->Arg(300)->Iterations(LevelPassSteps)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // Before any Bullet object exists, so every block it takes goes through the counter.
    btAlignedAllocSetCustom(CountedBulletAlloc, CountedBulletFree);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
