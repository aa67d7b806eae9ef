#include "framework/core/tavix_event.h"

#include <atomic>

namespace Tavix::Essence {

namespace {
// Events are usually made by static initialisers of catalogues in any order and translation
// unit, so the counter must be constant-initialised.
constinit std::atomic<std::int32_t> lastEventHash{0};
} // namespace

TavixEventBase::TavixEventBase() : _hash(lastEventHash.fetch_add(1, std::memory_order_relaxed) + 1) {}

} // namespace Tavix::Essence
