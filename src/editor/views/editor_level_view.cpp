/*
 * Resolves the template objects of the 3D level and lists the segments under its content. The list
 * is a snapshot of pointers, so RefreshSegments has to run after segments are added, removed or
 * reordered and before Segments is read. An unset reference throws on use, not on loading.
 */
#include "editor/views/editor_level_view.h"

#include <stdexcept>

#include "platform/scene/game_object.h"

namespace LevelEditor::Views {

namespace {

Platform::Transform& Require(const Platform::ObjectRef<Platform::Transform>& reference, const char* field,
                             const Platform::Component& view) {
    Platform::Transform* transform = reference.get();
    if (!transform)
        throw std::logic_error("EditorLevelView on '" + view.name() + "': " + field +
                               " is not set; give the template's EditorLevelView that object");
    return *transform;
}

} // namespace

Platform::Transform& EditorLevelView::Content() const { return Require(_content, "_content", *this); }
Platform::Transform& EditorLevelView::EndSegment() const { return Require(_endSegment, "_endSegment", *this); }

void EditorLevelView::RefreshSegments() {
    // Cleared first, so if Content throws, no old pointers stay in the list.
    _segments.clear();
    Content().gameObject().GetComponentsInChildren(_segments, true);
}

void EditorLevelView::LoadFields(EditorLevelView& view, Platform::FieldReader& fields) {
    fields.ReadReference("_content", view._content);
    fields.ReadReference("_endSegment", view._endSegment);
}

} // namespace LevelEditor::Views
