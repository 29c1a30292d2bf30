/*
 * Shows the player's invite code and a block of comments as two table rows. init lays out the
 * board and an empty table, then sends the request; onInvite stores the reply and reloads the
 * table, which asks for row sizes and cells. The comment block is built once per reply and shared
 * by the height calculation and the cell that shows it. A generation number in the cell
 * identifiers keeps cells of an earlier reply from being reused.
 */
#include "app/frame/mail/FriendSharedCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "data/JsonRead.h"
#include "engine/core/ColorLayer.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"

namespace {

constexpr engine::Color4B kDim{0, 0, 0, 140};
constexpr float kBoardShorter = 210;
constexpr float kTableTop = 81;                   // below the board's top
constexpr float kTableShorter = 97;               // than the board
constexpr float kHeadingLeft = 50;
constexpr float kHeadingDrop = 60;
constexpr float kPanelInsetX = 60;
constexpr float kCodePanelHeight = 180;
constexpr float kCodePanelDrop = 115;
constexpr float kExplainDrop = 75;                // below the heading
constexpr float kBoxLeft = 45;
constexpr float kBoxDrop = 135;
constexpr float kCodeLeft = 66;
constexpr float kCodeDrop = 165;
constexpr float kCommentsWidth = 650;
constexpr float kCommentsPanelWidth = 690;
constexpr float kCommentsExtra = 80;

std::shared_ptr<engine::Label> heading(const std::string& text)
{
    auto label = display::newLabel(Json(text), 30);
    label->setColor(gameSys().yellowColor);
    label->enableOutline(2, engine::Label::kBlack);
    label->setAnchorPoint({0, 0.5f});
    return label;
}

}  // namespace

void FriendSharedCtrl::init()
{
    BaseCtrl::init();
    const engine::Size screen = display::size();
    setContentSize(screen);
    setTouchOneByOne();
    addChild(Node::create<engine::ColorLayer>(kDim, screen), -1);

    const engine::Size board{screen.width, screen.height - kBoardShorter};
    // The board is centred, so its top lies at half the sum of both heights: on a screen 1334 high
    // the board is 1124 high and its top is at 1229.
    const float boardTop = (screen.height + board.height) / 2;
    display::scale9MsgBg(this, board, Json(langCN("langCN1001088")), {screen.width / 2, boardTop},
                         [](engine::MenuItem&) { AppContext::get().frame().dismissModelViewCtrl(); });

    const engine::Size tableSize{screen.width, board.height - kTableShorter};
    m_table = engine::TableView::create(std::static_pointer_cast<FriendSharedCtrl>(shared_from_this()), tableSize);
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    // The position is the table's lower edge. With the same screen the table is 1027 high and
    // starts at 1229 - 81 - 1027 = 121, which is 16 above the board's bottom.
    m_table->setPosition(0, boardTop - kTableTop - tableSize.height);
    addChild(m_table, 1);
    m_table->reloadData();

    sendRequest("mainpromoterinvite", &FriendSharedCtrl::onInvite);
}

void FriendSharedCtrl::onInvite(const Json& reply)
{
    // The reply can arrive after the screen was freed; it is then dropped before any member is
    // touched.
    if (isFreed())
        return;
    // A reply that is not an object becomes an empty one, so the rows still appear, with the
    // comments row empty.
    m_reply = reply.is_object() ? reply : Json::object();
    // The cached block belongs to the old reply and has to go before the reload measures the rows
    // again.
    m_comments.reset();
    ++m_generation;
    m_loaded = true;
    if (m_table)
        m_table->reloadData();
}

// No rows until a reply is in, so the reload in init shows an empty table.
size_t FriendSharedCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_loaded ? 2 : 0;
}

// Builds the comment block on first use and returns the same node until the next reply. Null means
// the reply has no `comment` array; an empty array still gives a block.
std::shared_ptr<engine::Node> FriendSharedCtrl::createNode2WithSize()
{
    if (m_comments)
        return m_comments;
    const Json& comment = field(m_reply, "comment");
    if (!comment.is_array())
        return nullptr;
    std::vector<TitleValueRow> rows;
    for (const auto& line : comment) {
        TitleValueRow row;
        row.content = readString(line, "content");
        if (row.content.empty())
            row.content = " ";                    // a blank line keeps its room
        row.content_color = gameSys().blackColor;
        rows.push_back(std::move(row));
    }
    m_comments = display::newNodeText(rows, kCommentsWidth);
    return m_comments;
}

// The extra 80 makes room for the heading and the panel's margins: a block 300 high gives a row of
// 380, with the panel up to 320 and the heading centred at 350.
float FriendSharedCtrl::getNode2CellHeight()
{
    auto block = createNode2WithSize();
    return block ? block->getContentSize().height + kCommentsExtra : kEmptyCommentsHeight;
}

engine::Size FriendSharedCtrl::cellSizeForTable(engine::TableView& /*table*/, size_t idx)
{
    return {kRowWidth, idx == 0 ? kCodeRowHeight : getNode2CellHeight()};
}

std::shared_ptr<engine::Node> FriendSharedCtrl::createContentNode(engine::Size size)
{
    auto row = engine::Node::create<engine::Node>();
    row->setContentSize(size);
    // The offsets below hang from this line. For a row of height h the heading is at h - 60, the
    // explanation starts at h - 135, the box at h - 195, and the code is centred at h - 225.
    const float headingY = size.height - kHeadingDrop;
    auto title = heading(langCN("langCN1001086"));
    title->setPosition(kHeadingLeft, headingY);
    row->addChild(title, 1);

    auto panel = display::scale9ListBg3({size.width - kPanelInsetX, kCodePanelHeight});
    panel->setPosition(kPanelInsetX / 2, size.height - kCodePanelDrop - kCodePanelHeight);
    row->addChild(panel);

    auto explain = display::newLabel(Json(langCN("langCN1001087")), 28);
    explain->setColor(gameSys().blackColor);
    explain->setDimensions({size.width - 100, 0});
    explain->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Top);
    explain->setAnchorPoint({0, 1});
    explain->setPosition(kHeadingLeft, headingY - kExplainDrop);
    row->addChild(explain, 1);

    auto box = engine::Sprite::create("uiHome/checkbg.png", {480, 98});
    box->setAnchorPoint({0, 1});
    box->setPosition(kBoxLeft, headingY - kBoxDrop);
    row->addChild(box, 1);

    auto code = display::newLabel(Json(readString(m_reply, "invite_code")), 32);
    code->setName("inviteCode");
    code->setAnchorPoint({0, 0.5f});
    code->setPosition(kCodeLeft, headingY - kCodeDrop);
    row->addChild(code, 2);
    return row;
}

std::shared_ptr<engine::TableViewCell> FriendSharedCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // The generation comes first, so a queued cell "1:0" does not match "2:0" after a new reply.
    // Within one generation a row's content is fixed, which is why a dequeued cell is returned
    // unchanged.
    const std::string identifier = std::to_string(m_generation) + ":" + std::to_string(idx);
    if (auto cell = table.dequeueCell(identifier))
        return cell;
    const engine::Size size = cellSizeForTable(table, idx);
    auto cell = engine::TableViewCell::create(identifier);
    cell->setContentSize(size);
    if (idx == 0) {
        cell->addChild(createContentNode(size));
        return cell;
    }
    auto block = createNode2WithSize();
    if (!block)
        return cell;                              // no comments: an empty row
    auto title = heading(langCN("langCN1001089"));
    title->setPosition(kHeadingLeft, size.height - 30);
    cell->addChild(title, 1);
    const float blockHeight = block->getContentSize().height;
    // The panel is 20 higher and 40 wider than the text, which leaves 10 above and below it and 20
    // at each side.
    auto panel = display::scale9ListBg3({kCommentsPanelWidth, blockHeight + 20});
    panel->setPosition((size.width - kCommentsPanelWidth) / 2, 0);
    cell->addChild(panel);
    // The shared block may still hang in a cell built earlier, and a node can have just one
    // parent, so it is detached before it joins this cell.
    block->removeFromParent();
    block->setAnchorPoint({0, 0});
    block->setPosition((size.width - kCommentsWidth) / 2, 10);
    cell->addChild(block, 1);
    return cell;
}
