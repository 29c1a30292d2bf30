/*
 * Lists the applications to join a guild and lets the player answer them. The first page comes
 * with the payload, so init sends no request; later pages are fetched by the load-more row through
 * loadMore and appended in onPage. An answer pressed in a cell goes through answer to the server,
 * and onAnswer takes the applicant out once the reply is in. m_rows holds the applicants and
 * m_paging the page count, and both must be up to date before the table reloads, since the row
 * count is worked out from the two.
 */
#include "app/guild/members/GuiShenqing.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/guild/members/GuiApplyCell.h"
#include "app/widgets/board/LineupPopup.h"
#include "app/widgets/board/LoadingMoreCell.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"

namespace {

constexpr const char* kGradeApi = "guild_grade_guild";
constexpr float kTitleRoom = 100;
constexpr float kInfoRoom = 50;
constexpr float kBottomRoom = 30;
constexpr float kInfoNarrower = 60;

engine::Size boardSize()
{
    const engine::Size screen = display::size();
    return {screen.width, screen.height - GuiShenqing::kHeightLess};
}

}  // namespace

GuiShenqing::GuiShenqing(Json payload)
    : HeadBoardCtrl(boardSize(), Json(langCN("langCN100102")), [] { AppContext::get().frame().dismissModelViewCtrl(); }),
      m_payload(std::move(payload))
{
}

void GuiShenqing::init()
{
    HeadBoardCtrl::init();
    engine::Node& board = *contentNode;
    const engine::Size size = board.getContentSize();
    // On a board 700 high the table gets 520 and ends at 550. The info line is centred at 575, in
    // the middle of the 50 left between the table and the title.
    const engine::Size tableSize{size.width - kTableNarrower, size.height - kTitleRoom - kInfoRoom - kBottomRoom};

    auto panel = display::scale9DarkBg({tableSize.width + 10, tableSize.height + 10});
    panel->setPosition(kTableNarrower / 2 - 5, kBottomRoom - 5);
    board.addChild(panel);

    m_info = display::newLabel(Json(""), infoLableTextSize);
    m_info->setName("applyInfoLine");
    m_info->setColor(gameSys().yellowColor);
    m_info->setAnchorPoint({0, 0.5f});
    m_info->setDimensions({size.width - kInfoNarrower, 0});
    m_info->setPosition(kInfoNarrower / 2, size.height - kTitleRoom - kInfoRoom / 2);
    board.addChild(m_info, 2);

    m_table = engine::TableView::create(std::static_pointer_cast<GuiShenqing>(shared_from_this()), tableSize);
    m_table->setName("applyTable");
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_table->setPosition(kTableNarrower / 2, kBottomRoom);
    board.addChild(m_table, 1);

    m_rows = readArray(m_payload, "list");
    // A page is counted only when it brought rows; an empty payload shows its message in the info
    // line instead.
    if (m_rows.empty())
        showEmpty(field(m_payload, "msg"));
    else
        m_paging.pageArrived(readInt(m_payload, "page_total"));
    m_table->reloadData();
}

void GuiShenqing::freeCustomData()
{
    static constexpr const char* kUsedModules[]{"GuiApplyCell", "LoadingMoreCell"};
    gameState().modules().replace(kUsedModules);
    HeadBoardCtrl::freeCustomData();
}

void GuiShenqing::showEmpty(const Json& msg)
{
    // A message that is missing or not text gives way to the built-in line.
    m_info->setString(msg.is_string() ? msg.get<std::string>() : langCN("langCN100103"));
}

float GuiShenqing::pageOffset(float growth)
{
    // Goes one applicant row further than the list grew: five new rows of 152 add 760 and give
    // -912.
    return -growth - GuiApplyCell::kRowHeight;
}

void GuiShenqing::loadMore()
{
    const int next = m_paging.nextPage();
    // With three pages in all, a next page of 4 sends nothing.
    if (next > m_paging.pageTotal())
        return;
    sendRequest("guild_apply_list", &GuiShenqing::onPage, Json{{"p", next}});
}

void GuiShenqing::onPage(const Json& reply)
{
    const Json& list = readArray(reply, "list");
    if (isFreed() || list.empty())
        return;                                   // the load-more row stays and asks for this page again
    // Read before the reload, which resizes the container; the growth is the difference between
    // the two heights.
    const float heldHeight = m_table->getContainerSize().height;
    for (const auto& row : list)
        m_rows.push_back(row);
    // Counted before the reload, because numberOfCellsInTableView asks m_paging how many rows
    // there are.
    m_paging.pageArrived(readInt(reply, "page_total"));
    m_table->reloadData();
    m_table->setContentOffset({0, pageOffset(m_table->getContainerSize().height - heldHeight)});
}

void GuiShenqing::answer(const Json& record)
{
    // A copy, because the record belongs to the cell, which may show another applicant by the time
    // the reply comes.
    const Json uid = field(record, "uid");
    // The uid travels with the callback, so onAnswer knows whom the reply concerns without reading
    // it from the reply. The `type` sent is the `tag` the pressed button wrote into the record.
    sendRequest(kGradeApi, engine::weakly(this, [uid](GuiShenqing& self, const Json& reply) { self.onAnswer(uid, reply); }),
                Json{{"type", readInt(record, "tag")}, {"to_uid", uid}});
}

// The answered applicant goes by his uid: positions move with every removal,
// and two answers may be on their way at once.
void GuiShenqing::onAnswer(const Json& uid, const Json& reply)
{
    if (isFreed())
        return;
    for (auto row = m_rows.begin(); row != m_rows.end(); ++row)
        if (sameIdAsText(field(*row, "uid"), uid)) {
            m_rows.erase(row);
            // Erasing invalidates the iterator, so the loop has to end here; at most one row goes
            // per answer. If no uid matches, the list stays as it is.
            break;
        }
    m_table->reloadData(true);
    if (m_rows.empty())
        showEmpty(field(reply, "msg"));
}

size_t GuiShenqing::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    // Can be more than the applicants held: the extra row is the load-more row, which the two
    // methods below recognise by an index at or past m_rows.size().
    return m_paging.rowCount(m_rows.size());
}

engine::Size GuiShenqing::cellSizeForTable(engine::TableView& table, size_t idx)
{
    return {table.getViewSize().width, idx >= m_rows.size() ? kMoreRowHeight : GuiApplyCell::kRowHeight};
}

std::shared_ptr<engine::TableViewCell> GuiShenqing::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    const float width = table.getViewSize().width;
    // Has to be settled before m_rows is indexed, as this row has no applicant behind it.
    if (idx >= m_rows.size())
        return ListPaging::createMoreCell(width, [this] { loadMore(); }, kMoreRowHeight, langCN("langCN10087"));
    Json& row = m_rows[idx];
    if (row.is_object())
        row["idx"] = static_cast<int>(idx) + 1;
    auto cell = std::dynamic_pointer_cast<GuiApplyCell>(table.dequeueCell("applicant"));
    if (!cell) {
        cell = GuiApplyCell::create({width, GuiApplyCell::kRowHeight}, m_table);
        cell->setIdentifier("applicant");
    }
    // Needed for new and recycled cells alike, since a recycled one still shows its former
    // applicant.
    cell->setData(row, [this](const Json& record) { answer(record); }, &LineupPopup::open);
    return cell;
}
