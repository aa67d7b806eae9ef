/*
 * Builds obstacles of the eight kinds and checks their trigger volumes, the poses of their moving
 * parts, their tutorial arrows and the special behaviour of the gate and the saws. Most tests
 * initialise an obstacle with its mirror and tutorial flags, give it a cycle position through
 * UpdatePosition and then read transforms or materials. The trigger test instead moves bodies in
 * and out of the volumes and collects the raised signals in a list shared by the listeners. No
 * controller takes part: the tests supply the cycle position and the armed state themselves.
 */
#include "game/gameplay/obstacles/obstacle_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/gameplay/obstacles/view_fixture.h"
#include "platform/math/quaternion.h"

namespace {

using namespace Game::Views::Gameplay;
using Platform::Quaternion;
using Platform::Transform;
using Platform::Vector3;

// In degrees between two rotations, whereas the next tolerance is a distance along one axis.
constexpr float AngleTolerance = 0.01f;
constexpr float PositionTolerance = 1e-5f;

class ObstacleKindsTest : public TestSupport::ViewFixture {
protected:
    // The kind number completes the name of the object to make. The result has the common base
    // type, and tests that need the parts of one kind cast it.
    ObstacleView& MakeKind(int kind) { return Make<ObstacleView>("ObstacleView_" + std::to_string(kind)); }

    /// Records every raise of the obstacle's two signals as "Loose" or "Button".
    void Record(ObstacleView& obstacle) {
        // The signal carries the obstacle that raised it. Comparing it with the recorded one
        // catches a volume that reports on behalf of the wrong obstacle, which would otherwise
        // look like a correct signal.
        obstacle.LooseTrigger.AddListener([this, &obstacle](ObstacleView* const& raised) {
            signals.push_back(raised == &obstacle ? "Loose" : "Loose from another obstacle");
        });
        obstacle.ButtonTrigger.AddListener([this, &obstacle](ObstacleView* const& raised) {
            signals.push_back(raised == &obstacle ? "Button" : "Button from another obstacle");
        });
    }

    // All recorded obstacles write here, so a test has to empty it before it checks the next
    // volume.
    std::vector<std::string> signals;
};

TEST_F(ObstacleKindsTest, EachKindHasItsDangerousVolumesAndOnlyTheGateHasAButton) {
    struct Case {
        int kind;
        std::size_t volumes;
        bool hasButton;
    };
    const Case cases[] = {{0, 1, false}, {1, 1, false}, {2, 1, false}, {3, 2, false},
                          {4, 2, true},  {5, 2, false}, {6, 3, false}, {7, 2, false}};
    for (const Case& test : cases) {
        ObstacleView& obstacle = MakeKind(test.kind);
        EXPECT_EQ(obstacle.Triggers().size(), test.volumes) << "kind " << test.kind;
        EXPECT_EQ(obstacle.HasButton(), test.hasButton) << "kind " << test.kind;
        // Touching the button disarms the gate instead of ending the run, so it must not appear
        // among the dangerous volumes.
        for (const auto& volume : obstacle.Triggers())
            EXPECT_NE(volume.get(), obstacle.Button()) << "kind " << test.kind;
        EXPECT_TRUE(obstacle.IsEnabled()) << "kind " << test.kind;
        ASSERT_NE(obstacle.TutorialArrow(), nullptr) << "kind " << test.kind;
        EXPECT_FALSE(obstacle.TutorialArrow()->activeSelf()) << "arrows show only after Initialize, kind " << test.kind;
    }
}

// Every volume is entered at its own centre, first by a body that is not the hero and then by the
// hero. The same tour is repeated once the obstacle has been disarmed.
TEST_F(ObstacleKindsTest, EveryDangerousVolumeReportsTheHeroUntilTheObstacleIsDisarmed) {
    Platform::GameObject& hero = MakeBody();
    Platform::GameObject& mob = MakeBody("Mob");
    for (int kind = 0; kind < 8; ++kind) {
        ObstacleView& obstacle = MakeKind(kind);
        // The kinds stand 20 apart, at z 20 to 160, so a body placed inside one obstacle does not
        // reach a neighbour.
        obstacle.transform().SetPosition({0.0f, 0.0f, 20.0f * static_cast<float>(kind + 1)});
        // Puts the moving parts into a known pose before the positions of their volumes are read.
        obstacle.UpdatePosition(0.0f);
        Record(obstacle);
        for (const auto& volume : obstacle.Triggers()) {
            const Vector3 inside = volume->transform().position();
            MoveTo(mob, inside);
            // The body leaves after each visit, so that the next move into a volume counts as a
            // new entry.
            MoveTo(mob, Away);
            EXPECT_TRUE(signals.empty()) << "kind " << kind;
            MoveTo(hero, inside);
            MoveTo(hero, Away);
            // Touching parts (a paddle on its beam) may both report the same touch.
            EXPECT_FALSE(signals.empty()) << "kind " << kind << ", volume on '" << volume->name() << "'";
            // The expected list takes its length from the recorded one: the number of reports is
            // free, but each of them must be "Loose" and come from this obstacle.
            EXPECT_EQ(signals, std::vector<std::string>(signals.size(), "Loose")) << "kind " << kind;
            signals.clear();
        }

        obstacle.SetEnabled(false);
        EXPECT_FALSE(obstacle.IsEnabled());
        for (const auto& volume : obstacle.Triggers()) {
            MoveTo(hero, volume->transform().position());
            MoveTo(hero, Away);
        }
        // Disarming silences the dangerous volumes but not the button, so a gate still reports
        // exactly one "Button" and the other kinds report nothing.
        if (Game::Components::TriggerComponent* button = obstacle.Button()) {
            MoveTo(hero, button->transform().position());
            MoveTo(hero, Away);
        }
        EXPECT_EQ(signals, obstacle.HasButton() ? std::vector<std::string>{"Button"} : std::vector<std::string>{})
            << "disarmed, kind " << kind;
        signals.clear();
        // Takes the finished obstacle out of the scene so that it cannot react to the bodies while
        // the next kind is tested.
        obstacle.gameObject().SetActive(false);
    }
}

// Each row names one part, the quantity to read from it and the value expected at cycle position
// t.
TEST_F(ObstacleKindsTest, TheMovingPartsFollowTheCyclePosition) {
    enum class Part { Obstacle, Left, Right };
    enum class Pose { Yaw, ZRotation, LocalX };
    struct Case {
        int kind;
        bool inverted;
        float t;
        Part part;
        Pose pose;
        float expected;
    };
    // Kind 1 slides from -2.5 to 2.5 in the first half of the cycle and back in the second: at t
    // 0.9 it has returned 0.4 of a cycle at 10 units per cycle, so x is 2.5 - 4 = -1.5. Kind 4
    // closes from 90 to 15 degrees, with 52.5 halfway at t 0.25. In kind 5 the two parts are half
    // a cycle apart, and mirroring exchanges their start angles.
    const Case cases[] = {
        {0, false, 0.25f, Part::Obstacle, Pose::Yaw, 90.0f},
        {0, true, 0.25f, Part::Obstacle, Pose::Yaw, -90.0f},
        {6, false, 0.5f, Part::Obstacle, Pose::Yaw, 180.0f},
        {1, false, 0.0f, Part::Obstacle, Pose::LocalX, -2.5f},
        {1, false, 0.25f, Part::Obstacle, Pose::LocalX, 0.0f},
        {1, false, 0.5f, Part::Obstacle, Pose::LocalX, 2.5f},
        {1, true, 0.0f, Part::Obstacle, Pose::LocalX, 2.5f},
        {1, false, 0.9f, Part::Obstacle, Pose::LocalX, -1.5f},
        {2, false, 0.0f, Part::Obstacle, Pose::ZRotation, 90.0f},
        {2, true, 0.0f, Part::Obstacle, Pose::ZRotation, -90.0f},
        {2, false, 0.25f, Part::Obstacle, Pose::ZRotation, 0.0f},
        {2, false, 0.5f, Part::Obstacle, Pose::ZRotation, -90.0f},
        {3, false, 0.25f, Part::Right, Pose::Yaw, -90.0f},
        {3, false, 0.25f, Part::Left, Pose::Yaw, 180.0f},
        {3, true, 0.25f, Part::Right, Pose::Yaw, 0.0f},
        {3, true, 0.25f, Part::Left, Pose::Yaw, 90.0f},
        {4, false, 0.0f, Part::Left, Pose::ZRotation, 90.0f},
        {4, true, 0.25f, Part::Right, Pose::ZRotation, 52.5f},
        {4, false, 0.5f, Part::Left, Pose::ZRotation, 15.0f},
        {5, false, 0.0f, Part::Left, Pose::ZRotation, 90.0f},
        {5, false, 0.0f, Part::Right, Pose::ZRotation, -60.0f},
        {5, false, 0.5f, Part::Left, Pose::ZRotation, -60.0f},
        {5, true, 0.0f, Part::Left, Pose::ZRotation, -60.0f},
        {5, true, 0.0f, Part::Right, Pose::ZRotation, 90.0f},
        {7, false, 0.0f, Part::Left, Pose::LocalX, 0.35f},
        {7, false, 0.0f, Part::Right, Pose::LocalX, -0.35f},
        {7, false, 0.5f, Part::Left, Pose::LocalX, 3.25f},
        {7, true, 0.0f, Part::Left, Pose::LocalX, 3.25f},
        {7, true, 0.0f, Part::Right, Pose::LocalX, -3.25f},
    };
    for (const Case& test : cases) {
        ObstacleView& obstacle = MakeKind(test.kind);
        obstacle.Initialize(test.inverted, false);
        // Poses depend on t alone: an earlier position leaves no trace.
        obstacle.UpdatePosition(0.6f);
        obstacle.UpdatePosition(test.t);
        Transform* part = nullptr;
        // An obstacle has either one moving part or a left and right pair. For the first sort the
        // part column of the table is not consulted.
        if (auto* single = dynamic_cast<SinglePartObstacleView*>(&obstacle))
            part = single->Obstacle();
        else if (auto* pair = dynamic_cast<TwoPartObstacleView*>(&obstacle))
            part = test.part == Part::Left ? pair->Left() : pair->Right();
        ASSERT_NE(part, nullptr) << "kind " << test.kind;
        const auto label = ::testing::Message()
                           << "kind " << test.kind << (test.inverted ? " inverted" : "") << " at t " << test.t;
        switch (test.pose) {
        case Pose::Yaw:
            // The angle between rotations is compared instead of the raw Euler values, because 180
            // and -180 describe the same pose.
            EXPECT_LT(Quaternion::Angle(part->localRotation(), Quaternion::Euler(0.0f, test.expected, 0.0f)),
                      AngleTolerance)
                << label;
            break;
        case Pose::ZRotation:
            EXPECT_LT(Quaternion::Angle(part->localRotation(), Quaternion::Euler(0.0f, 0.0f, test.expected)),
                      AngleTolerance)
                << label;
            break;
        case Pose::LocalX:
            EXPECT_NEAR(part->localPosition().x, test.expected, PositionTolerance) << label;
            break;
        }
        obstacle.gameObject().SetActive(false);
    }
}

// An armed gate takes its wing angle from the cycle position. Once disarmed, each update lowers
// the angle by a fixed fraction of what is left, so the number of updates counts and the position
// passed in does not.
TEST_F(ObstacleKindsTest, ADisarmedGateShowsItsDisabledMaterialsAndItsWingsSinkByATenthPerUpdate) {
    // A cast to a reference throws when the type is wrong, so no null check is needed.
    auto& gate = dynamic_cast<ObstacleView_4&>(MakeKind(4));
    gate.Initialize(false, false);
    gate.SetEnabled(true);
    // At t 0.5 the wings are at their closed angle, which is where the expected series below
    // begins.
    gate.UpdatePosition(0.5f);
    // Looks the material up anew on each call, since arming and disarming change which colour the
    // renderer shows.
    const auto wingColor = [&] {
        return gate.Left()
            ->Find("Wing")
            ->gameObject()
            .GetComponent<Platform::MeshRenderer>()
            ->sharedMaterial()
            ->color();
    };
    const auto padColor = [&] {
        return gate.Button()
            ->transform()
            .Find("Pad")
            ->gameObject()
            .GetComponent<Platform::MeshRenderer>()
            ->sharedMaterial()
            ->color();
    };
    // Copies of the colours, so they still hold the armed look after the materials have changed.
    const Platform::Color armedWing = wingColor();
    const Platform::Color armedPad = padColor();

    gate.SetEnabled(false);
    EXPECT_NE(wingColor(), armedWing);
    EXPECT_NE(padColor(), armedPad);
    float expected = ObstacleView_4::ClosedAngle;
    for (int frame = 0; frame < 3; ++frame) {
        // Position 0 would open an armed gate to 90 degrees, so following the expected values
        // proves that it is ignored. Starting at 15 with a rate of a tenth, the angles are 13.5,
        // 12.15 and 10.935.
        gate.UpdatePosition(0.0f);
        expected *= 1.0f - ObstacleView_4::SinkRate;
        EXPECT_FLOAT_EQ(gate.WingAngle(), expected) << "frame " << frame;
        EXPECT_LT(Quaternion::Angle(gate.Right()->localRotation(), Quaternion::Euler(0.0f, 0.0f, expected)),
                  AngleTolerance);
    }

    gate.SetEnabled(true);
    EXPECT_EQ(wingColor(), armedWing);
    EXPECT_EQ(padColor(), armedPad);
    const auto materials = gate.SharedMaterials();
    // The search includes inactive children, because a part that is hidden now may be shown later
    // and needs its material in the list as well.
    for (const auto* renderer : gate.gameObject().GetComponentsInChildren<Platform::MeshRenderer>(true))
        EXPECT_NE(std::find(materials.begin(), materials.end(), renderer->sharedMaterial()), materials.end());
    EXPECT_GE(materials.size(), 4u) << "the four gate materials are faded too";
}

// The bar has one arrow that is flipped to match the direction, while the saws have two and show
// the one that fits.
TEST_F(ObstacleKindsTest, TutorialArrowsShowOnlyInTutorialModeAndPointTheWayTheMotionRuns) {
    struct Case {
        bool inverted;
        bool tutorial;
        bool arrowShown;
        float arrowScaleX;
    };
    // The scale is expected even where the arrow stays hidden, so the direction depends on the
    // mirror flag alone.
    const Case cases[] = {
        {false, true, true, -1.0f}, {true, true, true, 1.0f}, {false, false, false, -1.0f}, {true, false, false, 1.0f}};
    for (const Case& test : cases) {
        ObstacleView& bar = MakeKind(0);
        bar.Initialize(test.inverted, test.tutorial);
        EXPECT_EQ(bar.TutorialArrow()->activeSelf(), test.arrowShown);
        EXPECT_EQ(bar.TutorialArrow()->transform().localScale().x, test.arrowScaleX);

        auto& saws = dynamic_cast<ObstacleView_7&>(MakeKind(7));
        saws.Initialize(test.inverted, test.tutorial);
        EXPECT_EQ(saws.TutorialArrow()->activeSelf(), test.tutorial && !test.inverted);
        EXPECT_EQ(saws.TutorialArrowForward()->activeSelf(), test.tutorial && test.inverted);
    }
}

// The slide position is set once and then only frames pass, so any turning comes from the frames
// and not from UpdatePosition.
TEST_F(ObstacleKindsTest, SawsSpinOnUnscaledTimeWhileTheySlide) {
    auto& saws = dynamic_cast<ObstacleView_7&>(MakeKind(7));
    saws.Initialize(false, false);
    saws.UpdatePosition(0.0f);
    AdvanceFrame(0.05);
    AdvanceFrame(0.05);
    const float leftYaw = saws.Left()->localEulerAngles().y;
    const float rightYaw = saws.Right()->localEulerAngles().y;
    // Two frames of 0.05 seconds give 35 degrees, a speed of 350 degrees per second. DeltaAngle
    // brings the reading into the range around 0, so the right saw's 325 is seen as -35.
    EXPECT_NEAR(Platform::Mathf::DeltaAngle(0.0f, leftYaw), 35.0f, 0.1f);
    EXPECT_NEAR(Platform::Mathf::DeltaAngle(0.0f, rightYaw), -35.0f, 0.1f);
    EXPECT_NEAR(saws.Left()->localPosition().x, 0.35f, PositionTolerance) << "spinning leaves the slide alone";
}

} // namespace
