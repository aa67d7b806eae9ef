/*
 * Keeps one text with the path of the place being read, which each step lengthens and its Scope
 * cuts back. Faults join that text to a relative path and leave as FieldError. Scopes must end in
 * reverse order of entry, since each restores a length and not the text itself.
 */
#include "game/foundation/settings/field_path.h"

#include "game/foundation/settings/settings_error.h"

namespace Game::Configs {

namespace {

constexpr std::string_view TopLevelName = "the top level";

} // namespace

FieldPath::Scope FieldPath::Enter(std::string_view name) {
    const std::size_t length = _text.size();
    if (!_text.empty()) _text += '.';
    _text += name;
    return Scope(*this, length);
}

FieldPath::Scope FieldPath::EnterIndex(std::size_t index) {
    const std::size_t length = _text.size();
    _text += '[';
    _text += std::to_string(index);
    _text += ']';
    return Scope(*this, length);
}

std::string FieldPath::Resolve(std::string_view relative) const {
    if (_text.empty()) return std::string(relative);
    if (relative.empty()) return _text;
    std::string joined = _text;
    // An index attaches directly: "_levels" with "[2]" gives "_levels[2]", while "x" gives
    // "_levels.x".
    if (relative.front() != '[') joined += '.';
    joined += relative;
    return joined;
}

void FieldPath::FailAt(std::string_view relative, std::string_view predicate) const {
    std::string field = Resolve(relative);
    // A separate copy, because field may already be moved from when the message argument is
    // evaluated.
    const std::string subject = field.empty() ? std::string(TopLevelName) : field;
    throw FieldError(std::move(field), subject + " " + std::string(predicate));
}

void FieldPath::RejectAt(std::string_view relative, std::string_view reason) const {
    std::string field = Resolve(relative);
    const std::string detail =
        field.empty() ? std::string(reason) : field + ": " + std::string(reason);
    throw FieldError(std::move(field), detail);
}

} // namespace Game::Configs
