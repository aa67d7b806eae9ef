#pragma once

#include <stdexcept>
#include <string>

namespace Game::Components {

/// `part`, or std::invalid_argument "<component>: <field> is missing; it needs <role>." when it
/// is null: components check the parts they cannot work without when they are made.
template <class T>
T& RequirePart(T* part, const char* component, const char* field, const char* role) {
    if (!part) throw std::invalid_argument(std::string(component) + ": " + field + " is missing; it needs " + role + ".");
    return *part;
}

} // namespace Game::Components
