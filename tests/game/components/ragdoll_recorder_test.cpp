// The ragdoll recorder on the shipped recorder template, headless: a held figure thrown as a
// ragdoll, measured as logged, recorded into a motion library that loads and plays back the same
// trajectory; wall takes; a library name that would leave its folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/values/number_format.h"
#include "game/components/ragdoll_recorder.h"
#include "game/components/ragdoll_recorder_tool.h"
#include "platform/animation/json_cursor.h"
#include "platform/animation/recorded_motion_player.h"
#include "platform/camera/camera_components.h"
#include "platform/engine/engine.h"
#include "platform/input/current_input.h"
#include "platform/loop/manual_clock.h"
#include "platform/render/components/render_components.h"
#include "platform/scene/game_object.h"
#include "platform/scene/instantiate.h"
#include "platform/time/time.h"
#include "support/engine_fixture.h"
#include "support/log_recorder.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using Game::Components::RagdollRecorder;
using Platform::Pose;
using Platform::Quaternion;
using Platform::Vector3;

constexpr double Step = 1.0 / 60.0;
// At 60 steps a second this is 15 s, the longest a throw may take to settle.
constexpr int MostFrames = 900;
constexpr const char* TakeName = "Ragdoll_Take";

class RagdollRecorderTest : public ::testing::Test {
protected:
    // The order matters: the files are in place before the engine that reads them is made, the
    // component types are registered before the template that uses them is instantiated, and the
    // scene is active by then so that the new objects have somewhere to go. The closing frame lets
    // the figure take its pose before a test looks at it.
    RagdollRecorderTest() {
        // The recorder writes into its assets folder: a copy of what it reads.
        const fs::path shipped = TestSupport::AssetsFolder();
        fs::copy(shipped / "animations", folder / "animations", fs::copy_options::recursive);
        fs::copy(shipped / "materials", folder / "materials", fs::copy_options::recursive);
        fs::create_directories(folder / "templates");
        fs::copy_file(shipped / "templates" / "RagdollRecorder.json", folder / "templates" / "RagdollRecorder.json");
        engine = std::make_unique<Platform::Engine>(Platform::EngineOptions{folder.Path()});
        clock = std::make_unique<Platform::ManualClock>(engine->Loop());
        Platform::RegisterCameraComponents(engine->Components());
        Platform::RegisterRenderComponents(engine->Components(), folder.Path());
        RagdollRecorder::Register(engine->Components());
        Platform::Scene& scene = engine->Scenes().CreateScene("Recorder");
        engine->Scenes().SetActiveScene(scene);
        root = &Platform::Instantiate(engine->Templates().Get("RagdollRecorder"));
        recorder = root->GetComponent<RagdollRecorder>();
        model = root->transform().Find("Ragdoll")->gameObject().GetComponent<Platform::PosedRigComponent>();
        camera = root->transform().Find("Camera");
        Frame();
    }

    /// One frame of one fixed step; `press` presses the primary pointer in it.
    void Frame(bool press = false) {
        // The input's frame opens before the press, and the clock advances after it, so the
        // components stepped in this frame see the button go down. A press is held until the next
        // call without one releases it, so two separate presses need a plain frame between them.
        input.BeginFrame();
        if (press) input.MouseButtonDown(Platform::MouseButton::Left);
        else if (input.GetMouseButton(Platform::MouseButton::Left)) input.MouseButtonUp(Platform::MouseButton::Left);
        clock->AdvanceFixedSteps(1);
    }

    /// Frames until the thrown figure lies still, the ragdoll's pose after each (the first is
    /// the throw's frame, time 0).
    std::vector<Pose> FlyUntilAtRest() {
        // Entry n is the pose n steps after the throw. After 900 poses the wait ends with a failed
        // check, and the poses so far are still returned.
        std::vector<Pose> poses{*model->CurrentPose()};
        while (!recorder->IsAtRest() && poses.size() < MostFrames) {
            Frame();
            poses.push_back(*model->CurrentPose());
        }
        EXPECT_TRUE(recorder->IsAtRest()) << "the figure came to rest";
        return poses;
    }

    /// The motion library as the engine reads it at start-up.
    std::shared_ptr<const Platform::ClipLibrary> ReadLibrary(const fs::path& file) const {
        const auto json = Platform::JsonCursor::ReadFile(file);
        return Platform::ClipLibrary::FromJson(Platform::JsonCursor(json, file.string()), "Ragdoll",
                                               engine->AnimationData().FindRig("StickFigure"));
    }

    // Members are destroyed in reverse order: the clock goes before the engine whose loop it
    // drives, and the engine before the folder it reads from. ScopedInput likewise comes after the
    // input it installs.
    TestSupport::TemporaryFolder folder{"ragdoll-recorder"};
    TestSupport::LogRecorder log;
    Platform::Input input;
    Platform::ScopedInput installedInput{input};
    std::unique_ptr<Platform::Engine> engine;
    std::unique_ptr<Platform::ManualClock> clock;
    // Not owned: these point into the scene held by the engine, and are valid no longer than it
    // is.
    Platform::GameObject* root = nullptr;
    RagdollRecorder* recorder = nullptr;
    Platform::PosedRigComponent* model = nullptr;
    Platform::Transform* camera = nullptr;
};

Vector3 HeadOf(const Platform::RigAnimationComponent& figure) {
    const auto head = figure.rig()->FindJoint(Platform::StickFigureJoints::Head);
    return figure.poseMatrices()->JointPosition(static_cast<std::size_t>(*head));
}

TEST_F(RagdollRecorderTest, AThrownFigureIsRecordedAndPlaysBackOnTheSameTrajectory) {
    recorder->SetMotion(TakeName, RagdollRecorder::DefaultLibrary);
    const auto* animated = root->transform().Find("Figure")->gameObject().GetComponent<Platform::ClipPlayerComponent>();
    const auto held = engine->AnimationData().FindClips("StickFigure")->Find(RagdollRecorder::AnimationName);
    Pose expected(animated->rig()->JointCount());
    // The template holds the figure halfway through the clip, so the expected pose is sampled at
    // half its length.
    held->Sample(0.5f * held->length, expected);
    EXPECT_LT(Quaternion::Angle(animated->CurrentPose()->rootRotation, expected.rootRotation), 0.01f)
        << "the figure holds the flying pose at _animationTime";

    Frame(true);
    ASSERT_TRUE(recorder->IsRagdollOn());
    EXPECT_NEAR(Vector3::Distance(HeadOf(*model), HeadOf(*animated)), 0.0f, 0.05f)
        << "the ragdoll starts where the held figure was";
    // On the throw's frame the camera stands at the full offset at once; in later frames it closes
    // in by a share, as the wall take checks.
    EXPECT_FLOAT_EQ(camera->position().z, HeadOf(*model).z + RagdollRecorder::DefaultCameraOffsetZ) << "snapped";
    const std::vector<Pose> flight = FlyUntilAtRest();
    const float head = HeadOf(*model).z;
    Frame(true);
    EXPECT_FALSE(recorder->IsRagdollOn());
    EXPECT_GT(head, 1.0f) << "the push carried it down the floor";

    // The measurement, as logged.
    const auto seconds = static_cast<float>(flight.size()) * static_cast<float>(Step);
    // The duration counts the stop's own step. With 121 poses the last is 120 steps, 2.00 s, after
    // the throw; the stop adds one, so 121 / 60 gives 2.02 s.
    const std::string logged = "<color=yellow>Distance: " + Tavix::Basics::FormatDecimals(head, 2) +
                               ", Duration: " + Tavix::Basics::FormatDecimals(seconds, 2) + "</color>";
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{logged});

    const auto& take = recorder->LastTake();
    ASSERT_TRUE(take);
    ASSERT_FALSE(take->error) << *take->error;
    EXPECT_EQ(take->file, folder / "animations" / "motions" / "Ragdoll.json");
    const auto library = ReadLibrary(take->file);
    const auto shipped = ReadLibrary(TestSupport::AssetsFolder() / "animations" / "motions" / "Ragdoll.json");
    // One more, so the take's name must not occur among the shipped motions, where it would
    // replace one instead.
    EXPECT_EQ(library->Clips().size(), shipped->Clips().size() + 1) << "the shipped motions stay beside the new one";
    const auto motion = library->Find(TakeName);
    ASSERT_TRUE(motion);
    // The stop's frame steps once more before the press is read: the take ends after it.
    EXPECT_NEAR(motion->length, static_cast<float>(flight.size() * Step), 1e-3f);
    EXPECT_NEAR(take->motionDistance, flight.back().rootOffset.z - flight.front().rootOffset.z, 0.01f)
        << "lying still, the last step moves it by little";

    // Played by the game's player, the motion passes through every recorded key's pose.
    Platform::RecordedMotionPlayer player(library);
    std::vector<std::string> events;
    // A local struct cannot capture, so it gets a pointer to the list. The pointer must be set
    // before the player runs, as the handler writes through it unchecked.
    struct Listener : Platform::AnimationEventListener {
        std::vector<std::string>* events;
        void OnAnimationEvent(std::string_view handler) override { events->push_back(std::string(handler)); }
    } listener;
    listener.events = &events;
    player.SetEventListener(&listener);
    ASSERT_TRUE(player.Play(TakeName));
    int keysMet = 0;
    // Starts at 1 because each pass first advances the player by one step: after it the player
    // stands at frame * Step, the time of flight[frame]. The last pass is at flight.size() - 1
    // steps, one short of the motion's end.
    for (std::size_t frame = 1; frame < flight.size(); ++frame) {
        player.Update(static_cast<float>(Step));
        const Pose& played = player.CurrentPose();
        const Pose& recorded = flight[frame];
        // Between keys the player blends, which need not match the flight, so poses are compared
        // at the key times alone. The 1e-4 s window is far below the 0.0167 s step and cannot
        // match a neighbouring frame.
        const bool atKey = std::any_of(motion->rootOffset.begin(), motion->rootOffset.end(), [&](const auto& key) {
            return std::abs(key.time - static_cast<float>(frame * Step)) < 1e-4f;
        });
        if (!atKey) continue;
        ++keysMet;
        EXPECT_LT(Vector3::Distance(played.rootOffset, recorded.rootOffset), 2e-3f) << "frame " << frame;
        EXPECT_LT(Quaternion::Angle(played.rootRotation, recorded.rootRotation), 0.1f) << "frame " << frame;
        for (std::size_t joint = 0; joint < recorded.joints.size(); ++joint)
            EXPECT_LT(Quaternion::Angle(played.joints[joint], recorded.joints[joint]), 0.1f)
                << "frame " << frame << ", joint " << joint;
    }
    // Without this the loop would pass even if no key time matched a frame.
    EXPECT_GT(keysMet, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"OnFalling", "OnFallingCompleted"}));
}

TEST_F(RagdollRecorderTest, AWallTakeMarksTheSmashBeforeTheFall) {
    recorder->SetMotion("Ragdoll_Wall_Take", RagdollRecorder::DefaultLibrary);
    Platform::Collider* wall = recorder->Wall();
    ASSERT_NE(wall, nullptr);
    wall->gameObject().SetActive(true);
    Frame();
    recorder->Toggle();
    // The camera follows the head: its x at once, its z a tenth of the way each frame.
    const float before = camera->position().z;
    Frame();
    const Vector3 head = HeadOf(*model);
    EXPECT_FLOAT_EQ(camera->position().x, head.x);
    // For a share of a tenth, a camera at -5 whose target is -4 moves to -4.9. The head is read
    // after the frame, so it is the position the camera followed in it.
    EXPECT_NEAR(camera->position().z,
                before + (head.z + RagdollRecorder::DefaultCameraOffsetZ - before) * RagdollRecorder::CameraFollowShare,
                1e-5f);
    FlyUntilAtRest();
    recorder->Toggle();
    ASSERT_TRUE(recorder->LastTake() && !recorder->LastTake()->error);
    const auto motion = ReadLibrary(recorder->LastTake()->file)->Find("Ragdoll_Wall_Take");
    ASSERT_TRUE(motion);
    std::vector<std::string> handlers;
    for (const auto& event : motion->events.Events()) handlers.push_back(event.handler);
    EXPECT_EQ(handlers, (std::vector<std::string>{"OnWallSmash", "OnFalling", "OnFallingCompleted"}));
    EXPECT_LT(motion->RootDisplacement().z, wall->transform().position().z) << "the wall stopped it";
}

TEST_F(RagdollRecorderTest, ALibraryNameThatWouldLeaveItsFolderIsRefused) {
    recorder->SetMotion(TakeName, "../Escape");
    recorder->Toggle();
    // Half a second of flight, so that the take has some length to write.
    for (int frame = 0; frame < 30; ++frame) Frame();
    recorder->Toggle();
    ASSERT_TRUE(recorder->LastTake());
    // The refusal comes back in the take and the log; Toggle itself does not throw.
    ASSERT_TRUE(recorder->LastTake()->error);
    EXPECT_NE(recorder->LastTake()->error->find("not a plain file name"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "animations" / "Escape.json"));
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(RagdollRecorderTest, WithoutAMotionNameATakeIsOnlyMeasured) {
    // SetMotion is not called, so the motion's name stays empty and the take has nowhere to go.
    recorder->Toggle();
    for (int frame = 0; frame < 30; ++frame) Frame();
    recorder->Toggle();
    ASSERT_TRUE(recorder->LastTake());
    EXPECT_TRUE(recorder->LastTake()->motion.empty());
    EXPECT_FALSE(recorder->LastTake()->error);
    // The copied Ragdoll.json is already there, so its presence proves nothing; a write would have
    // left its predecessor as .bak.
    EXPECT_FALSE(fs::exists(folder / "animations" / "motions" / "Ragdoll.json.bak")) << "nothing was written";
    EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST(RagdollRecorderToolTest, AHeadlessTakeWritesItsMotionAndPrintsThePresetThatPlaysIt) {
    TestSupport::TemporaryFolder folder{"ragdoll-recorder-tool"};
    const fs::path shipped = TestSupport::AssetsFolder();
    for (const char* part : {"animations", "materials", "templates"})
        fs::copy(shipped / part, folder / part, fs::copy_options::recursive);
    TestSupport::LogRecorder log;
    // A named string, because the argument list below holds a view into it and it must outlive
    // that view.
    const std::string assets = folder.Path().string();
    std::ostringstream out;
    std::ostringstream errors;
    const std::vector<std::string_view> arguments{"--assets", assets, "--headless", "--motion", "Ragdoll_1_4", "--power", "3"};
    ASSERT_EQ(Game::Tools::RunRagdollRecorderTool(arguments, "", out, errors), 0) << errors.str();
    EXPECT_NE(out.str().find("its preset: {\"Distance\": "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\"Name\": \"Ragdoll_1_4\"}"), std::string::npos) << out.str();
    const auto json = Platform::JsonCursor::ReadFile(folder / "animations" / "motions" / "Ragdoll.json");
    EXPECT_TRUE(std::any_of(json["clips"].begin(), json["clips"].end(),
                            [](const auto& clip) { return clip["name"] == "Ragdoll_1_4"; }));

    // A value of 2 for --animation-time, a screenshot in a headless run, an option with no value,
    // and --frames on its own: each ends with code 2 and the usage on the error stream.
    for (const std::vector<std::string_view>& refused :
         {std::vector<std::string_view>{"--animation-time", "2"}, {"--headless", "--screenshot", "x.png"}, {"--power"},
          {"--frames", "3"}}) {
        std::ostringstream silent;
        std::ostringstream said;
        EXPECT_EQ(Game::Tools::RunRagdollRecorderTool(refused, assets, silent, said), 2) << refused.front();
        EXPECT_NE(said.str().find("usage:"), std::string::npos);
    }
}

} // namespace
