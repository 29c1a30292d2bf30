/*
 * Loads mails page by page and shows them in a table that asks this object for its rows. A page
 * reply is appended to m_mails, then the paging state and the generation move on, and only then is
 * the table reloaded, because the row count and the row identifiers are read from them. A tap in a
 * row comes back as an index counted from 1 and either sends a claim, whose reply replaces that
 * one mail, or pushes an arena screen.
 */
#include "app/frame/mail/lettersCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/frame/TabBarController.h"
#include "app/frame/mail/MessageCell.h"
#include "app/widgets/board/LoadingMoreCell.h"
#include "data/JsonRead.h"
#include "engine/core/WeakBinding.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"

namespace {

constexpr float kTableNarrower = 40;
constexpr float kTableLower = 3;
constexpr float kTableDrop = 10;
constexpr float kMessageNarrower = 60;
constexpr float kMessageDrop = 33;

}  // namespace

lettersCtrl::lettersCtrl(engine::Size size) : m_size(size) {}

void lettersCtrl::init()
{
    BaseCtrl::init();
    setContentSize(m_size);
    setBackgroundView();
    const display::CommonHead head = display::addCommonHead(this, Json(langCN("langCN1001104")),
                                                            [](engine::PictureButton&) { TabBarController::popCtrl(); });

    // The list starts below the head's rim as well, so its first mail is not drawn under it.
    const float headHeight = head.size.height + head.rim;
    const engine::Size tableSize{m_size.width - kTableNarrower, m_size.height - headHeight - kTableLower};
    const float tableTop = m_size.height - headHeight - kTableDrop;
    // The table takes this object as a shared pointer, which does not exist yet in the
    // constructor; that is why the building is done in init.
    m_table = engine::TableView::create(std::static_pointer_cast<lettersCtrl>(shared_from_this()), tableSize);
    m_table->setName("mailTable");
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    // The bottom edge comes out at 3 - 10 = -7 whatever the head's height, so the list runs
    // slightly past the view's bottom.
    m_table->setPosition(kTableNarrower / 2, tableTop - tableSize.height);
    addChild(m_table);
    m_table->reloadData();

    m_message = display::newNickNameLabel(Json(""), 26);
    m_message->setName("mailMessage");
    m_message->setColor(gameSys().yellowColor);
    m_message->setDimensions({m_size.width - kMessageNarrower, 0});
    m_message->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Top);
    m_message->setAnchorPoint({0, 1});
    m_message->setPosition(kMessageNarrower / 2, tableTop - kMessageDrop);
    addChild(m_message, 1);

    // Asked for last, when the table and the message label that the reply fills are in place.
    loadingRequest(1);
}

void lettersCtrl::loadingRequest(int page)
{
    sendRequest("message_list", &lettersCtrl::onMails, Json{{"page", page}});
}

void lettersCtrl::loadingMoreButtonClick()
{
    loadingRequest(m_paging.nextPage());
}

// Height of the mail rows alone, without the load-more row. It measures each body anew, so the
// cost grows with the list.
float lettersCtrl::rowsHeight() const
{
    float height = 0;
    for (const auto& mail : m_mails)
        height += MessageCell::cellHeight(readString(mail, "content"));
    return height;
}

void lettersCtrl::onMails(const Json& reply)
{
    if (isFreed())
        return;
    const Json& list = field(reply, "list");
    if (!list.is_array() || list.empty()) {
        // Nothing else changes, so the load-more row asks for this page again.
        if (m_message)
            m_message->setString(readString(reply, "info"));
        return;
    }
    if (m_message)
        m_message->setString("");
    // Must be taken before the new mails are appended: it stands for the rows the player already
    // had.
    const float heldHeight = rowsHeight();
    for (const auto& mail : list)
        m_mails.push_back(mail);
    // Has to precede reloadData, which asks for the row count through m_paging.
    m_paging.pageArrived(readInt(reply, "page_total"));
    ++m_generation;
    if (!m_table)
        return;
    m_table->reloadData();
    // The first page has no earlier rows whose place could be kept.
    if (m_paging.loadedPages() > 1)
        ListPaging::keepHeldBottom(*m_table, heldHeight);
}

// An index outside 1 to the number of mails is ignored. Kinds other than 1, 3 and 4 do nothing.
void lettersCtrl::buttonClickAtIndex(int index)
{
    if (index < 1 || static_cast<size_t>(index) > m_mails.size())
        return;
    const Json& mail = m_mails[static_cast<size_t>(index - 1)];
    const int kind = MessageCell::buttonKind(field(mail, "btn"));
    if (kind == 1) {
        // The index travels with the request. Mails are only appended or replaced in place, so it
        // still names the same mail when the reply comes.
        sendRequest("get_award_message",
                    engine::weakly(this, [index](lettersCtrl& self, const Json& reply) { self.onClaim(index, reply); }),
                    Json{{"mid", field(mail, "mid")}});
        return;
    }
    // The arenas fill the visible screen, on the current tab's stack.
    const ScreenRegistry::Request request{display::size(), Json()};
    if (kind == 3)
        AppContext::get().frame().pushCtrl(AppContext::get().screens().create(screen::ArenaCtrl, request));
    else if (kind == 4)
        AppContext::get().frame().pushCtrl(AppContext::get().screens().create(screen::CosmosArenaCtrl, request));
}

// The new mail may have another text and control, hence another height, so the generation moves on
// and the rows are built again. The index is at least 1 here, as buttonClickAtIndex has checked
// it.
void lettersCtrl::onClaim(int index, const Json& reply)
{
    if (isFreed())
        return;
    const Json& info = field(reply, "info");
    if (!info.is_object() || static_cast<size_t>(index) > m_mails.size())
        return;                                   // nothing to put in the mail's place
    m_mails[static_cast<size_t>(index - 1)] = info;
    ++m_generation;
    if (m_table)
        m_table->reloadData(true);
}

size_t lettersCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_paging.rowCount(m_mails.size());
}

engine::Size lettersCtrl::cellSizeForTable(engine::TableView& table, size_t idx)
{
    const float width = table.getViewSize().width;
    // An index past the last mail is the load-more row; tableCellAtIndex makes the same test, and
    // the two must agree.
    if (idx >= m_mails.size())
        return {width, ListPaging::kMoreRowHeight};
    return {width, MessageCell::cellHeight(readString(m_mails[idx], "content"))};
}

std::shared_ptr<engine::TableViewCell> lettersCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    if (idx >= m_mails.size()) {
        return ListPaging::createMoreCell(table.getViewSize().width, [this] { loadingMoreButtonClick(); });
    }
    // Rows differ in height: one is handed out again only for its own index.
    const std::string identifier = std::to_string(m_generation) + ":" + std::to_string(idx);
    // A row found here was built in this generation for this very index, so it needs no new
    // setData.
    if (auto cell = table.dequeueCell(identifier))
        return cell;
    auto cell = MessageCell::create(cellSizeForTable(table, idx), m_table, identifier);
    cell->callback = [this](int index) { buttonClickAtIndex(index); };
    // The table counts from 0, the row's callback from 1: row 4 reports 5, which
    // buttonClickAtIndex turns back into m_mails[4].
    cell->setData(m_mails[idx], static_cast<int>(idx) + 1);
    return cell;
}
