/*
 * Shows reward tiers in a table on a board over the dimmed screen. init() lays out the board and
 * sends the request; onList() stores the reply in m_list and reloads, and the table then pulls its
 * rows through the three data-source methods. A tap on a face goes from the cell's button to
 * showTip(), which lays the item's tip over the table. Path and title come from the constructor,
 * so the same board can serve another list.
 */
#include "app/arena/ArenaAwardRuleCtrl.h"

#include "app/arena/ArenaAwardCell.h"
#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/core/ColorLayer.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"

#include <algorithm>

namespace {
constexpr unsigned char kDimAlpha = 127;
constexpr float kContentShorter = 425;
constexpr float kContentRaise = 70;
constexpr float kBoardTaller = 150;
constexpr float kBoardTopDrop = 120;
constexpr float kFootNarrower = 30;
constexpr float kFootHeight = 30;
constexpr float kFootDrop = 110;
constexpr float kTableNarrower = 40;
constexpr float kTableTaller = 60;
constexpr float kTableTopDrop = 48;
constexpr int kTipDepth = 20;
// The modules this board uses, reset with it.
constexpr const char* kUsedModules[]{"ArenaAwardCell", "PropsDetialView"};
}  // namespace

// An empty path or title falls back to the default one. Just the width of the size is kept; the
// heights are worked out in init() from the screen.
ArenaAwardRuleCtrl::ArenaAwardRuleCtrl(engine::Size size, std::string path, std::string title)
    : m_width(size.width),
      m_path(path.empty() ? "award_rank_list" : std::move(path)),
      m_title(title.empty() ? langCN("langCN1001017") : std::move(title))
{
}

void ArenaAwardRuleCtrl::init()
{
    BaseCtrl::init();
    setName("ArenaAwardRuleCtrl");
    const engine::Size screen = display::size();
    setContentSize(screen);
    auto dim = Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, kDimAlpha}, screen);
    addChild(dim, -2);
    setTouchOneByOne();

    // On a screen 1334 high the content is 909 high around a middle of 737, so it runs from 282.5
    // to 1191.5. The board, the foot strip and the table are all placed from these values.
    const engine::Size content{screen.width, screen.height - kContentShorter};
    const float contentMiddle = screen.height / 2 + kContentRaise;
    const float contentTop = contentMiddle + content.height / 2;
    const float contentBottom = contentMiddle - content.height / 2;
    display::scale9MsgBg(this, {m_width, content.height + kBoardTaller}, Json(m_title),
                         {screen.width / 2, screen.height - kBoardTopDrop},
                         [](engine::MenuItem&) { AppContext::get().frame().dismissModelViewCtrl(); });

    const engine::Size foot{content.width - kFootNarrower, kFootHeight};
    auto strip = Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, kDimAlpha}, foot);
    strip->setName("awardFoot");
    strip->setPosition(kFootNarrower / 2, contentBottom - kFootDrop);
    addChild(strip, 1);
    m_foot = display::newLabel(Json(""), 25);
    m_foot->setName("awardNotice");
    m_foot->setColor(gameSys().whiteColor);
    // Anchored at its right end, the notice grows to the left and stays 10 from the strip's edge
    // whatever its length.
    m_foot->setAnchorPoint({1, 0.5f});
    m_foot->setPosition(foot.width - 10, foot.height / 2);
    strip->addChild(m_foot);

    // The table ends on the foot strip's top, so that its last row does not cover the
    // strip's text (60 taller than the content area would reach 28 into the strip).
    const float footTop = contentBottom - kFootDrop + kFootHeight;
    // With a screen height of 1334 the strip's top is at 202.5 and the table's at 1143.5. That
    // leaves 941, less than the 909 + 60 = 969 wanted, so the table gets 941 and its lower edge
    // meets the strip.
    const float tableTop = contentTop - kTableTopDrop;
    const engine::Size tableSize{content.width - kTableNarrower,
                                 std::min(content.height + kTableTaller, std::max(0.f, tableTop - footTop))};
    // shared_from_this() needs an object that a shared_ptr already owns, so this belongs in
    // init(); in the constructor it would throw.
    m_table = engine::TableView::create(std::static_pointer_cast<ArenaAwardRuleCtrl>(shared_from_this()), tableSize);
    m_table->setName("awardTable");
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_table->setPosition(kTableNarrower / 2, tableTop - tableSize.height);
    addChild(m_table, 2);
    m_table->reloadData();

    // Sent last, because onList() uses the table and the foot label without testing them.
    sendRequest(m_path, &ArenaAwardRuleCtrl::onList);
}

void ArenaAwardRuleCtrl::freeCustomData()
{
    gameState().modules().replace(kUsedModules);
    BaseCtrl::freeCustomData();
}

void ArenaAwardRuleCtrl::onList(const Json& payload)
{
    // A reply can arrive after the board was closed, and a freed board must not touch its table.
    if (isFreed())
        return;
    // The list has to be in place before reloadData(), since the table's questions about count and
    // rows are answered from it.
    m_list = readArray(payload, "list");
    m_table->reloadData();
    m_foot->setString(readString(payload, "notice"));
}

size_t ArenaAwardRuleCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_list.size();
}

engine::Size ArenaAwardRuleCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    // A new cell in tableCellAtIndex() is built with this same width and height; change both
    // together.
    return {table.getViewSize().width, kRowHeight};
}

std::shared_ptr<engine::TableViewCell> ArenaAwardRuleCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // The cast gives null both when there is no cell to reuse and when it is of another type;
    // either way a new one is made.
    auto cell = std::dynamic_pointer_cast<ArenaAwardCell>(table.dequeueCell());
    if (!cell)
        cell = engine::Node::create<ArenaAwardCell>(engine::Size{table.getViewSize().width, kRowHeight});
    UIButtonOptions options;
    options.scaleAble = 0;
    options.ableBox = m_table;
    // The button's callback holds a bare this, so the cells must not outlive the board. The data
    // is set on reused cells as well, as they still show their former row.
    cell->setData(element(m_list, idx), [this](UIButton& face) { showTip(face); }, options);
    return cell;
}

void ArenaAwardRuleCtrl::showTip(UIButton& face)
{
    if (!m_table || !face.getParent())
        return;
    // The face's position is in its holder's space, so the way to the table's space goes through
    // world coordinates, which take in how far the list is scrolled at the tap.
    const engine::Vec2 at = m_table->convertToNodeSpace(face.getParent()->convertToWorldSpace(face.getPosition()));
    auto tip = engine::Node::create<PropsDetialView>(m_table->getViewSize());
    tip->setName("awardTip");
    // The tip takes over the table's view size, anchor and position, so that the point worked out
    // in the table's space can be used in the tip's.
    tip->setIgnoreAnchorPointForPosition(m_table->isIgnoreAnchorPointForPosition());
    tip->setAnchorPoint(m_table->getAnchorPoint());
    tip->setPosition(m_table->getPosition());
    // Moved right by the width of the face, so that the info node is set beside the tapped face
    // and not on its position.
    tip->setInfoNodePosition({at.x + face.getContentSize().width, at.y});
    tip->setData(face.data);
    addChild(tip, kTipDepth);
}
