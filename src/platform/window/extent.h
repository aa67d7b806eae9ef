#pragma once

namespace Platform {

/// A width and height in whole units (window points or pixels, as the user says).
struct Extent {
    int width = 0;
    int height = 0;

    constexpr float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
    constexpr bool operator==(const Extent&) const = default;
};

} // namespace Platform
