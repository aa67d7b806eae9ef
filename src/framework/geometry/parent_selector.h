#pragma once
// An authoring marker: in editing tools, picking a child of its object picks the object. It has
// no part in a running game, so it removes itself as soon as its object comes alive.

#include "platform/scene/component.h"

namespace Engine::Helpers {

class ParentSelector : public Platform::Cloneable<ParentSelector> {
protected:
    /// Destroys this component at once.
    void Awake() override;
};

} // namespace Engine::Helpers
