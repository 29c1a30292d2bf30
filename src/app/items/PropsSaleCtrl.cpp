/*
 * Lets the player choose counts per row and sells them in one request. The choice lives in the
 * rows themselves, under `selectedSaleCount`: stepClick() writes it and keeps the unit count and
 * money totals in step, and saleBids() builds the request from it. onRows() takes the reply of the
 * listing and of the sale and replaces the rows. m_isConnecting is shared by both requests, so
 * neither starts while the other runs.
 */
#include "app/items/PropsSaleCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/popups/PopupPresenter.h"
#include "app/core/state/LangCN.h"
#include "app/items/SaleLayout.h"
#include "app/widgets/shop/MallTypeCell.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr int kPlus = 1;
constexpr int kMinus = 2;
constexpr int kToastStyle = 1;

}  // namespace

PropsSaleCtrl::PropsSaleCtrl(engine::Size size) : m_size(size) {}

PropsSaleCtrl::~PropsSaleCtrl() = default;

void PropsSaleCtrl::init()
{
    BaseCtrl::init();
    setName("PropsSaleCtrl");
    setContentSize(m_size);
    SaleLayout::Actions actions;
    actions.onBack = [] { AppContext::get().frame().popCtrl(); };
    actions.onSell = [this] { saleClick(); };
    // The layout takes a shared pointer to this controller, so it is built here:
    // shared_from_this() can't be used in the constructor.
    m_layout = std::make_unique<SaleLayout>(*this, std::static_pointer_cast<PropsSaleCtrl>(shared_from_this()),
                                            Json(langCN("langCN1001270")), Json(langCN("langCN1001119")),
                                            kListNarrower, std::move(actions));
    m_layout->table->reloadData();
    requestList();
}

void PropsSaleCtrl::requestList()
{
    if (m_isConnecting)
        return;
    m_isConnecting = true;
    sendRequest(
        "bag_item_sale_list",
        engine::weakly(this, [](PropsSaleCtrl& self, const Json& payload) {
            if (!self.isFreed())
                self.onRows(payload, true);
        }),
        Json::object(), {},
        engine::weakly(this, [](PropsSaleCtrl& self) { self.m_isConnecting = false; }));   // also when the road handles the status itself
}

void PropsSaleCtrl::saleClick()
{
    // With nothing chosen a toast answers and no request goes out.
    if (m_units <= 0) {
        AppContext::get().popups().toast(*this, langCN("langCN1001121"), kToastStyle);
        return;
    }
    if (m_isConnecting)
        return;
    m_isConnecting = true;
    sendRequest(
        "bag_item_sale",
        engine::weakly(this, [](PropsSaleCtrl& self, const Json& payload) {
            if (!self.isFreed())
                self.onRows(payload, false);
        }),
        Json{{"bids", saleBids(m_rows)}}, {},
        engine::weakly(this, [](PropsSaleCtrl& self) { self.m_isConnecting = false; }));
}

void PropsSaleCtrl::onRows(const Json& payload, bool listReply)
{
    m_isConnecting = false;
    m_rows = readArray(payload, "list");
    const bool noRows = m_rows.empty();
    // A listing shows `info` when no rows came and clears the label otherwise. A sale shows it
    // only when the reply has no `list` key and in other cases leaves the label as it was, even if
    // the new list is empty.
    if (listReply ? noRows : !has(payload, "list"))
        m_layout->infoLabel->setString(readString(payload, "info"));
    else if (listReply)
        m_layout->infoLabel->setString("");
    m_layout->table->reloadData();
    // The old rows are gone with their counts, so the sums start again from zero. Steps tapped
    // while the sale was under way are lost with them.
    if (!listReply) {
        m_units = 0;
        m_total1 = 0;
        m_total2 = 0;
    }
    showTotals();
}

void PropsSaleCtrl::showTotals()
{
    m_layout->showTotals(m_units, m_total1, m_total2);
}

std::string PropsSaleCtrl::saleBids(const Json& rows)
{
    std::string bids;
    for (const Json& row : rows.is_array() ? rows : Json::array()) {
        // stepClick() removes the key at zero, so a row that has it goes with at least one unit.
        if (!has(row, "selectedSaleCount"))
            continue;
        if (!bids.empty())
            bids += "-";
        bids += toText(field(row, "bid")) + "_" + toText(field(row, "selectedSaleCount"));
    }
    return bids;
}

void PropsSaleCtrl::stepClick(UIButton& control)
{
    MallTypeCell* cell = MallTypeCell::cellOf(control);
    // Rows can be replaced between drawing and tapping, so the cell's index is checked against the
    // present list.
    if (!cell || cell->getIdx() >= m_rows.size())
        return;
    Json& row = m_rows[cell->getIdx()];
    const int count = readInt(row, "selectedSaleCount");
    const Json& money = field(row, "money");
    const int kind = readInt(money, "type");
    // Kind 1 counts into the first total and kind 2 into the second. With another kind the units
    // still change but no money does.
    long long* total = kind == 1 ? &m_total1 : kind == 2 ? &m_total2 : nullptr;
    int next = count;
    switch (readInt(control.data, "type")) {
    case kPlus:
        // The stock is the upper limit: with `num` 5 and a count of 5 the tap returns before a sum
        // has changed. With a count of 2 and 50 of kind 1, it makes the count 3 and adds 1 unit
        // and 50 to the first total.
        if (readInt(row, "num") <= count)
            return;
        next = count + 1;
        ++m_units;
        if (total)
            *total += readInt(money, "num");
        break;
    case kMinus:
        if (count <= 0)
            return;
        // Takes back what one plus on the same row added, so the sums return to zero together with
        // the counts.
        next = count - 1;
        --m_units;
        if (total)
            *total -= readInt(money, "num");
        break;
    default:
        return;
    }
    // Zero is stored as no key at all, because saleBids() sends each row that has one.
    if (next > 0)
        row["selectedSaleCount"] = next;
    else
        row.erase("selectedSaleCount");
    // The tapped cell gets its new number directly, without reloading the table.
    cell->updateNumberCallback(next);
    showTotals();
}

size_t PropsSaleCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_rows.size();
}

engine::Size PropsSaleCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, kRowHeight};
}

std::shared_ptr<engine::TableViewCell> PropsSaleCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // A reused cell may have shown another row, so its button and its face are both set again
    // below. The tap handler finds the row through the cell's index and so isn't tied to one row.
    auto cell = std::dynamic_pointer_cast<MallTypeCell>(table.dequeueCell());
    if (!cell)
        cell = MallTypeCell::create(cellSizeForTable(table, idx), std::static_pointer_cast<engine::Node>(m_layout->table));
    const Json& row = element(m_rows, idx);
    cell->setRightButton_BagSale(row, [this](UIButton& control) { stepClick(control); });
    UIButtonOptions faceOptions;
    faceOptions.ableBox = m_layout->table;
    cell->setCellData_Bag(row, 1, [](UIButton&) {}, faceOptions);
    return cell;
}
