/*
 * Projects a segment's middle, start and end through the top camera to place its canvas, and
 * destroys a segment's two game objects together.
 */
#include "editor/controllers/editor_segment_support.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

namespace LevelEditor::Controllers {

using Constants::EditorCameraType;

void PlaceSegmentCanvas(Views::EditorSegmentCanvasView& canvas, const Services::EditorCameraService& cameras,
                        const Platform::Transform& segment, float size) {
    const Platform::Vector3 start = segment.position();
    const auto heightOf = [&](float along) {
        return cameras.WorldToCanvasPosition(start + Platform::Vector3{0.0f, 0.0f, along}, EditorCameraType::Top).y;
    };
    // Passes the middle first, then start and end: a segment at z 10 with size 8 is sampled at z
    // 14, 10 and 18.
    canvas.SetScreenPlacement(heightOf(size * 0.5f), heightOf(0.0f), heightOf(size));
}

void DestroySegmentViews(Platform::Component& canvas, Platform::Component& segmentView) {
    Platform::DestroyImmediate(canvas.gameObject());
    Platform::DestroyImmediate(segmentView.gameObject());
}

} // namespace LevelEditor::Controllers
