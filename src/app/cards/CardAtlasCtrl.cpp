/*
 * Shows the directory as a table with one row per group, fed by the reply for the selected tab.
 * selectTab empties m_groups, reloads the table and sends the request; onDirectory fills m_groups
 * and reloads again. The table callbacks read nothing but m_groups and m_tab, so each change to
 * these has to be followed by a reload. Row heights come from groupHeight and rely on the same
 * faces per row that AtlasCell uses.
 */
#include "app/cards/CardAtlasCtrl.h"

#include "app/cards/AtlasCell.h"
#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/head/HeadView.h"
#include "data/JsonRead.h"
#include "engine/menu/PictureButton.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"

#include <algorithm>

namespace {

// The back button's distance from the right edge, and below it the distance under the head.
constexpr float kBackInset = 75;
constexpr float kBackDrop = 50;

}  // namespace

CardAtlasCtrl::CardAtlasCtrl(engine::Size size) : m_size(size) {}

// Rounds the rows of faces up, in whole numbers before the cast. Seven entries on tab 1 give (7 +
// 4) / 5 = 2 rows, so 280 + 60 = 340, and 350 for the first group. Nine on tab 2 give 3 rows, so
// 420 + 90 = 510. An empty group keeps just its header height.
float CardAtlasCtrl::groupHeight(int tab, size_t count, size_t row)
{
    const auto per = static_cast<size_t>(AtlasCell::perRow(tab));
    const float header = tab == 2 ? 90 : 60;
    const auto lines = static_cast<float>((count + per - 1) / per);
    return lines * 140 + header + (tab != 2 && row == 0 ? 10 : 0);
}

void CardAtlasCtrl::init()
{
    BaseCtrl::init();
    m_tab = 1;
    // Has to be reset before the segment bar is made, because the bar calls selectTab during its
    // creation.
    m_groups.reset();
    setName("CardAtlasCtrl");
    setContentSize(m_size);
    setBackgroundView();

    topBar = BaseCtrl::create<HeadView>(std::weak_ptr<engine::Node>(shared_from_this()));
    topBar->setName("topBar");
    topBar->setAnchorPoint({0.5f, 1});
    topBar->setPosition(m_size.width / 2, m_size.height);
    addChild(topBar, 2);
    const float underHead = m_size.height - HeadView::kSize.height;

    auto back = display::createControButton("uiStage/button_ico_back_0.png");
    back->setName("backButton");
    back->addTouchUpInsideHandler([](engine::PictureButton&) { AppContext::get().frame().popCtrl(); });
    back->setPosition(m_size.width - kBackInset, underHead - kBackDrop);
    addChild(back, 3);

    // The bar selects tab 1 at once, before the list exists: that first request goes out here.
    segmentBar = display::newSegementBar({Json(langCN("langCN1001039")), Json(langCN("langCN1001040"))},
                                         [this](int tab) { selectTab(tab); });
    segmentBar->setName("segmentBar");
    segmentBar->setPosition(0, underHead - segmentBar->getContentSize().height);
    addChild(segmentBar, 2);

    // What remains under the head and the segment bar, not below zero on a very low page.
    const float listHeight = std::max(0.f, underHead - segmentBar->getContentSize().height);
    // The list is 40 narrower than the page and starts at 20, which leaves equal margins on both
    // sides.
    tableView = engine::TableView::create(std::static_pointer_cast<CardAtlasCtrl>(shared_from_this()),
                                          {m_size.width - 40, listHeight});
    tableView->setName("atlasTable");
    tableView->setDirection(engine::ScrollView::Direction::Vertical);
    tableView->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    tableView->setPosition(20, 0);
    addChild(tableView, 1);
    tableView->reloadData();
}

void CardAtlasCtrl::freeCustomData()
{
    // The head view has a cleanup of its own, run here before the base class cleans up the page.
    if (topBar) {
        topBar->freeCustomData();
        topBar.reset();
    }
    BaseCtrl::freeCustomData();
}

// The old groups go first, so the table cannot draw them with the faces per row and margins of the
// new tab.
void CardAtlasCtrl::selectTab(int tab)
{
    m_tab = tab;
    m_groups.reset();
    if (tableView)
        tableView->reloadData();
    // Tab numbers are not the server's types: tab 2 asks for type 3, any other for type 1.
    sendRequest("card_directory", &CardAtlasCtrl::onDirectory, Json{{"type", tab == 2 ? 3 : 1}});
}

void CardAtlasCtrl::onDirectory(const Json& payload)
{
    if (isFreed())
        return;
    // An empty list also ends the loading state: groups() then holds an empty array instead of
    // nothing, though the table shows no rows in either case.
    m_groups = readArray(payload, "list");
    if (tableView)
        tableView->reloadData();
}

// Static, so the cells can hold it as a plain function without a pointer to this page.
void CardAtlasCtrl::selectedIndexCard(const Json& entry)
{
    if (readInt(entry, "open") != 1)
        return;
    ScreenRegistry::Request request;
    // The entry's `ico` is passed as the catalogue id. There is no bid, so the detail page asks by
    // cid, and the empty button list leaves its bar bare.
    request.args = {{"card", {{"type", field(entry, "type")}, {"cid", field(entry, "ico")}}},
                    {"buttons", Json::array()},
                    {"hideTraining", 1}};
    auto screen = AppContext::get().screens().create(screen::CardDetailCtrl, request);
    if (auto* detail = dynamic_cast<BaseCtrl*>(screen.get())) {
        // Set before the push, so the frame finds both flags in place when it shows the page.
        detail->isTabBarVisible = false;
        detail->isHeadVisible = false;
    }
    AppContext::get().frame().pushCtrl(screen);
}

size_t CardAtlasCtrl::numberOfCellsInTableView(engine::TableView&)
{
    return m_groups ? m_groups->size() : 0;
}

// Also called by tableCellAtIndex, so a cell gets exactly the height the table reserved for its
// row.
engine::Size CardAtlasCtrl::cellSizeForTable(engine::TableView& table, size_t idx)
{
    const size_t count = m_groups ? readArray(element(*m_groups, idx), "list").size() : 0;
    return {table.getViewSize().width, groupHeight(m_tab, count, idx)};
}

std::shared_ptr<engine::TableViewCell> CardAtlasCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    const engine::Size size = cellSizeForTable(table, idx);
    auto cell = std::dynamic_pointer_cast<AtlasCell>(table.dequeueCell());
    // The cell gets a weak pointer because the table holds its cells; a shared one would make them
    // keep each other alive.
    if (!cell)
        cell = engine::Node::create<AtlasCell>(size, std::weak_ptr<engine::Node>(tableView));
    // A reused cell may come from a group of another height, so the size is set again before the
    // faces are placed.
    cell->setContentSize(size);
    cell->setMemberList(m_groups ? element(*m_groups, idx) : Json(), &CardAtlasCtrl::selectedIndexCard, m_tab, idx);
    return cell;
}
