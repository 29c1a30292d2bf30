/*
 * Shows the player's items in a table under a head and a one-tab bar, and keeps the rows in step
 * with the server. Entering the scene sends "baginfo"; the reply fills m_rows, from which the
 * table builds its cells, and the info line. A tap on a row's button goes through onActionButton,
 * which opens another screen or sends "optbag", whose reply is merged into m_rows. Screens opened
 * from here refresh the list through closeCallbackRequset, which looks the bag up with live()
 * instead of holding it. Request callbacks are bound weakly and check isFreed, so a late reply
 * leaves a closed bag alone.
 */
#include "app/items/BagCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/items/EquipListCtrl.h"
#include "app/items/ListReload.h"
#include "app/widgets/board/ResetNameCtrl.h"
#include "app/widgets/head/HeadView.h"
#include "app/widgets/shop/MallTypeCell.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/core/WeakBinding.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEventListener.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr float kInfoDrop = 20;               // the info line's top below the list's top
constexpr float kSaleRight = 80;              // the sell button's centre from the right edge
// The btn_type codes that open something on the client first. A code not listed here goes straight
// to the server in defaultAction.
constexpr int kExchangeShop = 5;
constexpr int kSkillTraining = 12;
constexpr int kRoleSkin = 14;
constexpr int kRename = 22;
constexpr int kHomeTab = 1;
constexpr int kExchangeFeature = 9;

// The body of an "optbag" request. The row's cid goes back under the name item_id, num is fixed at
// 1, and btn_type is passed on as the row holds it.
Json actionBody(const Json& row)
{
    return Json{{"bid", field(row, "bid")},
                {"item_id", field(row, "cid")},
                {"num", 1},
                {"btn_type", field(field(row, "btn"), "btn_type")}};
}

}  // namespace

BagCtrl::BagCtrl(engine::Size size) : m_size(size) {}

std::shared_ptr<BagCtrl> BagCtrl::live()
{
    return AppContext::get().live().get<BagCtrl>();
}

void BagCtrl::init()
{
    BaseCtrl::init();
    // shared_from_this needs a shared_ptr that already owns the bag, so this step and the table's
    // data source belong in init and cannot move to the constructor.
    AppContext::get().live().hold(std::static_pointer_cast<BagCtrl>(shared_from_this()));
    setName("BagCtrl");
    // A picker the bag opened asks for the list again by an event when it closes.
    if (auto* runtime = engine::Runtime::instance())
        m_refreshAsked = runtime->getEventDispatcher().addCustomEventListener(
            NEED_REFRESH_BAG, engine::weakly(this, [](BagCtrl& self, const engine::NamedEvent&) {
                // With more than one bag listening, only the one that live() returns reacts, so
                // one event causes one reload.
                if (live().get() == &self)
                    closeCallbackRequset();
            }));
    setContentSize(m_size);
    setBackgroundView();

    m_head = BaseCtrl::create<HeadView>(std::weak_ptr<engine::Node>(shared_from_this()));
    m_head->setAnchorPoint({0.5f, 1});            // the bar is placed by its top centre
    m_head->setPosition(m_size.width / 2, m_size.height);
    addChild(m_head, 10);
    // The rest of the layout hangs from this edge. With a screen 1000 high, a head of 100 and a
    // bar of 60, the edge is at 900, the bar at 840, the list is 840 high and the info line's top
    // is at 820.
    const float underHead = m_size.height - HeadView::kSize.height;

    auto bar = display::newSegementBar({Json(langCN("langCN1002"))}, [](int) {});
    bar->setName("segmentBar");
    const float barHeight = bar->getContentSize().height;
    bar->setPosition(0, underHead - barHeight);
    addChild(bar, 5);

    CaptionOptions caption;
    caption.label = langCN("langCN1001270");
    m_saleButton = display::createLabelButton(gameSys().btnMidGreen, caption, [](UIButton&) { saleitemCallback(); });
    m_saleButton->setName("saleButton");
    m_saleButton->setPosition(m_size.width - kSaleRight, underHead - barHeight / 2);
    addChild(m_saleButton, 6);

    // The 40 taken off the width become a margin of 20 on both sides through the table's position.
    // The height stops at 0 when the head and bar leave no room.
    const engine::Size view{m_size.width - kListNarrower, std::max(0.0f, underHead - barHeight)};
    m_table = engine::TableView::create(std::static_pointer_cast<BagCtrl>(shared_from_this()), view);
    m_table->setName("bagList");
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_table->setPosition(kListNarrower / 2, 0);
    addChild(m_table, 1);
    m_table->reloadData();

    m_infoLabel = EquipListCtrl::createInfoLabel(m_size.width);
    m_infoLabel->setPosition(m_size.width / 2, view.height - kInfoDrop);
    addChild(m_infoLabel, 2);
}

void BagCtrl::onEnter()
{
    BaseCtrl::onEnter();
    loadList(false);
}

void BagCtrl::freeCustomData()
{
    // The members are tested because this can run on a bag whose init has not set them. The
    // dispatcher knows the listener, so it has to be taken off here; the reset keeps a second call
    // from removing it again.
    if (m_head)
        m_head->freeCustomData();
    if (auto* runtime = engine::Runtime::instance(); runtime && m_refreshAsked)
        runtime->getEventDispatcher().removeEventListener(m_refreshAsked);
    m_refreshAsked.reset();
    AppContext::get().live().forget(this);
    BaseCtrl::freeCustomData();
}

void BagCtrl::saleitemCallback()
{
    auto screen = AppContext::get().screens().create(screen::PropsSaleCtrl, {display::size(), Json()});
    // Has to be set before pushCtrl, which takes the screen over. The cast gives null for a
    // missing screen or one that is no BaseCtrl, and the setting is then skipped.
    if (auto* ctrl = dynamic_cast<BaseCtrl*>(screen.get()))
        ctrl->isTabBarVisible = false;
    AppContext::get().frame().pushCtrl(std::move(screen));
}

void BagCtrl::closeCallbackRequset()
{
    // Does nothing when no bag is live or the live one is already freed, so a screen may call it
    // after the bag has gone.
    if (auto bag = live(); bag && !bag->isFreed())
        bag->loadList(true);
}

void BagCtrl::loadList(bool keepOffset)
{
    sendRequest("baginfo", engine::weakly(this, [keepOffset](BagCtrl& self, const Json& payload) {
        if (!self.isFreed())
            self.onList(payload, keepOffset);
    }));
}

void BagCtrl::onList(const Json& payload, bool keepOffset)
{
    // The rows are replaced before either reload, because the table asks for its cell count and
    // cells from m_rows. The offset is kept when the player returns from a screen opened by a row,
    // and not on entering the scene.
    m_rows = readArray(payload, "list");
    if (keepOffset)
        ListReload::keepingOffset(*m_table);
    else
        m_table->reloadData();
    m_infoLabel->setString(readString(payload, "info"));
}

void BagCtrl::segmentClickDataUpdate(const Json& rows)
{
    // Replaces all rows at once and leaves the info line to the caller. The table is tested
    // because it does not exist before init.
    m_rows = rows;
    if (m_table)
        m_table->reloadData();
}

void BagCtrl::requestFinishAlertCallback(const Json& reply, const std::string& path)
{
    BaseCtrl::requestFinishAlertCallback(reply, path);
    // Cleared ahead of the early return, so that a reply with nothing but a message also lets the
    // next action through.
    m_busy = false;
    // A bare msg leaves the list as it is, while a msg that comes with a list or an info goes on
    // to update the screen.
    if (isFreed() || (has(reply, "msg") && !has(reply, "list") && !has(reply, "info")))
        return;
    segmentClickDataUpdate(readArray(reply, "list"));
    m_infoLabel->setString(readString(reply, "info"));
}

size_t BagCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    // Until the first reply m_rows is not an array, and the table then has no cells.
    return m_rows.is_array() ? m_rows.size() : 0;
}

engine::Size BagCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, kRowHeight};
}

std::shared_ptr<engine::TableViewCell> BagCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // A recycled cell still shows its former row, so both setters below run for reused and new
    // cells alike.
    auto cell = std::dynamic_pointer_cast<MallTypeCell>(table.dequeueCell());
    if (!cell)
        cell = MallTypeCell::create(cellSizeForTable(table, idx), std::static_pointer_cast<engine::Node>(m_table));
    const Json& row = element(m_rows, idx);
    cell->setRightButton_Bag(row, [this](UIButton& button) { onActionButton(button); });
    UIButtonOptions faceOptions;
    faceOptions.ableBox = m_table;
    cell->setCellData_Bag(row, 0, [](UIButton&) {}, faceOptions);   // a face tap does nothing
    return cell;
}

void BagCtrl::onActionButton(UIButton& button)
{
    const Json row = button.data;                 // a copy: a reload frees the button's record
    if (!row.is_object())
        return;
    FrameServices& frame = AppContext::get().frame();
    // Codes 5, 12 and 14 lead to other screens and 22 asks for a name first. Any other code is
    // sent on unread, so a new server action needs a case here only if it opens something on the
    // client.
    switch (readInt(field(row, "btn"), "btn_type")) {
    case kExchangeShop:
        // The shop is a feature of the home tab, so that tab has to be selected first; if this
        // yields no controller, nothing is opened.
        if (auto home = frame.setSelectedIndex(kHomeTab))
            frame.selectTab(*home, kExchangeFeature, Json());
        break;
    case kSkillTraining: {
        // Skill training without a card; its close reloads the bag in place.
        auto training = AppContext::get().screens().create(screen::SkillDetailCtrl, {display::size(), Json()});
        if (auto* ctrl = dynamic_cast<BaseCtrl*>(training.get()))
            ctrl->closeCtrlCallback = [](BaseCtrl&) { closeCallbackRequset(); };
        frame.presenModelViewCtrl(std::move(training));
        break;
    }
    case kRoleSkin:
        // A request carries no function: the role-skin screen asks for the refresh by an event when it closes.
        frame.presenModelViewCtrl(AppContext::get().screens().create(screen::ActChristmasCtrl, {std::nullopt, row}));
        break;
    case kRename:
        rename(row);
        break;
    default:
        defaultAction(button, row);
        break;
    }
}

void BagCtrl::rename(const Json& row)
{
    // The dialog stores this callback, so the callback holds the dialog weakly; a strong pointer
    // would make a cycle that keeps the dialog alive. The row is copied because the name arrives
    // long after the tap, when m_rows may have been replaced.
    auto dialog = ResetNameCtrl::create(nullptr);
    dialog->resetNameCallBack = engine::weakly(this, [dialog = std::weak_ptr<ResetNameCtrl>(dialog),
                                                      row](BagCtrl& self, const std::string& name) {
        if (self.isFreed())
            return;
        Json body = actionBody(row);
        body["btn_type"] = kRename;
        body["name"] = name;
        // The list is the bag's, while it lives; the dialog closes on the reply either way.
        auto update = engine::weakly(&self, [](BagCtrl& bag, const Json& payload) {
            if (!bag.isFreed())
                bag.segmentClickDataUpdate(readArray(payload, "list"));
        });
        self.sendRequest("optbag", [update, dialog](const Json& payload) {
            update(payload);
            if (auto open = dialog.lock())
                open->closeButtonCallback();
        }, body);
    });
    AppContext::get().frame().presenModelViewCtrl(dialog);
}

void BagCtrl::defaultAction(UIButton& button, const Json& row)
{
    // One default action at a time: further taps are dropped until a reply, an alert or the last
    // callback below clears the flag. Without it a quick double tap would send the same action
    // twice.
    if (m_busy)
        return;
    m_busy = true;
    // Held weakly, since a reload can drop the cell and its button before the reply arrives.
    const std::weak_ptr<UIButton> tapped = std::static_pointer_cast<UIButton>(button.shared_from_this());
    sendRequest(
        "optbag",
        engine::weakly(this, [tapped](BagCtrl& self, const Json& payload) {
            if (!self.isFreed())
                self.onAction(tapped, payload);
        }),
        actionBody(row), {},
        engine::weakly(this, [](BagCtrl& self) { self.m_busy = false; }));   // also when the road handles the status itself
}

void BagCtrl::onAction(const std::weak_ptr<UIButton>& tapped, const Json& payload)
{
    // The fields of the reply decide the merge, and the order matters: info empties the rows or a
    // list replaces them, and only then is a single item applied to what is left. The info line is
    // written only when the reply has no item.
    if (has(payload, "info"))
        segmentClickDataUpdate(Json::array());
    else if (has(payload, "list"))
        segmentClickDataUpdate(readArray(payload, "list"));

    if (has(payload, "item")) {
        const Json& item = field(payload, "item");
        // Updates the cell on screen without a table reload. If the button or its cell is gone,
        // only m_rows changes.
        if (auto button = tapped.lock())
            if (auto* cell = MallTypeCell::cellOf(*button))
                cell->updateData(item);
        // An item with num 0 is used up and loses its row, while one with num 3 takes the place of
        // the old record with the same bid.
        if (readInt(item, "num") <= 0)
            removeRow(field(item, "bid"));
        else
            for (Json& row : m_rows)              // a row scrolled back into sight shows the new record too
                if (sameIdAsText(field(row, "bid"), field(item, "bid"))) {
                    row = item;
                    break;
                }
    } else {
        m_infoLabel->setString(readString(payload, "info"));
    }
    m_busy = false;
}

void BagCtrl::removeRow(const Json& bid)
{
    if (!m_rows.is_array())
        return;
    // Removes the first row with this bid and returns at once, because the erase makes the
    // iterator invalid. The reload keeps the offset, so the list does not jump, and an unknown bid
    // leaves the table untouched.
    for (auto it = m_rows.begin(); it != m_rows.end(); ++it)
        if (sameIdAsText(field(*it, "bid"), bid)) {
            m_rows.erase(it);
            ListReload::keepingOffset(*m_table);
            return;
        }
}
