#pragma once
// A horizontal scroll view of pages: each active child of the content node is one page as
// large as the view (page i sits i view-widths to the right), and the view clips the content.
// A drag moves the content; on release it snaps to the nearest page, or to the next page in
// the drag's direction when the drag covered at least swipeThreshold of a page. Snapping
// closes the remaining distance exponentially in unscaled time (Canvas::Update).

#include "platform/ui/node.h"
#include "platform/ui/ui_event.h"
#include "platform/ui/widget.h"

namespace Platform::Ui {

class PagedScrollView final : public Widget {
public:
    static constexpr float DefaultSwipeThreshold = 0.2f;
    /// The share of the remaining distance closed per second is 1 - e^-SnapSharpness.
    static constexpr float SnapSharpness = 12.0f;
    /// Closer than this (canvas units) the content sits on the page.
    static constexpr float SnapTolerance = 0.5f;

    /// Raised with the new page when the current page changes.
    UiEvent<int> onPageChanged;

    Node* content() const { return _content.get(); }
    void SetContent(Node* content);
    int pageCount() const;
    /// The page the view shows or is snapping to.
    int currentPage() const { return _currentPage; }
    /// Goes to `page` (clamped to the pages there are), snapping there or, when `immediate`,
    /// at once.
    void ScrollToPage(int page, bool immediate = false);
    float swipeThreshold() const { return _swipeThreshold; }
    /// A share of a page, clamped to [0, 1].
    void SetSwipeThreshold(float share);
    /// How far the content is scrolled, in canvas units (0 on the first page).
    float scrollOffset() const { return _offset; }
    bool isDragging() const { return _dragging; }
    bool isSnapping() const { return !_dragging && _offset != TargetOffset(); }

    PointerEvents handledPointerEvents() const override { return PointerEvents::Drag; }
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void Update(float unscaledDeltaTime) override;
    bool arrangesChildren() const override { return true; }
    void ArrangeChildren() override;
    bool clipsChildren() const override { return true; }

private:
    float PageWidth() const;
    float TargetOffset() const { return static_cast<float>(_currentPage) * PageWidth(); }
    float MaxOffset() const;
    float LocalX(Vector2 screenPoint) const;
    void SetPage(int page);
    void ApplyOffset();

    Ref<Node> _content;
    int _currentPage = 0;
    float _offset = 0.0f;
    float _swipeThreshold = DefaultSwipeThreshold;
    bool _dragging = false;
    float _dragStartOffset = 0.0f;
    float _dragOriginX = 0.0f;
    int _dragStartPage = 0;
    float _arrangedWidth = 0.0f;
};

} // namespace Platform::Ui
