#pragma once
// The display preset a tool switches to ("Game" while a level is play-tested, "Editor" after):
// SetResolution hands the name to the hook the program installed, which decides what it means
// (the editor resizes its window to a phone's portrait shape). Without a hook (headless runs,
// tests) nothing happens. Main thread only.

#include <functional>
#include <string_view>

namespace Platform {

using ResolutionHook = std::function<void(std::string_view preset)>;

/// Applies the named preset through the installed hook, if any.
void SetResolution(std::string_view preset);

/// Installs a hook for the lifetime of the object (the previous one comes back after it).
class ScopedResolutionHook {
public:
    explicit ScopedResolutionHook(ResolutionHook hook);
    ~ScopedResolutionHook();
    ScopedResolutionHook(const ScopedResolutionHook&) = delete;
    ScopedResolutionHook& operator=(const ScopedResolutionHook&) = delete;

private:
    ResolutionHook _previous;
};

} // namespace Platform
