#pragma once
// What the canvases of roads and platforms share: where on the screen their segment is, so the
// GUI can keep a canvas beside the segment's centre, or beside the part of it in view.

#include "platform/scene/component.h"

namespace LevelEditor::Views {

class EditorSegmentCanvasView : public Platform::Cloneable<EditorSegmentCanvasView> {
public:
    /// The screen heights (points from the bottom) of the segment's centre, start and end.
    float ScreenY() const { return _screenY; }
    float ScreenStart() const { return _screenStart; }
    float ScreenEnd() const { return _screenEnd; }
    void SetScreenPlacement(float center, float start, float end) {
        _screenY = center;
        _screenStart = start;
        _screenEnd = end;
    }

private:
    float _screenY = 0.0f;
    float _screenStart = 0.0f;
    float _screenEnd = 0.0f;
};

} // namespace LevelEditor::Views
