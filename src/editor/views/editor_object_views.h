#pragma once
// The objects drawn on a road's cells: a mob in its display colour, a gem, a key.
//
// EditorMobView template fields: "_renderer" (the figure's MeshRenderer) and "_marker"? (the
// MeshRenderer of a disc under it, which shows the colour from above); both are coloured.

#include "platform/math/color.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"

namespace LevelEditor::Views {

class EditorMobView : public Platform::Cloneable<EditorMobView> {
public:
    /// Colours the figure (a colour override of its renderer; the material stays shared).
    void SetColor(Platform::Color color);
    Platform::Color Color() const { return _color; }

    static void LoadFields(EditorMobView& view, Platform::FieldReader& fields);

private:
    Platform::ObjectRef<Platform::MeshRenderer> _renderer;
    Platform::ObjectRef<Platform::MeshRenderer> _marker;
    Platform::Color _color = Platform::Color::white();
};

class EditorGemView : public Platform::Cloneable<EditorGemView> {};

class EditorKeyView : public Platform::Cloneable<EditorKeyView> {};

} // namespace LevelEditor::Views
