/*
 * Appends JSON text piece by piece to a string that the caller owns. Each key and value first goes
 * through Separate, which settles the comma from two flags: opening an object or array marks the
 * next item as the first, and closing one marks its parent as no longer empty, so no stack of
 * nesting levels is kept. Callers pair the Begin and End calls themselves and follow each key with
 * one value. Keys and strings share one escaping path, which checks UTF-8 sequence by sequence.
 */
#include "framework/values/json_text_writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace Game::Services {

namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";
constexpr std::string_view HexDigits = "0123456789abcdef";
constexpr unsigned char FirstPrintable = 0x20;
// Room for the longest number written: an integer's 20 digits and sign, a double's shortest text
// (at most 24 characters).
constexpr std::size_t NumberRoom = 32;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

// The length of the well-formed UTF-8 sequence at the start of `text` (RFC 3629: no overlong
// forms, no surrogates, nothing above U+10FFFF), or 0 when it starts with none.
std::size_t SequenceLength(std::string_view text) {
    // Plain char may be signed, which would turn bytes from 0x80 up into negative numbers and
    // break the range tests below. The text must not be empty, since its first byte is read at
    // once.
    const auto at = [&text](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = at(0);
    if (lead < 0x80u) return 1;
    std::size_t length = 0;
    unsigned char secondLow = 0x80u;
    unsigned char secondHigh = 0xBFu;
    if (lead >= 0xC2u && lead <= 0xDFu) {
        length = 2;
    } else if (lead >= 0xE0u && lead <= 0xEFu) {
        length = 3;
        // After E0 a second byte below A0 would be an overlong form; after ED one above 9F would
        // be a surrogate, as ED A0 80 would spell U+D800.
        if (lead == 0xE0u) secondLow = 0xA0u;
        if (lead == 0xEDu) secondHigh = 0x9Fu;
    } else if (lead >= 0xF0u && lead <= 0xF4u) {
        length = 4;
        if (lead == 0xF0u) secondLow = 0x90u;
        if (lead == 0xF4u) secondHigh = 0x8Fu;
    } else {
        return 0;
    }
    // The size test comes first, so a sequence cut off at the end of the text gives 0 instead of a
    // read past it.
    if (text.size() < length || at(1) < secondLow || at(1) > secondHigh) return 0;
    for (std::size_t index = 2; index < length; ++index)
        if (!IsContinuation(at(index))) return 0;
    return length;
}

} // namespace

JsonTextWriter::JsonTextWriter(std::string& text) : _text(text) { _text.clear(); }

void JsonTextWriter::Separate() {
    // The key has already taken the comma and cleared _first, so its value adds none and the next
    // key does: {"a":1,"b":2}.
    if (_afterKey) {
        _afterKey = false;
        return;
    }
    if (!_first) _text += ',';
    _first = false;
}

void JsonTextWriter::BeginObject() {
    Separate();
    _text += '{';
    _first = true;
}

void JsonTextWriter::EndObject() {
    _text += '}';
    // Needed after an empty object too, where _first is still true: without it [{},1] would lose
    // its comma.
    _first = false;
}

void JsonTextWriter::BeginArray() {
    Separate();
    _text += '[';
    _first = true;
}

void JsonTextWriter::EndArray() {
    _text += ']';
    _first = false;
}

void JsonTextWriter::Key(std::string_view name) {
    Separate();
    WriteEscaped(name);
    _text += ':';
    _afterKey = true;
}

void JsonTextWriter::RawValue(std::string_view json) {
    Separate();
    _text += json;
}

void JsonTextWriter::WriteBool(bool value) {
    Separate();
    _text += value ? "true" : "false";
}

void JsonTextWriter::WriteInteger(std::int64_t value) {
    Separate();
    std::array<char, NumberRoom> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    _text.append(digits.data(), end);
}

void JsonTextWriter::WriteUnsigned(std::uint64_t value) {
    Separate();
    std::array<char, NumberRoom> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    _text.append(digits.data(), end);
}

void JsonTextWriter::WriteFloat(double value) {
    Separate();
    // JSON has no spelling for NaN or the infinities, for which to_chars would write nan or inf.
    if (!std::isfinite(value)) {
        _text += "null";
        return;
    }
    std::array<char, NumberRoom> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    const std::string_view written(digits.data(), static_cast<std::size_t>(end - digits.data()));
    _text += written;
    // A whole number still reads as a float, as nlohmann writes it.
    if (written.find_first_of(".e") == std::string_view::npos) _text += ".0";
}

void JsonTextWriter::WriteString(std::string_view value) {
    Separate();
    WriteEscaped(value);
}

void JsonTextWriter::WriteEscaped(std::string_view value) {
    _text += '"';
    while (!value.empty()) {
        const auto byte = static_cast<unsigned char>(value.front());
        const std::size_t length = SequenceLength(value);
        // Only one byte is dropped, so that reading resumes at the next possible lead byte: E2 82
        // 41 gives two replacement characters, then "A".
        if (length == 0) {
            _text += ReplacementCharacter;
            value.remove_prefix(1);
            continue;
        }
        switch (byte) {
        case '"': _text += "\\\""; break;
        case '\\': _text += "\\\\"; break;
        case '\b': _text += "\\b"; break;
        case '\f': _text += "\\f"; break;
        case '\n': _text += "\\n"; break;
        case '\r': _text += "\\r"; break;
        case '\t': _text += "\\t"; break;
        default:
            if (byte < FirstPrintable) {
                _text += "\\u00";
                _text += HexDigits[byte >> 4u];
                _text += HexDigits[byte & 0x0Fu];
            } else {
                _text.append(value.data(), length);
            }
        }
        value.remove_prefix(length);
    }
    _text += '"';
}

} // namespace Game::Services
