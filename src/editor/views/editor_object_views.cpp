/*
 * Loads a mob's renderers and colours those that are set through their property blocks.
 */
#include "editor/views/editor_object_views.h"

#include "platform/render/shader_property.h"

namespace LevelEditor::Views {

void EditorMobView::SetColor(Platform::Color color) {
    _color = color;
    for (const auto* part : {&_renderer, &_marker})
        if (Platform::MeshRenderer* renderer = part->get())
            renderer->propertyBlock().SetColor(Platform::ShaderProperty::Color, color);
}

void EditorMobView::LoadFields(EditorMobView& view, Platform::FieldReader& fields) {
    fields.ReadReference("_renderer", view._renderer);
    std::string marker;
    // ReadOptional serves only to test that the field is there; its text is dropped and the
    // reference is read under the same name.
    if (fields.ReadOptional("_marker", marker)) fields.ReadReference("_marker", view._marker);
}

} // namespace LevelEditor::Views
