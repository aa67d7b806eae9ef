#pragma once
// Reads the fields of one JSON object of a layout file, naming the file and the field's path in
// every error ("assets/ui/Hud.json: children[1].widgets[0].fillAmount: must be within [0, 1]").
// Every field of the object must be read: finish() rejects the ones nobody asked for.

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/math/color.h"
#include "platform/math/vector2.h"

namespace Platform::Ui {

/// A layout file that cannot be read; the message names the file and the field.
class UiLayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LayoutFields {
public:
    /// Throws UiLayoutError unless `value` is an object.
    LayoutFields(const nlohmann::json& value, std::string path, std::string_view source);

    const std::string& path() const { return _path; }
    /// The path of a field of this object.
    std::string PathOf(std::string_view key) const;
    [[noreturn]] void Fail(std::string_view key, const std::string& message) const;
    [[noreturn]] static void Fail(std::string_view source, const std::string& path, const std::string& message);

    bool Has(std::string_view key) const { return _object.contains(key); }
    /// The raw value of a field, marked as read; null when absent.
    const nlohmann::json* Take(std::string_view key);

    std::string RequiredString(std::string_view key);
    std::optional<std::string> String(std::string_view key);
    std::optional<bool> Bool(std::string_view key);
    std::optional<float> Float(std::string_view key);
    /// A number within [min, max].
    std::optional<float> FloatIn(std::string_view key, float min, float max);
    /// A number above `bound`.
    std::optional<float> FloatAbove(std::string_view key, float bound);
    std::optional<int> IntAtLeast(std::string_view key, int min);
    /// [x, y].
    std::optional<Vector2> Vector(std::string_view key);
    /// "#RRGGBB" or "#RRGGBBAA".
    std::optional<Color> ColorValue(std::string_view key);

    /// One of the named values of an enumeration.
    template <class E>
    std::optional<E> Enum(std::string_view key, std::initializer_list<std::pair<std::string_view, E>> names) {
        return Enum(key, std::span(names.begin(), names.size()));
    }
    template <class E>
    std::optional<E> Enum(std::string_view key, std::span<const std::pair<std::string_view, E>> names) {
        std::optional<std::string> text = String(key);
        if (!text) return std::nullopt;
        std::string choices;
        for (const auto& [name, value] : names) {
            if (name == *text) return value;
            choices += (choices.empty() ? "" : ", ") + std::string(name);
        }
        Fail(key, "unknown value '" + *text + "' (one of: " + choices + ")");
    }

    /// Rejects every field that was not read.
    void Finish() const;

private:
    const nlohmann::json& _object;
    std::string _path;
    std::string_view _source;
    std::set<std::string, std::less<>> _read;
};

} // namespace Platform::Ui
