/*
 * Gives the editor's canvas and front view access to the template objects their buttons go under.
 * LoadFields stores the references, and the accessors resolve them anew on each call, throwing if
 * one is unset.
 */
#include "editor/views/editor_screen_views.h"

#include <stdexcept>
#include <string>

#include "platform/scene/game_object.h"

namespace LevelEditor::Views {

namespace {

// Both views share this helper, so the caller passes its view's type name; the message adds the
// object's name and the field, which tells the designer what to complete in which template.
Platform::Transform& Require(const Platform::ObjectRef<Platform::Transform>& reference, const char* view,
                             const char* field, const Platform::Component& owner) {
    Platform::Transform* transform = reference.get();
    if (!transform)
        throw std::logic_error(std::string(view) + " on '" + owner.name() + "': " + field +
                               " is not set; give the template's view that object");
    return *transform;
}

} // namespace

Platform::Transform& EditorCanvasView::TopView() const {
    return Require(_topView, "EditorCanvasView", "_topView", *this);
}

Platform::Transform& EditorCanvasView::FrontView() const {
    return Require(_frontView, "EditorCanvasView", "_frontView", *this);
}

void EditorCanvasView::LoadFields(EditorCanvasView& view, Platform::FieldReader& fields) {
    fields.ReadReference("_topView", view._topView);
    fields.ReadReference("_frontView", view._frontView);
}

Platform::Transform& EditorFrontView::ButtonsLayout() const {
    return Require(_buttonsLayout, "EditorFrontView", "_buttonsLayout", *this);
}

void EditorFrontView::LoadFields(EditorFrontView& view, Platform::FieldReader& fields) {
    fields.ReadReference("_buttonsLayout", view._buttonsLayout);
}

} // namespace LevelEditor::Views
