#pragma once
// Designer-edited colour gradients: colour keys and alpha keys over positions 0 … 1.

#include <span>
#include <vector>

#include "platform/math/color.h"

namespace Platform {

class JsonCursor;

struct GradientColorKey {
    Color color;  // alpha ignored
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

/// Blend: linear between neighbouring keys. Fixed: the first key at or after the position.
enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    /// Opaque white everywhere.
    Gradient() = default;
    /// Keys are sorted by time; times must lie in [0, 1] (std::invalid_argument otherwise).
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    /// Reads {"mode"?: "blend" | "fixed", "colorKeys": [{"time", "color"}], "alphaKeys"?: [{"time", "alpha"}]};
    /// without alpha keys the gradient is opaque.
    static Gradient FromJson(const JsonCursor& json);

    /// The colour at `time`, clamped to [0, 1]; before the first key the first key's value,
    /// after the last the last key's.
    Color Evaluate(float time) const;

    std::span<const GradientColorKey> ColorKeys() const { return _colorKeys; }
    std::span<const GradientAlphaKey> AlphaKeys() const { return _alphaKeys; }
    GradientMode Mode() const { return _mode; }

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
    GradientMode _mode = GradientMode::Blend;
};

} // namespace Platform
