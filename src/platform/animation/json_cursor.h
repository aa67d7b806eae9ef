#pragma once
// Reading of animation designer data: a position inside a parsed JSON document that knows its
// file and field path, so every problem is reported as "<file>: <field>: <problem>".

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/animation/animation_data_error.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"

namespace Platform {

class JsonCursor {
public:
    /// The root of a document; `file` is the name used in messages.
    JsonCursor(const nlohmann::json& value, std::string file);

    /// Reads and parses a whole file; an unreadable file or bad JSON is an AnimationDataError.
    static nlohmann::json ReadFile(const std::filesystem::path& path);
    /// Parses text; bad JSON is an AnimationDataError naming `file`.
    static nlohmann::json Parse(std::string_view text, std::string_view file);

    /// The required member `key` of this object.
    JsonCursor operator[](std::string_view key) const;
    /// The member `key`, or nothing when absent.
    std::optional<JsonCursor> Optional(std::string_view key) const;
    bool Has(std::string_view key) const;
    /// Element `index` of this array.
    JsonCursor At(std::size_t index) const;
    /// Number of elements of this array (an error when it is not an array).
    std::size_t Size() const;
    /// Fails when the object has a member not in `allowed`.
    void ExpectOnly(std::initializer_list<std::string_view> allowed) const;

    bool IsObject() const { return _value->is_object(); }
    bool IsArray() const { return _value->is_array(); }
    bool IsString() const { return _value->is_string(); }
    bool IsNull() const { return _value->is_null(); }

    float Float() const;
    float FloatAtLeast(float min) const;
    float FloatAbove(float min) const;
    float FloatIn(float min, float max) const;
    bool Bool() const;
    std::string String() const;
    std::string NonEmptyString() const;
    /// [x, y, z]
    Vector3 Vector() const;
    /// "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] with components in [0, 1].
    Color ColorValue() const;
    /// The value named by this string among `choices`; any other string fails, listing them.
    template <typename T>
    T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        std::string name = String();
        for (const auto& [choiceName, value] : choices)
            if (choiceName == name) return value;
        std::string allowed;
        for (const auto& choice : choices) {
            if (!allowed.empty()) allowed += &choice == choices.end() - 1 ? " or " : ", ";
            allowed.append("\"").append(choice.first).append("\"");
        }
        Fail("must be " + allowed + " (is \"" + name + "\")");
    }
    /// Object member names in document order.
    template <typename F>
    void ForEachMember(F&& visit) const {
        RequireObject();
        for (auto it = _value->begin(); it != _value->end(); ++it) visit(it.key(), Child(*it, it.key()));
    }

    const std::string& File() const { return *_file; }
    const std::string& Path() const { return _path; }
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    JsonCursor(const nlohmann::json* value, std::shared_ptr<const std::string> file, std::string path);
    JsonCursor Child(const nlohmann::json& value, std::string_view key) const;
    void RequireObject() const;

    const nlohmann::json* _value;
    std::shared_ptr<const std::string> _file;
    std::string _path;
};

} // namespace Platform
