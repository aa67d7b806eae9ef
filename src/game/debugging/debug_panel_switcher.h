#pragma once
// A switch of the debug panel: two toggle buttons, enabled and disabled. Pressing one marks it,
// unmarks the other and signals true or false; SetEnabled marks without signalling.

#include "framework/core/signal.h"

namespace Game::Components {

class DebugPanelSwitcher {
public:
    Tavix::Signals::Signal<bool> ValueChanged;

    /// The enabled button (true) or the disabled one (false) was pressed.
    void Press(bool enabled) {
        _isEnabled = enabled;
        ValueChanged.Invoke(enabled);
    }
    void SetEnabled(bool enabled) { _isEnabled = enabled; }
    bool IsEnabled() const { return _isEnabled; }

private:
    bool _isEnabled = false;
};

} // namespace Game::Components
