/*
 * Runs the floating chat button, the lines that fly over a screen and the chat panel behind the
 * button. A tap on the button leads through openPanel and buildPanel to selectChannel, which asks
 * for the channel's log; onHistory stores the reply and reFresh has the table read it again. A
 * sent line goes out by request and flies on this layer once the reply is in, while lines of
 * others arrive through socketReceiveCallback and go to the overlay, not into the open history.
 * Live layers share the channel list, and the button's place and the colour per chat type are kept
 * in the store.
 */
#include "app/chat/BarrageCtrl.h"
#include "app/chat/ChatBlockList.h"

#include "app/chat/BarrageOverlay.h"
#include "app/chat/ChatCell.h"
#include "app/chat/ChatChannel.h"
#include "app/chat/ChatMessage.h"
#include "app/chat/ChatPalette.h"
#include "app/chat/BulletCommentSwitches.h"
#include "app/core/AppContext.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/socket/PacketType.h"
#include "app/core/socket/SocketService.h"
#include "data/JsonRead.h"
#include "engine/core/WeakBinding.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/input/EditBox.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "engine/events/TouchCatcher.h"
#include "platform/store/KvStore.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Drawing order inside the layer, bottom to top.
enum Depth { kButtonDepth, kDimDepth, kOverlayDepth, kPanelDepth, kSubPanelDepth, kCardDepth, kProfileDepth };

constexpr const char* kButtonImage = "uiHome/btn_icotc.png";
constexpr const char* kCloseImage = "uiHome/ico_close_0.png";
constexpr const char* kClosePressed = "uiHome/ico_close_1.png";
// Alpha 180 of 255 is about 71 percent black; the sub-panel's own dim of 118 adds to it, as it is
// drawn above this one.
constexpr engine::Color4B kPanelDim{0, 0, 0, 180};
constexpr engine::Color4B kSubPanelDim{0, 0, 0, 118};
constexpr float kPanelHeight = 800;
constexpr float kPanelLift = 120;
constexpr engine::Size kTab{120, 60};
// Measured down from the panel's top: on the 800 high panel the first tab sits at 620 and the next
// ones at 550 and 480, a tab's height plus the gap apart.
constexpr float kTabFirstDrop = 180;
constexpr float kTabGap = 10;
constexpr float kSubPanelHeight = 300;
// The button waits this long after a release before it slides to the edge, so a new touch in that
// time can still pick it up where it was dropped.
constexpr float kSnapDelay = 2;
constexpr float kSnapSlide = 0.2f;
constexpr engine::Vec2 kOffscreenFallback{45, 295};   // x, and y below the top
// The default place, on the left edge below the home's third row of top icons (which ends
// 505 below the screen's top) and above its desk rows: 324 down it covered the second row's
// first icon and took its taps.
constexpr float kDefaultDrop = 550;
constexpr int kMaxInput = 50;
constexpr int kHintLength = 30;
// Two rows of this height fit the 300 high sub-panel: toggleColorPanel centres them at 210 and 90.
constexpr engine::Size kSwatch{100, 100};
constexpr float kCheckRowDrop = 80;
constexpr float kCheckRowGap = 20;

// Touches and table cells report screen positions, while the button and the player card are placed
// in the layer's own space, so both go through here first.
engine::Vec2 screenToLocal(const engine::Node& node, engine::Vec2 world)
{
    return node.getWorldToNodeTransform().apply(world);
}

std::shared_ptr<engine::Node> closeButton(std::function<void()> onTap)
{
    UIButtonOptions options;
    options.selectdSprite = engine::Sprite::create(kClosePressed);
    auto button = UIButton::newButton(kCloseImage, [onTap = std::move(onTap)](UIButton&) { onTap(); }, options);
    button->setName("closeButton");
    return button;
}

}  // namespace

// The callback may be empty: it is tested before it is called, and it gets a sent message only
// after the server's reply.
BarrageCtrl::BarrageCtrl(SendCallback sendCallback, int type)
    : sendDMCallback(std::move(sendCallback)), barrageType(type)
{
}

// A freed layer drops out of the live list by itself.
BarrageCtrl::~BarrageCtrl() = default;

// The result holds shared pointers, so the layers found stay alive while a caller walks the list.
std::vector<std::shared_ptr<BarrageCtrl>> BarrageCtrl::liveLayers()
{
    return AppContext::get().live().all<BarrageCtrl>();
}

void BarrageCtrl::init()
{
    BaseCtrl::init();
    auto* runtime = engine::Runtime::instance();
    // Without a runtime the layer falls back to 750 x 1334, so it can still be built and laid out,
    // but addButtonTouch then adds no listener.
    const engine::Size size = runtime ? runtime->getVisibleSize() : engine::Size{750, 1334};
    setContentSize(size);
    // Entering the live list is what lets setLeftListData and setHttpMsgWithText reach this layer.
    // It needs shared_from_this, so it can't move into the constructor.
    AppContext::get().live().add(std::static_pointer_cast<BarrageCtrl>(shared_from_this()));
    curColorIndex = defaultIndex(ChatChannel::kWorld);

    m_barrageSprite = engine::Sprite::create(kButtonImage);
    m_barrageSprite->setName("barrageSprite");
    addChild(m_barrageSprite, kButtonDepth);
    // Must follow the creation of the sprite, whose width gives the default x.
    placeButton();

    m_bgLayer = Node::create<engine::ColorLayer>(kPanelDim, size);
    m_bgLayer->setName("barrageDim");
    // Stays hidden until openPanel shows it; closeTopNode hides it again rather than removing it.
    m_bgLayer->setVisible(false);
    addChild(m_bgLayer, kDimDepth);

    m_danmuNode = Node::create<BarrageOverlay>(size);
    m_danmuNode->setName("danmuNode");
    // The overlay lies above the dim but below the panel, so lines keep flying in sight around an
    // open panel.
    addChild(m_danmuNode, kOverlayDepth);
    addButtonTouch();
}

// The stored place, unless it lies off the screen; without a readable one, the top left.
void BarrageCtrl::placeButton()
{
    const engine::Size size = getContentSize();
    const float half = m_barrageSprite->getContentSize().width / 2;
    // With a height of 1334 the default y is 784, and x is half the sprite's width, which puts its
    // left edge on the screen's edge.
    engine::Vec2 place{half, size.height - kDefaultDrop};
    const auto stored = decodeJson(AppContext::get().store().getString(kPositionKey));
    // Both coordinates must be numbers; a missing key, a broken text or another type leaves the
    // default place standing.
    if (stored && stored->is_object() && field(*stored, "x").is_number() && field(*stored, "y").is_number()) {
        const float x = field(*stored, "x").get<float>();
        const float y = field(*stored, "y").get<float>();
        // The edges themselves count as on the screen. A place saved on a larger screen, say x 800
        // on a width of 750, gives the fallback, which is y 1039 at a height of 1334.
        if (x < 0 || y < 0 || x > size.width || y > size.height)
            place = {kOffscreenFallback.x, size.height - kOffscreenFallback.y};
        else
            place = {x, y};
    }
    m_barrageSprite->setPosition(place);
}

void BarrageCtrl::addButtonTouch()
{
    auto* runtime = engine::Runtime::instance();
    if (!runtime)
        return;
    m_touch = engine::TouchListener::create();
    m_touch->setSwallowTouches(true);
    m_touch->onTouchBegan = [this](const engine::Touch& touch) {
        // Ends a snap still waiting from the last release; otherwise it would pull the button to
        // the edge in the middle of a new drag.
        m_barrageSprite->stopAllActions();
        // A button hidden by setBarrageVisible must not take touches, since its box stays where it
        // was.
        if (!m_barrageSprite->isVisibleOnScreen())
            return false;
        const engine::Vec2 local = screenToLocal(*this, touch.getLocation());
        if (!m_barrageSprite->getBoundingBox().containsPoint(local))
            return false;
        m_dragging = true;
        // Kept so that endButtonTouch can tell a tap from a drag by the distance between start and
        // end.
        m_touchStartButton = m_barrageSprite->getPosition();
        return true;
    };
    m_touch->onTouchMoved = [this](const engine::Touch& touch) {
        if (m_dragging)
            m_barrageSprite->setPosition(m_barrageSprite->getPosition() + touch.getDelta());
    };
    m_touch->onTouchEnded = [this](const engine::Touch&) { endButtonTouch(false); };
    m_touch->onTouchCancelled = [this](const engine::Touch&) { endButtonTouch(true); };
    runtime->getEventDispatcher().addEventListenerWithSceneGraphPriority(m_touch, this);
}

void BarrageCtrl::endButtonTouch(bool cancelled)
{
    // Only a touch that began on the button may end here; the flag is cleared at once, so one
    // touch is handled once.
    if (!m_dragging)
        return;
    m_dragging = false;
    // A cancelled touch leaves the button where it is: nothing is stored, no snap starts and the
    // panel stays shut.
    if (cancelled)
        return;
    const engine::Vec2 now = m_barrageSprite->getPosition();
    const engine::Vec2 moved = now - m_touchStartButton;
    // Only the two end points count, not the path: a drag that comes back to within kDragDistance
    // of its start is a tap and opens the panel.
    const bool dragged = std::hypot(moved.x, moved.y) > kDragDistance;
    const float width = getContentSize().width;
    const float half = m_barrageSprite->getContentSize().width / 2;
    // Snaps sideways only and keeps the height. On a width of 750 with a sprite 80 wide, x 400
    // goes to 710 and x 300 to 40; exactly 375 goes left.
    const engine::Vec2 snapped{now.x > width / 2 ? width - half : half, now.y};
    // Two coordinates such as 1334.000000 make a text of 33 characters, and snprintf cuts a longer
    // one instead of writing past the buffer.
    char text[96];
    std::snprintf(text, sizeof text, R"({"x":%f,"y":%f})", static_cast<double>(snapped.x),
                  static_cast<double>(snapped.y));
    auto& store = AppContext::get().store();
    // The snapped place is stored before the slide has run, so the next layer starts at the edge
    // even if this one goes away during the delay.
    store.setString(kPositionKey, text);
    store.flush();
    m_barrageSprite->runAction(
        engine::Sequence::create({engine::Delay::create(kSnapDelay), engine::MoveTo::create(kSnapSlide, snapped)}));
    if (!dragged)
        openPanel();
}

void BarrageCtrl::setBarrageVisible(bool visible)
{
    // Does nothing before init has made the sprite. Only the button is affected; the overlay and
    // an open panel stay as they are.
    if (m_barrageSprite)
        m_barrageSprite->setVisible(visible);
}

// ---- channel lists, colours and the live list

void BarrageCtrl::setLeftListData(const Json& channels)
{
    // One copy is made and shared by all layers live at this moment. A panel already open keeps
    // its old list in m_panelList, so its tabs and the selected index still match.
    auto shared = std::make_shared<Json>(channels);
    for (const auto& layer : liveLayers())
        layer->m_leftListData = shared;
}

void BarrageCtrl::setHttpMsgWithText(const Json& message)
{
    for (const auto& layer : liveLayers())
        layer->showMsgWithText(message);
}

int BarrageCtrl::defaultIndex(int chatType)
{
    // With nothing stored, the world channel starts at the index just after the first kSwatches
    // numbers and other types at kFirst.
    const int fallback = chatType == ChatChannel::kWorld ? ChatPalette::kSwatches + 1 : ChatPalette::kFirst;
    return static_cast<int>(
        AppContext::get().store().getInteger(kColorKeyPrefix + std::to_string(chatType), fallback));
}

void BarrageCtrl::setDefaultColorIndex(int chatType, int index)
{
    auto& store = AppContext::get().store();
    // Kept per chat type: selectChannel reads it back through defaultIndex, so a channel comes up
    // again in the colour last picked for it.
    store.setInteger(kColorKeyPrefix + std::to_string(chatType), index);
    store.flush();
}

engine::Color3B BarrageCtrl::getColor3bWithIndex(const Json& index)
{
    return ChatPalette::color3b(ChatPalette::indexOf(index));
}

engine::Color4B BarrageCtrl::getColor4bWithIndex(const Json& index)
{
    return ChatPalette::color4b(ChatPalette::indexOf(index));
}

void BarrageCtrl::showMsgWithText(const Json& message)
{
    // The overlay exists only after init, so a line that comes earlier is dropped without a trace.
    if (m_danmuNode)
        m_danmuNode->showMsgWithText(message);
}

void BarrageCtrl::showMsgArray(const Json& messages)
{
    if (m_danmuNode)
        m_danmuNode->showMsgArray(messages);
}

bool BarrageCtrl::danmuIsclose(int kind) const
{
    return BulletCommentSwitches::danmuIsclose(kind);
}

// ---- the panel

std::shared_ptr<engine::Node> BarrageCtrl::makeModalPanel(engine::Size size, const std::string& name)
{
    auto panel = Node::create<engine::Node>();
    panel->setName(name);
    panel->setContentSize(size);
    engine::TouchCatcher::attach(*panel);
    return panel;
}

// The colour and switch panels: over the chat panel below its input line, on a
// dim of their own, with a close button.
std::shared_ptr<engine::Node> BarrageCtrl::makeSubPanel(const std::string& name, std::function<void()> onClose)
{
    // On a layer 750 wide the panel is 710 x 300 at y 490, so its top lies at 790, 130 below the
    // chat panel's top at 920.
    const engine::Size layer = getContentSize();
    const engine::Size size{layer.width - 40, kSubPanelHeight};
    auto panel = makeModalPanel(size, name);
    panel->setPosition(20, kPanelLift + kPanelHeight - 130 - size.height);
    auto dim = Node::create<engine::ColorLayer>(kSubPanelDim, layer);
    // Children are placed relative to the panel, so the dim moves back by the panel's own position
    // to cover the whole layer from its corner.
    dim->setPosition(-panel->getPosition());
    panel->addChild(dim, -2);
    auto board = display::scale9Bg(size);
    board->setPosition(size.width / 2, size.height);
    panel->addChild(board, -1);
    auto close = closeButton(std::move(onClose));
    close->setPosition(size.width - 30, size.height - 30);
    panel->addChild(close, 2);
    return panel;
}

// Null when no list is set, no channel is chosen or the index is past the end. The pointer leads
// into m_panelList and must not outlive it.
const Json* BarrageCtrl::curSelectedData() const
{
    if (!m_panelList || !m_selected || *m_selected >= m_panelList->size())
        return nullptr;
    return &(*m_panelList)[*m_selected];
}

void BarrageCtrl::openPanel()
{
    // One panel at a time; a further tap on the button while it is open changes nothing.
    if (m_panel)
        return;
    // Without a usable list the panel still opens, with the world channel alone, so there is
    // always a tab to choose.
    if (!m_leftListData || !m_leftListData->is_array() || m_leftListData->empty())
        m_leftListData = std::make_shared<Json>(ChatChannel::worldOnly());
    // Holds the list the tabs are built from for as long as the panel is in use, whatever
    // setLeftListData puts into m_leftListData meanwhile.
    m_panelList = m_leftListData;
    buildPanel();
    m_bgLayer->setVisible(true);
    // Must come after buildPanel: it moves the marker onto a tab and recolours the bar, and
    // neither exists before. The last used chat type helps to pick the tab.
    selectChannel(ChatChannel::firstSelected(*m_panelList, lastChatType));
}

void BarrageCtrl::buildPanel()
{
    const engine::Size layer = getContentSize();
    const engine::Size size{layer.width - 20, kPanelHeight};
    m_panel = makeModalPanel(size, "chatPanel");
    // The anchor in the middle of the lower edge, with the ignore flag off, makes the position
    // below mean that point: 120 above the layer's bottom and centred.
    m_panel->setAnchorPoint({0.5f, 0});
    m_panel->setIgnoreAnchorPointForPosition(false);
    m_panel->setPosition(layer.width / 2, kPanelLift);
    addChild(m_panel, kPanelDepth);

    auto board = display::scale9Bg(size);
    board->setPosition(size.width / 2, size.height);
    m_panel->addChild(board, -1);

    // At the top-right corner, its right edge on the panel's: the panel reaches 10 from
    // the screen's edge, so a button centred farther out would leave the screen.
    auto close = closeButton([this] { closeTopNode(); });
    close->setPosition(size.width - close->getContentSize().width / 2, size.height - 10);
    m_panel->addChild(close, 5);

    m_tabs.clear();
    const float tabX = 20 + kTab.width / 2;
    for (std::size_t i = 0; i < m_panelList->size(); ++i) {
        const float y = size.height - kTabFirstDrop - static_cast<float>(i) * (kTab.height + kTabGap);
        auto title = display::newLabel(Json(display::nameText(field((*m_panelList)[i], "title"))), 28);
        UIButtonOptions options;
        options.scaleAble = 0;
        auto tab = UIButton::newButtonWithNode(title, [this, i](UIButton&) { selectChannel(i); }, options);
        // The button was made around its title; a fixed size gives short and long titles the same
        // box, and the title is then put in its middle.
        tab->setContentSize(kTab);
        title->setPosition(kTab.width / 2, kTab.height / 2);
        tab->setName("chatTab" + std::to_string(i + 1));
        tab->setPosition(tabX, y);
        m_panel->addChild(tab, 2);
        m_tabs.push_back(tab);
        // Lines go between tabs only, 35 below each one's position, so the last tab has none.
        if (i + 1 < m_panelList->size()) {
            auto line = engine::Sprite::create("uiHome/line_gold.png");
            line->setPosition(tabX, y - (kTab.height + kTabGap) / 2);
            m_panel->addChild(line, 1);
        }
    }
    m_marker = engine::Sprite::create("uiHome/btn_tc_xz.png");
    m_marker->setName("chatTabMarker");
    m_panel->addChild(m_marker, 1);

    // On a 730 x 800 panel the list is 570 x 650. From 150, 20 it ends at 720 and 670, right of
    // the tabs and below the input line at 710.
    const engine::Size listSize{size.width - 160, size.height - 150};
    m_table = engine::TableView::create(std::static_pointer_cast<BarrageCtrl>(shared_from_this()), listSize);
    m_table->setName("chatHistory");
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_table->setPosition(150, 20);
    m_panel->addChild(m_table, 2);

    const float lineY = size.height - 90;
    m_textEdit = engine::EditBox::create({350, 88});
    m_textEdit->setName("chatInput");
    m_textEdit->setFontName(gameSys().fontName);
    m_textEdit->setFontSize(28);
    m_textEdit->setFontColor(gameSys().whiteColor);
    m_textEdit->setMaxLength(kMaxInput);
    m_textEdit->setPlaceHolder(display::subStitute(Json(langCN("langCN1001026")), kHintLength));
    m_textEdit->setReturnType(engine::EditBox::ReturnType::Send);
    // The keyboard's return key and the send button take the same path. Both read curColorIndex
    // when they fire, so a colour picked after the panel was built counts.
    m_textEdit->setEventHandler([this](engine::EditBox::Event event, engine::EditBox& box) {
        if (event == engine::EditBox::Event::Return)
            sendMsgWithText(box.getText(), curColorIndex);
    });
    m_textEdit->setPosition(20 + 175, lineY);
    m_panel->addChild(m_textEdit, 3);

    CaptionOptions caption;
    caption.label = langCN("langCN1001342");
    auto send = display::createLabelButton(gameSys().btnMidYellow, caption, [this](UIButton&) {
        if (m_textEdit)
            sendMsgWithText(m_textEdit->getText(), curColorIndex);
    });
    send->setName("chatSend");
    send->setPosition(size.width - 280, lineY);
    m_panel->addChild(send, 3);

    auto colorButton = UIButton::newButton("uiHome/btn_tc_text_1.png", [this](UIButton&) { toggleColorPanel(); });
    colorButton->setName("chatColorButton");
    colorButton->setPosition(size.width - 150, lineY);
    m_panel->addChild(colorButton, 3);
    // Shows the colour the next line will have; it is made with the present index and follows
    // later changes through refreshColorBar.
    m_colorBar = Node::create<engine::ColorLayer>(ChatPalette::color4b(curColorIndex), engine::Size{60, 10});
    m_colorBar->setName("chatColorBar");
    m_colorBar->setPosition(size.width - 150 - 30, lineY - 45);
    m_panel->addChild(m_colorBar, 4);

    auto switchButton = UIButton::newButton("uiHome/btn_tc_text_2.png", [this](UIButton&) { toggleSwitchPanel(); });
    switchButton->setName("chatSwitchButton");
    switchButton->setPosition(size.width - 60, lineY);
    m_panel->addChild(switchButton, 3);
}

void BarrageCtrl::refreshColorBar()
{
    if (m_colorBar)
        m_colorBar->setColor(ChatPalette::color3b(curColorIndex));
}

void BarrageCtrl::selectChannel(std::size_t index)
{
    // An index past the list leaves the present selection, colour and history alone.
    if (!m_panelList || index >= m_panelList->size())
        return;
    // Set before updateDataRightdata, which reads the selection to know which log to ask for.
    m_selected = index;
    if (m_marker && index < m_tabs.size())
        m_marker->setPosition(m_tabs[index]->getPosition());
    const Json& entry = (*m_panelList)[index];
    // Replaces the present colour with the one stored for this chat type, so the bar must be
    // refreshed after it.
    curColorIndex = defaultIndex(ChatChannel::chatType(entry));
    refreshColorBar();
    updateDataRightdata();
}

void BarrageCtrl::updateDataRightdata()
{
    if (!m_panelList || !m_selected || *m_selected >= m_panelList->size())
        return;
    // A reference, not a copy: the stage id written below stays in the list, which is also the
    // body of the request.
    Json& entry = (*m_panelList)[*m_selected];
    if (isFightLayer() && entry.is_object())
        entry["subtype"] = field(fightInfo, "stage_id");
    sendRequest("roomlog", &BarrageCtrl::onHistory, entry);
}

void BarrageCtrl::onHistory(const Json& payload)
{
    const Json& log = field(payload, "msg_log");
    // A reply without a list empties the history, so the row methods only ever deal with an array.
    m_messageData = log.is_array() ? log : Json::array();
    reFresh();
}

void BarrageCtrl::reFresh()
{
    // The number is part of each cell's identifier. Raising it before the reload keeps cells
    // filled from the old history from being reused for the new one.
    ++m_generation;
    if (m_panel && m_table)
        m_table->reloadData();
}

void BarrageCtrl::closeTopNode()
{
    // Also runs with no panel open, as after the reply to a sent line, and then ends just below.
    if (m_bgLayer)
        m_bgLayer->setVisible(false);
    if (!m_panel)
        return;
    // The colour and switch panels are children of the layer, not of the chat panel, so removing
    // that one would leave them on the screen.
    for (auto* sub : {&m_colorPanel, &m_switchPanel}) {
        if (*sub)
            (*sub)->removeFromParent();
        sub->reset();
    }
    // The local pointer keeps the panel alive until the end, while the members are cleared first:
    // code that runs during the removal already finds it closed. The list and selection stay, and
    // the next openPanel sets them anew.
    auto panel = std::move(m_panel);
    m_panel.reset();
    m_table.reset();
    m_textEdit.reset();
    m_colorBar.reset();
    m_marker.reset();
    m_tabs.clear();
    panel->removeFromParent();
}

size_t BarrageCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_messageData.size();
}

// Newest first: the top row is the last line of the history.
engine::Size BarrageCtrl::cellSizeForTable(engine::TableView& table, size_t idx)
{
    // With five lines, row 0 reads element 4 and row 4 element 0. The index must be below the
    // count, or the unsigned subtraction wraps round.
    const Json& message = element(m_messageData, m_messageData.size() - 1 - idx);
    const float width = table.getViewSize().width;
    // The mere presence of "sys" marks a system line, even when its value is an empty object; a
    // player's line passes null.
    const Json* sys = has(message, "sys") ? &field(message, "sys") : nullptr;
    return {width, ChatCell::cellHeight(readString(message, "msg"), sys, width)};
}

std::shared_ptr<engine::TableViewCell> BarrageCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // Generation and row together, such as "3:0", name one message. A cell found under that name
    // already shows it, which is why it is returned without setData.
    const std::string identifier = std::to_string(m_generation) + ":" + std::to_string(idx);
    if (auto cell = table.dequeueCell(identifier))
        return cell;
    const Json& message = element(m_messageData, m_messageData.size() - 1 - idx);
    // A tap on a player opens the card at the reported position; a tap on a system line closes the
    // panel first and then runs the line's action.
    auto cell = Node::create<ChatCell>(
        cellSizeForTable(table, idx),
        engine::weakly(this, [](BarrageCtrl& self, engine::Vec2 position, const Json& line) { self.showUserInfoTips(position, field(line, "user")); }),
        m_table,
        engine::weakly(this, [](BarrageCtrl& self, const Json& sys) {
            self.closeTopNode();
            self.executeAction(sys);
        }));
    cell->setIdentifier(identifier);
    cell->setData(message);
    return cell;
}

// ---- sending

void BarrageCtrl::sendMsgWithText(const std::string& text, int colorIndex)
{
    const Json* selected = curSelectedData();
    // Empty text, or no chosen channel, sends nothing and leaves the panel open.
    if (text.empty() || !selected)
        return;
    const int chatType = ChatChannel::chatType(*selected);
    Json message{{"msg", text}, {"color", colorIndex}, {"uid", field(USER_DATA(), "uid")}};
    // The default for the world channel and for types not matched below, including a stage channel
    // on a layer that isn't a fight layer.
    std::string path = "roomworldchat";
    if (chatType == ChatChannel::kWorldBoss) {
        path = "wbbdanmu";
    } else if (ChatChannel::isStage(chatType) && isFightLayer()) {
        path = "fightdanmu";
        // The fight route needs to know the stage, and both values come from fightInfo rather than
        // from the channel's entry.
        message["stage_id"] = field(fightInfo, "stage_id");
        message["type"] = field(fightInfo, "stage");
    } else if (chatType == ChatChannel::kGuild) {
        path = "/room/guildchat";
    }
    // Remembered before the reply comes, so the next openPanel can return to this channel even if
    // the request fails.
    lastChatType = chatType;
    // Nothing shows until the reply is in: until then the text stays in the box. The message is
    // captured by value, because the local one is gone by that time.
    sendRequest(path, engine::weakly(this, [message](BarrageCtrl& self, const Json&) {
        if (self.sendDMCallback)
            self.sendDMCallback(message);
        // The panel may have been closed while the request was under way, which leaves no input
        // box to clear.
        if (self.m_textEdit)
            self.m_textEdit->setText("");
        self.showMsgWithText(message);       // the own line flies whatever the switches say
        self.closeTopNode();
    }), message);
}

// ---- colour picker and switches

void BarrageCtrl::toggleColorPanel()
{
    // The same call opens and closes: the colour button and the panel's own close button both come
    // here.
    if (m_colorPanel) {
        m_colorPanel->removeFromParent();
        m_colorPanel.reset();
        return;
    }
    const Json* selected = curSelectedData();
    // Without a chat type in the chosen entry, type 1 decides which colours are offered and where
    // the pick is stored.
    const int chatType = selected && has(*selected, "chat_type") ? ChatChannel::chatType(*selected) : 1;
    m_colorPanel = makeSubPanel("chatColorPanel", [this] { toggleColorPanel(); });
    const engine::Size size = m_colorPanel->getContentSize();

    const int first = ChatPalette::firstOffered(chatType);
    for (int i = 0; i < ChatPalette::kSwatches; ++i) {
        const int index = first + i;
        auto swatch = Node::create<engine::ColorLayer>(ChatPalette::color4b(index), kSwatch);
        UIButtonOptions options;
        options.scaleAble = 0;
        auto button = UIButton::newButtonWithNode(swatch, [this, index, chatType](UIButton&) {
            toggleColorPanel();
            curColorIndex = index;
            setDefaultColorIndex(chatType, index);
            refreshColorBar();
        }, options);
        button->setName("chatSwatch" + std::to_string(index));
        // Five to a row with six equal gaps: at a panel width of 710 the gap is 35 and the centres
        // lie at 85, 220, 355, 490 and 625.
        const float gap = (size.width - 5 * kSwatch.width) / 6;
        button->setPosition(gap + kSwatch.width / 2 + static_cast<float>(i % 5) * (kSwatch.width + gap),
                            size.height - 90 - static_cast<float>(i / 5) * (kSwatch.height + 20));
        m_colorPanel->addChild(button, 1);
    }
    addChild(m_colorPanel, kSubPanelDepth);
}

std::shared_ptr<engine::Node> BarrageCtrl::createDanmuCloseButtonNode(const Json& channels,
                                                                      std::function<void(int kind)> onToggle,
                                                                      engine::Size size)
{
    auto node = Node::create<engine::Node>();
    node->setContentSize(size);
    // Anything but an array gives an empty node of the asked size, so the caller can add it
    // without a check.
    if (!channels.is_array())
        return node;
    int box = 0;
    for (const Json& entry : channels) {
        const int kind = ChatChannel::switchKind(ChatChannel::chatType(entry));
        // Kind 0 means the channel has no switch. It is skipped before box is counted, so it
        // leaves no hole in the grid.
        if (kind == 0)
            continue;
        auto background = engine::Sprite::create("uiHome/checkbg.png");
        const engine::Size boxSize = background->getContentSize();
        auto mark = engine::Sprite::create("uiHome/checked.png");
        mark->setName("checkMark");
        mark->setPosition(boxSize.width / 2, boxSize.height / 2);
        // A check mark means the lines of this kind are switched off, not on.
        mark->setVisible(BulletCommentSwitches::danmuIsclose(kind));
        background->addChild(mark);
        auto caption = display::newLabel(Json(BulletCommentSwitches::caption(kind)), 30);
        caption->setAnchorPoint({0, 0.5f});
        caption->setPosition(boxSize.width + 10, boxSize.height / 2);
        background->addChild(caption);
        UIButtonOptions options;
        options.scaleAble = 0;
        // The bare pointer to the mark holds because the mark is a child of the background the
        // button is built around. Its visibility is the state: a tap flips it, stores the result
        // and only then tells onToggle.
        auto button = UIButton::newButtonWithNode(background, [kind, onToggle, mark = mark.get()](UIButton&) {
            const bool off = !mark->isVisible();
            mark->setVisible(off);
            BulletCommentSwitches::setDanmuCloseState(kind, off);
            if (onToggle)
                onToggle(kind);
        }, options);
        button->setName("danmuSwitch" + std::to_string(kind));
        // Two to a row, at a quarter and three quarters of the width: boxes 0 and 1 share row 0,
        // and box 2 starts row 1 on the left.
        const int row = box / 2;
        button->setPosition(box % 2 == 0 ? size.width / 4 : size.width * 3 / 4,
                            size.height - kCheckRowDrop - static_cast<float>(row) * (kCheckRowGap + boxSize.height));
        node->addChild(button);
        ++box;
    }
    return node;
}

void BarrageCtrl::toggleSwitchPanel()
{
    if (m_switchPanel) {
        m_switchPanel->removeFromParent();
        m_switchPanel.reset();
        return;
    }
    m_switchPanel = makeSubPanel("danmuSwitchPanel", [this] { toggleSwitchPanel(); });
    // Passes an empty onToggle, as the switches store their state themselves and nothing here has
    // to be redrawn.
    m_switchPanel->addChild(
        createDanmuCloseButtonNode(m_panelList ? *m_panelList : Json(), {}, m_switchPanel->getContentSize()), 1);
    addChild(m_switchPanel, kSubPanelDepth);
}

// ---- the player card

void BarrageCtrl::showUserInfoTips(engine::Vec2 screenPosition, const Json& user)
{
    // Only one card at a time: a second tap on a player replaces the card instead of stacking
    // another.
    if (m_userCard)
        m_userCard->removeFromParent();
    const bool own = ChatMessage::isPlayer(field(user, "uid"));
    // The player's own card holds one button and is 162 high; that of another player holds three
    // and needs 300.
    const engine::Size cardSize{176, own ? 162.f : 300.f};
    const engine::Vec2 local = screenToLocal(*this, screenPosition);
    const engine::Vec2 centre = own ? local + engine::Vec2{60, -20} : local + engine::Vec2{-60, 40};

    // A full-screen catcher: a tap anywhere outside the card's buttons closes it.
    auto holder = Node::create<engine::Node>();
    holder->setName("chatUserCard");
    holder->setContentSize(getContentSize());
    m_userCard = holder;
    engine::TouchCatcher::attach(*holder, [this](const engine::Touch&) {
        if (m_userCard) {
            m_userCard->removeFromParent();
            m_userCard.reset();
        }
    });
    auto card = display::scale9Sprite("uiStage/xq_dt.png", {0, 0, 176, 300}, {20, 20, 136, 260}, cardSize);
    // The offset by half the size turns the wanted centre into the card's lower left corner.
    card->setPosition(centre.x - cardSize.width / 2, centre.y - cardSize.height / 2);
    holder->addChild(card);

    auto name = display::newNickNameLabel(field(user, "nickname"), 21);
    name->setColor(own ? gameSys().greenColor : display::nickNameColor(field(field(user, "face"), "sort")));
    name->setPosition(cardSize.width / 2, cardSize.height - 25);
    card->addChild(name);
    auto line = engine::Sprite::create("uiHome/line_gold.png");
    line->setPosition(cardSize.width / 2, cardSize.height - 45);
    card->addChild(line);

    // Each call of addButton lowers y by 80: on a 300 high card the buttons lie at 210, 130 and
    // 50, and on the own card the single one lies at 72.
    float y = cardSize.height - 90;
    auto addButton = [&](int style, const std::string& text, const std::string& name, UIButton::Callback onTap) {
        CaptionOptions caption;
        caption.label = text;
        UIButtonOptions options;
        options.swallowTouches = true;            // the card's catcher closes it on taps beside the buttons
        auto button = display::createLabelButton(style, caption, std::move(onTap), options);
        button->setName(name);
        button->setPosition(cardSize.width / 2, y);
        card->addChild(button, 1);
        y -= 80;
        return button;
    };
    // Captures the user by value, since the button can be tapped long after this method has
    // returned.
    auto showProfile = [user](BarrageCtrl& self, UIButton&) {
        ScreenRegistry::Request request;
        request.size = gameSys().contentSize2;
        request.args = {{"target", user}, {"needRemove", true}};
        auto profile = AppContext::get().screens().create(screen::EnemyFormationCtrl, request);
        // With the ignore flag off and a centre anchor, the position set below is the middle of
        // the profile, so it sits centred on the layer.
        profile->setIgnoreAnchorPointForPosition(false);
        profile->setAnchorPoint({0.5f, 0.5f});
        profile->setPosition(self.getContentSize().width / 2, self.getContentSize().height / 2);
        self.addChild(profile, kProfileDepth);
    };
    addButton(gameSys().btnMidGreen, langCN("langCN1001332"), "cardProfile", engine::weakly(this, showProfile));
    if (!own) {
        const bool blocked = ChatBlockList::isFiltered(field(user, "uid"));
        addButton(gameSys().btnMidYellow, langCN(blocked ? "langCN1001334" : "langCN1001333"), "cardBlock",
                  [user](UIButton& button) {
                      // Asks the block list again at the tap instead of using the value from when
                      // the card was built, so repeated taps block and unblock in turn and the
                      // caption follows.
                      const bool nowBlocked = !ChatBlockList::isFiltered(field(user, "uid"));
                      if (nowBlocked)
                          ChatBlockList::saveFilterUser(user);
                      else
                          ChatBlockList::removeFilterUser(user);
                      if (auto* picture = display::topNode(button); picture && picture->titleLabel)
                          picture->titleLabel->setString(langCN(nowBlocked ? "langCN1001334" : "langCN1001333"));
                  });
        // The reply is ignored here: the tap only sends the other player's uid as "ruid".
        addButton(gameSys().btnMidRed, langCN("langCN1001335"), "cardChallenge", engine::weakly(this, [user](BarrageCtrl& self, UIButton&) { self.sendRequest("fightcombat", [](const Json&) {}, Json{{"ruid", field(user, "uid")}}); }));
    }
    addChild(holder, kCardDepth);
}

// ---- pushes

void BarrageCtrl::addSocket()
{
    // Pushes reach socketReceiveCallback by this registration; init doesn't make it, so whoever
    // sets up the layer calls addSocket and later removeSocket.
    AppContext::get().socket().addSocketController(this);
}

void BarrageCtrl::removeSocket()
{
    AppContext::get().socket().removeSocketController(this);
}

void BarrageCtrl::socketReceiveCallback(int packetType, const Json& body)
{
    const Json& data = field(body, "data");
    if (packetType == PacketType::PK_wordLobbyChat || packetType == PacketType::PK_GHMessgaeChat) {
        const Json sender = ChatMessage::senderId(data);
        // The player's own lines are dropped because sendMsgWithText already showed them on its
        // reply; they would fly twice. Lines are also dropped when switch 1 is off or the sender
        // is blocked.
        if (ChatMessage::isPlayer(sender) || BulletCommentSwitches::danmuIsclose(1) || ChatBlockList::isFiltered(sender))
            return;
        showMsgWithText(data);
    } else if (packetType == PacketType::PK_sysMessgaeChat) {
        // Works on a copy, as the push is const. The added "sys" marks it as a system line, and a
        // body that isn't an object becomes an empty one.
        Json message = data.is_object() ? data : Json::object();
        message["sys"] = Json::object();
        const int type = has(message, "type") ? readInt(message, "type") : ChatChannel::kWorld;
        // Makes the next openPanel prefer the channel this message belongs to; guild system
        // messages count as the guild channel. Neither the switches nor the block list hold system
        // messages back.
        lastChatType = type == ChatChannel::kGuildSystem ? ChatChannel::kGuild : type;
        showMsgWithText(message);
    }
}

void BarrageCtrl::freeCustomData()
{
    // Drops the fight's data, so no stage id from it can go into a later request.
    fightInfo = Json();
    // From here on, new channel lists and broadcast lines no longer reach this layer.
    AppContext::get().live().remove(this);
    // The modules a chat layer's teardown forgets, in this order.
    static constexpr const char* kTeardownResets[]{"ChatCell", "EnemyFormationCtrl", "ActivityHallCtrl"};
    gameState().modules().replace(kTeardownResets);
    BaseCtrl::freeCustomData();
}
