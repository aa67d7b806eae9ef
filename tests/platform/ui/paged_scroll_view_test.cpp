/*
 * Drives a paged scroll view with simulated finger gestures and checks which page it settles on,
 * what gets clicked and which page changes are reported. Pointer events go through the EventSystem
 * to the canvas, and canvas.Update then plays the snap frame by frame. The canvas has a scale of
 * 1, so pixels and canvas units are the same here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/paged_scroll_view.h"
#include "ui_test_support.h"

namespace PagedScrollViewTestLocal {

using namespace Platform;
using namespace Platform::Ui;
using UiTest::AddBox;

constexpr int Finger = 0;
constexpr float PageWidth = 800;
constexpr int Pages = 3;
constexpr int SettleFrames = 600;
constexpr float FrameTime = 1.0f / 60.0f;

class PagedScrollViewTest : public ::testing::Test {
protected:
    PagedScrollViewTest() {
        events.AddCanvas(canvas);
        view.AddWidget<Image>(); // the view's background takes the drags between the buttons
        scroll.SetContent(&content);
        for (int i = 0; i < Pages; ++i) {
            Node& page = content.CreateChild("Page" + std::to_string(i));
            Node& item = AddBox(page, "Item", {100, 100}, {200, 200});
            item.AddWidget<Image>();
            // Each listener keeps its own copy of i, so clicks records which page's button fired.
            item.AddWidget<Button>().onClick.AddListener([this, i] { clicks.push_back(i); });
        }
        canvas.PrepareFrame();
    }

    // Presses in the middle of the view and moves `distance` pixels sideways in steps.
    void Drag(float distance) {
        constexpr int Steps = 8;
        // The view spans (100, 100) to (900, 700), so this is its centre. The item of the page in
        // view covers 200 to 400 in x, so the press lands beside it, on the background.
        const Vector2 start{500, 400};
        events.PointerDown(Finger, start);
        for (int step = 1; step <= Steps; ++step)
            events.PointerMove(Finger, start + Vector2{distance * static_cast<float>(step) / Steps, 0});
        events.PointerUp(Finger, start + Vector2{distance, 0});
    }

    // Runs frames until the snap ends, at most 600 of them or 10 seconds, so a snap that never
    // ends gives false instead of hanging the test.
    bool Settle() {
        for (int frame = 0; frame < SettleFrames && scroll.isSnapping(); ++frame) canvas.Update(FrameTime);
        return !scroll.isSnapping();
    }

    // Declaration order matters: the view, its scroll widget and the content are built from the
    // canvas, which therefore comes first and is destroyed last.
    Canvas canvas{{1080, 1920}};
    EventSystem events;
    Node& view = AddBox(canvas.root(), "View", {100, 100}, {PageWidth, 600});
    PagedScrollView& scroll = view.AddWidget<PagedScrollView>();
    Node& content = view.CreateChild("Content");
    std::vector<int> clicks;
};

TEST_F(PagedScrollViewTest, ADragSnapsToTheNearestPageOrOnePageOnInItsDirection) {
    // A drag of -0.6 pages scrolls to offset 480, and page 1 at 800 is nearest. At -0.25 the
    // offset is 200, still nearest to page 0, but beyond the threshold of 160, so the direction
    // decides.
    struct Case {
        int startPage;
        float distance; // the finger moving left scrolls towards later pages
        int expected;
    } cases[] = {
        {0, -0.6f * PageWidth, 1},
        {0, -0.1f * PageWidth, 0},
        {0, -0.25f * PageWidth, 1}, // beyond the swipe threshold of a fifth of a page
        {1, 0.25f * PageWidth, 0},
        {0, 0.4f * PageWidth, 0},   // there is nothing before the first page
        {2, -0.5f * PageWidth, 2},  // nor after the last
        {0, -1.6f * PageWidth, 2},
    };
    for (const Case& c : cases) {
        scroll.ScrollToPage(c.startPage, true);
        Drag(c.distance);
        // The target page is already known at the release, before any frame has run; the offsets
        // are only exact once the snap has ended.
        EXPECT_EQ(scroll.currentPage(), c.expected) << "from " << c.startPage << " by " << c.distance;
        ASSERT_TRUE(Settle());
        EXPECT_FLOAT_EQ(scroll.scrollOffset(), c.expected * PageWidth);
        EXPECT_FLOAT_EQ(content.anchoredPosition().x, -c.expected * PageWidth);
    }
    EXPECT_TRUE(clicks.empty()) << "a drag is no click";
}

TEST_F(PagedScrollViewTest, ATapOnAPageClicksWhatIsOnIt) {
    scroll.ScrollToPage(1, true);
    // The middle of the item: 100 for the view, 100 for the item's place and half its size of 200.
    events.PointerDown(Finger, {300, 300});
    events.PointerMove(Finger, {304, 302}); // within the drag threshold
    events.PointerUp(Finger, {304, 302});
    EXPECT_EQ(clicks, std::vector<int>{1});
    EXPECT_EQ(scroll.currentPage(), 1);
}

TEST_F(PagedScrollViewTest, ScrollingToAPageIsClampedAndReported) {
    std::vector<int> changes;
    scroll.onPageChanged.AddListener([&](int page) { changes.push_back(page); });
    scroll.ScrollToPage(7);
    EXPECT_EQ(scroll.currentPage(), Pages - 1);
    EXPECT_TRUE(scroll.isSnapping());
    ASSERT_TRUE(Settle());
    EXPECT_FLOAT_EQ(scroll.scrollOffset(), (Pages - 1) * PageWidth);

    content.GetChild(2).SetActive(false);
    canvas.PrepareFrame();
    EXPECT_EQ(scroll.currentPage(), 1) << "the last page went away";
    // Page 1 is not reported while the view passes it on the way from 0 to 2; the 1 comes from the
    // removal.
    EXPECT_EQ(changes, (std::vector<int>{2, 1}));
}

} // namespace PagedScrollViewTestLocal
