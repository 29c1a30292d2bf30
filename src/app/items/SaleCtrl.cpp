/*
 * Lists what the player can sell, lets rows be ticked and sells the ticked ones in one request.
 * The server's rows are kept as JSON, and the selection is a list of indices into them, so it is
 * cleared whenever the rows are replaced. Each tick refreshes the totals at the bottom. After a
 * sale the reply supplies the new rows, and leaving the screen then tells the equipment list to
 * refresh.
 */
#include "app/items/SaleCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/popups/PopupPresenter.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/items/SaleLayout.h"
#include "app/widgets/card/SaleCardCell.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"

#include <algorithm>

namespace {

constexpr int kToastStyle = 1;

}  // namespace

SaleCtrl::SaleCtrl(engine::Size size, int listType) : m_size(size), m_listType(listType) {}

// SaleLayout is complete here, as std::unique_ptr needs in order to delete it.
SaleCtrl::~SaleCtrl() = default;

std::shared_ptr<SaleCtrl> SaleCtrl::live()
{
    return AppContext::get().live().get<SaleCtrl>();
}

void SaleCtrl::init()
{
    BaseCtrl::init();
    AppContext::get().live().hold(std::static_pointer_cast<SaleCtrl>(shared_from_this()));
    setName("SaleCtrl");
    setContentSize(m_size);
    SaleLayout::Actions actions;
    actions.onBack = [this] { backClick(); };
    actions.onSell = [this] { saleClick(); };
    // The layout must exist before the request goes out, because onList writes to its label and
    // table.
    m_layout = std::make_unique<SaleLayout>(
        *this, std::static_pointer_cast<SaleCtrl>(shared_from_this()),
        Json(langCN(m_listType == kFragments ? "langCN1001147" : "langCN1001146")), Json(langCN("langCN1001148")),
        kListNarrower, std::move(actions));
    if (m_listType == kFragments)
        m_layout->hideCount();
    m_layout->table->reloadData();
    sendRequest("cardSaleList", &SaleCtrl::onList, Json{{"type", m_listType}});
}

void SaleCtrl::freeCustomData()
{
    AppContext::get().live().forget(this);
    BaseCtrl::freeCustomData();
}

void SaleCtrl::onList(const Json& payload)
{
    if (isFreed())
        return;
    m_rows = readArray(payload, "list");
    m_selection.clear();
    // The server's info text explains an empty list, so it is read only then.
    if (m_rows.empty())
        m_layout->infoLabel->setString(readString(payload, "info"));
    m_layout->table->reloadData();
    updateBottomUIData();
}

// Flips one row. The mark is written into the row itself, which tableCellAtIndex hands to whatever
// cell draws it, so it does not depend on a cell staying alive. Unticking keeps the order of the
// rest: 4, 1, 7 without 1 is 4, 7.
void SaleCtrl::rightButtonClick(size_t index)
{
    if (index >= m_rows.size())
        return;
    Json& row = m_rows[index];
    const bool chosen = !readBool(row, "curSelected");
    row["curSelected"] = chosen;
    if (chosen)
        m_selection.push_back(index);
    else
        m_selection.erase(std::remove(m_selection.begin(), m_selection.end(), index), m_selection.end());
    updateBottomUIData();
}

// Adds everything up again on each call, so no running sum can drift. Rows worth 300 of type 1, 5
// of type 2 and 200 of type 1 show a count of 3 with 500 and 5. A row of another type raises the
// count alone.
void SaleCtrl::updateBottomUIData()
{
    long long totals[2] = {0, 0};
    for (size_t index : m_selection) {
        const Json& money = field(element(m_rows, index), "money");
        const int kind = readInt(money, "type");
        if (kind == 1 || kind == 2)
            totals[kind - 1] += readInt(money, "num");
    }
    if (m_layout)
        m_layout->showTotals(static_cast<long long>(m_selection.size()), totals[0], totals[1]);
}

// Bids follow the order of ticking, not of the list: ticking bid 8 and then 31 gives "8,31".
std::string SaleCtrl::saleBids() const
{
    std::string bids;
    for (size_t index : m_selection) {
        if (!bids.empty())
            bids += ",";
        bids += toText(field(element(m_rows, index), "bid"));
    }
    return bids;
}

void SaleCtrl::saleClick()
{
    // With nothing ticked the player gets a toast and no request is sent.
    if (m_selection.empty()) {
        AppContext::get().popups().toast(*this, langCN("langCN1001502"), kToastStyle);
        return;
    }
    sendRequest("cardDosale", &SaleCtrl::onSold, Json{{"bids", saleBids()}, {"type", m_listType}});
}

void SaleCtrl::onSold(const Json& payload)
{
    if (isFreed())
        return;
    m_rows = readArray(payload, "list");
    if (!has(payload, "list"))
        m_layout->infoLabel->setString(readString(payload, "info"));
    // The old indices would point at other rows now, so they go before the totals are recomputed.
    m_selection.clear();
    m_layout->table->reloadData();
    updateBottomUIData();
    m_sold = true;
}

void SaleCtrl::backClick()
{
    // Without a completed sale nothing has changed, so no refresh is announced.
    if (m_sold)
        if (auto* runtime = engine::Runtime::instance())
            runtime->getEventDispatcher().dispatchCustomEvent(MY_CUSTOM_EVENT::need_refresh_equipList, std::string("1"));
    AppContext::get().frame().popCtrl();
}

size_t SaleCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_rows.size();
}

engine::Size SaleCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, kRowHeight};
}

std::shared_ptr<engine::TableViewCell> SaleCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // The cast gives null both when there is no cell to reuse and when the cell is of another
    // class; either way a new one is made.
    auto cell = std::dynamic_pointer_cast<SaleCardCell>(table.dequeueCell());
    // The callback takes the index from the cell instead of capturing idx, because a cell made for
    // row 0 may later show row 9.
    if (!cell)
        cell = SaleCardCell::create(cellSizeForTable(table, idx),
                                    [this](size_t index, engine::Node&) { rightButtonClick(index); },
                                    std::static_pointer_cast<engine::Node>(m_layout->table));
    cell->setData(element(m_rows, idx), m_listType);
    return cell;
}
