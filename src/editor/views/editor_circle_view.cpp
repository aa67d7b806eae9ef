/*
 * Switches the parts of a platform so that one at most is shown: each show method first hides them
 * all, then activates its own. The active flags of the objects are the only record of the choice,
 * and ShownPart reads them back. An unset part is skipped, so showing it leaves the plate bare,
 * while an unset segment transform throws on use.
 */
#include "editor/views/editor_circle_view.h"

#include <stdexcept>
#include <string>

namespace LevelEditor::Views {

void EditorCircleView::ShowOnly(const Platform::ObjectRef<Platform::GameObject>& part) {
    HideAll();
    if (Platform::GameObject* shown = part.get()) shown->SetActive(true);
}

void EditorCircleView::ShowObstacle(std::int32_t index) {
    HideAll();
    if (Platform::GameObject* obstacle = Obstacle(index)) obstacle->SetActive(true);
}

void EditorCircleView::HideAll() {
    for (const auto* part : {&_painter, &_wall, &_rotatingCircle, &_gemsCircle})
        if (Platform::GameObject* object = part->get()) object->SetActive(false);
    // Obstacle needs no null check here, as the loop stays inside the range it accepts.
    for (std::int32_t i = 0; i < TotalObstacles(); ++i) Obstacle(i)->SetActive(false);
}

const Platform::GameObject* EditorCircleView::ShownPart() const {
    for (const auto* part : {&_painter, &_wall, &_rotatingCircle, &_gemsCircle})
        if (const Platform::GameObject* object = part->get(); object && object->activeSelf()) return object;
    for (std::int32_t i = 0; i < TotalObstacles(); ++i)
        if (Obstacle(i)->activeSelf()) return Obstacle(i);
    return nullptr;
}

// An unset _obstacles counts as zero children, so Obstacle rejects every index before it follows
// the reference.
std::int32_t EditorCircleView::TotalObstacles() const {
    const Platform::Transform* obstacles = _obstacles.get();
    return obstacles ? obstacles->childCount() : 0;
}

Platform::GameObject* EditorCircleView::Obstacle(std::int32_t index) const {
    if (index < 0 || index >= TotalObstacles()) return nullptr;
    return &_obstacles.get()->GetChild(index).gameObject();
}

Platform::Vector3 EditorCircleView::CenterPosition() const {
    // The local position is the segment's start along z, so half its size leads to the middle: z
    // 10 with Size 4 gives 12. The result is in the parent's space.
    return transform().localPosition() + Platform::Vector3{0.0f, 0.0f, SegmentTransform().Size * 0.5f};
}

Components::EditorSegmentTransform& EditorCircleView::SegmentTransform() const {
    Components::EditorSegmentTransform* segment = _segmentTransform.get();
    if (!segment)
        throw std::logic_error("EditorCircleView on '" + name() +
                               "': _segmentTransform is not set; give the template's view its EditorSegmentTransform");
    return *segment;
}

void EditorCircleView::LoadFields(EditorCircleView& view, Platform::FieldReader& fields) {
    fields.ReadReference("_segmentTransform", view._segmentTransform);
    fields.ReadReference("_painter", view._painter);
    fields.ReadReference("_wall", view._wall);
    fields.ReadReference("_rotatingCircle", view._rotatingCircle);
    fields.ReadReference("_gemsCircle", view._gemsCircle);
    fields.ReadReference("_obstacles", view._obstacles);
}

} // namespace LevelEditor::Views
