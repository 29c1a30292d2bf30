/*
 * Lists the candidates for a slot and acts on the tapped one. init() builds the head, the table
 * and the info label and asks for the list, onList() fills them, and a row's button leads to
 * pick(). That either hands the record to the callback and pops, or sends it and returns to the
 * root after the reply. Subclasses step in through virtual methods, which are called from init()
 * on and not from the constructor.
 */
#include "app/items/ReplaceEquipCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/items/EquipListCtrl.h"
#include "app/widgets/item/EquipCell.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"

namespace {

constexpr int kCallbackMode = 10;

}  // namespace

// A missing showType reads as 0, which picks through the server as the types other than 10 do.
ReplaceEquipCtrl::ReplaceEquipCtrl(engine::Size size, Json options, Json position, Picked onPicked)
    : m_size(size),
      m_showType(readInt(options, "showType", 0)),
      m_parameter(field(options, "parmter")),
      m_position(std::move(position)),
      m_onPicked(std::move(onPicked))
{
}

std::string ReplaceEquipCtrl::titleText() const
{
    if (m_showType == 1)
        return langCN("langCN1001076");
    return langCN(m_showType == kCallbackMode ? "langCN1001141" : "langCN1001140");
}

int ReplaceEquipCtrl::buttonKind(int showType)
{
    if (showType == 1)
        return 1;
    if (showType == kCallbackMode)
        return 6;
    // Types 2, 3 and 4 share kind 2; a type without a kind of its own, such as 0 or 5, gets 0.
    return showType >= 2 && showType <= 4 ? 2 : 0;
}

Json ReplaceEquipCtrl::pickBody(const Json& record) const
{
    Json body{{"type", field(m_parameter, "type")}, {"bid", field(record, "bid")}, {"position", m_position}};
    if (readInt(m_parameter, "type") == 4)
        body["sub_position"] = field(m_parameter, "sub_position");
    return body;
}

void ReplaceEquipCtrl::init()
{
    BaseCtrl::init();
    setContentSize(m_size);
    // className() is virtual, so a subclass's node carries its own name.
    setName(className());
    setBackgroundView();

    const display::CommonHead head = display::addCommonHead(
        this, Json(titleText()), [](engine::PictureButton&) { AppContext::get().frame().popCtrl(); },
        engine::Vec2{m_size.width / 2, m_size.height});
    m_title = head.title;
    const float headBottom = m_size.height - head.size.height;

    // Held at zero when the head leaves no room. With the head's bottom at 700 the list is 700 -
    // 26 = 674 high.
    const engine::Size view{m_size.width, std::max(0.f, headBottom - kListShorter)};
    m_table = engine::TableView::create(std::static_pointer_cast<ReplaceEquipCtrl>(shared_from_this()), view);
    m_table->setName("pickerList");
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    // For the same 700 this gives 700 - 13 - 674 = 13: kListShorter is twice kListGap, so the gap
    // below the list equals the one above it.
    m_table->setPosition(0, headBottom - kListGap - view.height);
    addChild(m_table, 1);
    m_table->reloadData();

    m_infoLabel = EquipListCtrl::createInfoLabel(m_size.width);
    m_infoLabel->setPosition(m_size.width / 2, headBottom - kInfoDrop);
    addChild(m_infoLabel, 2);

    // Sent last, because onList() uses the label and the table without checking them.
    sendRequest(listPath(), &ReplaceEquipCtrl::onList, m_parameter);
}

void ReplaceEquipCtrl::freeCustomData()
{
    // With no rows left, a late tap ends at the bounds check in pick(). Clearing the callback lets
    // go of whatever it captured.
    m_rows = Json::array();
    m_parameter = Json();
    m_onPicked = nullptr;
    BaseCtrl::freeCustomData();
}

void ReplaceEquipCtrl::onList(const Json& payload)
{
    if (isFreed())
        return;
    m_rows = readArray(payload, "list");
    // The info text stands in for missing rows and is cleared as soon as there are some.
    m_infoLabel->setString(m_rows.empty() ? readString(payload, "info") : std::string());
    m_table->reloadData();
}

void ReplaceEquipCtrl::pick(size_t row)
{
    if (row >= m_rows.size())
        return;
    // Copied, as is the callback below: freeCustomData() empties both members, and the callback
    // may lead there while it is still running with this record.
    const Json record = element(m_rows, row);
    if (m_showType == kCallbackMode) {
        if (auto picked = m_onPicked)
            picked(record);
        AppContext::get().frame().popCtrl();
        return;
    }
    sendRequest(pickPath(), &ReplaceEquipCtrl::onPickDone, pickBody(record));
}

void ReplaceEquipCtrl::onPickDone(const Json& /*payload*/)
{
    if (isFreed())
        return;
    // The new content reaches the team through the reply's common fields; the
    // picker only leaves, a moment later.
    runAction(engine::Sequence::create({engine::Delay::create(kPopDelay),
                                        engine::Call::create([] { AppContext::get().frame().popRootCtrl(); })}));
}

size_t ReplaceEquipCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_rows.size();
}

engine::Size ReplaceEquipCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, kRowHeight};
}

std::shared_ptr<engine::TableViewCell> ReplaceEquipCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    auto cell = std::dynamic_pointer_cast<EquipCell>(table.dequeueCell("pickerRow"));
    if (!cell) {
        cell = EquipCell::create(cellSizeForTable(table, idx), std::static_pointer_cast<engine::Node>(m_table),
                                 "pickerRow");
        // Bound once, when the cell is made: the row comes in as an argument, so a reused cell
        // only needs new data.
        cell->setRightButtonType(buttonKind(m_showType), [this](size_t row, int /*kind*/) { pick(row); });
    }
    cell->setData(element(m_rows, idx));
    return cell;
}
