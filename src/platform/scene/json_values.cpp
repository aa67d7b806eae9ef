/*
 * Converts the math value types to and from JSON. The from_json overloads are found by the JSON
 * library when FieldReader calls get<T>(); they take numbers through Numbers or hex digits through
 * HexByte, and both report a bad shape through Reject. Its std::invalid_argument is caught in
 * FieldReader::Convert, which adds the file and JSON path.
 */
#include "platform/scene/json_values.h"

#include "platform/json_text.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace Platform {

namespace {

constexpr int ByteMax = 255;
// Positions in "#RRGGBBAA".
constexpr std::size_t RedAt = 1;
constexpr std::size_t GreenAt = 3;
constexpr std::size_t BlueAt = 5;
constexpr std::size_t AlphaAt = 7;
constexpr std::size_t RgbHexLength = 7;
constexpr std::size_t RgbaHexLength = 9;

[[noreturn]] void Reject(const nlohmann::json& json, const char* expected) {
    throw std::invalid_argument(std::string("expected ") + expected + ", got " + DescribeJsonValue(json));
}

// Reads `count` numbers from an array of exactly that length (or minCount..count), or from an
// object with the given keys.
template <std::size_t Count>
std::array<float, Count> Numbers(const nlohmann::json& json, const std::array<const char*, Count>& keys,
                                 const char* expected, std::size_t minCount = Count) {
    // Zero-filled, so elements missing from a shorter array accepted through minCount read as 0;
    // the caller has to replace them if 0 is the wrong default.
    std::array<float, Count> numbers{};
    if (json.is_array()) {
        if (json.size() < minCount || json.size() > Count) Reject(json, expected);
        for (std::size_t i = 0; i < json.size(); ++i) {
            if (!json[i].is_number()) Reject(json, expected);
            numbers[i] = json[i].get<float>();
        }
        return numbers;
    }
    // The size must match exactly and every key must be found below, so an extra or misspelt key
    // is rejected. minCount does not apply here: a colour object needs all four keys.
    if (json.is_object() && json.size() == Count) {
        for (std::size_t i = 0; i < Count; ++i) {
            auto found = json.find(keys[i]);
            if (found == json.end() || !found->is_number()) Reject(json, expected);
            numbers[i] = found->template get<float>();
        }
        return numbers;
    }
    Reject(json, expected);
}

// Reads the two hex digits at `at`, in either case: "3F" gives 3, then 3 * 16 + 15 = 63. The
// caller must have checked the length, since both positions are read without a bounds check.
int HexByte(const std::string& text, std::size_t at, const nlohmann::json& json) {
    int value = 0;
    for (std::size_t i = at; i < at + 2; ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9' ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) Reject(json, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

void from_json(const nlohmann::json& json, Vector2& value) {
    auto n = Numbers<2>(json, {"x", "y"}, "[x, y]");
    value = {n[0], n[1]};
}

void from_json(const nlohmann::json& json, Vector3& value) {
    auto n = Numbers<3>(json, {"x", "y", "z"}, "[x, y, z]");
    value = {n[0], n[1], n[2]};
}

void from_json(const nlohmann::json& json, Quaternion& value) {
    if (json.is_object()) {
        auto n = Numbers<4>(json, {"x", "y", "z", "w"}, "Euler angles [x, y, z] or {\"x\", \"y\", \"z\", \"w\"}");
        // Hand-written components need not have unit length, so they are normalised here.
        value = Quaternion{n[0], n[1], n[2], n[3]}.normalized();
        return;
    }
    auto n = Numbers<3>(json, {"x", "y", "z"}, "Euler angles [x, y, z]");
    value = Quaternion::Euler(n[0], n[1], n[2]);
}

void from_json(const nlohmann::json& json, Color& value) {
    if (json.is_string()) {
        const std::string text = json.get<std::string>();
        if ((text.size() != RgbHexLength && text.size() != RgbaHexLength) || text[0] != '#')
            Reject(json, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        // The length decides whether there is an alpha pair: "#FF8000" has 7 characters and gets
        // alpha 255, with red 255, green 128 and blue 0.
        const int alpha = text.size() == RgbaHexLength ? HexByte(text, AlphaAt, json) : ByteMax;
        value = Color::FromBytes(HexByte(text, RedAt, json), HexByte(text, GreenAt, json), HexByte(text, BlueAt, json),
                                 alpha);
        return;
    }
    constexpr std::size_t RgbCount = 3;
    auto n = Numbers<4>(json, {"r", "g", "b", "a"}, "a colour \"#RRGGBB\" or [r, g, b, a]", RgbCount);
    // An array of three leaves n[3] at 0, which would make the colour fully transparent, so alpha
    // becomes 1 instead.
    value = {n[0], n[1], n[2], json.is_array() && json.size() == RgbCount ? 1.0f : n[3]};
}

void to_json(nlohmann::json& json, const Vector2& value) { json = {value.x, value.y}; }
void to_json(nlohmann::json& json, const Vector3& value) { json = {value.x, value.y, value.z}; }
void to_json(nlohmann::json& json, const Quaternion& value) {
    // Pairs that start with a string make the library build an object. The keys matter: from_json
    // takes an array as Euler angles and would reject one of four numbers.
    json = {{"x", value.x}, {"y", value.y}, {"z", value.z}, {"w", value.w}};
}
void to_json(nlohmann::json& json, const Color& value) { json = {value.r, value.g, value.b, value.a}; }

} // namespace Platform
