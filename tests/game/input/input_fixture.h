#pragma once
// A context holding one input controller and a listener that records the events it dispatches,
// fed by a scripted Platform::Input the way the host feeds it: each Step begins the input's
// frame, applies the frame's feed, then runs one frame. Header-only.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/core/controller.h"
#include "game/foundation/constants/events.h"
#include "game/input/screenshot_service.h"
#include "platform/input/input.h"
#include "platform/math/vector3.h"
#include "platform/render/screen_capture.h"
#include "support/context_fixture.h"

namespace TestSupport {

/// One event heard: its name and its payload (positions, delta, value; zero when it has none).
struct Heard {
    const char* Event = "";
    Platform::Vector3 Position;
    Platform::Vector3 Delta;
    float Value = 0.0f;

    bool operator==(const Heard& other) const {
        return std::string(Event) == other.Event && Position == other.Position && Delta == other.Delta &&
               Value == other.Value;
    }
    friend std::ostream& operator<<(std::ostream& out, const Heard& heard) {
        auto vector = [&out](const Platform::Vector3& v) { out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; };
        out << heard.Event << ' ';
        vector(heard.Position);
        out << ' ';
        vector(heard.Delta);
        return out << ' ' << heard.Value;
    }
};

inline Heard Began(float x, float y) { return {"TouchBegan", {x, y, 0}, {}, 0}; }
inline Heard Moved(float x, float y, float dx, float dy) { return {"TouchMoved", {x, y, 0}, {dx, dy, 0}, 0}; }
inline Heard Ended(float x, float y) { return {"TouchEnded", {x, y, 0}, {}, 0}; }
inline Heard Steered(float direction) { return {"HorisontalMove", {}, {}, direction}; }
inline Heard Raised(const char* event) { return {event, {}, {}, 0}; }

struct HeardEvents {
    /// Room for the steady-frame checks, which must not grow it.
    static constexpr std::size_t Capacity = 256;
    HeardEvents() { heard.reserve(Capacity); }

    std::vector<Heard> heard;

    std::vector<Heard> Take() {
        std::vector<Heard> taken = heard;
        heard.clear();
        return taken;
    }
};

/// Records every event an input controller may dispatch.
class InputEventListener : public Tavix::Essence::Controller<> {
    TAVIX_BASE(InputEventListener, Tavix::Essence::Controller<>)
public:
    explicit InputEventListener(HeardEvents& events) : _events(events) {
        using Game::Constants::Events;
        AddListener(Events::TouchBegan, [this](const Platform::Vector3& at) { Add({"TouchBegan", at, {}, 0}); });
        AddListener(Events::TouchMoved, [this](const Game::DataTypes::TouchMoveData& move) {
            Add({"TouchMoved", move.Position, move.Delta, 0});
        });
        AddListener(Events::TouchEnded, [this](const Platform::Vector3& at) { Add({"TouchEnded", at, {}, 0}); });
        AddListener(Events::HorisontalMove, [this](const float& direction) { Add({"HorisontalMove", {}, {}, direction}); });
        Record(Events::ScreenClicked, "ScreenClicked");
        Record(Events::LevelCompleted, "LevelCompleted");
        Record(Events::LevelRestart, "LevelRestart");
        Record(Events::FastCompleteLevel, "FastCompleteLevel");
        Record(Events::RageModeEnter, "RageModeEnter");
        Record(Events::RageModeExit, "RageModeExit");
        Record(Events::NextLevel, "NextLevel");
    }

private:
    void Record(const Tavix::Essence::TavixEvent<>& event, const char* name) {
        AddListener(event, [this, name] { Add(Raised(name)); });
    }
    void Add(const Heard& heard) { _events.heard.push_back(heard); }

    HeardEvents& _events;
};

/// A screen that keeps the captures asked of it until the test completes them.
class RecordingScreenCapture : public Platform::ScreenCapture {
public:
    Platform::Extent PixelSize() const override { return size; }
    void CaptureFrame(std::filesystem::path path, Done done) override {
        paths.push_back(std::move(path));
        pending.push_back(std::move(done));
    }
    /// Ends the frame: every pending capture hears `error` (none: written).
    void CompleteFrame(const std::optional<std::string>& error = std::nullopt) {
        for (Done& done : pending) done(error);
        pending.clear();
    }

    Platform::Extent size{1080, 1920};
    std::vector<std::filesystem::path> paths;
    std::vector<Done> pending;
};

/// What the host feeds the input in one frame.
using InputFeed = std::function<void(Platform::Input&)>;

/// Both feeds in one frame, `first` first.
inline InputFeed Together(InputFeed first, InputFeed second) {
    return [first = std::move(first), second = std::move(second)](Platform::Input& input) {
        first(input);
        second(input);
    };
}

/// A frame without input events.
inline const InputFeed NoInput = [](Platform::Input&) {};

/// A scripted case: one feed per frame and everything the listener should hear meanwhile.
struct InputScript {
    const char* name;
    std::vector<InputFeed> frames;
    std::vector<Heard> expected;

    friend void PrintTo(const InputScript& script, std::ostream* out) { *out << script.name; }
};

/// Names parameterised cases after their scripts.
inline std::string ScriptName(const ::testing::TestParamInfo<InputScript>& info) { return info.param.name; }

template <class TController>
class InputControllerTest : public ContextTest {
protected:
    InputControllerTest() {
        TestContext& context = AddContext("Gameplay", [this](TestContext& c) {
            c.BindInstance(input);
            c.BindInstance(screenshots);
            c.BindInstance(events);
            c.BindController<TController>();
            c.BindController<InputEventListener>();
        });
        context.onInitialized = [](TestContext& c) { c.CreateSingletonControllers(); };
        Frame();  // the context initialises
        for (const std::string& error : log.Errors()) ADD_FAILURE() << error;
    }

    /// One frame of input: `feed` runs between the input's BeginFrame and the controllers' tick.
    void Step(const InputFeed& feed = {}) {
        input.BeginFrame();
        if (feed) feed(input);
        Frame();
    }

    /// Runs one Step per feed and returns everything heard meanwhile.
    std::vector<Heard> Play(const std::vector<InputFeed>& frames) {
        for (const InputFeed& feed : frames) Step(feed);
        return events.Take();
    }

    Platform::Input input;
    RecordingScreenCapture capture;
    Game::Services::ScreenshotService screenshots{&capture, "/data"};
    HeardEvents events;
};

} // namespace TestSupport
