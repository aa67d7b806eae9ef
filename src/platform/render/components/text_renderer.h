#pragma once
// Text in the 3D world ("TextRenderer" in templates): a label drawn as glyph quads in the object's
// xy plane, facing -z (turn the object to lay it on a surface), with the default font. The mesh
// is the renderer's own and is rebuilt in place when the text changes, so relabelling with texts
// no longer than before allocates nothing. Every label shares one Text material (the font atlas);
// its colour is a "_Color" override.
//
// Template fields: {"text"?: string (default empty), "size"?: world height of a line of the
// font (default 1, > 0), "alignment"?: "left" | "center" | "right" (default "center"),
// "color"?: {r, g, b, a} (default opaque white)}.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/components/scene_rendering.h"
#include "platform/render/font.h"
#include "platform/render/mesh.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/field_reader.h"

namespace Platform {

/// DejaVu Sans at the default pixel height, baked at the first call and kept for the process.
const Font& DefaultWorldFont();

class TextRenderer final : public Cloneable<TextRenderer, RenderComponent> {
public:
    TextRenderer();
    /// A copy has its own mesh with the same text.
    TextRenderer(const TextRenderer& other);

    const std::string& text() const { return _text; }
    /// Shows `text`; the same text again changes nothing.
    void SetText(std::string_view text);
    const TextLayout& layout() const { return _layout; }
    void SetLayout(TextLayout layout);
    Color color() const { return _color; }
    void SetColor(Color color);

    /// The glyph quads of the text, in the object's space.
    const Mesh& mesh() const;

    void AppendItems(std::vector<const RenderItem*>& items) override;

    static void LoadFields(TextRenderer& renderer, FieldReader& fields);

private:
    /// Builds the mesh when the text or the layout changed since it was last built.
    void Refresh() const;

    std::string _text;
    TextLayout _layout;
    Color _color = Color::white();
    std::shared_ptr<Mesh> _mesh;
    mutable bool _isStale = true;
    RenderItem _item;
};

} // namespace Platform
