#pragma once

#include "engine/core/Node.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewDataSource.h"
#include "quillkit/ui/PageDragInfo.h"

#include <functional>
#include <memory>

namespace engine {
class TouchListener;
class Touch;
}  // namespace engine

// A horizontal pager over a table view whose cells are pages of the view's
// size. In loop mode the table has 800 cells and cell i shows page i mod count,
// so swiping past the last page shows the first. The paging state lives in the
// module and is shared by every page view: one exists at a time, the last one
// made serves the table's data callbacks, and resetValues clears it all.
//
// A page count below 1 gives no cells and no events, and the current page 0.
class PageView : public engine::Node, public engine::TableViewDataSource {
public:
    using PageNumberFunc = std::function<int()>;
    using PageViewFunc = std::function<std::shared_ptr<engine::TableViewCell>(engine::TableView& table, int page)>;
    // kind 1: a scroll was set to the page (no info); kind 3: a drag move.
    using PageViewEvent = std::function<void(int page, int kind, const PageDragInfo* info)>;

    static constexpr int kVirtualCells = 800;
    static constexpr int kEventScrolled = 1;
    static constexpr int kEventDragged = 3;
    static constexpr float kTurnDistance = 100;
    static constexpr float kAnimatedScrollDelay = 0.16f;

    static std::shared_ptr<PageView> create(engine::Size size, PageNumberFunc pageNumberFunc,
                                            PageViewFunc pageViewFunc, PageViewEvent pageViewEvent);

    PageView(engine::Size size, PageNumberFunc pageNumberFunc, PageViewFunc pageViewFunc,
             PageViewEvent pageViewEvent);
    ~PageView() override;

    void init() override;
    [[nodiscard]] const char* className() const override { return "PageView"; }

    // Reloads the table and, in loop mode, jumps to the middle copy of the last page; no event.
    void reloadData();
    // `absolute`: the index is a cell index; otherwise it counts from the middle cell.
    // Animated scrolls start 0.16 s later; either way event (page, 1) follows.
    void scrollToPage(int index, bool animated, bool absolute = false);
    [[nodiscard]] int getCurrentPageIndex();   // the nearest cell
    [[nodiscard]] int getCurPageIndex();       // the page shown, 0 .. count-1
    [[nodiscard]] static int getMiddlePageIndex();
    static void setContentIsLoop(bool loop);
    static void resetValues();

    // The table's data callbacks; they serve the module's owner, the last page view made.
    [[nodiscard]] size_t numberOfCellsInTableView(engine::TableView& table) override;
    [[nodiscard]] engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    [[nodiscard]] std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table,
                                                                          size_t idx) override;

    std::shared_ptr<engine::TableView> contentView;
    PageNumberFunc pageNumberFunc;
    PageViewFunc pageViewFunc;
    PageViewEvent pageViewEvent;
    int currentpageindex = 0;

private:
    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
    void turnPage(engine::Vec2 start, engine::Vec2 end);
    void report(int page, int kind, const PageDragInfo* info = nullptr);

    engine::Size m_size;
    std::shared_ptr<engine::TouchListener> m_listener;
};
