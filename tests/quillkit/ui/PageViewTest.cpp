/*
 * Checks the paging of PageView: how endless looping maps many table cells onto few pages, and
 * when scrolls, swipes and reloads report an event. In looping mode the view starts in the middle
 * of 800 cells, and a cell's page is its index modulo the page count. The paging values are static
 * and outlive a view, so the fixture resets them after each test. Scroll animations run on engine
 * time, which the tests advance by hand.
 */
#include "quillkit/ui/PageView.h"

#include "WidgetFixture.h"

#include <vector>

namespace {

// In these tests kind 1 comes when a page has been set and kind 3 while a finger drags. The
// defaulted comparison lets whole event lists be compared at once.
struct Event {
    int page;
    int kind;
    bool operator==(const Event&) const = default;
};

// A 600 x 400 page view at the scene's origin over `count` pages; each cell is
// tagged with the page it shows.
class PageViewTest : public WidgetFixture {
protected:
    // Without this the static values would leak into the next test's view.
    ~PageViewTest() override { PageView::resetValues(); }

    void build(int pages, bool loop = true)
    {
        // Set before the view exists, because the count callback reads this member whenever it is
        // called.
        count = pages;
        view = PageView::create(
            {600, 400}, [this] { return count; },
            [](engine::TableView& table, int page) {
                auto cell = table.dequeueCell();
                // A recycled cell still carries the tag of its former page, so the tag is set for
                // new and reused cells alike.
                if (!cell)
                    cell = engine::TableViewCell::create();
                cell->setTag(page);
                return cell;
            },
            [this](int page, int kind, const PageDragInfo* info) {
                events.push_back({page, kind});
                if (info)
                    drags.push_back(*info);
            });
        // The loop mode decides the number of cells, so it must be set before reloadData lays them
        // out.
        PageView::setContentIsLoop(loop);
        scene().addChild(view);
        view->reloadData();
    }
    [[nodiscard]] int pageOfCell(size_t idx) const
    {
        const engine::TableViewCell* cell = view->contentView->cellAtIndex(idx);
        // -1 matches no page, so a cell the table does not currently hold fails the comparison
        // instead of crashing.
        return cell ? cell->getTag() : -1;
    }

    int count = 0;
    std::shared_ptr<PageView> view;
    std::vector<Event> events;
    std::vector<PageDragInfo> drags;
};

TEST_F(PageViewTest, PageArithmeticByCount)
{
    struct Case {
        int count;
        size_t cells;
        int middle;
        int backOne;   // the page a scroll to -1 from the middle shows
    };
    // The middle is the first multiple of the count from 400 upwards, so that it shows page 0: 402
    // for 3 pages, 405 for 9. One step back from 402 is cell 401, and 401 % 3 = 2 is the last
    // page.
    const Case cases[] = {
        {0, 0, 0, 0},
        {1, 800, 400, 0},
        {3, 800, 402, 2},
        {8, 800, 400, 7},
        {9, 800, 405, 8},
    };
    for (const auto& c : cases) {
        PageView::resetValues();   // as the owner's screen does when it is freed
        events.clear();
        build(c.count);
        EXPECT_EQ(view->contentView->numberOfCells(), c.cells) << c.count;
        EXPECT_EQ(PageView::getMiddlePageIndex(), c.middle) << c.count;
        EXPECT_EQ(view->getCurPageIndex(), 0) << c.count;   // reloading shows the middle copy of page 0
        EXPECT_EQ(view->getCurrentPageIndex(), c.middle) << c.count;
        EXPECT_TRUE(events.empty()) << c.count;
        // Without the absolute flag the number is a page relative to the middle cell, so -1 means
        // the cell just before it.
        view->scrollToPage(-1, false);
        EXPECT_EQ(view->getCurPageIndex(), c.backOne) << c.count;
        if (c.count > 0) {
            EXPECT_EQ(events, (std::vector<Event>{{c.backOne, 1}})) << c.count;
            EXPECT_EQ(view->getCurrentPageIndex(), c.middle - 1) << c.count;
        } else {
            EXPECT_TRUE(events.empty()) << "no pages, no events";
        }
        view->removeFromParent();
    }
}

TEST_F(PageViewTest, CellsShowTheirPageByFlooredModulo)
{
    build(3);
    // With 3 pages, 401 % 3 = 2 and 799 % 3 = 1; cells 0 and 799 are the two ends of the loop.
    for (const auto& [cell, page] : {std::pair{401, 2}, {402, 0}, {403, 1}, {0, 0}, {799, 1}}) {
        view->scrollToPage(cell, false, true);   // absolute: a cell index
        EXPECT_EQ(pageOfCell(static_cast<size_t>(cell)), page) << cell;
        EXPECT_EQ(events.back(), (Event{page, 1})) << cell;
    }

    // Without looping there are exactly as many cells as pages.
    view->removeFromParent();
    build(8, false);
    EXPECT_EQ(view->contentView->numberOfCells(), 8u);
    view->scrollToPage(5, false, true);
    EXPECT_EQ(view->getCurPageIndex(), 5);
    EXPECT_EQ(events.back(), (Event{5, 1}));
}

TEST_F(PageViewTest, ReloadingReturnsToTheLastPageSet)
{
    build(8);
    view->scrollToPage(3, false);
    // Page 3 counted from the middle cell of 8 pages: 400 + 3.
    EXPECT_EQ(view->getCurrentPageIndex(), 403);
    events.clear();
    // 300 % 8 = 4, so the reload moves from cell 300 to cell 404, which shows the same page with
    // room to scroll on both sides.
    view->scrollToPage(300, false, true);   // far away, absolute
    view->reloadData();
    EXPECT_EQ(view->getCurrentPageIndex(), 400 + 300 % 8);   // the last page set, in the middle group
    EXPECT_EQ(events, (std::vector<Event>{{300 % 8, 1}}));   // reloading reports nothing
}

TEST_F(PageViewTest, SwipesTurnOnePageAtMost)
{
    struct Case {
        const char* name;
        float dx;
        int cellDelta;
    };
    // The threshold is strict: 100 units snap back, 101 turn the page. A swipe of 350 on a page
    // 600 wide is already nearer to the next page, yet must not add a second step.
    const Case cases[] = {
        {"exactly 100 snaps back", -100, 0},
        {"101 to the left turns one", -101, 1},
        {"150 to the left turns one", -150, 1},
        {"350 to the left, past half a page, still one", -350, 1},
        {"150 to the right goes back one", 150, -1},
    };
    for (const auto& c : cases) {
        build(8);
        // Read from the view and not assumed, so each case holds whatever page the previous one
        // left behind.
        const int start = view->getCurrentPageIndex();
        h().drag({300, 200}, {300 + c.dx, 200}, 0.2);
        // Gives the snap animation time to finish; the offset must then be exactly -600 per cell.
        h().advance(0.6);
        EXPECT_EQ(view->getCurrentPageIndex(), start + c.cellDelta) << c.name;
        EXPECT_EQ(view->contentView->getContentOffset().x, -600.f * (start + c.cellDelta)) << c.name;
        ASSERT_FALSE(events.empty()) << c.name;
        // Snapping back also reports a page, the one that was showing, so even the case without a
        // turn has an event.
        EXPECT_EQ(events.back(), (Event{(start + c.cellDelta) % 8, 1})) << c.name;
        view->removeFromParent();
        events.clear();
    }
}

TEST_F(PageViewTest, DragMovesReportWhereTheTouchStartedAndIs)
{
    build(8);
    h().press({300, 200});
    h().move({250, 210});
    h().move({250, 500});   // outside the view: no report
    h().release({250, 500});
    // Of the two moves only the one to (250, 210) is reported, since y 500 lies above the 400 high
    // view.
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(events.front(), (Event{0, 3}));
    EXPECT_EQ(drags[0].startPos, (engine::Vec2{300, 200}));
    EXPECT_EQ(drags[0].endPos, (engine::Vec2{250, 210}));

    // Touches outside the view are not taken; with no pages none are.
    events.clear();
    h().drag({300, 500}, {100, 500}, 0.1);
    EXPECT_TRUE(events.empty());
    view->removeFromParent();
    build(0);
    h().drag({300, 200}, {100, 200}, 0.1);
    h().advance(0.5);
    EXPECT_TRUE(events.empty());
}

TEST_F(PageViewTest, APendingScrollDiesWithItsView)
{
    build(8);
    view->scrollToPage(2, true);
    h().advance(0.1);
    EXPECT_TRUE(events.empty());   // animated scrolls start 0.16 s later
    view->removeFromParent();
    // Only a weak pointer is kept, and the fixture's own reference is dropped next. Expiry then
    // shows that the waiting scroll does not keep the view alive.
    std::weak_ptr<PageView> gone = view;
    view.reset();
    EXPECT_TRUE(gone.expired());
    // Runs well past the 0.16 s delay, so a scroll that had survived its view would report here.
    h().advance(0.5);
    EXPECT_TRUE(events.empty());

    build(8);
    view->scrollToPage(2, true);
    view->scrollToPage(4, true);   // replaces the pending one
    h().advance(0.5);
    // A single event for page 4 shows that the first scroll never ran, not merely that it was
    // overtaken.
    EXPECT_EQ(events, (std::vector<Event>{{4, 1}}));
    EXPECT_EQ(view->getCurPageIndex(), 4);
}

TEST_F(PageViewTest, ResetValuesLeavesNoPages)
{
    build(8);
    PageView::resetValues();
    // The count callback would still answer 8. The inner table is reloaded directly, so its 0
    // cells come from the cleared static values.
    view->contentView->reloadData();
    EXPECT_EQ(view->contentView->numberOfCells(), 0u);
    EXPECT_EQ(view->getCurPageIndex(), 0);
}

}  // namespace
