#pragma once
// One entry of a signal's call list.

#include "framework/core/callback.h"

namespace Tavix::Signals {

template <typename... T>
struct Listener {
    Callback<T...> action;
    /// Removed from its signal before its first call.
    bool once = false;

    /// Drops the callback and the once flag.
    void Dispose() noexcept {
        action = Callback<T...>();
        once = false;
    }
};

} // namespace Tavix::Signals
