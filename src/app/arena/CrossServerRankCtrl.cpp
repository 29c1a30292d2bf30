/*
 * Shows the cross-server ranking as a header strip with the player's own standing, a bar of tiers
 * and a table of rows. The table draws from m_payload, which starts as the constructor's payload
 * and is replaced by the reply whenever another tier is chosen. m_segment holds the 1-based tier
 * in view and decides both whether a tap needs a request and whether a reply is still wanted. The
 * header is built once in init, so a change of tier reloads only the table.
 */
#include "app/arena/CrossServerRankCtrl.h"

#include "app/arena/ArenaCell.h"
#include "app/arena/CrossServerCtrlCell.h"
#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/board/LineupPopup.h"
#include "app/widgets/rank/RankRowCell.h"
#include "data/JsonRead.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"

namespace {
constexpr float kStripNarrower = 26;
constexpr float kStripHeight = 40;
constexpr float kPanelNarrower = 30;
constexpr float kHeaderFontSize = 18;
}  // namespace

// A payload that is no object becomes an empty one: the screen then opens with no rows and no tier
// bar.
CrossServerRankCtrl::CrossServerRankCtrl(engine::Size size, Json payload)
    : m_size(size), m_payload(payload.is_object() ? std::move(payload) : Json::object())
{
}

void CrossServerRankCtrl::init()
{
    BaseCtrl::init();
    setName("CrossServerRankCtrl");
    setContentSize(m_size);

    const float stripTop = m_size.height - kBarHeight;
    auto strip = display::scale9Sprite("uiHome/kj_notice_bg.png", {0, 0, 20, 40}, {8, 10, 4, 20},
                                       {m_size.width - kStripNarrower, kStripHeight});
    strip->setName("noticeStrip");
    strip->setPosition(kStripNarrower / 2, stripTop - kStripHeight);
    addChild(strip, 1);
    // The panel ends 5 below the strip, and the table inside it is 10 shorter and raised by 5,
    // which leaves an even margin above and below the rows.
    const float panelTop = stripTop - kStripHeight - 5;
    auto panel = display::scale9DarkBg({m_size.width - kPanelNarrower, panelTop});
    panel->setPosition(kPanelNarrower / 2, 0);
    addChild(panel, 0);

    const Json& levels = readArray(m_payload, "war_lev");
    std::vector<Json> titles;
    int selected = 0;
    // The tiers go on the bar in the reverse of the payload's order, and m_indexs keeps them in
    // bar order, since later replies replace m_payload.
    for (auto it = levels.rbegin(); it != levels.rend(); ++it) {
        m_indexs.push_back(*it);
        titles.push_back(field(*it, "title"));
        // Taken after the push, so the number is 1-based like the bar's segments: of three tiers,
        // the payload's first is pushed last and becomes segment 3. Zero means that no tier is
        // marked.
        if (readInt(*it, "select") == 1)
            selected = static_cast<int>(m_indexs.size());
    }
    m_segment = selected;                          // the payload's own tier is current already
    buildHeader(*strip);

    // The table takes this screen as a shared pointer, so this has to run in init:
    // shared_from_this needs an object that a shared pointer already owns, which isn't so in the
    // constructor.
    m_table = engine::TableView::create(std::static_pointer_cast<CrossServerRankCtrl>(shared_from_this()),
                                        {m_size.width - kPanelNarrower, panelTop - 10});
    m_table->setName("crossRankTable");
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_table->setPosition(kPanelNarrower / 2, 5);
    addChild(m_table, 1);
    m_table->reloadData();

    if (!m_indexs.empty()) {                      // without tiers there is nothing to choose
        display::SegmentBarOptions options;
        options.image = "uiHome/table_0.png";
        options.selectedImage = "uiHome/table_1.png";
        options.fontSize = 24;
        options.kerning = -2;
        options.showBg = false;
        // With no marked tier the bar still highlights the first one, but m_segment stays 0, so
        // choosing that first segment does send a request.
        options.index = selected > 0 ? selected : 1;
        m_bar = display::newSegementBar(titles, [this](int segment) { segmentChosen(segment); }, options);
        m_bar->setName("tierBar");
        m_bar->setPosition(0, stripTop);
        addChild(m_bar, 2);
    }
    reloadData();
}

// Places the header's parts from left to right, each from the measured width of the one before.
// The node sits at half the strip's height, so children at y 0 with a vertical anchor of 0.5 are
// centred on the strip.
void CrossServerRankCtrl::buildHeader(engine::Node& strip)
{
    const GameSys& sys = gameSys();
    m_header = Node::create<engine::Node>();
    m_header->setName("crossRankHeader");
    m_header->setPosition(0, kStripHeight / 2);
    strip.addChild(m_header);
    auto caption = display::newOutlinedLabel(Json(langCN("langCN1001021")), kHeaderFontSize, sys.redColor, 2);
    caption->setName("rankCaption");
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(15, 0);
    m_header->addChild(caption);
    // A caption 60 wide puts the rank at 15 + 60 + 8 = 83.
    const float rankX = 15 + caption->getContentSize().width + 8;
    const Json& rank = field(m_payload, "my_rank");
    auto place = RankRowCell::ownPlace(rank, 0.5f, 0.6f);
    place->setPosition(rankX, 0);
    m_header->addChild(place);
    // Only a ranked player has a war title shown beside the place.
    if (!RankRowCell::isUnranked(rank)) {
        auto title = display::newOutlinedLabel(Json(display::nameText(field(m_payload, "my_war_title"))),
                                               kHeaderFontSize, sys.yellowColor, 2);
        title->setName("warTitle");
        title->setAnchorPoint({0, 0.5f});
        // The content size doesn't include the node's scale, so the width is multiplied by it;
        // otherwise the gap after the rank would be wrong.
        title->setPosition(rankX + place->getContentSize().width * place->getScale() + 8, 0);
        m_header->addChild(title);
    }
    // The power comes from the player's own data, not from the payload, and is anchored at the
    // right, so a longer number grows towards the middle.
    auto power = display::newOutlinedLabel(Json(langCN("langCN1001022") + readString(USER_DATA(), "t_atk")),
                                           kHeaderFontSize, sys.yellowColor, 2);
    power->setName("rankValue");
    power->setAnchorPoint({1, 0.5f});
    power->setPosition(strip.getContentSize().width - 15, 0);
    m_header->addChild(power);
}

void CrossServerRankCtrl::segmentChosen(int segment)
{
    // Ignores the tier already in view and numbers outside the bar; the range check also guards
    // the index into m_indexs below.
    if (segment == m_segment || segment < 1 || segment > static_cast<int>(m_indexs.size()))
        return;
    m_segment = segment;                          // recorded at the tap, the rows come with the reply
    sendRequest("arena_war_rank_list",
                engine::weakly(this, [segment](CrossServerRankCtrl& self, const Json& payload) {
                    // Tapping 2 and then 3 sends two requests. If the reply for 2 comes while
                    // m_segment is 3, it is dropped, so it can't put its rows under the wrong
                    // tier.
                    if (self.isFreed() || segment != self.m_segment)
                        return;                   // a tier left before its rows came
                    self.m_payload = payload.is_object() ? payload : Json::object();
                    self.reloadData();
                }),
                Json{{"war_lev", field(m_indexs[static_cast<size_t>(segment - 1)], "level")}});
}

void CrossServerRankCtrl::reloadData()
{
    // A payload without a `list` doesn't trigger a redraw; an empty `list` does, and clears the
    // table.
    if (m_table && has(m_payload, "list"))
        m_table->reloadData();
}

size_t CrossServerRankCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return readArray(m_payload, "list").size();
}

engine::Size CrossServerRankCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, kRowHeight};
}

std::shared_ptr<engine::TableViewCell> CrossServerRankCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // A null here means there was no cell to reuse. The tap handler takes the index from the cell
    // instead of capturing idx, because a reused cell serves other rows later.
    auto cell = std::dynamic_pointer_cast<CrossServerCtrlCell>(table.dequeueCell());
    if (!cell)
        cell = engine::Node::create<CrossServerCtrlCell>(engine::Size{table.getViewSize().width, kRowHeight}, m_table,
                                                         [this](size_t index) { selectedCellIndex(index); });
    cell->setData(element(readArray(m_payload, "list"), idx), 1);
    return cell;
}

void CrossServerRankCtrl::selectedCellIndex(size_t index) const
{
    // The index is checked against the list in hand, since a reply may have replaced the one the
    // tapped row was drawn from.
    const Json& rows = readArray(m_payload, "list");
    if (index >= rows.size())
        return;
    LineupPopup::open(rows[index]);
}
