/*
 * Builds a chat bar and, on demand, a panel listing recent lines. Sent text goes out as a
 * "roomchat" request, and its reply adds the line to the open panel and clears the input. Opening
 * the panel asks for "roomlog", whose reply replaces the stored lines. Both paths end in a
 * refresh, which reloads the table; the table then calls back here for row counts, sizes and
 * cells, all read from the same message array.
 */
#include "app/chat/ChatCtrl.h"

#include "app/chat/ChatCell.h"
#include "app/chat/ChatMessage.h"
#include "app/core/AppContext.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "data/JsonRead.h"
#include "engine/core/WeakBinding.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/input/EditBox.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "engine/events/TouchCatcher.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr float kBarLift = 90;
constexpr float kBarHeight = 76;
constexpr float kInputLeft = 30;
constexpr float kInputHeight = 78;
constexpr float kListButtonRight = 230;
constexpr float kSendButtonRight = 90;
constexpr float kPanelHeight = 560;
constexpr float kPanelLift = 140;
constexpr engine::Color3B kHintGrey{160, 160, 160};

}  // namespace

ChatCtrl::ChatCtrl(engine::Size size, SentCallback onSent) : m_size(size), m_onSent(std::move(onSent)) {}

// Runs on an object already owned by a shared_ptr, since shared_from_this() is used here and again
// for the table's data source; that is why this work is not in the constructor. The hold on the
// live list made here is undone in freeCustomData.
void ChatCtrl::init()
{
    BaseCtrl::init();
    setContentSize(m_size);
    AppContext::get().live().hold(std::static_pointer_cast<ChatCtrl>(shared_from_this()));
    // The vertical middle shared by the input and both buttons: 90 + 76 / 2 = 128.
    const float centreY = kBarLift + kBarHeight / 2;

    auto background = display::scale9Sprite("uiHome/tip_fight_bg.png", {0, 0, 40, 40}, {10, 10, 20, 20},
                                            {m_size.width - 220, kInputHeight});
    m_textEdit = engine::EditBox::create({m_size.width - 220, kInputHeight}, background);
    m_textEdit->setName("chatBarInput");
    m_textEdit->setFontName(gameSys().fontName);
    m_textEdit->setFontSize(28);
    m_textEdit->setFontColor(gameSys().whiteColor);
    m_textEdit->setPlaceHolder(langCN("langCN1001046"));
    m_textEdit->setPlaceholderFontColor(kHintGrey);
    m_textEdit->setMaxLength(kMaxInput);
    m_textEdit->setReturnType(engine::EditBox::ReturnType::Send);
    // The keyboard's return key and the send button both end in sendText, so the two behave alike.
    m_textEdit->setEventHandler([this](engine::EditBox::Event event, engine::EditBox& box) {
        if (event == engine::EditBox::Event::Return)
            sendText(box.getText());
    });
    // The position is the box's centre, so half its width is added to the left margin: on a bar
    // 640 wide the input is 420 wide and its centre is at 30 + 210 = 240.
    m_textEdit->setPosition(kInputLeft + (m_size.width - 220) / 2, centreY);
    addChild(m_textEdit, 2);

    auto list = UIButton::newButton("uiHome/btn_icochat.png", [this](UIButton&) { showTableNode(); });
    list->setName("chatBarList");
    list->setPosition(m_size.width - kListButtonRight, centreY);
    addChild(list, 2);
    auto send = UIButton::newButton("uiHome/btn_fs.png", [this](UIButton&) {
        if (m_textEdit)
            sendText(m_textEdit->getText());
    });
    send->setName("chatBarSend");
    send->setPosition(m_size.width - kSendButtonRight, centreY);
    addChild(send, 2);
}

void ChatCtrl::sendText(const std::string& text)
{
    if (text.empty())
        return;
    // The player record goes out with the line in onSent, so its `face` first takes the current
    // `v_level`. A record without a `face` object is left as it is.
    if (auto face = USER_DATA().find("face"); USER_DATA().is_object() && face != USER_DATA().end() && face->is_object())
        (*face)["level"] = field(USER_DATA(), "v_level");
    // The text is captured by value because the reply comes after this call has returned. The
    // `user` of the line is read from USER_DATA at that later moment, not when the request is
    // sent.
    sendRequest("roomchat", engine::weakly(this, [text](ChatCtrl& self, const Json&) {
                    self.onSent(Json{{"msg", text}, {"user", USER_DATA()}});
                }),
                Json{{"msg", text}});
}

// Runs from the reply to "roomchat", so the typed text stays in the input until then. The host's
// callback comes first, then the bar's own list.
void ChatCtrl::onSent(const Json& line)
{
    if (m_onSent)
        m_onSent(line);
    setMsg(line);
    if (m_textEdit)
        m_textEdit->setText("");
}

// The panel is built only when there is none. A further call while it is open keeps the nodes, but
// reloads the rows and asks for the log again.
void ChatCtrl::showTableNode()
{
    if (!m_panel) {
        const engine::Size size{m_size.width - 40, kPanelHeight};
        m_panel = Node::create<engine::Node>();
        m_panel->setName("chatBarPanel");
        m_panel->setContentSize(size);
        m_panel->setPosition(20, kPanelLift);
        engine::TouchCatcher::attach(*m_panel);
        auto board = display::scale9Bg(size);
        board->setPosition(size.width / 2, size.height);
        m_panel->addChild(board, -1);
        // There is just the one world tab, so choosing it has nothing to do.
        auto segments = display::newSegementBar({Json(langCN("langCN10027"))}, [](int) {});
        segments->setPosition(20, size.height - 70);
        m_panel->addChild(segments, 1);
        UIButtonOptions options;
        options.selectdSprite = engine::Sprite::create("uiHome/ico_close_1.png");
        auto close = UIButton::newButton("uiHome/ico_close_0.png", [this](UIButton&) { closeTableNode(); }, options);
        close->setName("closeButton");
        close->setPosition(size.width - 30, size.height - 30);
        m_panel->addChild(close, 2);
        // The table leaves 20 of the panel's width and 100 of its height free: a bar 640 wide
        // gives a panel of 600 by 560 and a table of 580 by 460.
        m_table = engine::TableView::create(std::static_pointer_cast<ChatCtrl>(shared_from_this()),
                                            {size.width - 20, size.height - 100});
        m_table->setName("chatBarTable");
        m_table->setDirection(engine::ScrollView::Direction::Vertical);
        m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
        m_table->setPosition(10, 10);
        m_panel->addChild(m_table, 1);
        addChild(m_panel, 1);                     // beneath the bar
    }
    // Shows the lines already held while the request is on its way; onLog refreshes once more when
    // the reply comes.
    reFresh();
    sendRequest("roomlog", &ChatCtrl::onLog);
}

void ChatCtrl::onLog(const Json& payload)
{
    const Json& log = field(payload, "msg_log");
    // The log replaces the lines instead of being added to them, so asking again does not double
    // them. Anything but an array counts as an empty log, which keeps `m_messages` an array for
    // push_back and the row count.
    m_messages = log.is_array() ? log : Json::array();
    reFresh();
}

void ChatCtrl::setMsg(const Json& line)
{
    if (!m_panel)
        return;                                   // lines sent while the list is closed are not kept
    m_messages.push_back(line);
    reFresh();
}

void ChatCtrl::reFresh()
{
    // Counted before the table check, so the number moves on with every change of the lines. It is
    // part of each cell's identifier and keeps cells of earlier contents from being reused.
    ++m_generation;
    if (!m_table)
        return;
    m_table->reloadData();
    // Content that fits in the view needs no scrolling, and keeps the offset the reload gave it.
    if (m_table->getContainerSize().height > m_table->getViewSize().height)
        m_table->setContentOffset({0, 0});        // the end, where the newest lines are
}

void ChatCtrl::closeTableNode()
{
    // Drops the lines together with the nodes. Both pointers must be cleared: an empty `m_panel`
    // makes the next showTableNode build anew and setMsg ignore lines, and an empty `m_table`
    // stops reFresh early.
    m_messages = Json::array();
    if (m_panel)
        m_panel->removeFromParent();
    m_panel.reset();
    m_table.reset();
}

void ChatCtrl::freeCustomData()
{
    m_messages = Json::array();
    AppContext::get().live().forget(this);
    BaseCtrl::freeCustomData();
}

size_t ChatCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_messages.size();
}

engine::Size ChatCtrl::cellSizeForTable(engine::TableView& table, size_t idx)
{
    // Row height depends on how the text wraps, so it is measured at the table's visible width,
    // the same width the cell is given.
    const float width = table.getViewSize().width;
    return {width, ChatCell::cellHeight(readString(element(m_messages, idx), "msg"), nullptr, width)};
}

std::shared_ptr<engine::TableViewCell> ChatCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // Names one row of one generation, so a dequeued cell already shows the right line and needs
    // no setData. After the second refresh row 3 is "2:3"; one new line later it is "3:3", and a
    // fresh cell is made.
    const std::string identifier = std::to_string(m_generation) + ":" + std::to_string(idx);
    if (auto cell = table.dequeueCell(identifier))
        return cell;
    auto cell = Node::create<ChatCell>(cellSizeForTable(table, idx),
                                       engine::weakly(this, [](ChatCtrl& self, engine::Vec2 position, const Json& line) {
                                           // Checked at the tap, not when the cell is made, so the
                                           // host may set the callback after the rows exist.
                                           if (!self.userinfoCallback)
                                               return;
                                           const Json& user = field(line, "user");
                                           const bool own = ChatMessage::isPlayer(field(user, "uid"));
                                           // Moves the reported point towards the middle of the
                                           // list from either side: a tap at (100, 500) on the
                                           // player's own portrait is passed on as (160, 320).
                                           const engine::Vec2 offset = own ? engine::Vec2{60, -180}
                                                                           : engine::Vec2{-60, -120};
                                           self.userinfoCallback(user, position + offset);
                                       }),
                                       m_table);
    cell->setIdentifier(identifier);
    cell->setData(element(m_messages, idx));
    return cell;
}
