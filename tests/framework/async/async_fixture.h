#pragma once
// A headless main loop driving a scene manager, with the SceneHost that the awaiter runner and
// scene singletons are made in. `point` names where the frame is, for checks of when awaiting
// code resumes: "fixed step" inside fixed steps, "sequence phase" from Update on (sequences
// resume after Update), "end of frame" from the UI phase on.

#include <string>
#include <utility>
#include <vector>

#include "framework/async/scene_host.h"
#include "platform/loop/loop_connection.h"
#include "platform/scene/scene_manager.h"
#include "platform/sequences/sequence_runner.h"
#include "platform/time/time.h"
#include "support/loop_fixture.h"

namespace AsyncTests {

class SceneLoopFixture : public TestSupport::LoopFixture {
protected:
    static constexpr double Frame = 0.5;

    SceneLoopFixture() {
        using Platform::FramePhase;
        Wire(FramePhase::Input, [this] { scenes.StartPending(); });
        Wire(FramePhase::FixedStep, [this] {
            point = "fixed step";
            scenes.FixedUpdate();
        });
        Wire(FramePhase::Update, [this] {
            point = "sequence phase";
            scenes.Update();
        });
        Wire(FramePhase::LateUpdate, [this] { scenes.LateUpdate(); });
        Wire(FramePhase::UI, [this] {
            point = "end of frame";
            scenes.EndOfFrame();
        });
    }

    /// Runs `action` inside the next frame's Update (as a controller would), then ends the frame.
    template <class Action>
    void InFrame(Action action) {
        bool done = false;
        auto once = loop.AddHandler(Platform::FramePhase::Update, [&] {
            if (std::exchange(done, true)) return;
            point = "start";
            action();
            point = "sequence phase";
        });
        clock.AdvanceFrame(Frame);
    }

    /// "<frame> <point>", the moment awaiting code marks when it runs.
    std::string Moment() const { return std::to_string(Platform::Time::frameCount()) + " " + point; }

    std::string point = "between frames";
    Platform::SceneManager scenes;
    Tavix::Async::SceneHost host{scenes};
    Platform::Scene& level = scenes.CreateScene("Level");

private:
    template <class Handler>
    void Wire(Platform::FramePhase phase, Handler handler) {
        _phases.push_back(loop.AddHandler(phase, std::move(handler)));
    }

    std::vector<Platform::LoopConnection> _phases;
};

} // namespace AsyncTests
