#include "editor/views/editor_object_views.h"

#include "platform/render/shader_property.h"

namespace LevelEditor::Views {

void EditorMobView::SetColor(Platform::Color color) {
    _color = color;
    if (Platform::MeshRenderer* renderer = _renderer.get())
        renderer->propertyBlock().SetColor(Platform::ShaderProperty::Color, color);
}

void EditorMobView::LoadFields(EditorMobView& view, Platform::FieldReader& fields) {
    fields.ReadReference("_renderer", view._renderer);
}

} // namespace LevelEditor::Views
