/*
 * Stores the five container paths of a level template as object references and hands each out only
 * after checking that it is alive. LoadFields does no such check itself, so a container that is
 * missing shows up when its getter is first called.
 */
#include "game/level/factory/level_view.h"

#include <stdexcept>
#include <string>

namespace Game::Views::Gameplay {

Platform::Transform& LevelView::Require(const Platform::ObjectRef<Platform::Transform>& container,
                                        const char* field) const {
    Platform::Transform* found = container.get();
    // The reference is resolved on every call, because a container can be destroyed after the
    // fields were loaded.
    if (!found)
        throw std::logic_error("LevelView on '" + name() + "': " + field +
                               " names no live object; give the template's LevelView the path of its child");
    return *found;
}

void LevelView::LoadFields(LevelView& view, Platform::FieldReader& fields) {
    fields.ReadReference("_pathContainer", view._pathContainer);
    fields.ReadReference("_obstacleContainer", view._obstacleContainer);
    fields.ReadReference("_mobsContainer", view._mobsContainer);
    fields.ReadReference("_gemsContainer", view._gemsContainer);
    fields.ReadReference("_lavaContainer", view._lavaContainer);
}

} // namespace Game::Views::Gameplay
