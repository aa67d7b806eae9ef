#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"

namespace Game::Views::Gameplay {

/// The part a view's template names in `field`; throws std::logic_error naming the view type,
/// its object and the field when the template gave none (or the part is gone).
template <class T>
T& RequirePart(const Platform::ObjectRef<T>& part, const Platform::Component& view, std::string_view viewType,
               std::string_view field) {
    if (T* live = part.get()) return *live;
    throw std::logic_error(std::string(viewType) + " on '" + view.name() + "' has no \"" + std::string(field) +
                           "\": its template must name that object");
}

} // namespace Game::Views::Gameplay
