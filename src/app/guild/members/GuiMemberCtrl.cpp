/*
 * Shows a guild's member list in a table and keeps it in step with the server. init lays out an
 * empty table and asks for the list; onList fills it. A press on a row's action button goes
 * through onAction to the server, and the later answer arrives in requestFinishAlertCallback,
 * which replaces the whole list. The table draws straight from m_list, so each change to it is
 * followed by a reload.
 */
#include "app/guild/members/GuiMemberCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/request/ServerApi.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/guild/members/GuiMemberCell.h"
#include "app/widgets/board/LineupPopup.h"
#include "data/JsonRead.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"

namespace {

constexpr const char* kGradeApi = "guild_grade_guild";
constexpr float kTitleRoom = 100;
constexpr float kBottomRoom = 30;

// A free function because the base class needs the size before any member of the controller
// exists.
engine::Size boardSize()
{
    const engine::Size screen = display::size();
    return {screen.width, screen.height - GuiMemberCtrl::kHeightLess};
}

}  // namespace

GuiMemberCtrl::GuiMemberCtrl(int mode, Json params)
    : HeadBoardCtrl(boardSize(), Json(langCN("langCN10090")), [] { AppContext::get().frame().dismissModelViewCtrl(); }),
      m_mode(mode == 1 ? 1 : 0),
      m_params(params.is_object() ? std::move(params) : Json::object())
{
}

void GuiMemberCtrl::init()
{
    HeadBoardCtrl::init();
    engine::Node& board = *contentNode;
    const engine::Size size = board.getContentSize();
    const engine::Size tableSize{size.width - kTableNarrower, size.height - kTitleRoom - kBottomRoom};

    auto panel = display::scale9DarkBg({tableSize.width + 10, tableSize.height + 10});
    panel->setPosition(kTableNarrower / 2 - 5, kBottomRoom - 5);
    // The panel is 10 larger than the table each way and set 5 lower and further left, which gives
    // a rim of 5 all round.
    board.addChild(panel);

    // shared_from_this needs an owning shared_ptr, so this cannot move into the constructor.
    m_table = engine::TableView::create(std::static_pointer_cast<GuiMemberCtrl>(shared_from_this()), tableSize);
    m_table->setName("memberTable");
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_table->setPosition(kTableNarrower / 2, kBottomRoom);
    board.addChild(m_table, 1);
    m_table->reloadData();

    sendRequest("guild_member_list", &GuiMemberCtrl::onList, m_params);
}

void GuiMemberCtrl::freeCustomData()
{
    gameState().modules().replace("GuiMemberCell");
    HeadBoardCtrl::freeCustomData();
}

void GuiMemberCtrl::onList(const Json& reply)
{
    // The reply can come after the screen was freed, when the table must no longer be touched.
    if (isFreed())
        return;
    m_list = readArray(reply, "list");
    if (!m_list.empty())
        m_table->reloadData();
}

void GuiMemberCtrl::onAction(int type, const Json& uid)
{
    // The server answers with its confirmation; the confirmed answer comes back
    // through requestFinishAlertCallback.
    sendRequest(kGradeApi, SuccessCallback{}, Json{{"type", type}, {"to_uid", uid}});
}

void GuiMemberCtrl::requestFinishAlertCallback(const Json& reply, const std::string& path)
{
    // Replies are told apart by path. An empty configured path is refused, as it would match a
    // reply that has an empty path.
    const std::string own = AppContext::get().serverApi()[kGradeApi];
    if (isFreed() || own.empty() || path != own)
        return;                                   // another request's answer, or a failed follow-up
    // Taken over even when empty, unlike in onList, because the table may still show members who
    // are gone.
    m_list = readArray(reply, "list");
    m_table->reloadData();
}

size_t GuiMemberCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_list.size();
}

engine::Size GuiMemberCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, GuiMemberCell::kRowHeight};
}

std::shared_ptr<engine::TableViewCell> GuiMemberCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    auto cell = std::dynamic_pointer_cast<GuiMemberCell>(table.dequeueCell("member"));
    if (!cell) {
        // Recycled cells always fit, since m_mode does not change after construction.
        cell = GuiMemberCell::create(cellSizeForTable(table, idx), m_mode, m_table);
        cell->setIdentifier("member");
    }
    // An index past the list draws an empty record; the reference keeps the temporary alive until
    // the function returns.
    const Json& record = idx < m_list.size() ? m_list[idx] : Json::object();
    const auto onFace = &LineupPopup::open;
    if (m_mode == 1) {
        cell->setOtherData(record, onFace);
    } else {
        cell->setData(record, [this](int type, const Json& uid) { onAction(type, uid); }, onFace);
    }
    return cell;
}
