#include "editor/views/editor_road_view.h"

#include <stdexcept>

#include "game/gameplay/lava/lava_view.h"
#include "platform/scene/game_object.h"

namespace LevelEditor::Views {

namespace {

template <class T>
T& Require(const Platform::ObjectRef<T>& reference, const char* field, const Platform::Component& view) {
    T* target = reference.get();
    if (!target)
        throw std::logic_error("EditorRoadView on '" + view.name() + "': " + field +
                               " is not set; give the template's EditorRoadView that object");
    return *target;
}

} // namespace

void EditorRoadView::SetSharedMesh(std::shared_ptr<const Platform::Mesh> mesh) {
    _sharedMesh = std::move(mesh);
    Rebuild();
}

void EditorRoadView::SetScale(float scale) {
    SegmentTransform().Size = scale;
    Rebuild();
}

float EditorRoadView::Size() const { return SegmentTransform().Size; }

void EditorRoadView::Rebuild() {
    if (!_sharedMesh || Size() <= 0.0f) return;
    _shownMesh = std::make_shared<Platform::Mesh>(
        Game::Views::Gameplay::LavaView::GetStretchedMesh(*_sharedMesh, Size() / DefaultRoadScale));
    _shownMesh->RecalculateBounds();
    Require(_meshFilter, "_meshFilter", *this).sharedMesh = _shownMesh;
}

Platform::Vector3 EditorRoadView::CenterPosition() const {
    return transform().localPosition() + Platform::Vector3{0.0f, 0.0f, Size() * 0.5f};
}

Platform::Transform& EditorRoadView::Content() const { return Require(_content, "_content", *this); }

Components::EditorSegmentTransform& EditorRoadView::SegmentTransform() const {
    return Require(_segmentTransform, "_segmentTransform", *this);
}

void EditorRoadView::LoadFields(EditorRoadView& view, Platform::FieldReader& fields) {
    fields.ReadReference("_segmentTransform", view._segmentTransform);
    fields.ReadReference("_meshFilter", view._meshFilter);
    fields.ReadReference("_content", view._content);
}

} // namespace LevelEditor::Views
