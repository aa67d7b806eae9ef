/*
 * Runs a canvas's node tree through recursive walks for updating, glyph registration, layout,
 * drawing and hit testing. Drawing, updating and hit testing skip a hidden or dying node together
 * with its subtree. PrepareFrame does the work that changes the tree or its layout, so it has to
 * run before Draw. The scale factor, recomputed when the screen size changes, links screen pixels
 * to canvas units.
 */
#include "platform/ui/canvas.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/math/mathf.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/fonts.h"
#include "platform/ui/graphic.h"
#include "platform/ui/painter.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Platform::Ui {

namespace {

bool IsShown(const Node& node) { return node.activeSelf() && !node.isDestroyPending(); }

void DrawNode(const Node& node, Painter& painter, float alpha) {
    if (!IsShown(node)) return;
    if (const CanvasGroup* group = node.canvasGroup()) alpha *= group->alpha();
    if (alpha <= 0.0f) return; // nothing below can show
    if (const Graphic* graphic = node.graphic()) {
        Color color = graphic->color();
        if (const Selectable* selectable = node.selectable()) color = color * selectable->tint();
        color.a *= alpha;
        if (color.a > 0.0f) graphic->Draw(painter, color);
    }
    if (node.childCount() == 0) return;
    const bool clip = node.clipsChildren();
    if (clip) painter.PushClip(node.screenBounds());
    for (std::size_t i = 0; i < node.childCount(); ++i) DrawNode(node.GetChild(i), painter, alpha);
    if (clip) painter.PopClip();
}

// Children are drawn over their parent and later siblings over earlier ones, so the walk goes
// from the last child back and visits a node's own graphic after its subtree. `clip` is the
// screen area the masks above leave, or null for the whole screen.
const Node* RaycastNode(const Node& node, Vector2 point, const Rect* clip) {
    if (!IsShown(node)) return nullptr;
    if (const CanvasGroup* group = node.canvasGroup(); group && !group->blocksRaycasts()) return nullptr;
    if (clip && !clip->Contains(point)) return nullptr;
    Rect inner;
    const Rect* childClip = clip;
    if (node.clipsChildren()) {
        // Nested masks can only narrow the area. The result lives in this call's frame, which
        // outlasts the child calls that point to it.
        inner = clip ? Rect::Intersection(*clip, node.screenBounds()) : node.screenBounds();
        childClip = &inner;
    }
    // A point outside the node's own mask skips the children, yet the node's graphic is still
    // tested below, because the mask clips children only.
    if (!childClip || childClip->Contains(point)) {
        for (std::size_t i = node.childCount(); i-- > 0;)
            if (const Node* hit = RaycastNode(node.GetChild(i), point, childClip)) return hit;
    }
    const Graphic* graphic = node.graphic();
    if (graphic && graphic->raycastTarget() && node.ContainsScreenPoint(point)) return &node;
    return nullptr;
}

void UpdateNode(Node& node, float deltaTime) {
    if (!IsShown(node)) return;
    for (const auto& widget : node.widgets()) widget->Update(deltaTime);
    for (std::size_t i = 0; i < node.childCount(); ++i) UpdateNode(node.GetChild(i), deltaTime);
}

// Hidden nodes are walked too, so their glyphs are registered before they are first shown.
void RegisterTexts(Node& node, Fonts& fonts) {
    if (Graphic* graphic = node.graphic()) graphic->RegisterGlyphs(fonts);
    for (std::size_t i = 0; i < node.childCount(); ++i) RegisterTexts(node.GetChild(i), fonts);
}

// Parents go before children, so a child sized by its parent's Arrange is then laid out at that
// size. With force, hidden and unchanged nodes are arranged as well.
void ArrangeNode(Node& node, bool force) {
    if (!force && !IsShown(node)) return;
    if (force ? node.arrangesChildren() : node.NeedsArrange()) node.Arrange();
    for (std::size_t i = 0; i < node.childCount(); ++i) ArrangeNode(node.GetChild(i), force);
}

} // namespace

Canvas::Canvas(Vector2 screenSize, CanvasSettings settings, Fonts* fonts)
    : _settings(settings), _fonts(fonts), _root(std::make_unique<Node>("Canvas")) {
    if (!(settings.referenceResolution.x > 0.0f && settings.referenceResolution.y > 0.0f))
        throw std::invalid_argument("Canvas: the reference resolution must be positive, not " +
                                    std::to_string(settings.referenceResolution.x) + " x " +
                                    std::to_string(settings.referenceResolution.y));
    _root->SetAnchors(Vector2::zero(), Vector2::one());
    _root->SetSizeDelta(Vector2::zero());
    _root->SetCanvasRoot(this);
    SetScreenSize(screenSize);
}

// The nodes are destroyed after this body, so their link to the canvas is cut first.
Canvas::~Canvas() { _root->SetCanvasRoot(nullptr); }

void Canvas::SetScreenSize(Vector2 pixels) {
    _screenSize = pixels;
    UpdateScale();
}

void Canvas::UpdateScale() {
    const Vector2 reference = _settings.referenceResolution;
    if (_screenSize.x <= 0.0f || _screenSize.y <= 0.0f) {
        _scaleFactor = 1.0f; // a minimised window: nothing is shown or hit
    } else {
        // Blending logarithms makes doubling and halving cancel out: a screen twice the reference
        // width and half its height, at match 0.5, gives logs 1 and -1, hence a factor of 1, where
        // a plain average would give 1.25.
        float widthLog = std::log2(_screenSize.x / reference.x);
        float heightLog = std::log2(_screenSize.y / reference.y);
        _scaleFactor = std::exp2(Mathf::Lerp(widthLog, heightLog, _settings.matchWidthOrHeight));
    }
    _root->InvalidateTransform();
}

Vector2 Canvas::size() const {
    return {std::max(0.0f, _screenSize.x) / _scaleFactor, std::max(0.0f, _screenSize.y) / _scaleFactor};
}

// At factor 2 on a 2160 x 3840 screen, the point (2160, 3840) becomes (1080, 1920), then (540,
// 960) from the centre.
Vector2 Canvas::ScreenToCanvas(Vector2 screenPoint) const { return screenPoint / _scaleFactor - size() * 0.5f; }

Vector2 Canvas::CanvasToScreen(Vector2 canvasPoint) const { return (canvasPoint + size() * 0.5f) * _scaleFactor; }

void Canvas::Update(float unscaledDeltaTime) { UpdateNode(*_root, unscaledDeltaTime); }

void Canvas::PrepareFrame() {
    // Removal comes first so that dying nodes are neither registered nor arranged. A pending node
    // may already be gone, for instance along with its parent, hence the check on each Ref.
    for (const Ref<Node>& pending : _pendingDestroy)
        if (Node* node = pending.get(); node && node->parent()) node->parent()->DetachChild(*node);
    _pendingDestroy.clear();
    if (_fonts) {
        if (_textsChanged) RegisterTexts(*_root, *_fonts);
        _textsChanged = false;
        _fonts->BuildIfNeeded();
    }
    // Layout comes last because texts are measured with the fonts built above.
    ArrangeNode(*_root, false);
}

void Canvas::ForceRebuildLayout(Node& node) { ArrangeNode(node, true); }

void Canvas::Draw(ImDrawList& list) const {
    Painter painter(list, _screenSize.y);
    DrawNode(*_root, painter, 1.0f);
}

Node* Canvas::Raycast(Vector2 screenPoint) const {
    return const_cast<Node*>(RaycastNode(*_root, screenPoint, nullptr));
}

// Removal waits for PrepareFrame, so a widget may ask for it during Update without pulling nodes
// out from under the running walk.
void Canvas::ScheduleDestroy(Node& node) { _pendingDestroy.emplace_back(&node); }

} // namespace Platform::Ui
