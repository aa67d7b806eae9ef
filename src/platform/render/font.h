#pragma once
// A TrueType font baked into a glyph atlas texture (Latin, Latin-1), for text in the 3D world.

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/render/texture.h"

namespace Platform {

struct Glyph {
    char32_t codePoint = 0;
    /// The glyph's quad relative to the pen on the baseline, in font pixels, y up.
    float left = 0, bottom = 0, right = 0, top = 0;
    /// Its place in the atlas, in texture coordinates (v up).
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    /// How far the pen moves after it, in font pixels.
    float advance = 0;
};

class Font {
public:
    static constexpr float DefaultPixelHeight = 48.0f;

    /// Bakes the font at the given pixel height; throws std::runtime_error naming the file when it
    /// cannot be read or is not a TrueType font.
    static Font Load(const std::filesystem::path& path, float pixelHeight = DefaultPixelHeight);
    /// DejaVu Sans, installed with fonts-dejavu-core.
    static std::filesystem::path DefaultPath();

    float pixelHeight() const { return _pixelHeight; }
    /// Distance from the baseline up to the tallest glyphs and down to the lowest (negative), and
    /// the line height, in font pixels.
    float ascent() const { return _ascent; }
    float descent() const { return _descent; }
    float lineHeight() const { return _lineHeight; }
    /// Single channel: coverage in red.
    const std::shared_ptr<Texture2D>& atlas() const { return _atlas; }
    /// The glyph of a code point, or the question mark's when the font has none baked.
    const Glyph& Find(char32_t codePoint) const;

private:
    Font() = default;

    float _pixelHeight = DefaultPixelHeight;
    float _ascent = 0, _descent = 0, _lineHeight = 0;
    std::shared_ptr<Texture2D> _atlas;
    std::vector<Glyph> _glyphs;
};

} // namespace Platform
