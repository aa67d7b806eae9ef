/*
 * Resumes a suspended coroutine and, if its chain was released meanwhile, destroys the outermost
 * frame once no resumption of it is in progress.
 */
#include "framework/async/continuation.h"

namespace Tavix::Async::Detail {

void Continuation::Resume() {
    // Held locally because the resumed code may free this continuation, while the counters are
    // still needed afterwards.
    std::shared_ptr<MethodChain> resumed = std::move(chain);
    const std::coroutine_handle<> at = std::exchange(handle, {});
    if (!resumed) {
        at.resume();
        return;
    }
    ++resumed->resuming;
    at.resume();
    --resumed->resuming;
    if (resumed->resuming == 0 && resumed->released && resumed->outermost)
        std::exchange(resumed->outermost, {}).destroy();
}

} // namespace Tavix::Async::Detail
