/*
 * Holds a non-owning, process-wide pointer to the installed input, which ScopedInput sets for its
 * lifetime and CurrentInput hands out.
 */
#include "platform/input/current_input.h"

#include <stdexcept>

namespace Platform {

namespace {

Input* installed = nullptr;

} // namespace

Input& CurrentInput() {
    if (!installed)
        throw std::logic_error("Platform::CurrentInput: no input is installed. The host installs its input "
                               "with ScopedInput before it builds scenes; a test installs one the same way.");
    return *installed;
}

bool HasCurrentInput() { return installed != nullptr; }

ScopedInput::ScopedInput(Input& input) : _previous(installed) { installed = &input; }

// Scopes must end in reverse order, or a stale pointer comes back.
ScopedInput::~ScopedInput() { installed = _previous; }

} // namespace Platform
