#pragma once

#include "engine/core/Node.h"
#include "engine/math/Size.h"
#include "quillkit/ui/PageDragInfo.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class TableView;
class TableViewCell;
}
class PageView;
class UIButton;

// The looping row of team pages: one page per slot that is not locked, each
// showing the slot's big art, the pulsing add-a-card picture of an open slot, or
// nothing. The pages map to slots through the list the last count built, so a
// locked slot between open ones moves no page. That list is TeamListViewState,
// read by the team screens; the row on screen is the live one.
class TeamListView : public engine::Node {
public:
    // kind 1: a page came into view; 2: its content was tapped; 3: a drag (with `info`).
    using PageHandler = std::function<void(int page, int kind, const PageDragInfo* info)>;
    static constexpr int kPageTapped = 2;
    static constexpr float kContentTop = 235;     // the content's top, below the page's top

    // Fills a support page (one past the team pages) into its cell.
    using SupportPage = std::function<void(engine::TableViewCell& cell, int page)>;

    TeamListView(engine::Size size, PageHandler handler, float extraHeight = 0, SupportPage supportPage = {});
    void init() override;
    [[nodiscard]] const char* className() const override { return "TeamListView"; }

    // The page count; also stores in USER_DATA.teamSMax the support slots that are not locked.
    static int pageNumber();
    static void buttonSenderClick(UIButton& button);
    void teamPage(engine::TableViewCell& cell, int page);
    std::shared_ptr<engine::TableViewCell> pageViewIndex(engine::TableView& table, int page);
    void scrollToPage(int page, bool animated);
    [[nodiscard]] int getCurPageIndex();
    void pageEvent(int page, int kind, const PageDragInfo* info);
    [[nodiscard]] static int getPageCount();

    // The slot (1-8) page `page` shows, 0 for none; the page of a slot, -1 for none.
    // At the support level, the support slots that are not locked follow as faces 9 upwards.
    [[nodiscard]] static int slotOfPage(int page);
    [[nodiscard]] static int pageOfSlot(int slot);

    std::shared_ptr<PageView> pageView;

private:
    [[nodiscard]] static std::shared_ptr<TeamListView> current();   // the list on screen

    engine::Size m_size;
    PageHandler m_handler;
    float m_extraHeight = 0;
    SupportPage m_supportPage;
};
