/*
 * Drags, frame updates and layout all work on one scroll offset, which ApplyOffset writes to the
 * content node as a negative x position. During a drag OnDrag sets the offset and Update leaves it
 * alone; OnEndDrag then picks a page, and later Update calls ease the offset towards it.
 * ArrangeChildren lays the pages side by side and keeps page and offset valid when the width or
 * the number of pages changes.
 */
#include "platform/ui/paged_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"

namespace Platform::Ui {

namespace {

bool IsPage(const Node& child) { return child.activeSelf() && !child.isDestroyPending(); }

} // namespace

void PagedScrollView::SetContent(Node* content) {
    _content = content;
    MarkLayoutDirty();
}

int PagedScrollView::pageCount() const {
    const Node* content = _content.get();
    if (!content) return 0;
    int count = 0;
    for (std::size_t i = 0; i < content->childCount(); ++i) count += IsPage(content->GetChild(i)) ? 1 : 0;
    return count;
}

// Handlers of onPageChanged run before the immediate jump, so they still see the old offset.
void PagedScrollView::ScrollToPage(int page, bool immediate) {
    SetPage(page);
    if (immediate) {
        _offset = TargetOffset();
        ApplyOffset();
    }
}

void PagedScrollView::SetSwipeThreshold(float share) { _swipeThreshold = Mathf::Clamp01(share); }

float PagedScrollView::PageWidth() const { return std::max(0.0f, node().rect().width()); }

float PagedScrollView::MaxOffset() const {
    return static_cast<float>(std::max(0, pageCount() - 1)) * PageWidth();
}

float PagedScrollView::LocalX(Vector2 screenPoint) const {
    std::optional<Vector2> local = node().ScreenToLocal(screenPoint);
    return local ? local->x : 0.0f;
}

void PagedScrollView::SetPage(int page) {
    // The inner max keeps the upper bound at 0 when there are no pages; std::clamp needs low <=
    // high.
    int clamped = std::clamp(page, 0, std::max(0, pageCount() - 1));
    if (clamped == _currentPage) return;
    _currentPage = clamped;
    onPageChanged.Invoke(_currentPage);
}

void PagedScrollView::OnBeginDrag(const PointerEventData& event) {
    _dragging = true;
    _dragStartOffset = _offset;
    _dragStartPage = _currentPage;
    // From where the finger went down, so the whole movement counts (the content catches up
    // with the drag threshold at once).
    _dragOriginX = LocalX(event.pressPosition);
}

void PagedScrollView::OnDrag(const PointerEventData& event) {
    if (!_dragging) return;
    // Subtracting makes a leftward finger scroll forward: from offset 300, a move from x 100 to 40
    // gives 360.
    _offset = std::clamp(_dragStartOffset - (LocalX(event.position) - _dragOriginX), 0.0f, MaxOffset());
    ApplyOffset();
}

void PagedScrollView::OnEndDrag(const PointerEventData& event) {
    OnDrag(event);
    _dragging = false;
    const float width = PageWidth();
    if (width <= 0.0f) return;
    int target = static_cast<int>(std::lround(_offset / width));
    const float moved = _offset - _dragStartOffset;
    // With width 300 and threshold 0.2, a drag from 300 to 370 still rounds to page 1, but 70 >=
    // 60 turns it to page 2.
    if (target == _dragStartPage && std::fabs(moved) >= _swipeThreshold * width)
        target += moved > 0.0f ? 1 : -1;
    SetPage(target);
}

void PagedScrollView::Update(float unscaledDeltaTime) {
    if (_dragging) return;
    const float target = TargetOffset();
    if (_offset == target) return;
    // The exponential makes the easing independent of frame rate: two short steps leave the same
    // distance as one long step.
    _offset = target + (_offset - target) * std::exp(-SnapSharpness * unscaledDeltaTime);
    if (std::fabs(_offset - target) < SnapTolerance) _offset = target;
    ApplyOffset();
}

void PagedScrollView::ArrangeChildren() {
    Node* content = _content.get();
    if (!content) return;
    content->SetAnchors(Vector2::zero(), Vector2::one());
    content->SetSizeDelta(Vector2::zero());
    const float width = PageWidth();
    if (_arrangedWidth > 0.0f && width != _arrangedWidth) _offset *= width / _arrangedWidth; // same place, new size
    _arrangedWidth = width;
    int page = 0;
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        Node& child = content->GetChild(i);
        // Skipped children do not advance the page number, so they leave no gap.
        if (!IsPage(child)) continue;
        child.SetAnchors(Vector2::zero(), Vector2::one());
        child.SetSizeDelta(Vector2::zero());
        child.SetAnchoredPosition({static_cast<float>(page) * width, 0.0f});
        ++page;
    }
    SetPage(_currentPage); // fewer pages than before: back onto the last one
    if (!_dragging) _offset = std::min(_offset, MaxOffset());
    ApplyOffset();
}

void PagedScrollView::ApplyOffset() {
    if (Node* content = _content.get()) content->SetAnchoredPosition({-_offset, 0.0f});
}

} // namespace Platform::Ui
