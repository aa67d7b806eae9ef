/*
 * Builds text meshes from the default font and checks them through vertex counts, bounds and
 * texture coordinates, then checks the error for a missing font file. The mesh tests share one
 * font, loaded before the first of them and released after the last.
 */
#include "platform/render/text_mesh.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Platform {
namespace {

class TextMeshTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { font = std::make_unique<Font>(Font::Load(Font::DefaultPath())); }
    static void TearDownTestSuite() { font.reset(); }
    static std::unique_ptr<Font> font;
};

std::unique_ptr<Font> TextMeshTest::font;

TEST_F(TextMeshTest, OneQuadPerVisibleGlyphLaidOutByAlignment) {
    Mesh centred = BuildTextMesh(*font, "X1.2", {.size = 2.0f, .alignment = TextAlignment::Center});
    // Four visible glyphs with four corners each give 16 vertices; two triangles per quad take 6
    // indices, so 24 in all.
    EXPECT_EQ(centred.vertexCount(), 4 * 4);
    EXPECT_EQ(centred.GetTriangles(0).size(), 4u * 6u);
    EXPECT_NEAR(centred.bounds().center.x, 0.0f, 0.15f);
    EXPECT_NEAR(centred.bounds().center.y, 0.0f, 0.5f);
    EXPECT_LT(centred.bounds().size().y, 2.0f);
    EXPECT_EQ(centred.normals()[0], Vector3::back()) << "faces a camera looking along +z";

    Mesh left = BuildTextMesh(*font, "X1.2", {.size = 2.0f, .alignment = TextAlignment::Left});
    Mesh right = BuildTextMesh(*font, "X1.2", {.size = 2.0f, .alignment = TextAlignment::Right});
    EXPECT_GE(left.bounds().min().x, -0.01f);
    EXPECT_LE(right.bounds().max().x, 0.01f);

    Mesh spaced = BuildTextMesh(*font, "A B");
    EXPECT_EQ(spaced.vertexCount(), 2 * 4) << "a space moves the pen but has no quad";
    Mesh twoLines = BuildTextMesh(*font, "A\nB");
    // Vertices come four to a glyph in text order, so vertex 0 belongs to A and vertex 4 to B.
    EXPECT_LT(twoLines.vertices()[4].y, twoLines.vertices()[0].y) << "the second line is below";
}

TEST_F(TextMeshTest, UnknownAndMalformedCharactersShowAsQuestionMarks) {
    Mesh question = BuildTextMesh(*font, "?");
    // A complete three-byte character, a byte that UTF-8 does not allow, and a lead byte without
    // its continuation. Equal UVs also prove that each gives one quad, not one per byte.
    for (std::string_view text : {"\xE4\xB8\xAD", "\xFF", "\xC3"}) {
        Mesh mesh = BuildTextMesh(*font, text);
        EXPECT_EQ(mesh.uv(), question.uv()) << "bytes of " << text.size();
    }
    Mesh accented = BuildTextMesh(*font, "\xC3\xA9");
    EXPECT_NE(accented.uv(), question.uv()) << "Latin-1 letters are in the atlas";
}

TEST(Font, AMissingFileNamesItself) {
    try {
        Font::Load("/no/such/font.ttf");
        FAIL() << "loaded a missing font";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/no/such/font.ttf"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace Platform
