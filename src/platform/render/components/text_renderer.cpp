/*
 * Keeps a text label as a glyph mesh and hands it over as one render item. Changes to text or
 * layout only mark the mesh stale; it is rebuilt when next drawn or asked for, so several changes
 * in a row cost one rebuild. Colour is a property override and never touches the mesh. The font
 * and the material are shared by all labels and made on first use.
 */
#include "platform/render/components/text_renderer.h"

#include <utility>

#include "platform/render/material.h"
#include "platform/render/shader_kind.h"
#include "platform/render/shader_property.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Platform {

namespace {

const std::shared_ptr<Material>& SharedTextMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto made = std::make_shared<Material>(ShaderKind::Text, "World text");
        made->SetMainTexture(DefaultWorldFont().atlas());
        return made;
    }();
    return material;
}

// Relies on Fail throwing, since no alignment is left to return for an unknown name.
TextAlignment AlignmentNamed(FieldReader& fields, std::string_view field, const std::string& name) {
    if (name == "left") return TextAlignment::Left;
    if (name == "center") return TextAlignment::Center;
    if (name == "right") return TextAlignment::Right;
    fields.Fail(field, "must be \"left\", \"center\" or \"right\", not \"" + name + "\"");
}

} // namespace

const Font& DefaultWorldFont() {
    static const Font font = Font::Load(Font::DefaultPath());
    return font;
}

TextRenderer::TextRenderer() : _mesh(std::make_shared<Mesh>("Text")) { SetColor(_color); }

// The mesh is copied in depth because Refresh rewrites it in place: with a shared one, a new text
// on the copy would also change the original.
TextRenderer::TextRenderer(const TextRenderer& other)
    : Cloneable(other), _text(other._text), _layout(other._layout), _color(other._color),
      _mesh(std::make_shared<Mesh>(*other._mesh)), _isStale(other._isStale), _item(other._item) {
    // The copied item still points at the other label's mesh; AppendItems sets this label's own
    // before drawing.
    _item.mesh = nullptr;
}

void TextRenderer::SetText(std::string_view text) {
    if (text == _text) return;
    _text.assign(text);
    _isStale = true;
}

void TextRenderer::SetLayout(TextLayout layout) {
    _layout = layout;
    _isStale = true;
}

void TextRenderer::SetColor(Color color) {
    _color = color;
    _item.propertyBlock.SetColor(ShaderProperty::Color, color);
}

const Mesh& TextRenderer::mesh() const {
    Refresh();
    return *_mesh;
}

// Const so that mesh() can call it: the flag is mutable and the mesh is reached through a pointer.
// The flag is cleared last, so a rebuild that throws is tried again at the next call.
void TextRenderer::Refresh() const {
    if (!_isStale) return;
    RebuildTextMesh(*_mesh, DefaultWorldFont(), _text, _layout);
    _isStale = false;
}

void TextRenderer::AppendItems(std::vector<const RenderItem*>& items) {
    Refresh();
    // A text that yields no glyph quads, such as an empty one, adds no item.
    if (_mesh->vertexCount() == 0) return;
    if (_item.mesh != _mesh) _item.mesh = _mesh;
    // Set at the first draw rather than in the constructor, so creating or loading a label does
    // not bake the font.
    if (!_item.materials.Shared(0)) _item.materials.SetShared(0, SharedTextMaterial());
    _item.localToWorld = transform().localToWorldMatrix();
    _item.layer = gameObject().layer();
    items.push_back(&_item);
}

void TextRenderer::LoadFields(TextRenderer& renderer, FieldReader& fields) {
    std::string text;
    if (fields.ReadOptional("text", text)) renderer.SetText(text);
    TextLayout layout;
    // Written as a negated comparison so that NaN is refused along with 0 and negative sizes.
    if (fields.ReadOptional("size", layout.size) && !(layout.size > 0.0f)) fields.Fail("size", "must be > 0");
    std::string alignment;
    if (fields.ReadOptional("alignment", alignment)) layout.alignment = AlignmentNamed(fields, "alignment", alignment);
    // Replaces the whole layout, so a field missing from the template takes TextLayout's default.
    renderer.SetLayout(layout);
    Color color = Color::white();
    if (fields.ReadOptional("color", color)) renderer.SetColor(color);
}

} // namespace Platform
