/*
 * The parts of Component that need its object, the lifecycle or the sequence runner. Starting a
 * sequence goes through Sequences, which checks the object's state and makes the runner on first
 * use; the stop calls never make one. SetEnabled records the flag and leaves the resulting engine
 * calls to Lifecycle.
 */
#include "platform/scene/component.h"

#include <stdexcept>

#include "platform/scene/lifecycle.h"
#include "platform/scene/type_label.h"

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
    // Reached only by a value outside the enumerators, such as 8 cast to EngineCall.
    return "unknown call";
}

Component::~Component() = default;

SequenceHandle Component::StartCoroutine(Routine routine) { return Sequences("StartCoroutine").Start(std::move(routine)); }

void Component::StopCoroutine(const SequenceHandle& handle) {
    if (_sequences) _sequences->Stop(handle);
}

void Component::StopAllCoroutines() {
    if (_sequences) _sequences->StopAll();
}

SequenceRunner& Component::Sequences(const char* operation) {
    // Checked on each start, even when the runner already exists, since the object may have become
    // inactive since.
    if (!SceneInternal::Lifecycle::IsCallable(*this)) {
        std::string where = std::string(operation) + " on " + SceneInternal::TypeLabel(typeid(*this));
        // name() reads through _gameObject, so an unattached component is described by its type
        // alone.
        if (_gameObject) where += " of '" + name() + "'";
        throw std::logic_error(where + ": the object is not active in a loaded scene (inactive, not attached or being "
                                       "destroyed); activate it before starting timed sequences");
    }
    // The runner keeps a way to describe its owner, so the label is built from the component's
    // current name when asked for.
    if (!_sequences)
        _sequences.emplace(
            [](const void* owner) {
                const auto& component = *static_cast<const Component*>(owner);
                return SceneInternal::TypeLabel(typeid(component)) + " on '" + component.name() + "'";
            },
            this);
    return *_sequences;
}

Transform& Component::transform() const { return _gameObject->transform(); }

const std::string& Component::name() const { return _gameObject->name(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Unattached, only the flag changes; there is no manager to open a call scope on.
    if (!_gameObject) return;
    SceneInternal::Lifecycle::CallScope scope(_gameObject->manager());
    SceneInternal::Lifecycle::RefreshComponent(*this);
}

} // namespace Platform
