#pragma once
// The input state of the running application: the host installs its Input here for its whole
// life, and the game's input controllers read it through their context, which binds it. Tests
// install their own Input the same way, or bind one directly.

#include "platform/input/input.h"

namespace Platform {

/// The installed input. Throws std::logic_error when none is installed.
Input& CurrentInput();

/// True while an input is installed.
bool HasCurrentInput();

/// Installs `input` as the current input while it lives; the one installed before comes back
/// when it ends. The input must outlive this object.
class ScopedInput {
public:
    explicit ScopedInput(Input& input);
    ~ScopedInput();
    ScopedInput(const ScopedInput&) = delete;
    ScopedInput& operator=(const ScopedInput&) = delete;

private:
    Input* _previous;
};

} // namespace Platform
