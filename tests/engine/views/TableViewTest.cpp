/*
 * Tests a table view together with a fake source: which cells exist at a given offset, where they
 * lie, how they are reused and which touches reach them. Rows are 100 long unless a test says
 * otherwise, so a 300 high view shows three, or four when it stands between rows. In a top-down
 * table row 0 lies at the top of the container, so the start of the list is the lowest offset,
 * view height minus content height. Source counters and the delegate's log show what the table
 * did. Touches go through the harness, as in the running engine.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/events/TouchListener.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "harness/EngineHarness.h"
#include "engine/views/FakeTableSource.h"

using namespace engine;

namespace {
// A 400 x 300 table at the scene's origin.
struct Fixture {
    EngineHarness h;
    std::shared_ptr<FakeTableSource> source;
    std::shared_ptr<TableView> table;

    explicit Fixture(std::vector<float> lengths, TableView::FillOrder order = TableView::FillOrder::TopDown,
                     ScrollView::Direction direction = ScrollView::Direction::Vertical)
        : source(std::make_shared<FakeTableSource>(std::move(lengths)))
    {
        auto scene = h.runEmptyScene();
        table = TableView::create(source, {400, 300});
        table->setDirection(direction);
        table->setVerticalFillOrder(order);
        table->setDelegate(source);
        scene->addChild(table);
        // Comes last, since the cells are laid out by the direction and fill order set above. A
        // test that sets onCell later has to reload or scroll before it runs.
        table->reloadData();
    }
};

// Joins the indices with blanks, as in "3 4 5 6", and gives an empty string when no cell is in
// sight.
std::string visible(const TableView& table)
{
    std::string out;
    for (const size_t idx : table.visibleCellIndices())
        out += (out.empty() ? "" : " ") + std::to_string(idx);
    return out;
}

std::vector<float> rows(size_t count, float length = 100)
{
    return std::vector<float>(count, length);
}
} // namespace

TEST(TableView, OffsetsAndVisibleCellsByFillOrder)
{
    using F = TableView::FillOrder;
    using D = ScrollView::Direction;
    struct Case {
        const char* name;
        F order;
        D direction;
        size_t count;
        std::optional<Vec2> set;
        Vec2 offset;
        const char* cells;
        Vec2 firstCellAt;                         // world origin of the lowest visible index
    };
    // Ten rows make 1000, so a top-down table starts at 300 - 1000 = -700. At -350 the view covers
    // 350 to 650 of the container; row 3 lies at 600 to 700 and is cut by the top edge, with its
    // origin at 600 - 350 = 250. A row that only touches the edge doesn't count as visible. Two
    // rows make 200, so the offset is held at 300 - 200 = 100.
    const Case cases[] = {
        {"top-down starts at the first rows", F::TopDown, D::Vertical, 10, {}, {0, -700}, "0 1 2", {0, 200}},
        {"top-down offset 0 shows the last rows", F::TopDown, D::Vertical, 10, Vec2{0, 0}, {0, 0}, "7 8 9", {0, 200}},
        {"top-down between rows", F::TopDown, D::Vertical, 10, Vec2{0, -350}, {0, -350}, "3 4 5 6", {0, 250}},
        {"top-down beyond the start clamps", F::TopDown, D::Vertical, 10, Vec2{0, -5000}, {0, -700}, "0 1 2", {0, 200}},
        {"bottom-up starts at the bottom", F::BottomUp, D::Vertical, 10, {}, {0, 0}, "0 1 2", {0, 0}},
        {"bottom-up scrolled to its end", F::BottomUp, D::Vertical, 10, Vec2{0, -700}, {0, -700}, "7 8 9", {0, 0}},
        {"horizontal starts at the left", F::TopDown, D::Horizontal, 10, {}, {0, 0}, "0 1 2 3", {0, 0}},
        {"horizontal pages at -index x width", F::TopDown, D::Horizontal, 10, Vec2{-250, 0}, {-250, 0}, "2 3 4 5 6",
         {-50, 0}},
        {"a short top-down list stays at the top", F::TopDown, D::Vertical, 2, Vec2{0, 0}, {0, 100}, "0 1", {0, 200}},
        {"a short bottom-up list is pinned to the top", F::BottomUp, D::Vertical, 2, {}, {0, 100}, "0 1", {0, 100}},
        {"both ways lays the cells vertically", F::TopDown, D::Both, 10, {}, {0, -700}, "0 1 2", {0, 200}},
        {"no cells", F::TopDown, D::Vertical, 0, {}, {0, 300}, "", {}},
    };
    for (const auto& c : cases) {
        Fixture f(rows(c.count), c.order, c.direction);
        // Cases without a value check the offset that the first reload chose.
        if (c.set)
            f.table->setContentOffset(*c.set);
        EXPECT_EQ(f.table->getContentOffset(), c.offset) << c.name;
        EXPECT_EQ(visible(*f.table), c.cells) << c.name;
        // Cells out of sight must leave the container, not merely be hidden.
        EXPECT_EQ(f.table->getContainer()->getChildrenCount(), f.table->visibleCellIndices().size()) << c.name;
        const auto indices = f.table->visibleCellIndices();
        if (indices.empty())
            continue;
        const TableViewCell* first = f.table->cellAtIndex(indices.front());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getIdx(), indices.front()) << c.name;
        EXPECT_EQ(first->convertToWorldSpace({0, 0}), c.firstCellAt) << c.name;
    }
}

TEST(TableView, ReloadKeepsOrResetsTheOffsetAsAsked)
{
    struct Case {
        const char* name;
        size_t newCount;
        bool keep;
        float offset;
        const char* cells;
    };
    // With 12 rows the offset -350 still shows 350 to 650, but counted from a top at 1200 these
    // are rows 5 to 8. With 4 rows the lowest offset is 300 - 400 = -100, so -350 is raised to
    // that. A reset goes to 300 - 1200 = -900.
    const Case cases[] = {
        {"kept in a longer list", 12, true, -350, "5 6 7 8"},
        {"kept, then brought into a shorter list's range", 4, true, -100, "0 1 2"},
        {"reset to the first rows", 12, false, -900, "0 1 2"},
    };
    for (const auto& c : cases) {
        Fixture f(rows(10));
        f.table->setContentOffset({0, -350});
        f.source->lengths = rows(c.newCount);
        f.table->reloadData(c.keep);
        EXPECT_FLOAT_EQ(f.table->getContentOffset().y, c.offset) << c.name;
        EXPECT_EQ(visible(*f.table), c.cells) << c.name;
    }
}

TEST(TableView, VariableHeightsPlaceCellsAndTapsFindThem)
{
    // From the top the rows begin at 600, 450, 350, 50 and 0. The first offset is 300 - 650 =
    // -350, so the view shows 350 to 650, which is rows 0 to 2.
    Fixture f({50, 150, 100, 300, 50});          // 650 in all, the view 300 high
    EXPECT_EQ(visible(*f.table), "0 1 2");
    EXPECT_EQ(f.table->cellAtIndex(1)->getPosition(), Vec2(0, 450));
    struct Tap {
        std::optional<Vec2> offset;
        float y;
        const char* log;
    };
    // A tap at y 180 with offset -350 hits 530 in the container, inside row 1, which spans 450 to
    // 600. A case without an offset keeps the one before it, so the order of the cases matters.
    const Tap taps[] = {
        {{}, 275, "h0 u0 t0"},
        {{}, 180, "h1 u1 t1"},
        {{}, 50, "h2 u2 t2"},
        {Vec2{0, 0}, 25, "h4 u4 t4"},             // the end in view: cells 3 and 4
        {Vec2{0, 0}, 290, "h3 u3 t3"},
    };
    for (const auto& t : taps) {
        if (t.offset)
            f.table->setContentOffset(*t.offset);
        f.source->log.clear();
        f.h.tap({200, t.y});
        EXPECT_EQ(f.source->log, t.log) << "y " << t.y;
    }
    EXPECT_EQ(visible(*f.table), "3 4");
}

TEST(TableView, CellsScrolledOutAreReusedThroughDequeue)
{
    Fixture f(rows(100));
    // Runs from the first rows to the last in half-row steps, so views of three and of four rows
    // take turns. Multiples of 50 are exact in a float, so the loop does reach 0.
    for (float y = -9700; y <= 0; y += 50) {
        f.table->setContentOffset({0, y});
        for (const size_t idx : f.table->visibleCellIndices()) {
            const TableViewCell* cell = f.table->cellAtIndex(idx);
            ASSERT_EQ(cell->getIdx(), idx);
            // A reused cell still carries the index and place of its former row until the table
            // sets both anew.
            ASSERT_EQ(cell->getPosition(), f.table->offsetFromIndex(idx));
        }
    }
    EXPECT_EQ(visible(*f.table), "97 98 99");
    EXPECT_LE(f.source->cellsBuilt, 4);           // at most four rows are ever in sight at once
    EXPECT_EQ(f.source->cellsAsked, 100) << "each row asked for once, when it scrolls in";
}

TEST(TableView, EightHundredRowsBuildOnlyTheCellsInSight)
{
    Fixture f(rows(800));
    EXPECT_EQ(f.source->cellsAsked, 3);
    // The first jump shows the last three rows and the second three from the middle; rows passed
    // over are not asked for.
    f.table->setContentOffset({0, 0});
    f.table->setContentOffset({0, -40000});
    EXPECT_EQ(f.source->cellsAsked, 3 + 3 + 3);
    // Still three after both jumps, so the cells that leave must be free for reuse before the new
    // rows are asked for.
    EXPECT_EQ(f.source->cellsBuilt, 3);
    EXPECT_EQ(f.table->getContainer()->getChildrenCount(), 3u);
}

TEST(TableView, UpdateCellAtIndexAsksAgainOnlyForACellInSight)
{
    Fixture f(rows(10));
    std::vector<size_t> asked;
    // Set after the fixture's own reload, so the list holds only the requests made by the updates
    // below.
    f.source->onCell = [&](TableViewCell&, size_t idx) { asked.push_back(idx); };
    f.table->updateCellAtIndex(1);
    f.table->updateCellAtIndex(8);                // out of sight: built when it scrolls in
    EXPECT_EQ(asked, std::vector<size_t>{1});
    EXPECT_EQ(visible(*f.table), "0 1 2");
}

TEST(TableView, ADragIsNoCellTouch)
{
    Fixture f(rows(10));
    f.h.drag({200, 250}, {200, 200}, 0.3);        // starts on cell 0, drags 50 down
    EXPECT_EQ(f.source->log, "h0 u0");
    // The drag pulled the list 50 past its start. Waiting lets it spring back, so that cell 0 is
    // under the finger again.
    f.h.advance(2);

    f.source->log.clear();
    f.h.press({200, 250});
    f.h.move({200, 246});                         // a jitter within the threshold is still a tap
    f.h.release({200, 246});
    EXPECT_EQ(f.source->log, "h0 u0 t0");

    f.source->log.clear();
    f.h.press({200, 250});
    // A cancelled touch takes the highlight away but must not count as a tap.
    f.h.cancel();
    EXPECT_EQ(f.source->log, "h0 u0");
}

TEST(TableView, AParentListenerSeesTheMovesAndTheReleaseOfADrag)
{
    Fixture f(rows(10), TableView::FillOrder::TopDown, ScrollView::Direction::Horizontal);
    f.table->setBounceable(false);
    auto pager = TouchListener::create();
    std::vector<Vec2> seen;
    int ends = 0;
    pager->onTouchBegan = [](const Touch&) { return true; };
    pager->onTouchMoved = [&](const Touch& t) { seen.push_back(t.getLocation()); };
    pager->onTouchEnded = [&](const Touch&) { ++ends; };
    f.h.runtime().getEventDispatcher().addEventListenerWithSceneGraphPriority(pager, f.h.scene());

    f.h.drag({350, 150}, {50, 150}, 0.5);
    EXPECT_EQ(seen.size(), 30u);
    EXPECT_EQ(seen.back(), Vec2(50, 150));
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(f.table->getContentOffset().x, -300);
    // Set right after the release, while the fling from the drag could still move the content; the
    // new offset has to win.
    f.table->setContentOffset({-200, 0});         // what a pager does on the release
    f.h.advance(1);
    EXPECT_FLOAT_EQ(f.table->getContentOffset().x, -200) << "the fling stops at a set offset";
}

TEST(TableView, ACellButtonClicksOnATapAndTheTableScrollsOnADrag)
{
    Fixture f(rows(10));
    std::string clicks;
    f.source->onCell = [&](TableViewCell& cell, size_t) {
        // A reused cell already has its menu, and a second one would count each click twice.
        if (cell.getChildByName("menu"))
            return;
        // The index is read at the click, not when the button is made, so a reused cell reports
        // the row it shows now.
        auto item = MenuItem::create([&clicks, &cell](MenuItem&) { clicks += std::to_string(cell.getIdx()); });
        item->setContentSize({400, 100});
        item->setPosition(200, 50);
        auto menu = Menu::create({item});
        menu->setSwallowTouches(false);           // the table shares the touch and may scroll
        cell.addChild(menu, 0, "menu");
    };
    // The fixture filled the table before onCell was set, so the cells in sight get their buttons
    // only through this reload.
    f.table->reloadData();

    f.h.tap({200, 250});
    EXPECT_EQ(clicks, "0");
    EXPECT_FLOAT_EQ(f.table->getContentOffset().y, -700);

    f.h.drag({200, 250}, {200, 150}, 0.3);
    EXPECT_EQ(clicks, "0") << "a drag clicks nothing";
    EXPECT_FLOAT_EQ(f.table->getContentOffset().y, -800) << "pulled past the start (bounce)";
    // Lets the list return from -800 to -700 before the next offset is set.
    f.h.advance(1);

    // Cell 0 now spans y 250 to 350 on screen while the view ends at 300. The tap at 320 is on the
    // button's area but outside the view, so neither the button nor the table may react; the one
    // at 280 reaches both.
    f.table->setContentOffset({0, -650});         // cell 0 half above the view's top edge
    f.h.tap({200, 320});                          // on its hidden half
    f.h.tap({200, 280});                          // on its visible half
    EXPECT_EQ(clicks, "00");
    EXPECT_EQ(f.source->log, "h0 u0 t0 h0 u0 h0 u0 t0") << "tap, drag, tap: the table sees the same touches";
}
