#pragma once
// A platform of the edited level in 3D: a round plate showing one part for its kind (painter,
// wall, rotating circle, gems circle, or obstacle i), or none (a fork or an unknown segment).
//
// Template fields: "_segmentTransform", "_painter", "_wall", "_rotatingCircle", "_gemsCircle"
// and "_obstacles" (objects of the template); the children of "_obstacles" are the obstacles,
// one per kind in kind order.

#include <cstdint>

#include "editor/components/editor_buttons.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/transform.h"

namespace LevelEditor::Views {

class EditorCircleView : public Platform::Cloneable<EditorCircleView> {
public:
    void ShowPainter() { ShowOnly(_painter); }
    void ShowWall() { ShowOnly(_wall); }
    void ShowRotatingCircle() { ShowOnly(_rotatingCircle); }
    void ShowGemsCircle() { ShowOnly(_gemsCircle); }
    /// Shows obstacle `index` alone; an index outside the obstacles shows none.
    void ShowObstacle(std::int32_t index);
    void HideAll();
    std::int32_t TotalObstacles() const;
    Platform::Vector3 CenterPosition() const;
    Components::EditorSegmentTransform& SegmentTransform() const;

    /// Which part shows; null for none (tests and the GUI read it).
    const Platform::GameObject* ShownPart() const;

    static void LoadFields(EditorCircleView& view, Platform::FieldReader& fields);

protected:
    void Awake() override { ShowOnly(_painter); }

private:
    void ShowOnly(const Platform::ObjectRef<Platform::GameObject>& part);
    Platform::GameObject* Obstacle(std::int32_t index) const;

    Platform::ObjectRef<Components::EditorSegmentTransform> _segmentTransform;
    Platform::ObjectRef<Platform::GameObject> _painter;
    Platform::ObjectRef<Platform::GameObject> _wall;
    Platform::ObjectRef<Platform::GameObject> _rotatingCircle;
    Platform::ObjectRef<Platform::GameObject> _gemsCircle;
    Platform::ObjectRef<Platform::Transform> _obstacles;
};

} // namespace LevelEditor::Views
