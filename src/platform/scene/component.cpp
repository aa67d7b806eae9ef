#include "platform/scene/component.h"

#include "platform/scene/lifecycle.h"

namespace Platform {

std::string_view ToString(EngineCall call) {
    switch (call) {
    case EngineCall::Awake: return "Awake";
    case EngineCall::OnEnable: return "OnEnable";
    case EngineCall::Start: return "Start";
    case EngineCall::FixedUpdate: return "FixedUpdate";
    case EngineCall::Update: return "Update";
    case EngineCall::LateUpdate: return "LateUpdate";
    case EngineCall::OnDisable: return "OnDisable";
    case EngineCall::OnDestroy: return "OnDestroy";
    }
    return "unknown call";
}

Component::~Component() = default;

Transform& Component::transform() const { return _gameObject->transform(); }

const std::string& Component::name() const { return _gameObject->name(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_gameObject) return;
    SceneInternal::Lifecycle::CallScope scope(_gameObject->manager());
    SceneInternal::Lifecycle::RefreshComponent(*this);
}

} // namespace Platform
