/*
 * Reads typed values out of one JSON object and turns each mismatch into a UiLayoutError. The
 * typed getters go through Take, which records the key as read; absent optional fields come back
 * as nullopt, so the caller's default stands, while a present value of the wrong kind or range
 * fails. Finish compares the object's keys with that record, so it belongs after the last getter.
 */
#include "platform/ui/layout_fields.h"

#include <cmath>
#include <limits>

namespace Platform::Ui {

namespace {

constexpr std::size_t ShortHex = 7; // "#RRGGBB"
constexpr std::size_t LongHex = 9;  // "#RRGGBBAA"
constexpr int HexBase = 16;
constexpr int OpaqueByte = 255;
/// The largest coordinate or size a layout may give, in canvas pixels.
constexpr double LargestCoordinate = 1e6;

// std::to_string writes six decimals, so 0.5 becomes "0.500000" and is cut to "0.5"; 1 is cut to
// "1." and then loses the point.
std::string Describe(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

} // namespace

// The object and the source text are referenced, not copied, so both must outlive this reader.
LayoutFields::LayoutFields(const nlohmann::json& value, std::string path, std::string_view source)
    : _object(value), _path(std::move(path)), _source(source) {
    if (!_object.is_object()) Fail(_source, _path, "expected an object");
}

std::string LayoutFields::PathOf(std::string_view key) const {
    return _path.empty() ? std::string(key) : _path + "." + std::string(key);
}

void LayoutFields::Fail(std::string_view key, const std::string& message) const { Fail(_source, PathOf(key), message); }

void LayoutFields::Fail(std::string_view source, const std::string& path, const std::string& message) {
    throw UiLayoutError(std::string(source) + ": " + (path.empty() ? "" : path + ": ") + message);
}

// A JSON null counts as present: it is marked as read and then fails the typed getters' checks.
const nlohmann::json* LayoutFields::Take(std::string_view key) {
    auto it = _object.find(key);
    if (it == _object.end()) return nullptr;
    _read.emplace(key);
    return &*it;
}

std::string LayoutFields::RequiredString(std::string_view key) {
    std::optional<std::string> value = String(key);
    if (!value) Fail(key, "missing (a string is required)");
    return *value;
}

std::optional<std::string> LayoutFields::String(std::string_view key) {
    const nlohmann::json* value = Take(key);
    if (!value) return std::nullopt;
    if (!value->is_string()) Fail(key, "expected a string");
    return value->get<std::string>();
}

std::optional<bool> LayoutFields::Bool(std::string_view key) {
    const nlohmann::json* value = Take(key);
    if (!value) return std::nullopt;
    if (!value->is_boolean()) Fail(key, "expected true or false");
    return value->get<bool>();
}

std::optional<float> LayoutFields::Float(std::string_view key) {
    const nlohmann::json* value = Take(key);
    if (!value) return std::nullopt;
    if (!value->is_number()) Fail(key, "expected a number");
    auto number = value->get<double>();
    // Checked while still a double, since casting a value beyond float's range, such as 1e39, is
    // undefined.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        Fail(key, "the number is out of range");
    return static_cast<float>(number);
}

std::optional<float> LayoutFields::FloatIn(std::string_view key, float min, float max) {
    std::optional<float> value = Float(key);
    if (value && (*value < min || *value > max))
        Fail(key, "must be within [" + Describe(min) + ", " + Describe(max) + "], not " + Describe(*value));
    return value;
}

std::optional<float> LayoutFields::FloatAbove(std::string_view key, float bound) {
    std::optional<float> value = Float(key);
    // The bound itself is refused: 0 fails a bound of 0.
    if (value && !(*value > bound)) Fail(key, "must be > " + Describe(bound) + ", not " + Describe(*value));
    return value;
}

std::optional<int> LayoutFields::IntAtLeast(std::string_view key, int min) {
    const nlohmann::json* value = Take(key);
    if (!value) return std::nullopt;
    // 3.0 is held as a floating-point number and fails here; comparing as long long lets
    // 3000000000 be refused rather than narrowed.
    if (!value->is_number_integer()) Fail(key, "expected a whole number");
    auto number = value->get<long long>();
    if (number < min) Fail(key, "must be at least " + std::to_string(min) + ", not " + std::to_string(number));
    if (number > std::numeric_limits<int>::max()) Fail(key, "the number is out of range");
    return static_cast<int>(number);
}

std::optional<Vector2> LayoutFields::Vector(std::string_view key) {
    const nlohmann::json* value = Take(key);
    if (!value) return std::nullopt;
    // The size is tested before the elements, as indexing a const array out of bounds is
    // undefined.
    if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number())
        Fail(key, "expected [x, y]");
    for (const nlohmann::json& component : *value)
        if (!std::isfinite(component.get<double>()) || std::fabs(component.get<double>()) > LargestCoordinate)
            Fail(key, "expected numbers within ±" + std::to_string(static_cast<int>(LargestCoordinate)));
    return Vector2{(*value)[0].get<float>(), (*value)[1].get<float>()};
}

std::optional<Color> LayoutFields::ColorValue(std::string_view key) {
    std::optional<std::string> text = String(key);
    if (!text) return std::nullopt;
    // Checking the length first keeps the index in range, and the hex test means std::stoi below
    // meets digits only. "#FF8000" gives 255, 128, 0 and the opaque 255.
    const bool shapeOk = (text->size() == ShortHex || text->size() == LongHex) && (*text)[0] == '#' &&
                         text->find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!shapeOk) Fail(key, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", not \"" + *text + "\"");
    auto byte = [&](std::size_t at) { return std::stoi(text->substr(at, 2), nullptr, HexBase); };
    return Color::FromBytes(byte(1), byte(3), byte(5), text->size() == LongHex ? byte(7) : OpaqueByte);
}

// Covers this object alone; a nested object needs a LayoutFields and a Finish of its own.
void LayoutFields::Finish() const {
    for (const auto& [key, value] : _object.items())
        if (!_read.contains(key)) Fail(key, "unknown field");
}

} // namespace Platform::Ui
