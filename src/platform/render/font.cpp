/*
 * Bakes two ranges of characters from a TrueType file into one atlas texture and looks glyphs up
 * by code point. Load packs the glyphs with stb_truetype, retrying with a taller atlas until they
 * fit, then turns the image and the quads from y down to y up. The packed table and the glyph list
 * share one order, the ranges one after the other with rising code points, and the binary search
 * in Find depends on it.
 */
#include "platform/render/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Platform {
namespace {

constexpr const char* DejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int AtlasWidth = 1024;
constexpr int InitialAtlasHeight = 512;
// Heights of 512, 1024, 2048 and 4096 are tried before Load gives up.
constexpr int MaxAtlasHeight = 4096;
constexpr int GlyphPadding = 1;
// Should stay within the baked ranges; otherwise Find falls back to the first glyph.
constexpr char32_t Fallback = U'?';

struct CodeRange {
    char32_t first;
    int count;
};
// Printable ASCII, then the printable Latin-1 supplement.
constexpr std::array<CodeRange, 2> BakedRanges{{{U' ', 95}, {U'\u00A0', 96}}};

std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Font: could not open '" + path.string() + "' (is fonts-dejavu-core installed?).");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

std::filesystem::path Font::DefaultPath() { return DejaVuSans; }

Font Font::Load(const std::filesystem::path& path, float pixelHeight) {
    std::vector<unsigned char> data = ReadFile(path);
    stbtt_fontinfo info;
    // An empty file must not reach stb, which reads header bytes without knowing the length. The
    // -1 joins the value stb gives for data it does not recognise.
    int offset = data.empty() ? -1 : stbtt_GetFontOffsetForIndex(data.data(), 0);
    if (offset < 0 || stbtt_InitFont(&info, data.data(), offset) == 0)
        throw std::runtime_error("Font: '" + path.string() + "' is not a TrueType font.");

    std::vector<stbtt_packedchar> packed;
    std::vector<unsigned char> pixels;
    int atlasHeight = InitialAtlasHeight;
    for (;; atlasHeight *= 2) {
        if (atlasHeight > MaxAtlasHeight)
            throw std::runtime_error("Font: the glyphs of '" + path.string() + "' do not fit an atlas at " +
                                     std::to_string(pixelHeight) + " pixels; use a smaller size.");
        // Each attempt starts from cleared pixels and records, since one that failed may have
        // filled part of both.
        pixels.assign(static_cast<std::size_t>(AtlasWidth) * static_cast<std::size_t>(atlasHeight), 0);
        packed.assign(BakedRanges[0].count + BakedRanges[1].count, {});
        stbtt_pack_context context;
        if (stbtt_PackBegin(&context, pixels.data(), AtlasWidth, atlasHeight, 0, GlyphPadding, nullptr) == 0)
            throw std::runtime_error("Font: could not start packing '" + path.string() + "'.");
        std::array<stbtt_pack_range, BakedRanges.size()> ranges{};
        // Each range writes its records behind the previous one's: 0 to 94, then 95 to 190.
        stbtt_packedchar* next = packed.data();
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            ranges[i].font_size = pixelHeight;
            ranges[i].first_unicode_codepoint_in_range = static_cast<int>(BakedRanges[i].first);
            ranges[i].num_chars = BakedRanges[i].count;
            ranges[i].chardata_for_range = next;
            next += BakedRanges[i].count;
        }
        // Zero means that some glyph found no room. The context is closed before the result is
        // acted on, so a retry does not leak it.
        bool fits = stbtt_PackFontRanges(&context, data.data(), 0, ranges.data(), static_cast<int>(ranges.size())) != 0;
        stbtt_PackEnd(&context);
        if (fits) break;
    }

    Font font;
    font._pixelHeight = pixelHeight;
    float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    font._ascent = static_cast<float>(ascent) * scale;
    font._descent = static_cast<float>(descent) * scale;
    // The descent is negative, so subtracting it adds its depth: 900, -200 and a gap of 50 make
    // 1150 font units before scaling.
    font._lineHeight = static_cast<float>(ascent - descent + lineGap) * scale;

    // stb packs rows from the top; textures keep the bottom row first.
    font._atlas = std::make_shared<Texture2D>(AtlasWidth, atlasHeight, TextureFormat::R8);
    font._atlas->name = "Font atlas " + path.filename().string();
    font._atlas->SetWrap(TextureWrap::Clamp);
    std::vector<std::uint8_t> flipped(pixels.size());
    // In an atlas 512 rows high, row 0 moves to row 511.
    for (int row = 0; row < atlasHeight; ++row)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row) * AtlasWidth, AtlasWidth,
                    flipped.begin() + static_cast<std::ptrdiff_t>(atlasHeight - 1 - row) * AtlasWidth);
    font._atlas->SetBytes(flipped);

    std::size_t index = 0;
    for (const CodeRange& range : BakedRanges) {
        for (int i = 0; i < range.count; ++i, ++index) {
            // The pen starts at zero for each glyph, so the quad is relative to the pen and not to
            // its neighbours. The final 0 in the call keeps fractional positions instead of
            // snapping to whole pixels.
            float penX = 0, penY = 0;
            stbtt_aligned_quad quad;
            stbtt_GetPackedQuad(packed.data(), AtlasWidth, atlasHeight, static_cast<int>(index), &penX, &penY, &quad, 0);
            // Changing the sign swaps top and bottom: y0 = -30 and y1 = 8 become bottom -8 and top
            // 30. The v coordinates swap likewise to fit the flipped image.
            font._glyphs.push_back({range.first + static_cast<char32_t>(i), quad.x0, -quad.y1, quad.x1, -quad.y0,
                                    quad.s0, 1.0f - quad.t1, quad.s1, 1.0f - quad.t0, packed[index].xadvance});
        }
    }
    return font;
}

const Glyph& Font::Find(char32_t codePoint) const {
    auto found = std::lower_bound(_glyphs.begin(), _glyphs.end(), codePoint,
                                  [](const Glyph& glyph, char32_t code) { return glyph.codePoint < code; });
    if (found != _glyphs.end() && found->codePoint == codePoint) return *found;
    // Recurses once at most, because a missing fallback ends at the first glyph. The reference
    // points into this font and is valid only as long as its glyph list.
    return codePoint == Fallback ? _glyphs.front() : Find(Fallback);
}

} // namespace Platform
