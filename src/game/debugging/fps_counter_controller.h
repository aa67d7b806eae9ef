#pragma once
// The FPS counter: in a development version outside the authoring tool and outside creative
// mode it shows its view and, every SamplePeriod seconds of game time, the frames rendered since
// the last sample over the real seconds since it, rounded to the nearest integer (halves to
// even). LevelRestart shows the view again (when available).

#include <cstdint>

#include "framework/core/controller.h"
#include "game/debugging/fps_counter_view.h"
#include "platform/sequences/routine.h"

namespace Game::Controllers::Canvas {

class FpsCounterController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(FpsCounterController, Tavix::Essence::Controller<>)

public:
    static constexpr float SamplePeriod = 0.5f;

    explicit FpsCounterController(Views::Canvas::FpsCounterView& view);

    /// Frames over real seconds, rounded; 0 when no real time passed.
    static std::int32_t ComputeFps(std::int64_t frames, double realSeconds);
    /// A development version outside the authoring tool and outside creative mode.
    static bool IsAvailable();

protected:
    void OnInitialized() override;

private:
    void OnLevelRestart();
    Platform::Routine Sample();

    Views::Canvas::FpsCounterView& _view;
};

} // namespace Game::Controllers::Canvas
