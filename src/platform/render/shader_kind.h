#pragma once
// The shaders the renderer offers, and what a material of each starts with. This is plain data,
// known headless; the GL programs behind it live in the renderer.

#include <string_view>

#include "platform/render/property_set.h"

namespace Platform {

enum class ShaderKind {
    /// Toon light with a lower clamp, rim light, screen-door fade by _Visibility, distance fog.
    Lit,
    /// The same lighting blended by _Color.a × _Visibility (fading objects).
    LitTransparent,
    /// Lit, with a hue that cycles over height (bands per _Scale) and time (_Speed).
    LitRainbow,
    /// Two-colour ripples (_Color, _RippleColor) scrolled by _Offset, with fog.
    Water,
    /// A vertical gradient from the fog colour (_FogColor) at the horizon to _Color hue-shifted by
    /// _Hue, always behind everything.
    Sky,
    /// A soft-lit surface with world-space texture tiling and fog (roads, floors).
    Ground,
    /// Camera-facing quads: the item's matrix gives centre and size; round soft edge by _Softness.
    Particles,
    /// Colour × texture with fog; _Fill keeps the bottom share of the picture and tints the rest
    /// _EmptyColor.
    Unlit,
    /// Glyph quads: the texture's red channel is the coverage.
    Text,
    /// A round blot in _Color on a unit quad (uv 0 … 1), fading out towards its rim by _Softness.
    Shadow,
};

inline constexpr int ShaderKindCount = static_cast<int>(ShaderKind::Shadow) + 1;

/// Draw order buckets: lower queues draw first; from Transparent on, materials blend back to front.
namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
/// The sky draws after opaque geometry: at the far plane, it then only shades uncovered pixels.
inline constexpr int Skybox = 2900;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
} // namespace RenderQueue

struct ShaderInfo {
    std::string_view name;
    int renderQueue = RenderQueue::Geometry;
    bool cullBackFaces = true;
    /// Opaque surfaces write depth; the sky (always at the far plane) and blended ones do not.
    bool writesDepth = true;
    /// The properties a new material of this shader has, with their start values.
    PropertySet defaults;
};

/// Facts about a shader; valid for the life of the process.
const ShaderInfo& GetShaderInfo(ShaderKind kind);

} // namespace Platform
