/*
 * Keeps one process-wide, non-owning pointer to the current provider, which scoped installers
 * save, replace and later restore; nested installers must therefore end in reverse order of their
 * creation.
 */
#include "platform/ads/ads_sdk.h"

#include <stdexcept>

namespace Platform {
namespace {
AdsSdk* current = nullptr;
} // namespace

AdsSdk& CurrentAdsSdk() {
    if (!current)
        throw std::logic_error("No ads SDK is installed: start-up installs one with ScopedAdsSdk "
                               "(see OpenAdsSdk) before the game asks for adverts.");
    return *current;
}

bool HasCurrentAdsSdk() { return current != nullptr; }

ScopedAdsSdk::ScopedAdsSdk(AdsSdk& sdk) : _previous(current) { current = &sdk; }

ScopedAdsSdk::~ScopedAdsSdk() { current = _previous; }

} // namespace Platform
