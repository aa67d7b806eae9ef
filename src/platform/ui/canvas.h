#pragma once
// A UI canvas: a tree of nodes laid out at a reference resolution and scaled to the screen.
//
// Scaling: the canvas is designed at referenceResolution (1080 × 1920 portrait) and scaled by
//   scaleFactor = 2 ^ lerp(log2(screenWidth / referenceWidth), log2(screenHeight / referenceHeight), match)
// where match = matchWidthOrHeight. The default 0 matches the width: a portrait layout keeps
// its full width on every screen, and taller screens get more canvas height (anchored edges
// follow the screen's edges). The canvas is screenSize / scaleFactor canvas units large; its
// root node stretches over it, pivot at the centre.
//
// Frame order (the host's UI phase, see docs/architecture.md):
//   EventSystem::Process (input phase) → Canvas::Update → Canvas::PrepareFrame (before
//   ImGui::NewFrame, because the font atlas may be rebuilt) → ImGui::NewFrame → Canvas::Draw
//   into the background draw list (behind the tool windows) → ImGui::Render.
// Main thread only.

#include <memory>
#include <vector>

#include "platform/math/vector2.h"
#include "platform/ui/node.h"
#include "platform/ui/ref.h"

struct ImDrawList;

namespace Platform::Ui {

class Fonts;

struct CanvasSettings {
    static constexpr Vector2 DefaultReferenceResolution{1080.0f, 1920.0f};

    Vector2 referenceResolution = DefaultReferenceResolution;
    /// 0 matches the width, 1 the height; values between blend logarithmically.
    float matchWidthOrHeight = 0.0f;
    /// Canvases with a higher order are drawn later and hit first.
    int sortOrder = 0;
};

class Canvas final : public Tracked {
public:
    /// `fonts` (optional, must outlive the canvas) draws and measures the texts.
    explicit Canvas(Vector2 screenSize, CanvasSettings settings = {}, Fonts* fonts = nullptr);
    ~Canvas() override;

    Node& root() const { return *_root; }
    const CanvasSettings& settings() const { return _settings; }
    Fonts* fonts() const { return _fonts; }
    int sortOrder() const { return _settings.sortOrder; }
    void SetSortOrder(int order) { _settings.sortOrder = order; }

    /// The window size in pixels (window coordinates, as input reports positions).
    void SetScreenSize(Vector2 pixels);
    Vector2 screenSize() const { return _screenSize; }
    /// Screen pixels per canvas unit.
    float scaleFactor() const { return _scaleFactor; }
    /// The canvas size in canvas units (the root's rectangle).
    Vector2 size() const;
    /// Canvas units relative to the canvas centre, for a screen point; and back.
    Vector2 ScreenToCanvas(Vector2 screenPoint) const;
    Vector2 CanvasToScreen(Vector2 canvasPoint) const;

    /// Advances the widgets' animations (scroll snapping) by unscaled time.
    void Update(float unscaledDeltaTime);
    /// Destroys the nodes waiting for it, hands new texts to the fonts and rebuilds the font
    /// atlas when they need new glyphs, then rebuilds dirty layouts. Call before
    /// ImGui::NewFrame.
    void PrepareFrame();
    /// A text of the tree changed, or nodes or graphics joined it: the next PrepareFrame hands
    /// the texts to the fonts (until then no frame walks the tree for them).
    void TextsChanged() { _textsChanged = true; }
    /// Rebuilds the layout groups of `node` and its subtree now, dirty or not.
    void ForceRebuildLayout(Node& node);
    /// Draws the canvas into `list` (inside an ImGui frame, after PrepareFrame).
    void Draw(ImDrawList& list) const;
    /// The node of the top-most graphic under the point that pointers can hit, or null.
    Node* Raycast(Vector2 screenPoint) const;

private:
    friend class Node;

    void ScheduleDestroy(Node& node);
    void UpdateScale();

    CanvasSettings _settings;
    Fonts* _fonts;
    Vector2 _screenSize;
    float _scaleFactor = 1.0f;
    std::unique_ptr<Node> _root;
    std::vector<Ref<Node>> _pendingDestroy;
    bool _textsChanged = true;
};

} // namespace Platform::Ui
