/*
 * Keeps one fixed table that gives each shader kind its name, render queue, two flags and default
 * property values. The Defaults functions each build a fresh PropertySet, and Catalogue stores the
 * results on first use. GetShaderInfo hands out const references into that shared table, so a
 * caller that wants other values changes a copy.
 */
#include "platform/render/shader_kind.h"

#include <array>

namespace Platform {
namespace {

namespace P = ShaderProperty;

constexpr Color DefaultFogColor{0.75f, 0.85f, 0.95f, 1.0f};
constexpr float DefaultFogStart = 40.0f;
constexpr float DefaultFogEnd = 160.0f;
constexpr float DefaultRimPower = 3.0f;
constexpr Color DefaultWaterColor{0.2f, 0.5f, 0.8f, 1.0f};
constexpr Color DefaultRippleColor{0.6f, 0.85f, 1.0f, 1.0f};
constexpr float DefaultRippleScale = 0.5f;
constexpr Color DefaultSkyColor{0.35f, 0.6f, 0.95f, 1.0f};
constexpr Color DefaultHorizonColor{0.85f, 0.9f, 1.0f, 1.0f};
constexpr Color DefaultEmptyColor{0.35f, 0.35f, 0.35f, 1.0f};
constexpr float DefaultSoftness = 0.5f;
constexpr float DefaultRainbowSpeed = 0.5f;
// The only colour constant here with an alpha below 1. Blended unchanged over a white floor, alpha
// 0.35 leaves 0.65 of the floor's red and green.
constexpr Color DefaultShadowColor{0.0f, 0.0f, 0.05f, 0.35f};
constexpr float DefaultShadowSoftness = 0.6f;

void AddFog(PropertySet& set) {
    set.SetColor(P::FogColor, DefaultFogColor);
    set.SetFloat(P::FogStart, DefaultFogStart);
    set.SetFloat(P::FogEnd, DefaultFogEnd);
}

PropertySet LitDefaults() {
    PropertySet set;
    set.SetColor(P::Color, Color::white());
    set.SetTexture(P::MainTex, nullptr);
    set.SetFloat(P::Clamp, 0.0f);
    set.SetColor(P::RimColor, Color::white());
    // Intensity starts at 0 while colour and power hold usable values, so a material can bring in
    // the rim by raising this one number.
    set.SetFloat(P::RimIntensity, 0.0f);
    set.SetFloat(P::RimPower, DefaultRimPower);
    set.SetFloat(P::Visibility, 1.0f);
    AddFog(set);
    return set;
}

// Starts from the lit set, so a property added there reaches Lit, LitTransparent and LitRainbow
// alike.
PropertySet RainbowDefaults() {
    PropertySet set = LitDefaults();
    set.SetFloat(P::Scale, 1.0f);
    set.SetFloat(P::Speed, DefaultRainbowSpeed);
    return set;
}

PropertySet WaterDefaults() {
    PropertySet set;
    set.SetColor(P::Color, DefaultWaterColor);
    set.SetColor(P::RippleColor, DefaultRippleColor);
    set.SetFloat(P::RippleScale, DefaultRippleScale);
    set.SetFloat(P::Offset, 0.0f);
    AddFog(set);
    return set;
}

PropertySet SkyDefaults() {
    PropertySet set;
    set.SetColor(P::Color, DefaultSkyColor);
    // The horizon uses the FogColor property with its own default and no start or end distance, so
    // AddFog is not called.
    set.SetColor(P::FogColor, DefaultHorizonColor);
    set.SetFloat(P::Hue, 0.0f);
    return set;
}

PropertySet GroundDefaults() {
    PropertySet set;
    set.SetColor(P::Color, Color::white());
    set.SetTexture(P::MainTex, nullptr);
    set.SetFloat(P::Tiling, 1.0f);
    AddFog(set);
    return set;
}

PropertySet ParticleDefaults() {
    PropertySet set;
    set.SetColor(P::Color, Color::white());
    set.SetTexture(P::MainTex, nullptr);
    set.SetFloat(P::Softness, DefaultSoftness);
    return set;
}

PropertySet UnlitDefaults() {
    PropertySet set;
    set.SetColor(P::Color, Color::white());
    set.SetTexture(P::MainTex, nullptr);
    set.SetFloat(P::Fill, 1.0f);
    set.SetColor(P::EmptyColor, DefaultEmptyColor);
    AddFog(set);
    return set;
}

PropertySet ShadowDefaults() {
    PropertySet set;
    set.SetColor(P::Color, DefaultShadowColor);
    set.SetFloat(P::Softness, DefaultShadowSoftness);
    return set;
}

PropertySet TextDefaults() {
    PropertySet set;
    set.SetColor(P::Color, Color::white());
    set.SetTexture(P::MainTex, nullptr);
    return set;
}

// Entry i describes the kind whose enum value is i, so this order must follow ShaderKind and a new
// kind needs its entry at the matching place. A list longer than ShaderKindCount does not compile,
// but a swapped pair does and gives both shaders the wrong data.
const std::array<ShaderInfo, ShaderKindCount>& Catalogue() {
    static const std::array<ShaderInfo, ShaderKindCount> catalogue = {
        ShaderInfo{"Lit", RenderQueue::Geometry, true, true, LitDefaults()},
        ShaderInfo{"LitTransparent", RenderQueue::Transparent, true, false, LitDefaults()},
        ShaderInfo{"LitRainbow", RenderQueue::Geometry, true, true, RainbowDefaults()},
        ShaderInfo{"Water", RenderQueue::Geometry, true, true, WaterDefaults()},
        ShaderInfo{"Sky", RenderQueue::Skybox, false, false, SkyDefaults()},
        ShaderInfo{"Ground", RenderQueue::Geometry, true, true, GroundDefaults()},
        ShaderInfo{"Particles", RenderQueue::Transparent, false, false, ParticleDefaults()},
        ShaderInfo{"Unlit", RenderQueue::Geometry, true, true, UnlitDefaults()},
        ShaderInfo{"Text", RenderQueue::Transparent, false, false, TextDefaults()},
        ShaderInfo{"Shadow", RenderQueue::Transparent, false, false, ShadowDefaults()},
    };
    return catalogue;
}

} // namespace

// Expects a kind in [0, ShaderKindCount); the reference stays valid until the program ends.
const ShaderInfo& GetShaderInfo(ShaderKind kind) { return Catalogue()[static_cast<std::size_t>(kind)]; }

} // namespace Platform
