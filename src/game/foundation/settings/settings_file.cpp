/*
 * Turns a settings file into JSON in two steps, reading the bytes and then parsing them, and
 * reports faults in either as SettingsError. During the parse a callback keeps a stack of the open
 * objects and arrays, so that a repeated key can be reported with its full path. Syntax errors get
 * a line and column worked out from the parser's byte count.
 */
#include "game/foundation/settings/settings_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>
#include <vector>

#include "game/foundation/settings/settings_error.h"

namespace Game::Configs {

namespace {

using Json = nlohmann::json;

struct TextPosition {
    std::size_t Line = 1;
    std::size_t Column = 1;
};

// `byte` counts the characters read up to and including the offending one, from 1.
TextPosition PositionOfByte(std::string_view text, std::size_t byte) {
    const std::size_t offset = std::min(byte == 0 ? 0 : byte - 1, text.size());
    TextPosition position;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++position.Line;
            position.Column = 1;
        } else {
            ++position.Column;
        }
    }
    return position;
}

// The parser's own explanation without its exception tag and its own position.
std::string ParseReason(const std::string& message) {
    const std::size_t column = message.find("column ");
    if (column != std::string::npos) {
        const std::size_t colon = message.find(": ", column);
        if (colon != std::string::npos) return message.substr(colon + 2);
    }
    const std::size_t tag = message.find("] ");
    return tag == std::string::npos ? message : message.substr(tag + 2);
}

struct DuplicateKey {
    std::string Path;
};

// Follows the parser through nested objects and arrays to find a key given twice.
class DuplicateKeyFinder {
public:
    bool operator()(int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start: _frames.push_back(Frame{true}); break;
        case Json::parse_event_t::array_start: _frames.push_back(Frame{false}); break;
        case Json::parse_event_t::key: OnKey(parsed.get<std::string>()); break;
        case Json::parse_event_t::object_end:
        case Json::parse_event_t::array_end:
            // A container counts as one element of its parent, so its own frame must go before the
            // index advances. Scalars arrive as value events instead.
            _frames.pop_back();
            OnElementRead();
            break;
        case Json::parse_event_t::value: OnElementRead(); break;
        }
        return true;
    }

private:
    struct Frame {
        bool IsObject;
        std::set<std::string, std::less<>> Keys{};
        std::string Key{};
        std::size_t Index = 0;
    };

    void OnKey(std::string key) {
        Frame& frame = _frames.back();
        if (!frame.Keys.insert(key).second) {
            // Stored before the throw, because PathText ends with the Key of the innermost object.
            frame.Key = std::move(key);
            throw DuplicateKey{PathText()};
        }
        frame.Key = std::move(key);
    }

    void OnElementRead() {
        if (!_frames.empty() && !_frames.back().IsObject) ++_frames.back().Index;
    }

    std::string PathText() const {
        std::string path;
        // Each open frame adds one step. In [1,[2],{"a":0,"a":1}] two elements are finished when
        // the second "a" arrives, so the outer index is 2 and the path is "[2].a".
        for (const Frame& frame : _frames) {
            if (frame.IsObject) {
                if (!path.empty()) path += '.';
                path += frame.Key;
            } else {
                path += '[' + std::to_string(frame.Index) + ']';
            }
        }
        return path;
    }

    std::vector<Frame> _frames;
};

} // namespace

std::string ReadSettingsText(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        throw SettingsError(name, "", "the file does not exist; add it or check the assets folder");
    // Some platforms let a stream open a folder, so this is tested before opening.
    if (std::filesystem::is_directory(file, error))
        throw SettingsError(name, "", "is a folder, not a settings file");
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw SettingsError(name, "", std::string("can't open the file: ") + std::strerror(errno));
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad()) throw SettingsError(name, "", "can't read the file");
    return std::move(text).str();
}

Json ParseSettingsJson(std::string_view text, const std::string& file) {
    try {
        // DuplicateKey is not a Json::exception, so it passes those handlers and reaches its own.
        // The parse_error handler must stand before the one for its base class Json::exception, or
        // the position would be lost.
        return Json::parse(text, Json::parser_callback_t(DuplicateKeyFinder{}));
    } catch (const Json::parse_error& error) {
        const TextPosition position = PositionOfByte(text, error.byte);
        throw SettingsError(file, "",
                            "invalid JSON at line " + std::to_string(position.Line) + ", column " +
                                std::to_string(position.Column) + ": " + ParseReason(error.what()));
    } catch (const Json::exception& error) {
        // Faults without a position, such as a number too large for any type.
        throw SettingsError(file, "", "invalid JSON: " + ParseReason(error.what()));
    } catch (const DuplicateKey& duplicate) {
        throw SettingsError(file, duplicate.Path,
                            duplicate.Path + " is given twice; keep one of the two");
    }
}

} // namespace Game::Configs
