#pragma once
// Delivers a notification from an engine service (a trigger contact, an animation event) to the
// components of one object that implement the listener interface, in component order. Only
// components enabled on an active object hear it; one destroyed or disabled by an earlier
// listener is skipped. Each call is an engine call: an exception is logged and the others still
// run. The caller holds an EngineCallScope, so objects destroyed meanwhile stay in memory.

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/engine_call.h"
#include "platform/scene/game_object.h"

namespace Platform {

template <class Listener>
class ComponentListeners {
public:
    /// Calls notify(listener) for each listening component of `object`. Re-entrant: a listener
    /// may cause another notification, which runs nested.
    template <class Call>
    void Notify(GameObject& object, std::string_view callName, Call&& notify) {
        const std::size_t begin = _found.size();
        for (std::size_t i = 0; i < object.componentCount(); ++i) {
            Component& component = object.GetComponentAt(i);
            if (auto* listener = dynamic_cast<Listener*>(&component); listener && component.isActiveAndEnabled())
                _found.emplace_back(&component, listener);
        }
        const std::size_t end = _found.size();
        for (std::size_t i = begin; i < end; ++i) {
            const auto [component, listener] = _found[i];
            if (!component->IsAlive() || !component->isActiveAndEnabled()) continue;
            InvokeEngineCall(*component, callName, [&notify, listener = listener] { notify(*listener); });
        }
        _found.resize(begin);
    }

private:
    // The listeners of the notifications being delivered; nested ones use the space beyond.
    std::vector<std::pair<Component*, Listener*>> _found;
};

} // namespace Platform
