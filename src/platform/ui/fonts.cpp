#include "platform/ui/fonts.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <stb_truetype.h>

#include <fstream>
#include <type_traits>

#include "platform/ui/font_metrics_builder.h"

namespace Platform::Ui {

namespace {

static_assert(std::is_same_v<ImWchar, unsigned short>, "glyph ranges are stored as ImGui's 16-bit characters");

// Always in the atlas: Basic Latin, Latin-1 Supplement, Latin Extended-A, General Punctuation
// (dashes, quotes, ellipsis), the euro sign and the replacement character that stands in for a
// glyph no font has.
constexpr ImWchar LatinRanges[] = {0x0020, 0x017F, 0x2010, 0x205E, 0x20AC, 0x20AC, 0xFFFD, 0xFFFD, 0};
constexpr char32_t FirstPrintable = 0x20;
// The canvas font is rasterised large, so it needs no horizontal oversampling.
constexpr int CanvasOversample = 1;
// The first face of the collection is WenQuanYi Micro Hei (the second is its mono face).
constexpr int CjkFaceIndex = 0;
constexpr std::string_view LatinPackage = "fonts-dejavu-core";
constexpr std::string_view CjkPackage = "fonts-wqy-microhei";

std::vector<unsigned char> ReadFontFile(const std::filesystem::path& file, std::string_view package) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream)
        throw FontError("Can't open the UI font " + file.string() + " (install the Debian package " +
                        std::string(package) + ", scripts/setup does)");
    const std::streamsize size = stream.tellg();
    if (size <= 0) throw FontError("The UI font " + file.string() + " is empty");
    std::vector<unsigned char> data(static_cast<std::size_t>(size));
    stream.seekg(0);
    if (!stream.read(reinterpret_cast<char*>(data.data()), size))
        throw FontError("Can't read the UI font " + file.string());
    return data;
}

void RequireReadable(const std::filesystem::path& file, std::string_view package) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream)
        throw FontError("Can't open the UI font " + file.string() + " (install the Debian package " +
                        std::string(package) + ", scripts/setup does)");
    if (stream.tellg() <= 0) throw FontError("The UI font " + file.string() + " is empty");
}

bool InLatinRanges(unsigned int codepoint) {
    for (const ImWchar* range = LatinRanges; range[0] != 0; range += 2)
        if (codepoint >= range[0] && codepoint <= range[1]) return true;
    return false;
}

// `cjk` empty: the Latin face alone. The atlas copies the font data it does not own into every
// font added (megabytes for the CJK face, at every build), so it is handed the data as its own;
// DisownFontData takes it back before the atlas would free it.
ImFont* AddMergedFont(ImFontAtlas& atlas, std::vector<unsigned char>& latin, std::vector<unsigned char>& cjk,
                      float pixelSize, int oversample, const ImWchar* ranges) {
    ImFontConfig latinConfig;
    latinConfig.FontDataOwnedByAtlas = true;
    latinConfig.OversampleH = oversample;
    ImFont* font = atlas.AddFontFromMemoryTTF(latin.data(), static_cast<int>(latin.size()), pixelSize, &latinConfig,
                                              ranges);
    if (cjk.empty()) return font;
    // Merged fonts add only the glyphs the fonts before them lack, so the CJK face fills in
    // exactly the wanted characters that DejaVu does not have.
    ImFontConfig cjkConfig;
    cjkConfig.FontDataOwnedByAtlas = true;
    cjkConfig.MergeMode = true;
    cjkConfig.FontNo = CjkFaceIndex;
    cjkConfig.OversampleH = oversample;
    atlas.AddFontFromMemoryTTF(cjk.data(), static_cast<int>(cjk.size()), pixelSize, &cjkConfig, ranges);
    return font;
}

/// The font data stays with Fonts: the atlas must not free it when it clears its inputs.
void DisownFontData(ImFontAtlas& atlas) {
    for (ImFontConfig& config : atlas.ConfigData) config.FontDataOwnedByAtlas = false;
}

} // namespace

Fonts::Fonts(FontOptions options)
    : _options(std::move(options)),
      _latinData(ReadFontFile(_options.latinFont, LatinPackage)),
      _latinFace(std::make_unique<stbtt_fontinfo>()),
      _atlas(std::make_unique<ImFontAtlas>()),
      _wanted(std::make_unique<ImFontGlyphRangesBuilder>()) {
    const int offset = stbtt_GetFontOffsetForIndex(_latinData.data(), 0);
    if (offset < 0 || !stbtt_InitFont(_latinFace.get(), _latinData.data(), offset))
        throw FontError("The UI font " + _options.latinFont.string() + " is not a TrueType font");
    RequireReadable(_options.cjkFont, CjkPackage);
    _wanted->AddRanges(LatinRanges);
    // An atlas of images is rasterised before the first frame, so that frame does not wait for
    // it; one of metrics is quick, and waits for the first texts.
    if (_options.glyphImages) Build();
    else _atlas->FontBuilderIO = &FontMetricsBuilder();
}

Fonts::~Fonts() { DisownFontData(*_atlas); }

void Fonts::RequireText(std::string_view utf8) {
    const char* text = utf8.data();
    const char* end = text + utf8.size();
    while (text < end) {
        unsigned int codepoint = 0;
        int length = ImTextCharFromUtf8(&codepoint, text, end);
        if (length <= 0) break;
        text += length;
        if (codepoint < FirstPrintable || codepoint > IM_UNICODE_CODEPOINT_MAX) continue;
        if (_wanted->GetBit(codepoint)) continue;
        _wanted->SetBit(codepoint);
        _needsBuild = true;
        // The CJK face only fills in what the Latin one lacks (a symbol such as ▶ it has).
        if (!InLatinRanges(codepoint) && stbtt_FindGlyphIndex(_latinFace.get(), static_cast<int>(codepoint)) == 0)
            _needsCjk = true;
    }
}

bool Fonts::BuildIfNeeded() {
    if (!_needsBuild) return false;
    Build();
    return true;
}

void Fonts::BuildFirst() const {
    if (_generation == 0) const_cast<Fonts&>(*this).Build();
}

void Fonts::Build() {
    if (_atlas->Locked)
        throw std::logic_error("The UI font atlas can't be rebuilt inside an ImGui frame: rebuild it before "
                               "ImGui::NewFrame (Canvas::PrepareFrame and ImGuiHost::BeginFrame do)");
    ImVector<ImWchar> ranges;
    _wanted->BuildRanges(&ranges);
    _ranges.assign(ranges.begin(), ranges.end());

    if (_needsCjk && _cjkData.empty()) _cjkData = ReadFontFile(_options.cjkFont, CjkPackage);
    DisownFontData(*_atlas);
    _atlas->Clear();
    // The tools font comes first: ImGui's windows use the atlas's first font.
    _toolsFont = AddMergedFont(*_atlas, _latinData, _cjkData, _options.toolsPixelSize,
                               ImFontConfig().OversampleH, _ranges.data());
    _canvasFont = AddMergedFont(*_atlas, _latinData, _cjkData, _options.canvasPixelSize, CanvasOversample,
                                _ranges.data());
    if (!_toolsFont || !_canvasFont || !_atlas->Build())
        throw FontError("Can't build the UI font atlas from " + _options.latinFont.string() + " and " +
                        _options.cjkFont.string() + " (is one of them not a TrueType font?)");
    _needsBuild = false;
    ++_generation;
}

bool Fonts::HasGlyph(char32_t codepoint) const {
    if (codepoint > IM_UNICODE_CODEPOINT_MAX) return false;
    return canvasFont().FindGlyphNoFallback(static_cast<ImWchar>(codepoint)) != nullptr;
}

} // namespace Platform::Ui
