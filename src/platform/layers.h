#pragma once

namespace Platform {

/// Scene layers, physics layers and render layers are the same 32 numbers.
inline constexpr int LayerCount = 32;

} // namespace Platform
