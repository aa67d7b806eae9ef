/*
 * Walks a parsed JSON document and turns its values into checked C++ ones, throwing
 * AnimationDataError when a value does not fit. Each step to a member or element makes a new
 * cursor that points into the same document, shares the file name and extends the path, which Fail
 * puts into its message. The document is not copied, so it has to outlive the cursors made from
 * it. Vector and ColorValue read array elements through At and the float readers, so a bad element
 * is reported under its own index.
 */
#include "platform/animation/json_cursor.h"

#include "platform/json_text.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace Platform {
namespace {

constexpr int HexRadix = 16;
constexpr std::size_t RgbHexLength = 7;   // "#RRGGBB"
constexpr std::size_t RgbaHexLength = 9;  // "#RRGGBBAA"

std::string FormatNumber(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Reads the two hex digits starting at `at`, or returns nothing if either is not one. The length
// is not checked here, so the caller must make sure both characters exist. For "a0" the value goes
// from 10 to 10 * 16 + 0 = 160.
std::optional<int> HexByte(std::string_view text, std::size_t at) {
    int value = 0;
    for (std::size_t i = at; i < at + 2; ++i) {
        char c = text[i];
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) return std::nullopt;
        value = value * HexRadix + digit;
    }
    return value;
}

} // namespace

JsonCursor::JsonCursor(const nlohmann::json& value, std::string file)
    : JsonCursor(&value, std::make_shared<const std::string>(std::move(file)), "") {}

JsonCursor::JsonCursor(const nlohmann::json* value, std::shared_ptr<const std::string> file, std::string path)
    : _value(value), _file(std::move(file)), _path(std::move(path)) {}

nlohmann::json JsonCursor::ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw AnimationDataError(path.string() + ": cannot be read (missing file or no permission)");
    std::stringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), path.string());
}

nlohmann::json JsonCursor::Parse(std::string_view text, std::string_view file) {
    try {
        return ParseJsonText(text);
    } catch (const DuplicateJsonKey& duplicate) {
        // A repeated key is reported in its own words, without the "not valid JSON" prefix.
        throw AnimationDataError(std::string(file) + ": " + duplicate.what());
    } catch (const nlohmann::json::exception& error) {
        throw AnimationDataError(std::string(file) + ": not valid JSON: " + error.what());
    }
}

// A problem inside the document reads like "rig.json: joints[2].length: must be a number"; at the
// root the path is empty and its part is left out.
void JsonCursor::Fail(std::string_view problem) const {
    std::string message = *_file + ": ";
    if (!_path.empty()) message += _path + ": ";
    message += problem;
    throw AnimationDataError(message);
}

JsonCursor JsonCursor::Child(const nlohmann::json& value, std::string_view key) const {
    return JsonCursor(&value, _file, _path.empty() ? std::string(key) : _path + "." + std::string(key));
}

void JsonCursor::RequireObject() const {
    if (!_value->is_object()) Fail("must be an object");
}

JsonCursor JsonCursor::operator[](std::string_view key) const {
    auto member = Optional(key);
    if (!member) {
        std::string where = _path.empty() ? std::string(key) : _path + "." + std::string(key);
        // The absent member has no value to point at, so this temporary cursor pairs the parent's
        // value with the member's path, just to name the field in the message.
        JsonCursor(_value, _file, where).Fail("missing field");
    }
    return *member;
}

std::optional<JsonCursor> JsonCursor::Optional(std::string_view key) const {
    RequireObject();
    auto it = _value->find(key);
    if (it == _value->end()) return std::nullopt;
    // A member that is present but null is returned as well; callers that treat null as absent
    // must test IsNull.
    return Child(*it, key);
}

bool JsonCursor::Has(std::string_view key) const {
    RequireObject();
    return _value->contains(key);
}

JsonCursor JsonCursor::At(std::size_t index) const {
    if (!_value->is_array()) Fail("must be an array");
    // `index` must be below Size(), as the library's const operator[] does no range check on
    // arrays.
    return JsonCursor(&(*_value)[index], _file, _path + "[" + std::to_string(index) + "]");
}

std::size_t JsonCursor::Size() const {
    if (!_value->is_array()) Fail("must be an array");
    return _value->size();
}

void JsonCursor::ExpectOnly(std::initializer_list<std::string_view> allowed) const {
    RequireObject();
    for (auto it = _value->begin(); it != _value->end(); ++it) {
        bool known = false;
        for (std::string_view name : allowed) known = known || it.key() == name;
        // Reports the first unknown member under its own path, so a misspelt optional field is an
        // error instead of being silently ignored.
        if (!known) Child(*it, it.key()).Fail("unknown field");
    }
}

float JsonCursor::Float() const {
    if (!_value->is_number()) Fail("must be a number");
    double value = _value->get<double>();
    float narrowed = static_cast<float>(value);
    // Checked after narrowing, because 1e39 is finite as a double but becomes infinity as a float.
    if (!std::isfinite(narrowed)) Fail("must be a finite number");
    return narrowed;
}

float JsonCursor::FloatAtLeast(float min) const {
    float value = Float();
    if (value < min) Fail("must be >= " + FormatNumber(min) + " (is " + FormatNumber(value) + ")");
    return value;
}

float JsonCursor::FloatAbove(float min) const {
    float value = Float();
    // The bound itself fails here, unlike in FloatAtLeast: with min 0, the value 0 is rejected and
    // 0.001 passes.
    if (value <= min) Fail("must be > " + FormatNumber(min) + " (is " + FormatNumber(value) + ")");
    return value;
}

float JsonCursor::FloatIn(float min, float max) const {
    float value = Float();
    if (value < min || value > max)
        Fail("must be in [" + FormatNumber(min) + ", " + FormatNumber(max) + "] (is " + FormatNumber(value) + ")");
    return value;
}

bool JsonCursor::Bool() const {
    if (!_value->is_boolean()) Fail("must be true or false");
    return _value->get<bool>();
}

std::string JsonCursor::String() const {
    if (!_value->is_string()) Fail("must be a string");
    return _value->get<std::string>();
}

std::string JsonCursor::NonEmptyString() const {
    std::string value = String();
    if (value.empty()) Fail("must not be empty");
    return value;
}

Vector3 JsonCursor::Vector() const {
    if (!_value->is_array() || _value->size() != 3) Fail("must be an array of 3 numbers [x, y, z]");
    return {At(0).Float(), At(1).Float(), At(2).Float()};
}

Color JsonCursor::ColorValue() const {
    if (_value->is_string()) {
        std::string text = _value->get<std::string>();
        // The length test comes before the HexByte calls, so that offsets 1, 3, 5 and, in the long
        // form, 7 each have two characters to read.
        bool shaped = (text.size() == RgbHexLength || text.size() == RgbaHexLength) && text[0] == '#';
        // Only `a` starts with a value, which makes the short form opaque; the others stay empty
        // until their digits parse. "#FF8000" gives 255, 128, 0 and alpha 255.
        std::optional<int> r, g, b, a = 255;
        if (shaped) {
            r = HexByte(text, 1);
            g = HexByte(text, 3);
            b = HexByte(text, 5);
            if (text.size() == RgbaHexLength) a = HexByte(text, 7);
        }
        if (!shaped || !r || !g || !b || !a) Fail("must be a colour \"#RRGGBB\" or \"#RRGGBBAA\" (is \"" + text + "\")");
        return Color::FromBytes(*r, *g, *b, *a);
    }
    if (!_value->is_array() || (_value->size() != 3 && _value->size() != 4))
        Fail("must be a colour \"#RRGGBB\" or an array [r, g, b] / [r, g, b, a]");
    // Braced initialisers run from left to right, so the first bad component is the one reported:
    // [1, 0.5, 2] fails at index 2. Alpha stays 1 unless there is a fourth element.
    Color color{At(0).FloatIn(0, 1), At(1).FloatIn(0, 1), At(2).FloatIn(0, 1), 1.0f};
    if (_value->size() == 4) color.a = At(3).FloatIn(0, 1);
    return color;
}

} // namespace Platform
