/*
 * Fills an ImGui font atlas with glyph boxes, advances and vertical metrics read through
 * stb_truetype, without rasterising a glyph. ImGui calls BuildMetrics through the Builder table. A
 * first pass opens the face of each config and settles which source supplies which codepoint; a
 * second sets up the fonts and adds those glyphs. PlaceImages then lays out and allocates the
 * small texture, which has to exist before ImGui's finishing step draws its own images into it.
 */
#include "platform/ui/font_metrics_builder.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Platform::Ui {

namespace {

/// Space between ImGui's own images in the texture.
constexpr int ImagePadding = 1;

// Carries one config from the first pass to the second. The face keeps pointing into the config's
// font data, so that data must stay in place for the whole build.
struct Source {
    ImFontConfig* config;
    stbtt_fontinfo face;
    std::vector<ImWchar> codepoints;  // the glyphs this source gives its font, ascending
};

// The glyph's box as the rasterising builder's packed quad has it (for its visibility; the box of
// a glyph that is never drawn matters for nothing else).
void AddGlyph(ImFont& font, ImFontConfig& config, const stbtt_fontinfo& face, float scale, ImWchar codepoint,
              float offsetY) {
    const int glyph = stbtt_FindGlyphIndex(&face, codepoint);
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&face, glyph, &advance, &bearing);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&face, glyph, scale * static_cast<float>(config.OversampleH),
                            scale * static_cast<float>(config.OversampleV), &x0, &y0, &x1, &y1);
    auto shift = [](int oversample) { return -static_cast<float>(oversample - 1) / (2.0f * static_cast<float>(oversample)); };
    const float h = static_cast<float>(config.OversampleH);
    const float v = static_cast<float>(config.OversampleV);
    // The box was measured on the oversampled grid, so it is divided back and shifted by the
    // filter's offset. With OversampleH 2, x0 = 3 and x1 = 13, the shift is -0.25, left is 1.25
    // and right is 14 / 2 - 0.25 = 6.75.
    const float left = static_cast<float>(x0) / h + shift(config.OversampleH) + config.GlyphOffset.x;
    const float right = static_cast<float>(x1 + config.OversampleH - 1) / h + shift(config.OversampleH) + config.GlyphOffset.x;
    const float top = static_cast<float>(y0) / v + shift(config.OversampleV) + offsetY;
    const float bottom = static_cast<float>(y1 + config.OversampleV - 1) / v + shift(config.OversampleV) + offsetY;
    // The advance takes the plain scale, since oversampling must not widen the text.
    font.AddGlyph(&config, codepoint, left, top, right, bottom, 0.0f, 0.0f, 0.0f, 0.0f,
                  scale * static_cast<float>(advance));
}

// ImGui's own images (the white pixel, the mouse cursors, the line textures) one above the other,
// in a texture just large enough for them.
void PlaceImages(ImFontAtlas& atlas) {
    int width = 1;
    int height = 0;
    for (ImFontAtlasCustomRect& image : atlas.CustomRects) {
        image.X = 0;
        // Two images 10 high land at Y 0 and 11; the total of 22 then becomes a texture height of
        // 32.
        image.Y = static_cast<unsigned short>(height);
        width = std::max(width, static_cast<int>(image.Width));
        height += image.Height + ImagePadding;
    }
    atlas.TexWidth = ImUpperPowerOfTwo(width);
    // At least 1, so that the scale below never divides by zero when there are no images.
    atlas.TexHeight = ImUpperPowerOfTwo(std::max(height, 1));
    atlas.TexUvScale = ImVec2(1.0f / static_cast<float>(atlas.TexWidth), 1.0f / static_cast<float>(atlas.TexHeight));
    const std::size_t bytes = static_cast<std::size_t>(atlas.TexWidth) * static_cast<std::size_t>(atlas.TexHeight);
    // The atlas frees these pixels with ImGui's allocator, so they must come from it.
    atlas.TexPixelsAlpha8 = static_cast<unsigned char*>(IM_ALLOC(bytes));
    std::memset(atlas.TexPixelsAlpha8, 0, bytes);
}

// Failure is reported only from the first pass, before a font is set up, though the previous
// texture data is already gone by then.
bool BuildMetrics(ImFontAtlas* atlas) {
    ImFontAtlasBuildInit(atlas);
    atlas->TexID = nullptr;
    atlas->TexWidth = atlas->TexHeight = 0;
    atlas->TexUvScale = ImVec2(0.0f, 0.0f);
    atlas->TexUvWhitePixel = ImVec2(0.0f, 0.0f);
    atlas->ClearTexData();

    // A codepoint goes to the first source of its font whose face has it: merged sources fill in
    // what the ones before them lack.
    std::vector<std::vector<bool>> taken(static_cast<std::size_t>(atlas->Fonts.Size),
                                         std::vector<bool>(IM_UNICODE_CODEPOINT_MAX + 1, false));
    std::vector<Source> sources(static_cast<std::size_t>(atlas->ConfigData.Size));
    for (int i = 0; i < atlas->ConfigData.Size; ++i) {
        Source& source = sources[static_cast<std::size_t>(i)];
        source.config = &atlas->ConfigData[i];
        const ImFontConfig& config = *source.config;
        const auto font = std::find(atlas->Fonts.begin(), atlas->Fonts.end(), config.DstFont);
        if (font == atlas->Fonts.end()) return false;
        const auto data = static_cast<const unsigned char*>(config.FontData);
        const int offset = stbtt_GetFontOffsetForIndex(data, config.FontNo);
        if (offset < 0 || !stbtt_InitFont(&source.face, data, offset)) return false;
        std::vector<bool>& fontTaken = taken[static_cast<std::size_t>(font - atlas->Fonts.begin())];
        const ImWchar* ranges = config.GlyphRanges ? config.GlyphRanges : atlas->GetGlyphRangesDefault();
        // Ranges are inclusive pairs ended by a zero. The counter is wider than a 16-bit ImWchar,
        // so a range ending at 0xFFFF still terminates.
        for (const ImWchar* range = ranges; range[0] && range[1]; range += 2)
            for (unsigned int codepoint = range[0]; codepoint <= range[1]; ++codepoint) {
                // Glyph index 0 means the face lacks the character; it stays untaken for a later
                // source.
                if (fontTaken[codepoint] || !stbtt_FindGlyphIndex(&source.face, static_cast<int>(codepoint))) continue;
                fontTaken[codepoint] = true;
                source.codepoints.push_back(static_cast<ImWchar>(codepoint));
            }
        std::sort(source.codepoints.begin(), source.codepoints.end());
    }

    for (Source& source : sources) {
        if (source.codepoints.empty()) continue;
        ImFontConfig& config = *source.config;
        ImFont& font = *config.DstFont;
        const float scale = stbtt_ScaleForPixelHeight(&source.face, config.SizePixels);
        int ascent = 0, descent = 0, lineGap = 0;
        stbtt_GetFontVMetrics(&source.face, &ascent, &descent, &lineGap);
        // One unit is added away from zero before rounding, so an ascent of 14.2 becomes 15.
        ImFontAtlasBuildSetupFont(atlas, &font, &config,
                                  ImFloor(static_cast<float>(ascent) * scale + (ascent > 0 ? 1.0f : -1.0f)),
                                  ImFloor(static_cast<float>(descent) * scale + (descent > 0 ? 1.0f : -1.0f)));
        // A merged config leaves the font's ascent as its first source set it, so all its sources
        // share one baseline.
        const float offsetY = config.GlyphOffset.y + IM_ROUND(font.Ascent);
        for (ImWchar codepoint : source.codepoints) AddGlyph(font, config, source.face, scale, codepoint, offsetY);
    }

    PlaceImages(*atlas);
    ImFontAtlasBuildFinish(atlas);
    return true;
}

// Has static lifetime, so an atlas may keep a pointer to it.
const ImFontBuilderIO Builder{&BuildMetrics};

} // namespace

const ImFontBuilderIO& FontMetricsBuilder() { return Builder; }

} // namespace Platform::Ui
