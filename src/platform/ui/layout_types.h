#pragma once

namespace Platform::Ui {

/// Space a layout group keeps free inside its rectangle, in canvas units.
struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

/// The direction a layout group fills first.
enum class LayoutAxis { Horizontal, Vertical };

} // namespace Platform::Ui
