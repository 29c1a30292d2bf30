/*
 * Shows a board panel: a header with the player's own place and value above a scrolling table of
 * rows. The constructor takes the rows out of the payload, init lays out header and table, and the
 * table then asks this object, as its data source, for the row count, sizes and cells. A tapped
 * cell hands its index back to selectedCellIndex, which opens the popup for that row.
 */
#include "app/arena/ArenaRankCtrl.h"

#include "app/arena/ArenaCell.h"
#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/board/LineupPopup.h"
#include "app/widgets/rank/ArenaRankCell.h"
#include "app/widgets/rank/RankRowCell.h"
#include "data/JsonRead.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"

namespace {
constexpr float kPanelNarrower = 30;
constexpr float kHeaderFontSize = 22;
constexpr float kUnrankedScale = 0.7f;
}  // namespace

// The payload parameter is moved from, so the rows are read from m_payload, which has to stay
// declared before m_rows. A payload that is no object becomes an empty one. Kinds other than 3 are
// taken as 2, so 4 gives the power board.
ArenaRankCtrl::ArenaRankCtrl(engine::Size size, Json payload, int kind)
    : m_size(size),
      m_payload(payload.is_object() ? std::move(payload) : Json::object()),
      m_rows(readArray(m_payload, "list")),
      m_kind(kind == 3 ? 3 : 2)
{
}

void ArenaRankCtrl::init()
{
    engine::Node::init();
    setName("ArenaRankCtrl");
    setContentSize(m_size);
    buildHeader();

    // For a panel of 700 by 800 the table is 670 wide and 720 high, starting at x 15: the header's
    // 70 and a gap of 10 stay free above it.
    const engine::Size tableSize{m_size.width - kPanelNarrower, m_size.height - kHeaderHeight - 10};
    auto panel = display::scale9DarkBg({m_size.width - kPanelNarrower, tableSize.height});
    panel->setPosition(kPanelNarrower / 2, 0);
    addChild(panel, 0);
    // shared_from_this needs an owning shared_ptr, so the table is made here and not in the
    // constructor.
    m_table = engine::TableView::create(std::static_pointer_cast<ArenaRankCtrl>(shared_from_this()), tableSize);
    m_table->setName("rankTable");
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_table->setPosition(kPanelNarrower / 2, 0);
    addChild(m_table, 1);
    // Comes after direction and fill order are set, so that the first layout uses them.
    m_table->reloadData();
}

void ArenaRankCtrl::buildHeader()
{
    const GameSys& sys = gameSys();
    m_header = Node::create<engine::Node>();
    m_header->setName("rankHeader");
    m_header->setPosition(0, m_size.height - kHeaderHeight / 2);
    addChild(m_header, 2);
    auto caption = display::newOutlinedLabel(Json(langCN(m_kind == 3 ? "langCN1001023" : "langCN1001021")),
                                             kHeaderFontSize, sys.redColor, 2);
    caption->setName("rankCaption");
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(30, 0);
    m_header->addChild(caption);
    // Measured from the caption, whose length differs by kind and language: a caption 80 wide puts
    // the place at x 120.
    const float rankX = 30 + caption->getContentSize().width + 10;
    // The header keeps the plain style whatever the player's tier; 0 and "0" are unranked.
    auto place = RankRowCell::ownPlace(field(m_payload, "my_rank"), kUnrankedScale, 1);
    place->setPosition(rankX, 0);
    m_header->addChild(place);
    // The score comes from the payload and falls back to 0, while the power comes from the
    // player's own data and not from the payload.
    const std::string value = m_kind == 3 ? langCN("langCN1001024") + toText(field(m_payload, "my_score"), "0")
                                          : langCN("langCN1001022") + readString(USER_DATA(), "t_atk");
    auto line = display::newOutlinedLabel(Json(value), kHeaderFontSize, sys.yellowColor, 2);
    line->setName("rankValue");
    line->setAnchorPoint({0, 0.5f});
    line->setPosition(m_size.width / 2 + 20, 0);
    m_header->addChild(line);
}

size_t ArenaRankCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_rows.size();
}

engine::Size ArenaRankCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, kRowHeight};
}

std::shared_ptr<engine::TableViewCell> ArenaRankCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    auto cell = std::dynamic_pointer_cast<ArenaRankCell>(table.dequeueCell());
    // The cast gives null both when there is no cell to reuse and when the cell is of another
    // type; either way a new one is made. Its tap handler keeps a plain pointer to this panel.
    if (!cell)
        cell = engine::Node::create<ArenaRankCell>(engine::Size{table.getViewSize().width, kRowHeight}, m_table,
                                                   [this](size_t index) { selectedCellIndex(index); }, m_kind);
    cell->setData(idx, element(m_rows, idx), m_kind);
    return cell;
}

void ArenaRankCtrl::selectedCellIndex(size_t index) const
{
    // An index past the rows opens nothing: with 20 rows, 19 is the last that does.
    if (index >= m_rows.size())
        return;
    LineupPopup::open(m_rows[index]);
}
