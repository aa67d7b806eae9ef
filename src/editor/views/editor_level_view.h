#pragma once
// The 3D level of the editor: the segment views under its content, in level order, and the
// end marker after the last segment.

#include <vector>

#include "editor/components/editor_buttons.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/transform.h"

namespace LevelEditor::Views {

class EditorLevelView : public Platform::Cloneable<EditorLevelView> {
public:
    /// Parent of the segment views; throws std::logic_error naming the field when unset.
    Platform::Transform& Content() const;
    Platform::Transform& EndSegment() const;
    /// Every EditorSegmentTransform under the content, in hierarchy order, as last read.
    const std::vector<Components::EditorSegmentTransform*>& Segments() const { return _segments; }
    /// Reads the segment list again.
    void RefreshSegments();

    /// Template fields: "_content", "_endSegment" (objects of the template).
    static void LoadFields(EditorLevelView& view, Platform::FieldReader& fields);

private:
    Platform::ObjectRef<Platform::Transform> _content;
    Platform::ObjectRef<Platform::Transform> _endSegment;
    std::vector<Components::EditorSegmentTransform*> _segments;
};

} // namespace LevelEditor::Views
