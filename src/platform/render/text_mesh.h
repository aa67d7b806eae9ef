#pragma once
// Text as a mesh of glyph quads, drawn with a ShaderKind::Text material whose main texture is the
// font's atlas. The quads lie in the xy plane facing -z, so a camera looking along +z reads them
// left to right; rebuild the mesh when the text changes.

#include <string_view>

#include "platform/render/font.h"
#include "platform/render/mesh.h"

namespace Platform {

enum class TextAlignment { Left, Center, Right };

struct TextLayout {
    /// World height of one line of the font's pixel height.
    float size = 1.0f;
    /// Where each line sits relative to x = 0.
    TextAlignment alignment = TextAlignment::Center;
};

/// The mesh of a UTF-8 text; '\n' starts a new line below. The first line is centred vertically
/// on y = 0.
Mesh BuildTextMesh(const Font& font, std::string_view utf8, TextLayout layout = {});

/// Replaces the contents of `mesh` with the text's. Its storage is kept, so relabelling with a
/// text no longer than the longest it held allocates nothing (main thread only: the work
/// buffers are shared).
void RebuildTextMesh(Mesh& mesh, const Font& font, std::string_view utf8, TextLayout layout = {});

} // namespace Platform
