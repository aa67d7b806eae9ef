#pragma once
// The UI fonts in one ImGui font atlas: DejaVu Sans for Latin text, with the CJK glyphs merged in
// from WenQuanYi Micro Hei — only those the shown texts use, never a whole CJK range, so the
// atlas stays small and quick to build.
//
// Texts announce their characters (RequireText; canvases do it for their texts in
// PrepareFrame); a character the atlas lacks marks it for a rebuild, which BuildIfNeeded makes
// between ImGui frames. An atlas of metrics only (glyphImages off) is first built at the first
// BuildIfNeeded or the first look at a font, so the characters of the first texts are in it from
// the start; one with images is built when the fonts are made, before any frame. generation() counts builds: the renderer uploads the atlas texture
// again whenever it changed. The atlas holds two fonts: the tools' small one first (ImGui's
// default font for the tool windows) and the canvas font, rasterised large and scaled down to
// each text's size. Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

struct ImFont;
struct ImFontAtlas;
struct ImFontGlyphRangesBuilder;
struct stbtt_fontinfo;

namespace Platform::Ui {

/// A font file is missing or unreadable, or the atlas cannot be built.
class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FontOptions {
    static constexpr std::string_view DefaultLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr std::string_view DefaultCjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    static constexpr float DefaultCanvasPixelSize = 48.0f;
    static constexpr float DefaultToolsPixelSize = 15.0f;

    std::filesystem::path latinFont{DefaultLatinFont};
    std::filesystem::path cjkFont{DefaultCjkFont};
    /// The size canvas glyphs are rasterised at.
    float canvasPixelSize = DefaultCanvasPixelSize;
    float toolsPixelSize = DefaultToolsPixelSize;
    /// False for a host that draws nothing: the atlas gets the glyphs' metrics (texts are measured
    /// and wrapped exactly as with images) but no glyph is rasterised.
    bool glyphImages = true;
};

class Fonts {
public:
    /// Reads the Latin font file and checks the CJK one (FontError naming a missing file and its
    /// package, or a Latin file that is not a TrueType font). The CJK face is read and merged in
    /// from the first build whose texts have a character the Latin face lacks: until then it
    /// would add nothing but the cost of reading it.
    explicit Fonts(FontOptions options = {});
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// Makes sure the atlas will hold every character of `utf8` (from the next build on).
    void RequireText(std::string_view utf8);
    bool needsBuild() const { return _needsBuild; }
    /// Rebuilds the atlas when texts need new glyphs; true when it did. Throws
    /// std::logic_error inside an ImGui frame (the atlas is in use until ImGui::Render).
    bool BuildIfNeeded();
    /// Counts the builds of the atlas.
    std::uint32_t generation() const { return _generation; }
    /// Whether the built atlas has a glyph of its own for `codepoint` (not the fallback).
    bool HasGlyph(char32_t codepoint) const;

    ImFontAtlas& atlas() const { return *_atlas; }
    ImFont& canvasFont() const {
        BuildFirst();
        return *_canvasFont;
    }
    ImFont& toolsFont() const {
        BuildFirst();
        return *_toolsFont;
    }

private:
    /// The first build, for a look at a font before any BuildIfNeeded.
    void BuildFirst() const;
    void Build();

    FontOptions _options;
    std::vector<unsigned char> _latinData;
    std::unique_ptr<stbtt_fontinfo> _latinFace;  // over _latinData, for which glyphs it has
    std::vector<unsigned char> _cjkData;  // read when first needed
    bool _needsCjk = false;
    std::unique_ptr<ImFontAtlas> _atlas;
    std::unique_ptr<ImFontGlyphRangesBuilder> _wanted;
    std::vector<unsigned short> _ranges;
    ImFont* _canvasFont = nullptr;
    ImFont* _toolsFont = nullptr;
    bool _needsBuild = true;
    std::uint32_t _generation = 0;
};

} // namespace Platform::Ui
