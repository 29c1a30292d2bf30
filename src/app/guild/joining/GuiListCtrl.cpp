/*
 * Runs the guild list: it fetches pages, feeds them to the table as its data source, and handles
 * search, applying and the way to founding a guild. m_rows is the one source of what the table
 * draws, so the reply handlers change it first and reload the table afterwards. Once a search has
 * been answered, m_searched shuts out page replies that are still on their way. After a guild is
 * founded, the list asks for the guild's index and gives way to the hall.
 */
#include "app/guild/joining/GuiListCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/widgets/alert/BannerStack.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/guild/joining/GuiCreateCtrl.h"
#include "app/guild/joining/GuiListCell.h"
#include "app/guild/joining/GuiResetHeadCtrl.h"
#include "app/widgets/board/LoadingMoreCell.h"
#include "data/JsonRead.h"
#include "engine/input/EditBox.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr const char* kCreateButton = "uiHome/guild_create.png";
constexpr const char* kSearchBox = "uiHome/checkbg.png";
constexpr engine::Rect kSearchBoxCentre{20, 20, 20, 20};
constexpr engine::Size kSearchBoxSize{300, 60};
constexpr float kTableNarrower = 40;
constexpr float kTitleRoom = 100;
constexpr float kBarHeight = 120;
constexpr float kInfoDrop = 30;

void banner(const Json& text)
{
    BannerStack::showMessage4(Json::array({{{"type", BannerStack::kTextSegment}, {"content", toText(text)}}}));
}

}  // namespace

GuiListCtrl::GuiListCtrl()
    : HeadBoardCtrl(display::size(), Json(langCN("langCN10083")), [] { AppContext::get().frame().dismissModelViewCtrl(); })
{
}

void GuiListCtrl::init()
{
    HeadBoardCtrl::init();
    const GameSys& sys = gameSys();
    engine::Node& board = *contentNode;
    const engine::Size size = board.getContentSize();

    // The table leaves 100 above for the title and 120 below for the bar with the create button
    // and the search, which is why it sits at y 120.
    const engine::Size tableSize{size.width - kTableNarrower, size.height - kTitleRoom - kBarHeight};
    // The table gets this object as its data source through shared_from_this(), so a shared
    // pointer must already own the dialog. This can't move into the constructor.
    m_table = engine::TableView::create(std::static_pointer_cast<GuiListCtrl>(shared_from_this()), tableSize);
    m_table->setName("guildTable");
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_table->setPosition(kTableNarrower / 2, kBarHeight);
    board.addChild(m_table, 1);

    m_info = display::newLabel(Json(""), 28);
    m_info->setName("guildInfoLine");
    m_info->setColor(sys.yellowColor);
    m_info->setPosition(size.width / 2, size.height - kTitleRoom - kInfoDrop);
    board.addChild(m_info, 2);

    auto create = UIButton::newButton(kCreateButton, [this](UIButton&) { openCreate(); }, {}, {180, 80});
    create->setName("guildCreate");
    create->setPosition(120, kBarHeight / 2);
    board.addChild(create, 2);

    m_searchBox = engine::EditBox::create(kSearchBoxSize, kSearchBox, kSearchBoxCentre);
    m_searchBox->setName("guildSearchBox");
    m_searchBox->setFontName(sys.fontName);
    m_searchBox->setFontSize(26);
    m_searchBox->setPlaceHolder(langCN("langCN10084"));
    m_searchBox->setMaxLength(kSearchLength);
    m_searchBox->setReturnType(engine::EditBox::ReturnType::Send);
    m_searchBox->setPosition(size.width - 310, kBarHeight / 2);
    board.addChild(m_searchBox, 2);
    CaptionOptions caption;
    caption.label = langCN("langCN10085");
    auto searchButton = display::createLabelButton(sys.btnSmallYellow, caption, [this](UIButton&) { search(); });
    searchButton->setName("guildSearch");
    searchButton->setPosition(size.width - 85, kBarHeight / 2);
    board.addChild(searchButton, 2);

    m_table->reloadData();
    sendRequest("guild_guild_list", &GuiListCtrl::onFirstPage);
}

void GuiListCtrl::freeCustomData()
{
    m_rows = Json::array();
    m_paging.reset();
    m_searched = false;
    static constexpr const char* kUsedModules[]{"GuiListCell", "GuiCreateCtrl", "GuiResetHeadCtrl"};
    gameState().modules().replace(kUsedModules);
    HeadBoardCtrl::freeCustomData();
}

void GuiListCtrl::onFirstPage(const Json& reply)
{
    // A search may be answered before the first page arrives; its results must not be overwritten.
    if (isFreed() || m_searched)
        return;
    const Json& list = readArray(reply, "list");
    if (list.empty()) {
        m_info->setString(langCN("langCN10086"));
        return;
    }
    m_rows = list;
    m_paging.pageArrived(readInt(reply, "page_total"));
    m_table->reloadData();
}

// The page number moves on only through pageArrived(), so asking doesn't use up a page. With 3
// pages in total, a next page of 4 sends nothing.
void GuiListCtrl::loadMore()
{
    const int next = m_paging.nextPage();
    if (m_searched || next > m_paging.pageTotal())
        return;
    sendRequest("guild_guild_list", &GuiListCtrl::onPage, Json{{"p", next}});
}

void GuiListCtrl::onPage(const Json& reply)
{
    const Json& list = readArray(reply, "list");
    if (isFreed() || m_searched || list.empty())
        return;                                   // the load-more row stays and asks for this page again
    // The height has to be taken before the reload, because afterwards the new rows are already
    // part of it. keepHeldBottom() needs the old value.
    const float heldHeight = m_table->getContainerSize().height;
    for (const auto& row : list)
        m_rows.push_back(row);
    m_paging.pageArrived(readInt(reply, "page_total"));
    m_table->reloadData();
    ListPaging::keepHeldBottom(*m_table, heldHeight);
}

void GuiListCtrl::search()
{
    sendRequest("guild_find_guild", &GuiListCtrl::onSearch, Json{{"name", m_searchBox->getText()}});
}

void GuiListCtrl::onSearch(const Json& reply)
{
    if (isFreed())
        return;
    // Set on the reply and not on sending, so paging goes on working as long as no search has been
    // answered.
    m_searched = true;
    m_paging.reset();                             // search results are one page
    m_rows = readArray(reply, "list");
    m_table->reloadData();
}

// Tags count from 1 and m_rows from 0: tag 3 reads m_rows[2]. Tags outside the list are ignored, 0
// included.
void GuiListCtrl::apply(int tag)
{
    if (tag < 1 || static_cast<size_t>(tag) > m_rows.size())
        return;
    // The lambda carries the tag along, because the reply handler has to know which row to update.
    sendRequest("guild_apply_guild", engine::weakly(this, [tag](GuiListCtrl& self, const Json& reply) { self.onApply(tag, reply); }),
                Json{{"gid", field(m_rows[static_cast<size_t>(tag - 1)], "gid")}});
}

void GuiListCtrl::onApply(int tag, const Json& reply)
{
    const Json& info = field(reply, "info");
    if (isFreed() || !info.is_object() || static_cast<size_t>(tag) > m_rows.size())
        return;
    Json& row = m_rows[static_cast<size_t>(tag - 1)];
    // The new state is stored in the row and not only drawn, since tableCellAtIndex() builds cells
    // from m_rows whenever they come into view again.
    if (row.is_object())
        row["btn"] = field(info, "btn");
    banner(field(reply, "msg"));
    m_table->reloadData(true);
}

// Sent without parameters, this request brings the form; GuiCreateCtrl::sendCreate() sends the
// same one with `join` to found the guild.
void GuiListCtrl::openCreate()
{
    sendRequest("guild_create_guild", &GuiListCtrl::onCreateForm);
}

void GuiListCtrl::onCreateForm(const Json& reply)
{
    if (isFreed())
        return;
    // The callback runs once the founding dialog has closed. It asks for the player's guild, and
    // onGuildIndex() decides from the answer whether to leave the list.
    AppContext::get().frame().presenModelViewCtrl(GuiCreateCtrl::create(reply, engine::weakly(this, [](GuiListCtrl& self) {
        if (!self.isFreed())
            self.sendRequest("guild_index", &GuiListCtrl::onGuildIndex);
    })));
}

void GuiListCtrl::onGuildIndex(const Json& reply)
{
    // A missing or non-numeric id counts as 0 and so as no guild.
    if (isFreed() || asNumber(field(reply, "id")).value_or(0) <= 0)
        return;                                   // still no guild: the list stays
    // The hall's factory places its background and enters the lobby (setBgPos).
    auto self = shared_from_this();               // by identity: the list may not be on top
    AppContext::get().frame().pushCtrl(AppContext::get().screens().create(screen::GuildHallCtrl, {std::nullopt, reply}));
    AppContext::get().frame().dismissModelViewCtrl(self);
}

// The count may include the load-more row. It has no entry in m_rows, so the methods below
// recognise it by an index at or past the end of the rows.
size_t GuiListCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_paging.rowCount(m_rows.size());
}

// Ten guilds and a load-more row add up to 10 * 251 + 110 = 2620.
engine::Size GuiListCtrl::cellSizeForTable(engine::TableView& table, size_t idx)
{
    return {table.getViewSize().width, idx >= m_rows.size() ? kMoreRowHeight : GuiListCell::kRowHeight};
}

std::shared_ptr<engine::TableViewCell> GuiListCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    const float width = table.getViewSize().width;
    if (idx >= m_rows.size())
        return ListPaging::createMoreCell(width, [this] { loadMore(); }, kMoreRowHeight, langCN("langCN10087"));
    // The tag is written on each draw, so it matches the row's position whatever the reply held
    // there; apply() depends on that. Index 0 gets tag 1.
    Json& row = m_rows[idx];
    if (row.is_object())
        row["tag"] = static_cast<int>(idx) + 1;
    // Reuse works through the identifier: the name asked for here must be the one set on new cells
    // below.
    auto cell = std::dynamic_pointer_cast<GuiListCell>(table.dequeueCell("guild"));
    if (!cell) {
        cell = GuiListCell::create({width, GuiListCell::kRowHeight});
        cell->setIdentifier("guild");
    }
    // A row that is no object can't hold a tag, so the cell gets an object with the tag alone.
    cell->setData(row.is_object() ? row : Json{{"tag", static_cast<int>(idx) + 1}},
                  [this](int tag) { apply(tag); }, m_table);
    return cell;
}
