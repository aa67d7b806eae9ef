#pragma once
// Calls that engine services outside the scene model (physics contacts, animation events) make
// on components, with the scene model's guarantees: an exception is logged and swallowed, and
// objects destroyed during the call keep their memory until the outermost call returns.

#include <exception>
#include <string_view>
#include <utility>

#include "platform/scene/component.h"

namespace Platform {

class SceneManager;

/// While one lives, objects destroyed on that manager are released only when the outermost
/// scope (or engine call) ends, so pointers taken before a callback stay valid (check IsAlive).
class EngineCallScope {
public:
    explicit EngineCallScope(SceneManager& manager);
    ~EngineCallScope();
    EngineCallScope(const EngineCallScope&) = delete;
    EngineCallScope& operator=(const EngineCallScope&) = delete;

private:
    SceneManager& _manager;
};

namespace SceneInternal {
void LogCallFailure(const Component& component, std::string_view callName, const char* what);
}

/// Runs `call` on behalf of the engine; an exception is logged as an error ("Exception in
/// <callName> of <type> on object '<name>': <what>") and the caller goes on.
template <class Call>
void InvokeEngineCall(Component& component, std::string_view callName, Call&& call) noexcept {
    try {
        std::forward<Call>(call)();
    } catch (const std::exception& exception) {
        SceneInternal::LogCallFailure(component, callName, exception.what());
    } catch (...) {
        SceneInternal::LogCallFailure(component, callName, "an exception that is not a std::exception");
    }
}

} // namespace Platform
