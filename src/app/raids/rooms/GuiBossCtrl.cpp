/*
 * Builds the guild boss room board from one list reply and keeps it current from socket pushes.
 * init() lays out the labels, the table and the empty-list text, then fills them from the stored
 * reply; a later push goes through updateListData(), which edits this object's copy of the rooms
 * and reloads the table. The table asks this object for its rows, so m_rooms decides both how many
 * there are and what they show. The boss count is kept apart from it, in m_reply.
 */
#include "app/raids/rooms/GuiBossCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/socket/SocketService.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/raids/rooms/GuiBossCell.h"
#include "app/widgets/board/RuleTipsCtrl.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {

constexpr float kBoardShorter = 200;
constexpr float kCountLeft = 70;
constexpr float kCountDrop = 150;
constexpr float kCountGap = 5;
constexpr float kRulesRight = 100;
constexpr float kRulesDrop = 130;
constexpr float kRulesScale = 0.7f;
constexpr engine::Size kRulesSize{100, 100};
constexpr float kPanelDrop = 170;
constexpr float kPanelNarrower = 45;
constexpr float kPanelShorter = 190;
constexpr float kListNarrower = 50;
constexpr float kListShorter = 195;
constexpr float kInfoLeft = 50;
constexpr float kInfoDrop = 190;
constexpr float kInfoNarrower = 80;
constexpr float kInfoHeight = 100;
constexpr int kRulesKind = 4;   // the guild boss award rules
constexpr int kRoomGone = 2;
constexpr int kCountChanged = 1;

// The modules the list builds, reset with it.
constexpr const char* kUsedModules[]{"GuiBossCell", "RuleTipsCtrl"};

// Width follows the screen and only the height is cut: a 750 x 1334 screen gives a 750 x 1134
// board.
engine::Size boardSize()
{
    const engine::Size screen = display::size();
    return {screen.width, screen.height - kBoardShorter};
}

}  // namespace

GuiBossCtrl::GuiBossCtrl(Json reply, Reopen reopen)
    : HeadBoardCtrl(boardSize(), Json(langCN("langCN10051")),
                    [] { AppContext::get().frame().dismissModelViewCtrl(); }),
      callBack(std::move(reopen))
{
    m_reply = std::move(reply);
}

void GuiBossCtrl::init()
{
    HeadBoardCtrl::init();
    const engine::Size board = contentNode->getContentSize();

    auto caption = display::newLabel(Json(langCN("langCN10052")), gameSys().fontSize24);
    caption->setColor(gameSys().yellowColor);
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(kCountLeft, board.height - kCountDrop);
    contentNode->addChild(caption);
    m_count = display::newLabel(Json(""), gameSys().fontSize24);
    m_count->setColor(gameSys().whiteColor);
    m_count->setAnchorPoint({0, 0.5f});
    // The count starts where the caption ends, so the caption's text must be set before its width
    // is read: a caption 120 wide puts the count at 70 + 120 + 5 = 195.
    m_count->setPosition(kCountLeft + caption->getContentSize().width + kCountGap, board.height - kCountDrop);
    contentNode->addChild(m_count);

    auto rules = UIButton::newButton(kRulesImage, [](UIButton&) {
        auto& frame = AppContext::get().frame();
        // contentSize1 may be unset, and the rules then take the size of the whole screen.
        frame.presenModelViewCtrl(RuleTipsCtrl::create(gameSys().contentSize1.value_or(display::size()), kRulesKind));
    }, {}, kRulesSize);
    rules->setScale(kRulesScale);
    rules->setPosition(board.width - kRulesRight, board.height - kRulesDrop);
    rules->setName("bossRules");
    contentNode->addChild(rules);

    auto panel = display::scale9DarkBg({board.width - kPanelNarrower, board.height - kPanelShorter});
    // The board's height cancels out: height - 170 - (height - 190) leaves y at 20 on every
    // screen.
    panel->setPosition(kPanelNarrower / 2, board.height - kPanelDrop - (board.height - kPanelShorter));
    contentNode->addChild(panel);

    const engine::Size listSize{board.width - kListNarrower, board.height - kListShorter};
    // shared_from_this() needs an owning pointer, so this can run from init() but not from the
    // constructor.
    m_table = engine::TableView::create(std::static_pointer_cast<GuiBossCtrl>(shared_from_this()), listSize);
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_table->setPosition(kListNarrower / 2, board.height - kPanelDrop - listSize.height);
    contentNode->addChild(m_table, 1);

    m_info = display::newLabel(Json(""), gameSys().fontSize24);
    m_info->setColor(gameSys().yellowColor);
    m_info->setDimensions({board.width - kInfoNarrower, kInfoHeight});
    m_info->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Top);
    m_info->setAnchorPoint({0, 1});
    m_info->setPosition(kInfoLeft, board.height - kInfoDrop);
    m_info->setVisible(false);
    contentNode->addChild(m_info, 2);

    // The rooms are set before the reload, which makes the table ask for them, and before
    // setInfo(), which tests whether there are any. Anything but an array becomes an empty one, so
    // the indexing and erasing elsewhere can count on an array.
    const Json& list = field(m_reply, "list");
    m_rooms = list.is_array() ? list : Json::array();
    updateBossNum(m_reply);
    m_table->reloadData();
    setInfo();
}

void GuiBossCtrl::freeCustomData()
{
    gameState().modules().replace(kUsedModules);
    // Lets go of whatever the callback captured, which might otherwise outlive the board's use.
    callBack = nullptr;
    HeadBoardCtrl::freeCustomData();
}

void GuiBossCtrl::addSocket()
{
    AppContext::get().socket().addSocketController(this);
}

void GuiBossCtrl::removeSocket()
{
    AppContext::get().socket().removeSocketController(this);
}

void GuiBossCtrl::socketReceiveCallback(int packetType, const Json& body)
{
    // The subscription names no packet type, so the choice is made here.
    if (packetType == PacketType::PK_PushGuildActList)
        updateListData(body);
}

// Writes the counts as one text, 3 and 5 giving 3/5. They come from the record passed in and not
// from the length of m_rooms, so removing a room does not change the label by itself.
void GuiBossCtrl::updateBossNum(const Json& reply)
{
    // A list reply without its counts shows 0 for the one it lacks.
    if (m_count)
        m_count->setString(toText(field(reply, "boss_num"), "0") + "/" + toText(field(reply, "max_boss_num"), "0"));
}

// Has to run after each change in the number of rooms, as it alone shows or hides the empty-list
// text.
void GuiBossCtrl::setInfo()
{
    if (!m_info)
        return;
    const bool empty = m_rooms.empty();
    m_info->setString(empty ? langCN("langCN10053") : std::string());
    m_info->setVisible(empty);
}

std::optional<size_t> GuiBossCtrl::getRoomByNo(const Json& no) const
{
    for (size_t i = 0; i < m_rooms.size(); ++i)
        if (field(m_rooms[i], "no") == no)
            return i;
    return std::nullopt;
}

// Applies one push to the room it names and ignores a room that is not listed. A type other than
// the two handled changes no data, though the table is still reloaded.
void GuiBossCtrl::updateListData(const Json& body)
{
    const Json& data = field(body, "data");
    const auto index = getRoomByNo(field(data, "no"));
    // The key is tested as well as the index, because a room that itself lacks `no` could match a
    // push without one.
    if (!index || isAbsent(field(data, "no")))
        return;
    const int type = readInt(data, "type");
    if (type == kCountChanged) {
        // Just this field is taken over; the rest of the row stays as the list reply gave it.
        m_rooms[*index]["online_num"] = field(data, "online_num");
    } else if (type == kRoomGone) {
        m_rooms.erase(m_rooms.begin() + static_cast<std::ptrdiff_t>(*index));
        // The lowered count is written back to the stored reply, so pushes add up: 3/5 becomes
        // 2/5, then 1/5. The maximum is left alone.
        if (m_reply.is_object())
            m_reply["boss_num"] = std::max(0, readInt(m_reply, "boss_num") - 1);   // never below none
        updateBossNum(m_reply);
        setInfo();
    }
    if (m_table)
        m_table->reloadData();
}

size_t GuiBossCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_rooms.size();
}

engine::Size GuiBossCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, kRowHeight};
}

std::shared_ptr<engine::TableViewCell> GuiBossCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // A cell that scrolled out is used again; the cast gives null when there is none to reuse, and
    // a new one is built.
    auto cell = std::dynamic_pointer_cast<GuiBossCell>(table.dequeueCell());
    if (!cell)
        cell = GuiBossCell::create(cellSizeForTable(table, idx), m_table);
    // Runs for reused cells too, which otherwise would still show the room they held before.
    cell->setData(element(m_rooms, idx), [] { AppContext::get().frame().dismissModelViewCtrl(); }, callBack);
    return cell;
}
