/*
 * Loads the text of a settings asset and parses it, turning the faults it detects into
 * SettingsError with the file's name. The loader passes the result of ReadSettingsText to
 * ParseSettingsJson, with the same name for messages. The helpers above them turn the parser's
 * byte count into a line and column and trim its message, so that a position appears only once.
 */
#include "game/foundation/settings/settings_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "game/foundation/settings/settings_error.h"
#include "platform/json_text.h"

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
    // With no position in the message only the bracketed tag is cut; a message without either
    // comes back whole.
    const std::size_t tag = message.find("] ");
    return tag == std::string::npos ? message : message.substr(tag + 2);
}

} // namespace

std::string ReadSettingsText(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing, so it ends in
    // this message too.
    if (!std::filesystem::exists(file, error))
        throw SettingsError(name, "", "the file does not exist; add it or check the assets folder");
    if (std::filesystem::is_directory(file, error))
        throw SettingsError(name, "", "is a folder, not a settings file");
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw SettingsError(name, "", std::string("can't open the file: ") + std::strerror(errno));
    std::ostringstream text;
    // An empty file sets the fail bit on `text`, not on `stream`, so it comes back as empty text
    // and is left to the parser.
    text << stream.rdbuf();
    if (stream.bad()) throw SettingsError(name, "", "can't read the file");
    return std::move(text).str();
}

Json ParseSettingsJson(std::string_view text, const std::string& file) {
    // parse_error derives from Json::exception, so its handler must come first or the position
    // would be lost.
    try {
        return Platform::ParseJsonText(text);
    } catch (const Json::parse_error& error) {
        const TextPosition position = PositionOfByte(text, error.byte);
        throw SettingsError(file, "",
                            "invalid JSON at line " + std::to_string(position.Line) + ", column " +
                                std::to_string(position.Column) + ": " + ParseReason(error.what()));
    } catch (const Json::exception& error) {
        // Faults without a position, such as a number too large for any type.
        throw SettingsError(file, "", "invalid JSON: " + ParseReason(error.what()));
    } catch (const Platform::DuplicateJsonKey& duplicate) {
        throw SettingsError(file, duplicate.Path(), duplicate.what());
    }
}

} // namespace Game::Configs
