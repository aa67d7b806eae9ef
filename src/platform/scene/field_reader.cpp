/*
 * Builds the location text of template errors and records which JSON fields were asked for.
 * RejectUnread reports the rest, so it has to run after every Take.
 */
#include "platform/scene/field_reader.h"

#include <algorithm>

namespace Platform {

TemplateLocation TemplateLocation::Key(std::string_view key) const {
    // At "body", Key("parts") gives "body.parts" and Element("parts", 2) gives "body.parts[2]"; at
    // the top level no dot is put in front.
    return TemplateLocation(_source, _path.empty() ? std::string(key) : _path + "." + std::string(key));
}

TemplateLocation TemplateLocation::Element(std::string_view key, std::size_t index) const {
    return TemplateLocation(_source, Key(key)._path + "[" + std::to_string(index) + "]");
}

void TemplateLocation::Fail(std::string_view problem) const {
    throw TemplateError(_source + ": " + (_path.empty() ? std::string("(top level)") : _path) + ": " +
                        std::string(problem));
}

const nlohmann::json* FieldReader::Take(std::string_view name) {
    auto found = _json.find(name);
    if (found == _json.end()) return nullptr;
    // Only a field that is present is recorded; an absent one returns null and leaves the choice
    // to the caller.
    _read.emplace_back(name);
    return &*found;
}

void FieldReader::RejectUnread(std::string_view owner) const {
    for (const auto& [key, value] : _json.items())
        if (std::find(_read.begin(), _read.end(), key) == _read.end())
            Fail(key, "not a field of " + std::string(owner) + "; check the spelling");
}

std::string JsonErrorMessage(const std::exception& exception) {
    std::string_view message = exception.what();
    // Cuts the JSON library's "[json.exception.…] " prefix and keeps the readable part; other
    // messages pass unchanged.
    if (message.starts_with("[json.exception.")) {
        const std::size_t end = message.find("] ");
        if (end != std::string_view::npos) message.remove_prefix(end + 2);
    }
    return std::string(message);
}

} // namespace Platform
