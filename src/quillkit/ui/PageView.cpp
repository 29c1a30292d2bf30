/*
 * Pages horizontally by placing a table view at whole multiples of the page width. The table asks
 * for its cells through callbacks that read the shared module state, and touches end in
 * scrollToPage, which moves the table and reports the page. The page count is known only once the
 * table has asked for its cells, so the order is create, then setContentIsLoop if needed, then
 * reloadData, then scrolling.
 */
#include "quillkit/ui/PageView.h"

#include "engine/core/Runtime.h"
#include "engine/events/TouchListener.h"
#include "platform/log/Log.h"

#include <cmath>

namespace {

constexpr const char* kPendingScroll = "pendingScroll";

// The paging state shared by every page view.
struct ModuleState {
    engine::Size pageSize;
    bool loop = true;
    int pageCount = 0;
    int lastPage = 0;
    int targetPage = 0;
    float targetOffset = 0;
    engine::Vec2 touchStart;
    int touchStartCell = 0;
    // Weak, so the module does not keep a page view alive; once it is gone the table callbacks
    // give no cells.
    std::weak_ptr<PageView> owner;
    std::weak_ptr<PageView> pendingOn;   // the page view whose node holds the delayed scroll
};

ModuleState& state()
{
    static ModuleState module;
    return module;
}

// Floored, so that -1 becomes count - 1.
int floorMod(long long value, int count)
{
    // In C++ the remainder takes the sign of the value: -1 % 5 is -1, and adding 5 gives page 4.
    // The count must not be 0, which callers check first.
    const long long r = value % count;
    return static_cast<int>(r < 0 ? r + count : r);
}

void cancelPendingScroll()
{
    if (const auto view = state().pendingOn.lock())
        view->unschedule(kPendingScroll);
    state().pendingOn.reset();
}

}  // namespace

std::shared_ptr<PageView> PageView::create(engine::Size size, PageNumberFunc pageNumberFunc,
                                           PageViewFunc pageViewFunc, PageViewEvent pageViewEvent)
{
    return Node::create<PageView>(size, std::move(pageNumberFunc), std::move(pageViewFunc), std::move(pageViewEvent));
}

PageView::PageView(engine::Size size, PageNumberFunc pageNumber, PageViewFunc pageView, PageViewEvent pageEvent)
    : pageNumberFunc(std::move(pageNumber)),
      pageViewFunc(std::move(pageView)),
      pageViewEvent(std::move(pageEvent)),
      m_size(size)
{
}

PageView::~PageView() = default;

void PageView::init()
{
    setContentSize(m_size);
    // shared_from_this works only once a shared_ptr owns the view, so this belongs in init and not
    // in the constructor.
    auto self = std::static_pointer_cast<PageView>(shared_from_this());
    ModuleState& module = state();
    module.pageSize = m_size;
    // Loop mode is switched back on for each new view, while the page count and last page carry
    // over from the previous one unless resetValues ran.
    module.loop = true;
    module.owner = self;

    contentView = engine::TableView::create(std::weak_ptr<engine::TableViewDataSource>(self), m_size);
    contentView->setDirection(engine::ScrollView::Direction::Horizontal);
    contentView->setBounceable(false);
    contentView->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    contentView->setPosition(0, 0);
    addChild(contentView);

    m_listener = engine::TouchListener::create();
    m_listener->setSwallowTouches(false);   // the table scrolls with the finger in parallel
    m_listener->onTouchBegan = [this](const engine::Touch& touch) { return touchBegan(touch); };
    m_listener->onTouchMoved = [this](const engine::Touch& touch) { touchMoved(touch); };
    m_listener->onTouchEnded = [this](const engine::Touch& touch) { touchEnded(touch); };
    if (auto* runtime = engine::Runtime::instance())
        runtime->getEventDispatcher().addEventListenerWithSceneGraphPriority(m_listener, this);
}

size_t PageView::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    ModuleState& module = state();
    const auto owner = module.owner.lock();
    // Cached here for all the other methods, which do not ask pageNumberFunc themselves; a changed
    // number of pages counts only after the table asks again.
    module.pageCount = owner && owner->pageNumberFunc ? owner->pageNumberFunc() : 0;
    if (module.pageCount < 1)
        return 0;
    return module.loop ? kVirtualCells : static_cast<size_t>(module.pageCount);
}

engine::Size PageView::cellSizeForTable(engine::TableView& /*table*/, size_t /*idx*/)
{
    return state().pageSize;
}

std::shared_ptr<engine::TableViewCell> PageView::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    const ModuleState& module = state();
    const auto owner = module.owner.lock();
    std::shared_ptr<engine::TableViewCell> cell;
    if (owner && owner->pageViewFunc && module.pageCount >= 1) {
        const int page = module.loop ? floorMod(static_cast<long long>(idx), module.pageCount) : static_cast<int>(idx);
        cell = owner->pageViewFunc(table, page);
    }
    // The table gets an empty cell when the page function is missing or returns null.
    return cell ? cell : engine::TableViewCell::create();
}

int PageView::getMiddlePageIndex()
{
    const int count = state().pageCount;
    if (count < 1)
        return 0;
    const int copies = (kVirtualCells + count - 1) / count;   // ceil(800 / count)
    // The result is a multiple of count, so that cell shows page 0. For 3 pages: copies = 802 / 3
    // = 267, and 3 * (268 / 2) = 402.
    return count * ((copies + 1) / 2);
}

int PageView::getCurrentPageIndex()
{
    const float width = state().pageSize.width;
    int nearest = 0;
    // The offset goes negative as the table scrolls on, and adding 0.5 before the floor rounds to
    // the nearest cell: at x = -950 and width 320, 2.97 + 0.5 gives cell 3.
    if (width > 0)
        nearest = static_cast<int>(std::floor(-contentView->getContentOffset().x / width + 0.5f));
    currentpageindex = std::max(0, nearest);
    return currentpageindex;
}

int PageView::getCurPageIndex()
{
    const int count = state().pageCount;
    const int nearest = getCurrentPageIndex();
    return count < 1 ? 0 : floorMod(nearest, count);
}

void PageView::setContentIsLoop(bool loop)
{
    // Call it after create, which sets loop mode on, and before reloadData, which lays out the
    // number of cells that fits the mode.
    state().loop = loop;
}

void PageView::resetValues()
{
    // Must come before the state is replaced, since pendingOn is the only record of which view
    // holds the delayed scroll.
    cancelPendingScroll();
    state() = ModuleState{};
    platform::cclog("PageView.resetValues()");
}

void PageView::reloadData()
{
    contentView->reloadData();
    const ModuleState& module = state();
    if (module.loop && module.pageCount >= 1) {
        // Uses the count the reload has just refreshed. With 3 pages, last page 2 and width 320 it
        // is -(402 + 2) * 320 = -129280.
        const float x = -static_cast<float>(getMiddlePageIndex() + module.lastPage) * module.pageSize.width;
        contentView->setContentOffset({x, contentView->getContentOffset().y});
    }
}

void PageView::scrollToPage(int index, bool animated, bool absolute)
{
    ModuleState& module = state();
    if (module.pageCount < 1)
        return;
    int page = index;
    if (module.loop) {
        page = floorMod(index, module.pageCount);
        // Remembered so that reloadData can return to this page.
        module.lastPage = page;
    }
    // Drops a scroll still waiting, on whichever view, so that it cannot later override this one.
    cancelPendingScroll();
    // As the middle cell is a multiple of the count, both kinds of index agree on the page: with 3
    // pages, relative 1 is cell 403, and absolute 403 is also page 1.
    const long long cell = absolute ? index : static_cast<long long>(getMiddlePageIndex()) + index;
    module.targetPage = page;
    module.targetOffset = -static_cast<float>(cell) * module.pageSize.width;
    const engine::Vec2 offset{module.targetOffset, contentView->getContentOffset().y};
    if (!animated) {
        contentView->setContentOffset(offset);
        report(page, kEventScrolled);
        return;
    }
    module.pendingOn = std::static_pointer_cast<PageView>(shared_from_this());
    scheduleOnce(
        [this, page, offset](float) {
            state().pendingOn.reset();
            contentView->setContentOffset(offset, true);
            // Sent right after the animated move is started, not when it arrives, so a handler may
            // still read the old position.
            report(page, kEventScrolled);
        },
        kAnimatedScrollDelay, kPendingScroll);
}

// The info points at a local of touchMoved, so a handler must copy what it wants to keep beyond
// the call.
void PageView::report(int page, int kind, const PageDragInfo* info)
{
    if (pageViewEvent)
        pageViewEvent(page, kind, info);
}

bool PageView::touchBegan(const engine::Touch& touch)
{
    if (state().pageCount < 1)
        return false;
    const engine::Vec2 point = convertToNodeSpace(touch.getLocation());
    if (!engine::Rect(0, 0, m_size.width, m_size.height).containsPoint(point))
        return false;
    state().touchStart = point;
    // Taken before the table follows the finger; turnPage compares against it.
    state().touchStartCell = getCurrentPageIndex();
    return true;
}

void PageView::touchMoved(const engine::Touch& touch)
{
    if (state().pageCount < 1)
        return;
    const engine::Vec2 point = convertToNodeSpace(touch.getLocation());
    if (!engine::Rect(0, 0, m_size.width, m_size.height).containsPoint(point))
        return;
    const PageDragInfo info{touch.getStartLocation(), touch.getLocation()};
    report(getCurPageIndex(), kEventDragged, &info);
}

void PageView::touchEnded(const engine::Touch& touch)
{
    // The event handler can run inside this call and may release the view, so it is held until the
    // end.
    const auto keepAlive = shared_from_this();
    const engine::Vec2 start = state().touchStart;
    const engine::Vec2 end = convertToNodeSpace(touch.getLocation());
    if (start.distance(end) > kTurnDistance)
        turnPage(start, end);
    else
        scrollToPage(getCurrentPageIndex(), false, true);
}

void PageView::turnPage(engine::Vec2 start, engine::Vec2 end)
{
    // A turn moves one cell from the start only if the table has not already passed halfway. From
    // cell 402 at width 320, a left drag that scrolled 120 still has 402 nearest and goes to 403;
    // one that scrolled 200 already has 403 nearest and stays there. The checks on started stop a
    // step beyond the first or last cell.
    int nearest = getCurrentPageIndex();
    const int started = state().touchStartCell;
    const int cells = static_cast<int>(contentView->numberOfCells());
    if (end.x < start.x) {
        if (started < cells - 1 && nearest == started)
            nearest += 1;
    } else if (started > 0 && nearest == started) {
        nearest -= 1;
    }
    scrollToPage(nearest, true, true);
}
