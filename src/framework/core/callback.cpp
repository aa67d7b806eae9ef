#include "framework/core/callback.h"

#include <atomic>

namespace Tavix::Signals {

const char* EmptyCallbackError::what() const noexcept {
    return "Tavix.Signals.Callback: an empty callback was called; give it a function, a bound "
           "method or a lambda before calling it";
}

namespace Detail {

namespace {
// Identities of function-object callbacks; 0 is never drawn, it marks "no function object".
constinit std::atomic<std::uint64_t> lastCallbackIdentity{0};
} // namespace

std::uint64_t NextCallbackIdentity() noexcept {
    return lastCallbackIdentity.fetch_add(1, std::memory_order_relaxed) + 1;
}

void ThrowEmptyCallback() { throw EmptyCallbackError(); }

} // namespace Detail
} // namespace Tavix::Signals
