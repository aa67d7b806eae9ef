#pragma once
// Writes a settings record as JSON in its stored form (settings_reader.h), fields in declaration
// order, so that reading the result gives the same record back. Floats are written as the
// shortest decimal that reads back to the same float (0.1f as 0.1).

#include <concepts>
#include <string>
#include <tuple>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "game/foundation/settings/record_fields.h"
#include "game/foundation/settings/settings_reader.h"

namespace Game::Configs::Detail {

using OrderedJson = nlohmann::ordered_json;

/// The shortest decimal that reads back as `value`, as a double.
double ShortestDecimal(float value);

template <class T>
OrderedJson Write(const T& value) {
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
        return OrderedJson(value);
    } else if constexpr (std::is_enum_v<T>) {
        return OrderedJson(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::integral<T>) {
        return OrderedJson(value);
    } else if constexpr (std::same_as<T, float>) {
        return OrderedJson(ShortestDecimal(value));
    } else if constexpr (std::floating_point<T>) {
        return OrderedJson(static_cast<double>(value));
    } else if constexpr (IsOwnedList<T>::value) {
        OrderedJson list = OrderedJson::array();
        for (const auto& element : value) list.push_back(Write(*element));
        return list;
    } else if constexpr (IsVector<T>::value || IsFixedArray<T>::value) {
        OrderedJson list = OrderedJson::array();
        for (const auto& element : value) list.push_back(Write(element));
        return list;
    } else {
        static_assert(SettingsRecord<T>, "this type has no stored form: declare its Fields()");
        OrderedJson object = OrderedJson::object();
        std::apply(
            [&](const auto&... field) {
                ((object[std::string(field.Name)] = Write(value.*field.Pointer)), ...);
            },
            RecordFields<T>::Get());
        return object;
    }
}

} // namespace Game::Configs::Detail

namespace Game::Configs {

/// The stored form of `record`.
template <SettingsRecord T>
nlohmann::ordered_json WriteSettings(const T& record) {
    return Detail::Write(record);
}

/// The stored form of `record` as the text of an asset file (indented by 4, UTF-8).
template <SettingsRecord T>
std::string WriteSettingsText(const T& record) {
    constexpr int Indent = 4;
    return WriteSettings(record).dump(Indent) + "\n";
}

} // namespace Game::Configs
