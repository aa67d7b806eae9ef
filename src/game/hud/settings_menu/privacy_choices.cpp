/*
 * Holds the installed editor as one static pointer, which each scope swaps in and later puts back;
 * nested scopes must therefore end in reverse order.
 */
#include "game/hud/settings_menu/privacy_choices.h"

#include <utility>

#include "platform/log.h"

namespace Game::Services {

void PrivacyChoices::OpenEditor() {
    // An editor can be installed and still be an empty std::function, and calling that would throw
    // std::bad_function_call.
    if (_editor && *_editor) (*_editor)();
    else Platform::Log::Info(NoEditorMessage);
}

ScopedPrivacyChoices::ScopedPrivacyChoices(PrivacyChoices::Editor editor)
    : _editor(std::move(editor)), _previous(std::exchange(PrivacyChoices::_editor, &_editor)) {}

ScopedPrivacyChoices::~ScopedPrivacyChoices() { PrivacyChoices::_editor = _previous; }

} // namespace Game::Services
