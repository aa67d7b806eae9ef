/*
 * Reads JSON text in one forward pass by recursive descent, with a cursor that moves over the
 * caller's characters. Value looks at the next character and hands over to the method for that
 * kind, which writes straight into the element its parent has already made, so finished values are
 * not copied up the tree. The grammar methods check syntax as they go, and a failed check throws
 * GiveUp from whatever depth it is found at. ReadWellFormedJson turns that into an empty result,
 * and the half-built document is dropped with the unwinding.
 */
#include "platform/json_fast_reader.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace Platform {

namespace {

using Json = nlohmann::json;

/// Longer number texts are left to nlohmann's parser (designer data has none).
constexpr std::size_t LongestNumber = 63;

/// Thrown inside the reader to give up; never leaves it.
struct GiveUp {};

// Holds two pointers into the caller's text and copies none of it, so the text must outlive the
// reader. The text need not end in a zero: the end is known only by _end, and a read must be
// preceded by a check against it.
class Reader {
public:
    explicit Reader(std::string_view text) : _at(text.data()), _end(text.data() + text.size()) {}

    // One value with blanks around it is the whole text. Anything left over gives up, so "1 2" is
    // refused although "1" was read.
    Json Document() {
        Json document;
        SkipBlanks();
        Value(document);
        SkipBlanks();
        if (_at != _end) throw GiveUp{};
        return document;
    }

private:
    bool AtEnd() const { return _at == _end; }
    // Throws at the end of the text, so callers may read the character and step past it without a
    // check of their own.
    char Peek() const {
        if (_at == _end) throw GiveUp{};
        return *_at;
    }
    void Expect(char c) {
        if (Peek() != c) throw GiveUp{};
        ++_at;
    }
    void SkipBlanks() {
        while (_at != _end && (*_at == ' ' || *_at == '\t' || *_at == '\n' || *_at == '\r')) ++_at;
    }
    // The length is compared first, so the view is not formed past the end of the text. What
    // follows the word is left to the caller: in "truex" the x fails the caller's next check.
    void Word(std::string_view word) {
        if (static_cast<std::size_t>(_end - _at) < word.size() || std::string_view(_at, word.size()) != word)
            throw GiveUp{};
        _at += word.size();
    }

    void Value(Json& out) {
        switch (Peek()) {
        case '{': Object(out); return;
        case '[': Array(out); return;
        case '"': {
            std::string text;
            String(text);
            out = std::move(text);
            return;
        }
        case 't': Word("true"); out = true; return;
        case 'f': Word("false"); out = false; return;
        case 'n': Word("null"); out = nullptr; return;
        // Also takes characters that start no value. Number gives up unless it finds a digit, or a
        // minus with a digit after it.
        default: Number(out); return;
        }
    }

    void Object(Json& out) {
        Expect('{');
        out = Json::object();
        auto& members = out.get_ref<Json::object_t&>();
        SkipBlanks();
        if (Peek() == '}') {
            ++_at;
            return;
        }
        for (;;) {
            std::string key;
            String(key);
            SkipBlanks();
            Expect(':');
            SkipBlanks();
            // Inserts the key with a null value that Value then fills in place. The reference
            // holds during the nested read, because this object gains no other member until the
            // value is complete.
            auto [member, added] = members.try_emplace(std::move(key));
            if (!added) throw GiveUp{}; // the strict parser names the key
            Value(member->second);
            SkipBlanks();
            if (Peek() == ',') {
                ++_at;
                // The loop goes on to String, which demands a quote, so a comma before the closing
                // brace gives up.
                SkipBlanks();
                continue;
            }
            Expect('}');
            return;
        }
    }

    void Array(Json& out) {
        Expect('[');
        out = Json::array();
        auto& elements = out.get_ref<Json::array_t&>();
        SkipBlanks();
        if (Peek() == ']') {
            ++_at;
            return;
        }
        for (;;) {
            // The new element is filled where it lies in the array. Growing the array could move
            // it, but the next emplace_back comes only after this value is complete. In "[1,]"
            // Value meets the bracket, and Number gives up on it.
            Value(elements.emplace_back());
            SkipBlanks();
            if (Peek() == ',') {
                ++_at;
                SkipBlanks();
                continue;
            }
            Expect(']');
            return;
        }
    }

    // Copies stretches of plain ASCII in one append and stops only at a quote, a backslash, a
    // control character or a byte from 0x80 up. An empty stretch appends nothing.
    void String(std::string& out) {
        Expect('"');
        for (;;) {
            const char* run = _at;
            while (_at != _end && *_at != '"' && *_at != '\\' && static_cast<unsigned char>(*_at) >= 0x20 &&
                   static_cast<unsigned char>(*_at) < 0x80)
                ++_at;
            out.append(run, static_cast<std::size_t>(_at - run));
            const auto c = static_cast<unsigned char>(Peek());
            if (c == '"') {
                ++_at;
                return;
            }
            if (c == '\\') Escape(out);
            else if (c >= 0x80) Utf8(out);
            else throw GiveUp{}; // a control character
        }
    }

    // Called with the cursor on the backslash; leaves it after the whole escape, including the
    // second half of a surrogate pair.
    void Escape(std::string& out) {
        ++_at;
        const char c = Peek();
        ++_at;
        switch (c) {
        case '"': out += '"'; return;
        case '\\': out += '\\'; return;
        case '/': out += '/'; return;
        case 'b': out += '\b'; return;
        case 'f': out += '\f'; return;
        case 'n': out += '\n'; return;
        case 'r': out += '\r'; return;
        case 't': out += '\t'; return;
        case 'u': break;
        default: throw GiveUp{};
        }
        unsigned int codepoint = Hex4();
        // A low surrogate may only follow a high one, so one standing first gives up, as does a
        // high one without its partner.
        if (codepoint >= 0xDC00 && codepoint <= 0xDFFF) throw GiveUp{};
        if (codepoint >= 0xD800 && codepoint <= 0xDBFF) {
            Expect('\\');
            Expect('u');
            const unsigned int low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF) throw GiveUp{};
            // The constant takes out both surrogate bases and adds the 0x10000 offset in one step:
            // (0xD800 << 10) + 0xDC00 - 0x10000. For D83D DE00: 0x360F400 + 0xDE00 - 0x35FDC00 =
            // 0x1F600.
            codepoint = (codepoint << 10) + low - 0x35FDC00u;
        }
        Encode(codepoint, out);
    }

    unsigned int Hex4() {
        unsigned int value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = Peek();
            ++_at;
            value <<= 4;
            if (c >= '0' && c <= '9') value += static_cast<unsigned int>(c - '0');
            else if (c >= 'a' && c <= 'f') value += static_cast<unsigned int>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') value += static_cast<unsigned int>(c - 'A' + 10);
            else throw GiveUp{};
        }
        return value;
    }

    // Writes the codepoint as one to four bytes of UTF-8, six bits to each byte after the first.
    // 0xE9 becomes 0xC3 0xA9. Escape has already refused lone surrogates, so they are not checked
    // here.
    static void Encode(unsigned int codepoint, std::string& out) {
        if (codepoint < 0x80) {
            out += static_cast<char>(codepoint);
        } else if (codepoint < 0x800) {
            out += static_cast<char>(0xC0 | (codepoint >> 6));
            out += static_cast<char>(0x80 | (codepoint & 0x3F));
        } else if (codepoint < 0x10000) {
            out += static_cast<char>(0xE0 | (codepoint >> 12));
            out += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (codepoint & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (codepoint >> 18));
            out += static_cast<char>(0x80 | ((codepoint >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (codepoint & 0x3F));
        }
    }

    // One well-formed UTF-8 sequence (RFC 3629), copied as it is.
    void Utf8(std::string& out) {
        const auto lead = static_cast<unsigned char>(*_at);
        int continuation = 0;
        // These bounds apply to the second byte only. The narrowed ones refuse overlong forms
        // (after E0 and F0), surrogates (after ED) and codepoints above 0x10FFFF (after F4).
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) continuation = 1;
        else if (lead == 0xE0) continuation = 2, low = 0xA0;
        else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) continuation = 2;
        else if (lead == 0xED) continuation = 2, high = 0x9F;
        else if (lead == 0xF0) continuation = 3, low = 0x90;
        else if (lead >= 0xF1 && lead <= 0xF3) continuation = 3;
        else if (lead == 0xF4) continuation = 3, high = 0x8F;
        else throw GiveUp{};
        // The lead byte and its continuation bytes must all lie before the end, otherwise the loop
        // below would read past it.
        if (_end - _at <= continuation) throw GiveUp{};
        for (int i = 1; i <= continuation; ++i) {
            const auto byte = static_cast<unsigned char>(_at[i]);
            if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF)) throw GiveUp{};
        }
        out.append(_at, static_cast<std::size_t>(continuation + 1));
        _at += continuation + 1;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, converted as nlohmann's lexer converts it:
    // an integer without sign by strtoull, with a sign by strtoll, anything else (or an integer
    // out of range) by strtod.
    void Number(Json& out) {
        const char* start = _at;
        bool integer = true;
        if (_at != _end && *_at == '-') ++_at;
        if (AtEnd() || !IsDigit(*_at)) throw GiveUp{};
        // A leading zero stands alone. In "01" the 1 stays unread, and the caller gives up on it.
        if (*_at == '0') ++_at;
        else
            while (_at != _end && IsDigit(*_at)) ++_at;
        if (_at != _end && *_at == '.') {
            integer = false;
            ++_at;
            if (AtEnd() || !IsDigit(*_at)) throw GiveUp{};
            while (_at != _end && IsDigit(*_at)) ++_at;
        }
        if (_at != _end && (*_at == 'e' || *_at == 'E')) {
            integer = false;
            ++_at;
            if (_at != _end && (*_at == '+' || *_at == '-')) ++_at;
            if (AtEnd() || !IsDigit(*_at)) throw GiveUp{};
            while (_at != _end && IsDigit(*_at)) ++_at;
        }
        const auto length = static_cast<std::size_t>(_at - start);
        // Keeps the copy and its closing zero within the 64 bytes of token. The copy is needed
        // because strtoll, strtoull and strtod read up to a terminator, which the view does not
        // promise.
        if (length > LongestNumber) throw GiveUp{};
        char token[LongestNumber + 1];
        std::copy(start, _at, token);
        token[length] = '\0';
        char* stop = nullptr;
        if (integer) {
            // The C functions set errno on overflow but do not clear it on success, so an old
            // value would look like an overflow.
            errno = 0;
            if (*start == '-') {
                const long long value = std::strtoll(token, &stop, 10);
                if (errno == 0) {
                    out = static_cast<Json::number_integer_t>(value);
                    return;
                }
            } else {
                // 18446744073709551615 still fits and stays an integer. One more sets errno, and
                // the text falls through to strtod and becomes a floating-point value.
                const unsigned long long value = std::strtoull(token, &stop, 10);
                if (errno == 0) {
                    out = static_cast<Json::number_unsigned_t>(value);
                    return;
                }
            }
        }
        const double value = std::strtod(token, &stop);
        if (!std::isfinite(value)) throw GiveUp{}; // nlohmann's parser reports the overflow
        out = static_cast<Json::number_float_t>(value);
    }

    const char* _at;
    const char* _end;
};

} // namespace

std::optional<nlohmann::json> ReadWellFormedJson(std::string_view text) {
    // nlohmann's lexer reads numbers with the locale's decimal point, and skips a byte order mark.
    const std::lconv* locale = std::localeconv();
    // Under a locale with a decimal comma strtod would stop at the point and read "1.5" as 1.
    if (!locale || !locale->decimal_point || std::string_view(locale->decimal_point) != ".") return std::nullopt;
    if (text.starts_with("\xEF\xBB\xBF")) return std::nullopt;
    // Only GiveUp becomes an empty result; other exceptions, such as failed allocations, pass on
    // to the caller.
    try {
        return Reader(text).Document();
    } catch (const GiveUp&) {
        return std::nullopt;
    }
}

} // namespace Platform
