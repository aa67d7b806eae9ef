/*
 * Turns UTF-8 text into one mesh with a quad for each glyph that has an area. SplitLines() decodes
 * the bytes and cuts at newlines, LineWidth() measures a line for its alignment, and
 * BuildTextMesh() moves a pen along it, adding four vertices and two triangles per quad. Positions
 * are in font pixels until they are multiplied by the scale.
 */
#include "platform/render/text_mesh.h"

#include <vector>

namespace Platform {
namespace {

constexpr char32_t Replacement = U'?';
constexpr char32_t NewLine = U'\n';

// Decodes one code point and advances; malformed bytes become the replacement character.
char32_t NextCodePoint(std::string_view text, std::size_t& position) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(position++);
    if (lead < 0x80) return lead;
    int continuation = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    // Only the lead byte has been consumed here, so after a stray continuation byte or a sequence
    // cut off by the end, decoding resumes at the very next byte.
    if (continuation < 0 || position + static_cast<std::size_t>(continuation) > text.size()) return Replacement;
    // The mask keeps the lead's payload bits. For E2 82 AC, two bytes follow and the mask is 0x0F,
    // giving 2; the loop then makes 0x82 and finally 0x20AC, the euro sign.
    char32_t code = lead & (0x3F >> continuation);
    for (int i = 0; i < continuation; ++i) {
        unsigned char next = byte(position);
        // The offending byte is not skipped, so a newline that interrupts a broken sequence still
        // starts a line.
        if ((next & 0xC0) != 0x80) return Replacement;
        code = (code << 6) | (next & 0x3F);
        ++position;
    }
    return code;
}

std::vector<std::u32string> SplitLines(std::string_view utf8) {
    // Starting with one line means empty text gives one empty line, and a text ending in a newline
    // gets an empty last line.
    std::vector<std::u32string> lines(1);
    for (std::size_t position = 0; position < utf8.size();) {
        char32_t code = NextCodePoint(utf8, position);
        if (code == NewLine) lines.emplace_back();
        else lines.back().push_back(code);
    }
    return lines;
}

float LineWidth(const Font& font, const std::u32string& line) {
    float width = 0.0f;
    for (char32_t code : line) width += font.Find(code).advance;
    return width;
}

} // namespace

Mesh BuildTextMesh(const Font& font, std::string_view utf8, TextLayout layout) {
    float scale = layout.size / font.pixelHeight();
    // Puts the middle between ascent and descent at y = 0. With ascent 12 and descent -4 the
    // baseline is -4, and the line reaches from -8 to 8.
    float firstBaseline = -(font.ascent() + font.descent()) * 0.5f;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<std::int32_t> triangles;
    std::vector<std::u32string> lines = SplitLines(utf8);
    for (std::size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        const std::u32string& line = lines[lineIndex];
        float width = LineWidth(font, line);
        float penX = layout.alignment == TextAlignment::Left     ? 0.0f
                     : layout.alignment == TextAlignment::Center ? -width * 0.5f
                                                                 : -width;
        float baseline = firstBaseline - static_cast<float>(lineIndex) * font.lineHeight();
        for (char32_t code : line) {
            const Glyph& glyph = font.Find(code);
            // A glyph without area, as a space commonly is, adds no quad but still moves the pen.
            if (glyph.right > glyph.left && glyph.top > glyph.bottom) {
                // Read before the corners are inserted, so the indices refer to this quad: the
                // second one starts at 4 and uses 4, 5, 6 and 4, 6, 7.
                auto first = static_cast<std::int32_t>(vertices.size());
                float left = (penX + glyph.left) * scale, right = (penX + glyph.right) * scale;
                float bottom = (baseline + glyph.bottom) * scale, top = (baseline + glyph.top) * scale;
                vertices.insert(vertices.end(), {{left, bottom, 0}, {left, top, 0}, {right, top, 0}, {right, bottom, 0}});
                uv.insert(uv.end(), {{glyph.u0, glyph.v0}, {glyph.u0, glyph.v1}, {glyph.u1, glyph.v1}, {glyph.u1, glyph.v0}});
                triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
            }
            penX += glyph.advance;
        }
    }
    Mesh mesh("Text");
    mesh.SetVertices(vertices);
    mesh.SetUVs(uv);
    std::vector<Vector3> normals(vertices.size(), Vector3::back());
    mesh.SetNormals(normals);
    mesh.SetTriangles(triangles);
    return mesh;
}

} // namespace Platform
