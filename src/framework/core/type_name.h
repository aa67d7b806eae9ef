#pragma once
// Type names as messages and stored keys show them: namespaces joined with '.'
// ("Game.Models.GameModel"), or the short name without namespaces ("GameModel").
// Template arguments keep the same form: "Tavix.Essence.Controller<Game.Models.GameModel>".

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Tavix {

/// Namespace-qualified name of a type from its runtime type information.
std::string QualifiedTypeName(const std::type_info& type);
std::string QualifiedTypeName(std::type_index type);
/// The name without its namespaces; template arguments stay qualified.
std::string ShortTypeName(const std::type_info& type);
std::string ShortTypeName(std::type_index type);

template <typename T>
std::string QualifiedTypeName() {
    return QualifiedTypeName(typeid(T));
}

template <typename T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

} // namespace Tavix
