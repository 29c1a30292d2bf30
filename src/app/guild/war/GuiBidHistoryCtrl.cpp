/*
 * Shows the list of a reply as a scrolling table of nicknames and amounts on a panel, above a
 * touch catcher that covers the screen. The constructor only keeps the point and the reply. init
 * copies the rows out before it builds the table, because reloadData turns to the data source
 * methods, which answer from m_rows. freeCustomData takes the touch listener off the dispatcher
 * before the base class cleans up.
 */
#include "app/guild/war/GuiBidHistoryCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchListener.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewCell.h"
#include "engine/events/TouchCatcher.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"

namespace {

constexpr const char* kPanelPicture = "uiHome/tip_fight_bg.png";
constexpr const char* kDiamond = "uiHome/ico_money_3.png";
constexpr float kHeadingDrop = 30;
constexpr float kTableTop = 60;
constexpr float kTableBottom = 15;
constexpr float kNameX = 100;
constexpr float kAmountX = 290;
constexpr engine::Size kDiamondSize{30, 30};

}  // namespace

GuiBidHistoryCtrl::GuiBidHistoryCtrl(engine::Vec2 point, Json reply) : m_point(point), m_reply(std::move(reply)) {}

void GuiBidHistoryCtrl::init()
{
    BaseCtrl::init();
    const engine::Size screen = display::size();
    setContentSize(screen);
    m_rows = readArray(m_reply, "list");

    // The whole screen swallows touches; one that ends near where it began closes the log.
    m_closeListener = engine::TouchCatcher::attach(*this, [this](const engine::Touch& touch) {
        // Only the start and end points are compared, so a finger that wanders off and comes back
        // to within 10 units still counts as a tap.
        if (touch.getLocation().distance(touch.getStartLocation()) <= kTapSlop)
            AppContext::get().frame().dismissModelViewCtrl(shared_from_this());
    });

    // The stretchable centre is 16 by 16 and starts at 30, which leaves a border of 30 on every
    // side of the 76 by 76 picture (30 + 16 + 30).
    m_panel = display::scale9Sprite(kPanelPicture, {0, 0, 76, 76}, {30, 30, 16, 16}, kPanelSize);
    m_panel->setName("bidPanel");
    m_panel->setPosition(m_point);
    addChild(m_panel, 1);

    const GameSys& sys = gameSys();
    struct Heading {
        const char* text;
        const char* name;
        float x;
    };
    for (const Heading& heading : {Heading{"langCN1009", "nameHeading", kNameX},
                                   Heading{"langCN10010", "bidHeading", kAmountX}}) {
        auto label = display::newLabel(langCN(heading.text), sys.fontSize24);
        label->setName(heading.name);
        label->setColor(sys.yellowColor);
        label->setPosition(heading.x, kPanelSize.height - kHeadingDrop);
        m_panel->addChild(label, 2);
    }

    // The table gets 400 - 60 - 15 = 325 units of height, a little over seven rows of 45; the 60
    // at the top keeps rows from running under the headings.
    m_table = engine::TableView::create(std::static_pointer_cast<GuiBidHistoryCtrl>(shared_from_this()),
                                        {kPanelSize.width, kPanelSize.height - kTableTop - kTableBottom});
    m_table->setName("bidTable");
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_table->setPosition(0, kTableBottom);
    m_panel->addChild(m_table, 1);
    m_table->reloadData();
}

void GuiBidHistoryCtrl::freeCustomData()
{
    // The listener's callback holds a bare this, so it has to leave the dispatcher before this
    // object goes. Without a runtime there is no dispatcher to ask, and only the reference is
    // dropped.
    if (m_closeListener)
        if (auto* runtime = engine::Runtime::instance())
            runtime->getEventDispatcher().removeEventListener(m_closeListener);
    m_closeListener.reset();
    m_panel.reset();
    BaseCtrl::freeCustomData();
}

size_t GuiBidHistoryCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_rows.size();
}

engine::Size GuiBidHistoryCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, kRowHeight};
}

std::shared_ptr<engine::TableViewCell> GuiBidHistoryCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    auto cell = table.dequeueCell();
    if (!cell)
        cell = engine::Node::create<engine::TableViewCell>();
    // A reused cell still carries the labels of the row it showed before; the new ones would be
    // drawn over them.
    cell->removeAllChildren();
    // An index past the end is drawn from an empty object, so its amount reads "x0".
    const Json& row = idx < m_rows.size() ? m_rows[idx] : Json::object();
    const float middle = kRowHeight / 2;
    auto name = display::newLabel(display::nameText(field(row, "nickname")), gameSys().fontSize18);
    name->setName("bidName");
    name->setPosition(kNameX, middle);
    cell->addChild(name);
    auto diamond = engine::Sprite::create(kDiamond, kDiamondSize);
    diamond->setPosition(kAmountX - 30, middle);
    cell->addChild(diamond);
    auto amount = display::newLabel(Json("x" + toText(field(row, "num"), "0")), gameSys().fontSize18);
    amount->setName("bidAmount");
    // Anchored at its left edge, the amount starts at x 280 and grows to the right, away from the
    // diamond placed at 260.
    amount->setAnchorPoint({0, 0.5f});
    amount->setPosition(kAmountX - 10, middle);
    cell->addChild(amount);
    (void)table;
    return cell;
}
