/*
 * Checks which glyphs the UI font atlas holds, when it is rebuilt, and how its texts are measured.
 * Texts are first announced to the fonts, by hand or by a canvas preparing its frame, and a build
 * then adds the glyphs they need. A build is refused while an ImGui frame is open, so new text has
 * to wait for the next frame to start.
 */
#include <gtest/gtest.h>

#include <imgui.h>

#include <string>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/fonts.h"
#include "platform/ui/imgui_host.h"
#include "platform/ui/text.h"

namespace {

using namespace Platform;
using namespace Platform::Ui;

TEST(Fonts, TheAtlasHoldsTheCjkGlyphsOfTheShownTextsAndNoOthers) {
    Fonts fonts;
    EXPECT_TRUE(fonts.HasGlyph(U'A'));
    EXPECT_TRUE(fonts.HasGlyph(U'é'));
    EXPECT_FALSE(fonts.HasGlyph(U'收'));
    // Remembers the build number of the first atlas, so the checks below can tell one rebuild from
    // none or several.
    const std::uint32_t latinOnly = fonts.generation();

    fonts.RequireText("Level 3 — X1.5");
    EXPECT_FALSE(fonts.BuildIfNeeded()) << "Latin text needs no rebuild";

    Canvas canvas({1080, 1920}, {}, &fonts);
    canvas.root().CreateChild("Message").AddWidget<Text>().SetText("收集火柴人");
    // Preparing the canvas finds the new text, requests its glyphs and rebuilds, with no direct
    // call to the fonts.
    canvas.PrepareFrame();
    EXPECT_EQ(fonts.generation(), latinOnly + 1);
    for (char32_t shown : {U'收', U'集', U'火', U'柴', U'人'}) EXPECT_TRUE(fonts.HasGlyph(shown));
    // The atlas takes the characters that were shown, not the whole CJK range.
    for (char32_t other : {U'提', U'升', U'最', U'大'}) EXPECT_FALSE(fonts.HasGlyph(other));

    canvas.PrepareFrame();
    EXPECT_EQ(fonts.generation(), latinOnly + 1) << "a text is looked at once";
}

TEST(Fonts, TheAtlasIsNotRebuiltInsideAnImGuiFrame) {
    Fonts fonts;
    ImGuiHost host(fonts);
    host.BeginFrame({540, 960}, 1.0f / 60.0f);
    // The request itself is allowed inside a frame; it is only the rebuild that throws, and the
    // request stays pending.
    fonts.RequireText("相同颜色");
    EXPECT_THROW(fonts.BuildIfNeeded(), std::logic_error);
    host.EndFrame();
    host.BeginFrame({540, 960}, 1.0f / 60.0f); // the next frame rebuilds before it starts
    host.EndFrame();
    EXPECT_TRUE(fonts.HasGlyph(U'相'));
}

// A host that draws nothing builds its atlas without glyph images; texts must measure and wrap
// there exactly as where they are drawn, or a layout (and what a tap hits) would differ.
TEST(Fonts, AnAtlasWithoutGlyphImagesMeasuresTextsAsTheDrawnOneDoes) {
    const std::vector<std::string> texts = {"Level 3 — X1.5", "▶ FREE", "收集火柴人 Skins ×2", "Ünïcödé…\tTab"};
    FontOptions metricsOnly;
    metricsOnly.glyphImages = false;
    Fonts drawn;
    Fonts measured(metricsOnly);
    // Both atlases need the same requests before they are built, or they would differ in glyphs
    // and not just in images.
    for (const std::string& text : texts) {
        drawn.RequireText(text);
        measured.RequireText(text);
    }
    drawn.BuildIfNeeded();
    measured.BuildIfNeeded();
    // Pointers to the two accessors let the same checks run on the canvas font and the tools font
    // of both atlases.
    for (auto font : {&Fonts::canvasFont, &Fonts::toolsFont}) {
        const ImFont& a = (drawn.*font)();
        const ImFont& b = (measured.*font)();
        EXPECT_EQ(a.FontSize, b.FontSize);
        EXPECT_EQ(a.Ascent, b.Ascent);
        EXPECT_EQ(a.Descent, b.Descent);
        EXPECT_EQ(a.FallbackAdvanceX, b.FallbackAdvanceX);
        EXPECT_EQ(a.FallbackChar, b.FallbackChar);
        ASSERT_EQ(a.Glyphs.Size, b.Glyphs.Size);
        ASSERT_EQ(a.IndexAdvanceX.Size, b.IndexAdvanceX.Size);
        for (int i = 0; i < a.IndexAdvanceX.Size; ++i) {
            // Advances are compared exactly, since even a small difference per glyph adds up along
            // a line and can move a line break.
            ASSERT_EQ(a.IndexAdvanceX[i], b.IndexAdvanceX[i]) << "codepoint " << i;
            // The lookup without fallback returns null for an absent glyph, so this compares which
            // characters exist and not just their widths.
            ASSERT_EQ(a.FindGlyphNoFallback(static_cast<ImWchar>(i)) != nullptr,
                      b.FindGlyphNoFallback(static_cast<ImWchar>(i)) != nullptr)
                << "codepoint " << i;
        }
        for (const std::string& text : texts) {
            const char* end = text.data() + text.size();
            // A wrap width of 0 turns wrapping off and the maximum width is far out of reach, so
            // this measures the full text at size 40.
            const ImVec2 sizeA = a.CalcTextSizeA(40.0f, 1e9f, 0.0f, text.data(), end);
            const ImVec2 sizeB = b.CalcTextSizeA(40.0f, 1e9f, 0.0f, text.data(), end);
            EXPECT_EQ(sizeA.x, sizeB.x) << text;
            EXPECT_EQ(sizeA.y, sizeB.y) << text;
            // Both calls return a pointer into the same text, so equal pointers mean that the line
            // breaks at the same character.
            EXPECT_EQ(a.CalcWordWrapPositionA(1.0f, text.data(), end, 150.0f),
                      b.CalcWordWrapPositionA(1.0f, text.data(), end, 150.0f))
                << text;
        }
    }
    EXPECT_TRUE(measured.HasGlyph(U'收'));
    EXPECT_FALSE(measured.HasGlyph(U'提'));
}

TEST(Fonts, AMissingFontFileNamesTheFileAndItsPackage) {
    FontOptions options;
    options.cjkFont = "/nonexistent/wqy-microhei.ttc";
    try {
        // The constructor itself opens the font, so the error comes here and not at a later build.
        Fonts fonts(options);
        FAIL() << "expected a FontError";
    } catch (const FontError& error) {
        EXPECT_STREQ(error.what(), "Can't open the UI font /nonexistent/wqy-microhei.ttc (install the Debian package "
                                   "fonts-wqy-microhei, scripts/setup does)");
    }
}

} // namespace
