#pragma once
// The settings types a context installs, and the loaded set of them.
//
// A context lists its types once (`registry.Register<WallSettings>()`, ...), loads them all
// from the assets folder at start-up (`LoadAll`, which stops at the first faulty asset with its
// SettingsError) and installs the loaded objects into its container by their types
// (`SettingsSet::InstallInto`), in registration order.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/core/di_container.h"
#include "framework/core/type_name.h"
#include "game/foundation/settings/settings_loader.h"

namespace Game::Configs {

/// Loaded settings objects, owned, one per type, in registration order.
class SettingsSet {
public:
    struct Entry {
        std::type_index Type;
        /// The file it was loaded from.
        std::string File;
        /// The object; its type is `Type`.
        std::shared_ptr<void> Object;
        /// Binds `object` (of type `Type`) into `container` under its type.
        void (*Install)(Tavix::Dependency::DIContainer& container,
                        const std::shared_ptr<void>& object);
    };

    /// True when a T was loaded.
    template <class T>
    bool Contains() const {
        return Find(typeid(T)) != nullptr;
    }

    /// The loaded T, shared; std::out_of_range when T is not in the set.
    template <class T>
    std::shared_ptr<T> GetShared() const {
        return std::static_pointer_cast<T>(Require(typeid(T)).Object);
    }

    /// The loaded T; std::out_of_range when T is not in the set.
    template <class T>
    T& Get() const {
        return *GetShared<T>();
    }

    /// Every loaded object in registration order.
    const std::vector<Entry>& Entries() const { return _entries; }

    /// Binds every object into `container` as an instance of its type, in registration order.
    void InstallInto(Tavix::Dependency::DIContainer& container) const;

    /// Adds a loaded object; std::logic_error when its type is already in the set.
    void Add(Entry entry);
    /// Puts `object` in the place of the loaded T (its file stays as the entry's name);
    /// std::out_of_range when T is not in the set.
    template <class T>
    void Replace(std::shared_ptr<T> object) {
        for (Entry& entry : _entries)
            if (entry.Type == typeid(T)) {
                entry.Object = std::move(object);
                return;
            }
        Require(typeid(T));
    }

private:
    const Entry* Find(std::type_index type) const;
    const Entry& Require(std::type_index type) const;

    std::vector<Entry> _entries;
};

/// The settings types of one context.
class SettingsRegistry {
public:
    /// Adds T, loaded from SettingsAssetPath<T>(); std::logic_error when T is already listed.
    template <SettingsRecord T>
    SettingsRegistry& Register() {
        Add(Registration{typeid(T), SettingsAssetPath<T>(), &LoadEntry<T>});
        return *this;
    }

    /// True when T is listed.
    template <class T>
    bool IsRegistered() const {
        return Contains(typeid(T));
    }

    /// The assets of every listed type, loaded from `assetsFolder` in registration order. The
    /// first faulty asset throws its SettingsError and nothing is returned.
    SettingsSet LoadAll(const std::filesystem::path& assetsFolder) const;

private:
    struct Registration {
        std::type_index Type;
        std::filesystem::path RelativePath;
        SettingsSet::Entry (*Load)(const std::filesystem::path& file);
    };

    template <SettingsRecord T>
    static SettingsSet::Entry LoadEntry(const std::filesystem::path& file) {
        auto record = std::make_shared<T>();
        LoadSettingsFile(file, *record);
        return SettingsSet::Entry{
            typeid(T), file.string(), std::move(record),
            [](Tavix::Dependency::DIContainer& container, const std::shared_ptr<void>& object) {
                container.BindUntypedInstance(std::static_pointer_cast<T>(object));
            }};
    }

    void Add(Registration registration);
    bool Contains(std::type_index type) const;

    std::vector<Registration> _registrations;
};

} // namespace Game::Configs
