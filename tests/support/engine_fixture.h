#pragma once
// A headless engine on a manual clock, with one loaded scene and the log recorded.
//
//     class HeroTest : public TestSupport::EngineFixture {};
//     TEST_F(HeroTest, Runs) { auto& hero = Create("Hero"); AdvanceFixedSteps(3); ... }

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/animation/animation_events.h"
#include "platform/loop/manual_clock.h"
#include "platform/physics/components/collider.h"
#include "platform/scene/game_object.h"
#include "support/log_recorder.h"

namespace TestSupport {

/// The repository's assets folder, from RUNNER_ASSETS (CTest sets it). Throws when it is unset.
std::filesystem::path AssetsFolder();

/// Appends "<label>.<call> <other object>" for trigger contacts and "<label>.<handler>" for
/// animation events to a shared list (the label defaults to the object's name).
class ContactRecorder : public Platform::Cloneable<ContactRecorder>,
                        public Platform::ColliderTriggerListener,
                        public Platform::AnimationEventListener {
public:
    ContactRecorder() = default;
    explicit ContactRecorder(std::vector<std::string>& records, std::string label = {})
        : _records(&records), _label(std::move(label)) {}

    void OnTriggerEnter(Platform::Collider& other) override { Record("OnTriggerEnter " + other.name()); }
    void OnTriggerExit(Platform::Collider& other) override { Record("OnTriggerExit " + other.name()); }
    void OnAnimationEvent(std::string_view handler) override { Record(std::string(handler)); }

private:
    void Record(const std::string& what) {
        if (_records) _records->push_back((_label.empty() ? name() : _label) + "." + what);
    }

    std::vector<std::string>* _records = nullptr;
    std::string _label;
};

class EngineFixture : public ::testing::Test {
protected:
    /// Shared by the recording components; before the engine, whose destruction still records.
    std::vector<std::string> records;
    LogRecorder log;
    Platform::Engine engine{{AssetsFolder()}};
    Platform::ManualClock clock{engine.Loop()};
    Platform::Scene& scene = engine.Scenes().CreateScene("Test");

    /// Reads a template from JSON text (errors name "<name>.json") and instantiates it.
    Platform::GameObject& InstantiateTemplate(const std::string& name, std::string_view json);
    /// A new root object of the test scene.
    Platform::GameObject& Create(std::string name) { return scene.CreateGameObject(std::move(name)); }
    /// The records made since the last Take.
    std::vector<std::string> Take() { return std::exchange(records, {}); }
    /// Runs `count` frames of exactly one fixed step each.
    void AdvanceFixedSteps(int count) { clock.AdvanceFixedSteps(count); }
    /// Runs one frame of `seconds` real seconds (with as many fixed steps as fall due).
    void AdvanceFrame(double seconds) { clock.AdvanceFrame(seconds); }
};

} // namespace TestSupport
