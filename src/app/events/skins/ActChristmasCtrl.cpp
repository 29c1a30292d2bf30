/*
 * Shows the cards a skin item can go on and leads from the chosen card to the skin screen. init
 * builds an empty list and asks for the cards, and onRequestCall fills it or shows the server's
 * text instead. A press on a row's button reaches rightButtonClick, which asks for the skin's info
 * and then swaps this picker for ActChristmasUseCtrl. The close callback is stored here just to be
 * passed on.
 */
#include "app/events/skins/ActChristmasCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/events/skins/ActChristmasUseCtrl.h"
#include "app/widgets/item/EquipCell.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"

namespace {

constexpr float kPanelNarrower = 45;
constexpr float kPanelShorter = 120;
constexpr float kPanelDrop = 100;
constexpr float kInfoDrop = 113;
constexpr float kInfoMargin = 60;
constexpr float kListNarrower = 50;
constexpr float kListShorter = 125;
constexpr float kListDrop = 103;
constexpr float kSkinScreenHeight = 900;

engine::Size boardSize()
{
    return {display::width(), display::height() - ActChristmasCtrl::kBoardShorter};
}

float visibleWidth()
{
    auto* runtime = engine::Runtime::instance();
    return runtime ? runtime->getVisibleSize().width : display::width();
}

}  // namespace

// An item that is not an object becomes an empty one, so the later lookups of bid and cid work on
// an object.
ActChristmasCtrl::ActChristmasCtrl(Json item, CloseCallback closeCallback)
    : HeadBoardCtrl(boardSize(), Json(langCN("langCN1001010")), [] { AppContext::get().frame().dismissModelViewCtrl(); }),
      m_item(item.is_object() ? std::move(item) : Json::object()),
      m_closeCallback(std::move(closeCallback))
{
}

std::shared_ptr<ActChristmasCtrl> ActChristmasCtrl::live()
{
    return AppContext::get().live().get<ActChristmasCtrl>();
}

void ActChristmasCtrl::init()
{
    HeadBoardCtrl::init();
    setName("ActChristmasCtrl");
    // Registered here and forgotten in freeCustomData; live() looks the picker up between the two.
    AppContext::get().live().hold(std::static_pointer_cast<ActChristmasCtrl>(shared_from_this()));

    engine::Node& board = *contentNode;
    const engine::Size size = board.getContentSize();

    // On a board 900 high the panel is 780 high and covers 20 to 800. The list below is 775 high
    // and covers 22 to 797, so it stays just inside the panel.
    const engine::Size panel{size.width - kPanelNarrower, size.height - kPanelShorter};
    auto dark = display::scale9DarkBg(panel);
    dark->setName("pickerPanel");
    dark->setPosition(kPanelNarrower / 2, size.height - kPanelDrop - panel.height);
    board.addChild(dark);

    m_info = display::newLabel(Json(""), 26);
    m_info->setName("infoLabel");
    m_info->setColor(gameSys().yellowColor);
    m_info->setDimensions({size.width - kInfoMargin, 0});
    m_info->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Top);
    // Anchored by its top edge, so a longer text grows downwards from the same line.
    m_info->setAnchorPoint({0.5f, 1});
    m_info->setPosition(size.width / 2, size.height - kInfoDrop);
    board.addChild(m_info, 2);

    const engine::Size view{size.width - kListNarrower, std::max(0.f, size.height - kListShorter)};
    m_table = engine::TableView::create(std::static_pointer_cast<ActChristmasCtrl>(shared_from_this()), view);
    m_table->setName("skinCardList");
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_table->setPosition(kListNarrower / 2, size.height - kListDrop - view.height);
    board.addChild(m_table, 1);
    m_table->reloadData();

    // Sent last, because onRequestCall writes to m_info and m_table without testing them.
    sendRequest("choose_card_list_skin_role", &ActChristmasCtrl::onRequestCall,
                Json{{"bid", field(m_item, "bid")}, {"cid", field(m_item, "cid")}});
}

void ActChristmasCtrl::freeCustomData()
{
    AppContext::get().live().forget(this);
    // Dropped without being run: closing the picker does not count as finishing with the skin.
    m_closeCallback = nullptr;
    HeadBoardCtrl::freeCustomData();
}

void ActChristmasCtrl::onRequestCall(const Json& answer)
{
    if (isFreed())
        return;
    m_list = readArray(answer, "list");
    // The text stands in the same place as the rows, so it is cleared as soon as there are cards
    // to show.
    m_info->setString(m_list.empty() ? readString(answer, "info") : std::string());
    m_table->reloadData();
}

void ActChristmasCtrl::rightButtonClick(size_t row, int /*kind*/)
{
    if (row >= m_list.size())
        return;
    // A copy, not a reference: the lambda runs when the answer comes, and m_list may have been
    // replaced by then.
    const Json card = element(m_list, row);
    sendRequest(
        "card_role_skin_info",
        engine::weakly(this, [card](ActChristmasCtrl& self, const Json& answer) {
            if (self.isFreed())
                return;
            // The two records are written into the answer because the skin screen reads the card's
            // bid from equip and the item's bid from targetParam. An answer that is not an object
            // starts from an empty one, so the keys can be set.
            Json payload = answer.is_object() ? answer : Json::object();
            payload["equip"] = card;
            payload["targetParam"] = self.m_item;
            // Copied before the dismissal, since freeCustomData clears the member and the next
            // screen would otherwise get an empty callback.
            const CloseCallback callback = self.m_closeCallback;
            FrameServices& frame = AppContext::get().frame();
            frame.dismissModelViewCtrl(self.shared_from_this());
            frame.presenModelViewCtrl(BaseCtrl::create<ActChristmasUseCtrl>(
                engine::Size{visibleWidth(), kSkinScreenHeight}, RoleSkinInfo::from(payload), callback));
        }),
        Json{{"bid", field(card, "bid")}, {"skin_bid", field(m_item, "bid")}});
}

size_t ActChristmasCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_list.size();
}

engine::Size ActChristmasCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, kRowHeight};
}

std::shared_ptr<engine::TableViewCell> ActChristmasCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    auto cell = std::dynamic_pointer_cast<EquipCell>(table.dequeueCell("skinCardRow"));
    if (!cell) {
        cell = EquipCell::create(cellSizeForTable(table, idx), std::static_pointer_cast<engine::Node>(m_table),
                                 "skinCardRow");
        // Set once per cell and kept when the cell is recycled. The row number arrives with the
        // press, so no idx is captured that could go stale.
        cell->setRightButtonType(kChooseButton, engine::weakly(this, [](ActChristmasCtrl& self, size_t row, int kind) {
            if (!self.isFreed())
                self.rightButtonClick(row, kind);
        }));
    }
    // A tap on the card's face does nothing here.
    cell->setData(element(m_list, idx), [](size_t) {});
    return cell;
}
