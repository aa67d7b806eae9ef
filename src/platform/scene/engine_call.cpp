/*
 * Ties Lifecycle's Enter and Leave to a scope's lifetime, so they stay paired when an exception
 * unwinds, and forwards failure logging to Lifecycle.
 */
#include "platform/scene/engine_call.h"

#include "platform/scene/lifecycle.h"

namespace Platform {

EngineCallScope::EngineCallScope(SceneManager& manager) : _manager(manager) { SceneInternal::Lifecycle::Enter(manager); }

EngineCallScope::~EngineCallScope() { SceneInternal::Lifecycle::Leave(_manager); }

namespace SceneInternal {
void LogCallFailure(const Component& component, std::string_view callName, const char* what) {
    Lifecycle::LogFailure(component, callName, what);
}
} // namespace SceneInternal

} // namespace Platform
