#pragma once
// A font atlas builder for hosts that measure texts but never draw them (headless): each font
// gets the glyphs, advances and vertical metrics that ImGui's rasterising builder gives it, from
// the same font data, but no glyph is rasterised and the texture holds only ImGui's own small
// images (white pixel, cursors). Layout, wrapping and glyph lookups come out exactly as with the
// rasterising builder; the glyphs' texture coordinates are left at zero.

struct ImFontBuilderIO;

namespace Platform::Ui {

/// For ImFontAtlas::FontBuilderIO.
const ImFontBuilderIO& FontMetricsBuilder();

} // namespace Platform::Ui
