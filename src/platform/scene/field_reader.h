#pragma once
// Reading designer data of object templates, with errors that name the file and the JSON path
// of the bad entry: "assets/templates/Mob.json: children[2].components[0].type: unknown
// component type 'Foo'".

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/game_object.h"
#include "platform/scene/json_values.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_label.h"

namespace Platform {

/// A template file that cannot be read or holds a bad entry.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The message of a JSON library failure without its error code ("[json.exception...] ").
std::string JsonErrorMessage(const std::exception& exception);

/// Where an entry stands: the file and the JSON path inside it.
class TemplateLocation {
public:
    explicit TemplateLocation(std::string source, std::string path = {})
        : _source(std::move(source)), _path(std::move(path)) {}

    /// The entry under `key` of this one.
    TemplateLocation Key(std::string_view key) const;
    /// The element `index` of the array under `key`.
    TemplateLocation Element(std::string_view key, std::size_t index) const;
    /// Throws a TemplateError "<source>: <path>: <problem>".
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    std::string _source;
    std::string _path;
};

/// A reference to an object of a template, resolved once the whole tree exists.
struct PendingReference {
    std::string path;
    TemplateLocation location;
    /// Points the reference at an object of the tree; returns what is wrong, or "".
    std::function<std::string(GameObject& target)> assign;
};

/// Reads the entries of one JSON object; every entry present must be read by someone, so that a
/// misspelt field is an error instead of a silent default.
class FieldReader {
public:
    /// `json` must be an object.
    FieldReader(const nlohmann::json& json, TemplateLocation location, std::vector<PendingReference>& references)
        : _json(json), _location(std::move(location)), _references(references) {}

    /// Reads an entry that must be present.
    template <class T>
    void Read(std::string_view name, T& value) {
        const nlohmann::json* entry = Take(name);
        if (!entry) Fail(name, "missing field");
        Convert(name, *entry, value);
    }
    /// Reads an entry when present and keeps `value` otherwise; true when it was present.
    template <class T>
    bool ReadOptional(std::string_view name, T& value) {
        const nlohmann::json* entry = Take(name);
        if (!entry) return false;
        Convert(name, *entry, value);
        return true;
    }
    /// Reads a reference to an object of the template, given as a path of child names from the
    /// template's root ("" is the root, "Body/Pelvis" a grandchild), or null for none. For a
    /// component type T it is the first T on that object. The entry must be present.
    template <class T>
    void ReadReference(std::string_view name, ObjectRef<T>& reference) {
        const nlohmann::json* entry = Take(name);
        if (!entry) Fail(name, "missing field");
        if (entry->is_null()) {
            reference.Reset();
            return;
        }
        if (!entry->is_string())
            Fail(name, "expected a path in the template such as \"Body/Pelvis\" (\"\" is the root), or null");
        _references.push_back({entry->get<std::string>(), _location.Key(name), [&reference](GameObject& target) {
                                   return Assign(reference, target);
                               }});
    }
    /// Whether the entry `name` is present (it still has to be read).
    bool Has(std::string_view name) const { return _json.find(name) != _json.end(); }
    /// Throws a TemplateError for the entry `name`, for checks of a loader's own ("must be > 0").
    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const { _location.Key(name).Fail(problem); }
    /// Throws for the first entry present that was not read, naming `owner` ("MobView").
    void RejectUnread(std::string_view owner) const;

private:
    const nlohmann::json* Take(std::string_view name);
    template <class T>
    void Convert(std::string_view name, const nlohmann::json& entry, T& value) const {
        try {
            value = entry.get<T>();
        } catch (const std::exception& exception) {
            Fail(name, JsonErrorMessage(exception));
        }
    }
    template <class T>
    static std::string Assign(ObjectRef<T>& reference, GameObject& target) {
        if constexpr (std::is_same_v<T, GameObject>) {
            reference = target;
        } else if constexpr (std::is_same_v<T, Transform>) {
            reference = target.transform();
        } else {
            T* component = target.GetComponent<T>();
            if (!component) return "no " + SceneInternal::TypeLabel(typeid(T)) + " on object '" + target.name() + "'";
            reference = *component;
        }
        return {};
    }

    const nlohmann::json& _json;
    TemplateLocation _location;
    std::vector<PendingReference>& _references;
    std::vector<std::string> _read;
};

} // namespace Platform
