/*
 * Runs the registered loads in order of registration and collects the results in a set, where they
 * are found by type or installed into a container. A type may occur once in the registry and once
 * in the set; a repeat is a std::logic_error, and requiring a type that was not loaded is a
 * std::out_of_range.
 */
#include "game/foundation/settings/settings_registry.h"

#include <algorithm>
#include <utility>

namespace Game::Configs {

void SettingsSet::InstallInto(Tavix::Dependency::DIContainer& container) const {
    for (const Entry& entry : _entries) entry.Install(container, entry.Object);
}

void SettingsSet::Add(Entry entry) {
    if (Find(entry.Type) != nullptr)
        throw std::logic_error("SettingsSet: " + Tavix::QualifiedTypeName(entry.Type) +
                               " is already in the set");
    _entries.push_back(std::move(entry));
}

const SettingsSet::Entry* SettingsSet::Find(std::type_index type) const {
    const auto found = std::find_if(_entries.begin(), _entries.end(),
                                    [&](const Entry& entry) { return entry.Type == type; });
    // The pointer leads into _entries, so use it before the set changes.
    return found == _entries.end() ? nullptr : &*found;
}

const SettingsSet::Entry& SettingsSet::Require(std::type_index type) const {
    const Entry* entry = Find(type);
    if (entry == nullptr)
        throw std::out_of_range("SettingsSet: " + Tavix::QualifiedTypeName(type) +
                                " was not loaded; register it with the context's settings");
    return *entry;
}

SettingsSet SettingsRegistry::LoadAll(const std::filesystem::path& assetsFolder) const {
    SettingsSet set;
    // An exception from one Load ends the loop and discards the set, so the caller gets all the
    // assets or none.
    for (const Registration& registration : _registrations)
        set.Add(registration.Load(assetsFolder / registration.RelativePath));
    return set;
}

void SettingsRegistry::Add(Registration registration) {
    // Checked on adding, so a repeated type fails before LoadAll could load its asset twice.
    if (Contains(registration.Type))
        throw std::logic_error("SettingsRegistry: " + Tavix::QualifiedTypeName(registration.Type) +
                               " is registered twice");
    _registrations.push_back(std::move(registration));
}

bool SettingsRegistry::Contains(std::type_index type) const {
    return std::any_of(_registrations.begin(), _registrations.end(),
                       [&](const Registration& registration) { return registration.Type == type; });
}

} // namespace Game::Configs
