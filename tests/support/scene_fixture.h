#pragma once
// A scene manager with one loaded scene, and a component that records the engine calls it gets.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

namespace TestSupport {

/// Appends "<label>.<Call>" to a shared list for every engine call (the label defaults to the
/// object's name), then runs the action set for that call, if any.
class RecordingComponent : public Platform::Cloneable<RecordingComponent> {
public:
    using Action = std::function<void(RecordingComponent&)>;

    RecordingComponent() = default;
    RecordingComponent(std::vector<std::string>& calls, std::string label = {})
        : _calls(&calls), _label(std::move(label)) {}

    /// The action run after recording `call`.
    Action& On(Platform::EngineCall call) { return _actions[static_cast<std::size_t>(call)]; }

    void Awake() override { Record(Platform::EngineCall::Awake); }
    void OnEnable() override { Record(Platform::EngineCall::OnEnable); }
    void Start() override { Record(Platform::EngineCall::Start); }
    void FixedUpdate() override { Record(Platform::EngineCall::FixedUpdate); }
    void Update() override { Record(Platform::EngineCall::Update); }
    void LateUpdate() override { Record(Platform::EngineCall::LateUpdate); }
    void OnDisable() override { Record(Platform::EngineCall::OnDisable); }
    void OnDestroy() override { Record(Platform::EngineCall::OnDestroy); }

private:
    static constexpr std::size_t CallCount = static_cast<std::size_t>(Platform::EngineCall::OnDestroy) + 1;

    void Record(Platform::EngineCall call) {
        if (_calls) _calls->push_back((_label.empty() ? name() : _label) + "." + std::string(Platform::ToString(call)));
        if (const Action& action = _actions[static_cast<std::size_t>(call)]) action(*this);
    }

    std::vector<std::string>* _calls = nullptr;
    std::string _label;
    std::array<Action, CallCount> _actions;
};

class SceneTest : public ::testing::Test {
public:
    std::vector<std::string> calls; // before the manager: its destruction still records calls
    Platform::SceneManager manager;
    Platform::Scene& scene = manager.CreateScene("Test");

    RecordingComponent& Record(Platform::GameObject& object, std::string label = {}) {
        return object.AddComponent<RecordingComponent>(calls, std::move(label));
    }
    /// The calls recorded since the last Take.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    /// One frame with one fixed step, in the main loop's order.
    void RunFrame() {
        manager.StartPending();
        manager.FixedUpdate();
        manager.Update();
        manager.LateUpdate();
        manager.EndOfFrame();
    }
};

} // namespace TestSupport
