#pragma once
// What road and platform controllers do alike with their two views: the canvas kept at the
// segment's place on the top view, and both views destroyed at once when the segment goes.

#include "editor/services/editor_camera_service.h"
#include "editor/views/editor_segment_canvas_view.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace LevelEditor::Controllers {

/// Gives the canvas the screen heights of the segment (its object, its length along z) as the
/// top camera sees them.
void PlaceSegmentCanvas(Views::EditorSegmentCanvasView& canvas, const Services::EditorCameraService& cameras,
                        const Platform::Transform& segment, float size);

/// Destroys the segment's canvas and 3D view at once, so the level's segment list no longer
/// holds it when the removal is announced.
void DestroySegmentViews(Platform::Component& canvas, Platform::Component& segmentView);

} // namespace LevelEditor::Controllers
