#pragma once

#include <memory>

#include "platform/haptics/haptic_backend.h"

namespace Platform {

/// The haptic backend of this machine: rumble on the first game controller, or else the first
/// haptic device, that offers it; silent when there is none (and logs which it chose).
std::unique_ptr<HapticBackend> OpenPlatformHapticBackend();

} // namespace Platform
