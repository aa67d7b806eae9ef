/*
 * Checks when the font atlas is rebuilt and which glyphs it holds. Characters are requested first,
 * by RequireText or by a canvas preparing its texts, and a later build adds them. The generation
 * number shows how many builds there were, so the tests can tell one rebuild from several.
 */
#include <gtest/gtest.h>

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
    const std::uint32_t latinOnly = fonts.generation();

    // The dash lies outside Latin-1, yet it has to be in the first atlas already.
    fonts.RequireText("Level 3 — X1.5");
    EXPECT_FALSE(fonts.BuildIfNeeded()) << "Latin text needs no rebuild";

    Canvas canvas({1080, 1920}, {}, &fonts);
    canvas.root().CreateChild("Message").AddWidget<Text>().SetText("收集火柴人");
    canvas.PrepareFrame();
    // Five new characters cost a single rebuild.
    EXPECT_EQ(fonts.generation(), latinOnly + 1);
    for (char32_t shown : {U'收', U'集', U'火', U'柴', U'人'}) EXPECT_TRUE(fonts.HasGlyph(shown));
    for (char32_t other : {U'提', U'升', U'最', U'大'}) EXPECT_FALSE(fonts.HasGlyph(other));

    canvas.PrepareFrame();
    EXPECT_EQ(fonts.generation(), latinOnly + 1) << "a text is looked at once";
}

TEST(Fonts, TheAtlasIsNotRebuiltInsideAnImGuiFrame) {
    Fonts fonts;
    ImGuiHost host(fonts);
    host.BeginFrame({540, 960}, 1.0f / 60.0f);
    fonts.RequireText("相同颜色");
    // Requesting text within a frame is allowed and only the build throws. The request is kept, so
    // the next BeginFrame can carry it out.
    EXPECT_THROW(fonts.BuildIfNeeded(), std::logic_error);
    host.EndFrame();
    host.BeginFrame({540, 960}, 1.0f / 60.0f); // the next frame rebuilds before it starts
    host.EndFrame();
    EXPECT_TRUE(fonts.HasGlyph(U'相'));
}

TEST(Fonts, AMissingFontFileNamesTheFileAndItsPackage) {
    FontOptions options;
    // Only this font is replaced, so the error has to be about this file.
    options.cjkFont = "/nonexistent/wqy-microhei.ttc";
    try {
        Fonts fonts(options);
        FAIL() << "expected a FontError";
    } catch (const FontError& error) {
        EXPECT_STREQ(error.what(), "Can't open the UI font /nonexistent/wqy-microhei.ttc (install the Debian package "
                                   "fonts-wqy-microhei, scripts/setup does)");
    }
}

} // namespace
