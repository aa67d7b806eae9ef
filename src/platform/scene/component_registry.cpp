/*
 * Stores component entries by type name and finds them again, refusing a second entry under the
 * same name.
 */
#include "platform/scene/component_registry.h"

#include <stdexcept>

namespace Platform {

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view typeName) const {
    auto found = _entries.find(typeName);
    return found == _entries.end() ? nullptr : &found->second;
}

void ComponentRegistry::Add(Entry entry) {
    // Copied first, because the entry is moved from before the message needs its name.
    std::string name = entry.typeName;
    if (!_entries.emplace(name, std::move(entry)).second)
        throw std::invalid_argument("ComponentRegistry: component type '" + name + "' is already registered");
}

} // namespace Platform
