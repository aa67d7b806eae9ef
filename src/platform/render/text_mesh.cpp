/*
 * Decodes UTF-8 and lays it out as one quad for each glyph that has an area, line by line.
 * RebuildTextMesh walks a line twice with the same decoder: first to sum the advances that
 * alignment needs, then to place the quads. Pen and baseline stay in font pixels and are scaled
 * only when corners are computed. The quads gather in buffers shared by all calls, which then
 * replace the mesh's contents.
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
    // The number of bytes after the lead. A byte from 0x80 to 0xBF can't start a sequence and
    // gives -1. When the text ends too early for the sequence, only the lead is consumed.
    int continuation = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (continuation < 0 || position + static_cast<std::size_t>(continuation) > text.size()) return Replacement;
    // Keeps the lead's payload bits. For the bytes C3 A9 the mask is 0x1F, which leaves 3, and (3
    // << 6) | 0x29 gives 0xE9.
    char32_t code = lead & (0x3F >> continuation);
    for (int i = 0; i < continuation; ++i) {
        unsigned char next = byte(position);
        // The offending byte is not consumed, so a new line right after a broken sequence still
        // ends the line.
        if ((next & 0xC0) != 0x80) return Replacement;
        code = (code << 6) | (next & 0x3F);
        ++position;
    }
    return code;
}

// Calls visit(code point) for each code point of one line, from `position` up to the next
// new line or the end; returns the position after the line's new line.
template <class Visit>
std::size_t ForEachInLine(std::string_view text, std::size_t position, Visit visit) {
    while (position < text.size()) {
        const char32_t code = NextCodePoint(text, position);
        if (code == NewLine) break;
        visit(code);
    }
    return position;
}

float LineWidth(const Font& font, std::string_view text, std::size_t position) {
    float width = 0.0f;
    ForEachInLine(text, position, [&](char32_t code) { width += font.Find(code).advance; });
    return width;
}

// The first three lists run in parallel, one entry per corner. Clearing keeps their capacity for
// the next text.
struct TextBuffers {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Vector3> normals;
    std::vector<std::int32_t> triangles;

    void Clear() {
        vertices.clear();
        uv.clear();
        normals.clear();
        triangles.clear();
    }
};

} // namespace

void RebuildTextMesh(Mesh& mesh, const Font& font, std::string_view utf8, TextLayout layout) {
    static TextBuffers buffers;
    buffers.Clear();
    const float scale = layout.size / font.pixelHeight();
    // With ascent 12 and descent -4 the baseline is -4, so the line spans from -8 to 8.
    const float firstBaseline = -(font.ascent() + font.descent()) * 0.5f;
    std::size_t position = 0;
    for (int lineIndex = 0;; ++lineIndex) {
        const float width = LineWidth(font, utf8, position);
        float penX = layout.alignment == TextAlignment::Left     ? 0.0f
                     : layout.alignment == TextAlignment::Center ? -width * 0.5f
                                                                 : -width;
        const float baseline = firstBaseline - static_cast<float>(lineIndex) * font.lineHeight();
        const std::size_t lineStart = position;
        position = ForEachInLine(utf8, position, [&](char32_t code) {
            const Glyph& glyph = font.Find(code);
            // A glyph without area adds no quad but still moves the pen.
            if (glyph.right > glyph.left && glyph.top > glyph.bottom) {
                auto first = static_cast<std::int32_t>(buffers.vertices.size());
                float left = (penX + glyph.left) * scale, right = (penX + glyph.right) * scale;
                float bottom = (baseline + glyph.bottom) * scale, top = (baseline + glyph.top) * scale;
                buffers.vertices.insert(buffers.vertices.end(),
                                        {{left, bottom, 0}, {left, top, 0}, {right, top, 0}, {right, bottom, 0}});
                buffers.uv.insert(buffers.uv.end(), {{glyph.u0, glyph.v0}, {glyph.u0, glyph.v1},
                                                     {glyph.u1, glyph.v1}, {glyph.u1, glyph.v0}});
                buffers.triangles.insert(buffers.triangles.end(),
                                         {first, first + 1, first + 2, first, first + 2, first + 3});
            }
            penX += glyph.advance;
        });
        // A new line is the only code point whose last byte is '\n'.
        const bool endedByNewLine = position > lineStart && utf8[position - 1] == '\n';
        // After "a\n" one more pass handles the empty second line, where position stays at
        // lineStart and the loop ends.
        if (!endedByNewLine) break;
    }
    buffers.normals.assign(buffers.vertices.size(), Vector3::back());
    // The old indices go first, since they could point past the end of a shorter vertex list.
    mesh.SetTriangles({});
    mesh.SetVertices(buffers.vertices);
    mesh.SetUVs(buffers.uv);
    mesh.SetNormals(buffers.normals);
    mesh.SetTriangles(buffers.triangles);
}

Mesh BuildTextMesh(const Font& font, std::string_view utf8, TextLayout layout) {
    Mesh mesh("Text");
    RebuildTextMesh(mesh, font, utf8, layout);
    return mesh;
}

} // namespace Platform
