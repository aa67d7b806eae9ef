// A scripted headless scene run twice from scratch must give bit-identical transforms and events.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/components/animator_component.h"
#include "platform/animation/components/clip_player_component.h"
#include "platform/engine/engine.h"
#include "platform/loop/manual_clock.h"
#include "platform/physics/components/primitive_colliders.h"
#include "platform/physics/components/rigidbody.h"
#include "platform/time/time.h"
#include "support/engine_fixture.h"

namespace {

using namespace Platform;

constexpr int Frames = 240;
constexpr int GateCount = 6;
constexpr int BrickRows = 4;
constexpr int BricksPerRow = 3;
constexpr float HeroSpeed = 6.0f;
// Frame times of a device that stutters now and then, cycled.
constexpr double FrameTimes[] = {1.0 / 60, 1.0 / 60, 1.0 / 30, 1.0 / 60, 1.0 / 45, 0.1};

/// FNV-1a over everything the run produces.
class RunHash {
public:
    void Add(std::string_view text) {
        for (char c : text) Mix(static_cast<std::uint8_t>(c));
        // The closing zero byte separates strings, so "ab" then "c" hashes differently from "a"
        // then "bc".
        Mix(0);
    }
    void Add(float value) {
        // Hashes the exact bits, with no tolerance: a difference in the last bit, or 0 against -0,
        // changes the result.
        const auto bits = std::bit_cast<std::uint32_t>(value);
        // Takes the bytes lowest first by shifting, so the result does not depend on the machine's
        // byte order.
        for (int shift = 0; shift < 32; shift += 8) Mix(static_cast<std::uint8_t>(bits >> shift));
    }
    void Add(Vector3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(Quaternion q) {
        Add(q.x);
        Add(q.y);
        Add(q.z);
        Add(q.w);
    }
    std::uint64_t value() const { return _hash; }

private:
    void Mix(std::uint8_t byte) {
        // Each step depends on the hash so far, so the order of the values counts as well as the
        // values themselves.
        _hash ^= byte;
        _hash *= 1099511628211ull;
    }
    std::uint64_t _hash = 14695981039346656037ull;
};

/// Moves the hero along +z with a weave, in fixed steps, and makes him punch at the boss gate.
class HeroScript : public Cloneable<HeroScript>, public ColliderTriggerListener, public AnimationEventListener {
public:
    HeroScript() = default;
    explicit HeroScript(RunHash& hash) : _hash(&hash) {}

    void Start() override { GetComponent<AnimatorComponent>()->SetTrigger("Run"); }
    void FixedUpdate() override {
        // Time is counted in fixed steps rather than read from a clock, so the path depends on the
        // step number alone. The first step has t = 0 and puts the hero at z = -2.
        const float t = static_cast<float>(_steps++) * Time::fixedDeltaTime();
        // The weave stays within 1 unit of the centre line. At y = 0.9, half the capsule's height
        // of 1.8, the hero's feet touch the floor's top at y = 0.
        transform().SetPosition({std::sin(t * 2.0f), 0.9f, -2.0f + HeroSpeed * t});
    }
    void OnTriggerEnter(Collider& other) override {
        Note("enter " + other.name());
        if (other.gameObject().CompareTag("Boss")) GetComponent<AnimatorComponent>()->Play("Punch_Left");
    }
    void OnTriggerExit(Collider& other) override { Note("exit " + other.name()); }
    void OnAnimationEvent(std::string_view handler) override { Note(std::string(handler)); }

    std::vector<std::string> notes;

private:
    void Note(std::string what) {
        // The frame number makes an event that comes a frame early or late count as a difference,
        // even if the order of events is the same.
        what += " @" + std::to_string(Time::frameCount());
        // Hashing has to come before the move below, which takes the text out of `what`.
        _hash->Add(what);
        notes.push_back(std::move(what));
    }
    RunHash* _hash = nullptr;
    int _steps = 0;
};

// Walks the object and then its children in order, so the hash also covers names and the shape of
// the hierarchy.
void AddTransforms(const GameObject& object, RunHash& hash) {
    hash.Add(object.name());
    hash.Add(object.transform().position());
    hash.Add(object.transform().rotation());
    hash.Add(object.transform().lossyScale());
    for (int i = 0; i < object.transform().childCount(); ++i) AddTransforms(object.transform().GetChild(i).gameObject(), hash);
}

struct RunResult {
    std::uint64_t hash;
    std::vector<std::string> notes;
    float farthestBrick;
};

// Builds, runs and tears down a whole engine, so that nothing carries over between two calls. The
// engine is declared first and therefore destroyed last among the locals. `script` and the bricks
// live in its scene, which is why the result holds copies of the notes and the distance.
RunResult RunScriptedScene() {
    Engine engine({TestSupport::AssetsFolder()});
    ManualClock clock(engine.Loop());
    Scene& scene = engine.Scenes().CreateScene("Level");
    RunHash hash;

    GameObject& floor = scene.CreateGameObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 20});
    floor.AddComponent<BoxCollider>(Vector3{20, 1, 60});

    GameObject& hero = scene.CreateGameObject("Hero");
    hero.SetTag("Hero");
    hero.AddComponent<CapsuleCollider>(0.4f, 1.8f);
    auto& heroBody = hero.AddComponent<Rigidbody>();
    // The script places the hero itself, so his body is kinematic: he pushes bricks but is not
    // pushed back.
    heroBody.SetIsKinematic(true);
    heroBody.SetDetectsTriggers(true);
    hero.AddComponent<AnimatorComponent>("Hero");
    auto& script = hero.AddComponent<HeroScript>(hash);

    for (int i = 0; i < GateCount; ++i) {
        GameObject& gate = scene.CreateGameObject("Gate" + std::to_string(i));
        // Gates alternate between x = -0.5 and 0.5 and stand at z = 2, 5, 8, 11, 14 and 17. The
        // wall at z = 12 is thus between Gate3 and Gate4, and leaving Gate5 means the hero got
        // past it.
        gate.transform().SetPosition({(i % 2) ? 0.5f : -0.5f, 0.5f, 2.0f + 3.0f * static_cast<float>(i)});
        gate.AddComponent<BoxCollider>(Vector3{2.5f, 1, 1}).SetIsTrigger(true);
        gate.AddComponent<ClipPlayerComponent>("StickFigure", "Idle_Mob");
    }
    GameObject& boss = scene.CreateGameObject("BossGate");
    boss.SetTag("Boss");
    boss.transform().SetPosition({0, 1, 24});
    boss.AddComponent<BoxCollider>(Vector3{4, 2, 1}).SetIsTrigger(true);

    GameObject& wall = scene.CreateGameObject("Wall");
    wall.transform().SetPosition({0, 0, 12});
    std::vector<const Transform*> bricks;
    for (int row = 0; row < BrickRows; ++row)
        for (int column = 0; column < BricksPerRow; ++column) {
            GameObject& brick = wall.CreateChild("Brick");
            // Columns sit at x = -1, 0 and 1. Row centres start at 0.25 and rise by the brick
            // height of 0.5, so the bottom row rests on the floor and each other row on the one
            // below.
            brick.transform().SetLocalPosition({static_cast<float>(column) - 1.0f, 0.25f + 0.5f * static_cast<float>(row), 0});
            brick.AddComponent<BoxCollider>(Vector3{0.95f, 0.5f, 0.5f});
            brick.AddComponent<Rigidbody>().SetMass(0.5f);
            bricks.push_back(&brick.transform());
        }

    for (int frame = 0; frame < Frames; ++frame) {
        clock.AdvanceFrame(FrameTimes[frame % std::size(FrameTimes)]);
        // Hashes after each frame rather than once at the end, so runs that drift apart and meet
        // again still differ.
        for (GameObject* root : scene.GetRootGameObjects()) AddTransforms(*root, hash);
        // Joint positions bring the animated pose into the hash, in addition to the object
        // transforms.
        for (const Matrix4x4& joint : hero.GetComponent<AnimatorComponent>()->poseMatrices()->JointWorld())
            hash.Add(joint.GetPosition());
    }
    float farthest = 0;
    for (const Transform* brick : bricks) farthest = std::max(farthest, brick->position().z);
    return {hash.value(), script.notes, farthest};
}

TEST(Determinism, ScriptedSceneGivesTheSameTransformsAndEventsEveryRun) {
    // Created before both runs, so the error check at the end covers the two of them.
    TestSupport::LogRecorder log;
    const RunResult first = RunScriptedScene();
    const RunResult second = RunScriptedScene();
    EXPECT_EQ(first.hash, second.hash);
    // Compared apart from the hash because a mismatch here prints which events differ, while the
    // hash only tells that something did.
    EXPECT_EQ(first.notes, second.notes);
    EXPECT_EQ(first.farthestBrick, second.farthestBrick);

    // The run did what it was scripted to: passed the gates, punched at the boss, broke the wall.
    auto noted = [&](std::string_view prefix) {
        for (const std::string& note : first.notes)
            if (note.rfind(prefix, 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(noted("enter Gate0"));
    EXPECT_TRUE(noted("exit Gate5"));
    EXPECT_TRUE(noted("enter BossGate"));
    // The script does not write this name itself: it arrives through OnAnimationEvent, so an
    // animation event must have fired.
    EXPECT_TRUE(noted("OnPunchDamage"));
    // The wall starts at z = 12, so a brick beyond 13 has moved by more than one unit.
    EXPECT_GT(first.farthestBrick, 13.0f) << "the hero pushed the wall's bricks along";
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

} // namespace
