#pragma once
// Writes JSON text straight into a string that the caller keeps, without building a document
// first, so that storing a record again and again allocates nothing once the string has grown
// to the record's size. Members come in the order they are written. The text reads back as what
// nlohmann's dump writes without indentation: strings keep their UTF-8 (a byte that is no valid
// UTF-8 becomes U+FFFD), '"', '\' and control characters are escaped, a float is the shortest
// text that reads back as the same double (".0" added to a whole one) and is null when it is
// not finite.
//
//     JsonTextWriter json(text);
//     json.BeginObject();
//     json.Member("Level", 3);
//     json.EndObject();                       // text == {"Level":3}
//
// Values: bool, integers, floats, strings, std::vector of values, and any type with a
// `void WriteJson(JsonTextWriter&, const T&)` found by argument-dependent lookup
// (TAVIX_JSON_RECORD in json_record.h declares one with the record's nlohmann functions).

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Game::Services {

class JsonTextWriter;

namespace Detail {

template <class T>
concept HasWriteJson = requires(JsonTextWriter& writer, const T& value) { WriteJson(writer, value); };

template <class T>
struct IsJsonWritable
    : std::bool_constant<HasWriteJson<T> || std::is_arithmetic_v<T> || std::is_convertible_v<const T&, std::string_view>> {};
template <class T, class Allocator>
struct IsJsonWritable<std::vector<T, Allocator>> : IsJsonWritable<T> {};

} // namespace Detail

/// Whether JsonTextWriter can write a T.
template <class T>
inline constexpr bool JsonWritable = Detail::IsJsonWritable<T>::value;

class JsonTextWriter {
public:
    /// Writes into `text`, which it empties first (keeping its capacity).
    explicit JsonTextWriter(std::string& text);

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    /// The name of the next member of the object being written.
    void Key(std::string_view name);
    /// A member of the object being written.
    template <class T>
    void Member(std::string_view name, const T& value) {
        Key(name);
        Write(value);
    }
    /// `json`, already JSON text, as the next value.
    void RawValue(std::string_view json);

    template <class T>
    void Write(const T& value) {
        if constexpr (std::same_as<T, bool>) {
            WriteBool(value);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            WriteInteger(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_integral_v<T>) {
            WriteUnsigned(static_cast<std::uint64_t>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            WriteFloat(static_cast<double>(value));
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            WriteString(std::string_view(value));
        } else if constexpr (Detail::HasWriteJson<T>) {
            WriteJson(*this, value);
        } else {
            static_assert(JsonWritable<T>, "JsonTextWriter cannot write this type: give it a WriteJson");
            BeginArray();
            for (const auto& element : value) Write(element);
            EndArray();
        }
    }

private:
    /// The comma before a value or a key, unless it is the first in its object or array, or
    /// the value of the key just written.
    void Separate();
    void WriteBool(bool value);
    void WriteInteger(std::int64_t value);
    void WriteUnsigned(std::uint64_t value);
    void WriteFloat(double value);
    void WriteString(std::string_view value);
    void WriteEscaped(std::string_view value);

    std::string& _text;
    bool _first = true;
    bool _afterKey = false;
};

} // namespace Game::Services
