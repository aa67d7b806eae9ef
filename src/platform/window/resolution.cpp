/*
 * Keeps one process-wide resolution hook that scoped objects swap in and out, each holding the
 * hook it displaced.
 */
#include "platform/window/resolution.h"

#include <utility>

namespace Platform {

namespace {

ResolutionHook& InstalledHook() {
    static ResolutionHook hook;
    return hook;
}

} // namespace

void SetResolution(std::string_view preset) {
    if (const ResolutionHook& hook = InstalledHook()) hook(preset);
}

ScopedResolutionHook::ScopedResolutionHook(ResolutionHook hook)
    : _previous(std::exchange(InstalledHook(), std::move(hook))) {}

// Scopes must end in reverse order of creation, or an older hook replaces a newer one.
ScopedResolutionHook::~ScopedResolutionHook() { InstalledHook() = std::move(_previous); }

} // namespace Platform
