#pragma once
// Maps the component type names used in object templates to a constructor and a field loader.
// Each subsystem registers its own component types.

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"

namespace Platform {

class ComponentRegistry {
public:
    template <class T>
    using FieldLoader = std::function<void(T& component, FieldReader& fields)>;

    struct Entry {
        std::string typeName;
        std::uint8_t phases;
        std::function<std::unique_ptr<Component>()> create;
        std::function<void(Component& component, FieldReader& fields)> loadFields; // may be empty
    };

    /// Registers T under `typeName`; `loadFields` reads its template fields (a type without one
    /// takes none) into a component not attached to an object yet. Throws std::invalid_argument
    /// for a name already registered.
    template <std::derived_from<Component> T>
    void Register(std::string typeName, FieldLoader<T> loadFields = {}) {
        static_assert(std::is_default_constructible_v<T>, "template components are made by their default constructor");
        Entry entry{std::move(typeName), SceneInternal::PhaseDetector::PhasesOf<T>(),
                    [] { return std::unique_ptr<Component>(std::make_unique<T>()); }, {}};
        if (loadFields)
            entry.loadFields = [load = std::move(loadFields)](Component& component, FieldReader& fields) {
                load(static_cast<T&>(component), fields);
            };
        Add(std::move(entry));
    }

    /// The entry of a type name, or null.
    const Entry* Find(std::string_view typeName) const;

private:
    void Add(Entry entry);

    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace Platform
