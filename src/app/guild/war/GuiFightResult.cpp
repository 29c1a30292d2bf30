/*
 * Shows the fights of a guild war match in a dialog over a dimmed screen, with a table that can
 * replay a row's fight. init takes the rows from the reply, builds the board and its headings, and
 * then creates the table, which calls back into this object for the row count, sizes and cells.
 * Those calls read m_rows, so it has to be filled before the table loads. A cell reports its row
 * to replay, which requests that fight.
 */
#include "app/guild/war/GuiFightResult.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/KeptFightAlert.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/guild/war/GuiFightResultCell.h"
#include "data/JsonRead.h"
#include "engine/core/ColorLayer.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr const char* kPkLog = "/guild/show_pk_log";
constexpr float kHeadingDrop = 40;
constexpr float kTitleDrop = 85;
constexpr float kTableTop = 120;
constexpr float kTableBottom = 20;
constexpr float kTableNarrower = 40;
constexpr float kCloseInset = 30;
constexpr engine::Size kCloseSize{50, 50};

}  // namespace

GuiFightResult::GuiFightResult(Json reply) : m_reply(std::move(reply)) {}

void GuiFightResult::init()
{
    setTouchOneByOne();
    BaseCtrl::init();
    const engine::Size screen = display::size();
    setContentSize(screen);
    // Black at 150 of 255, about 59 percent, dims what lies behind; depth -2 keeps it under the
    // board.
    addChild(engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, 150}, screen), -2);
    m_rows = readArray(m_reply, "list");

    // scale9Bg hangs from its top centre.
    const engine::Size boardSize{screen.width, kBoardHeight};
    auto board = display::scale9Bg(boardSize);
    board->setName("recordsBoard");
    board->setPosition(screen.width / 2, screen.height / 2 + kBoardHeight / 2);
    addChild(board);
    m_board = board;
    // A plain node laid over the board, so the parts can be placed from a lower left corner. It
    // starts half a board height below the middle of the screen and the board hangs from half a
    // height above, so both cover the same strip.
    auto area = engine::Node::create<engine::Node>();
    area->setContentSize(boardSize);
    area->setPosition(0, screen.height / 2 - kBoardHeight / 2);
    addChild(area, 1);

    const GameSys& sys = gameSys();
    auto heading = display::newLabel(langCN("langCN10039"), sys.fontSize30, sys.fontBold);
    heading->setName("recordsHeading");
    heading->setPosition(boardSize.width / 2, boardSize.height - kHeadingDrop);
    area->addChild(heading, 2);
    // The title names both guilds ("A 对 B"): room for two names and the word between, no more.
    auto title = display::newLabel(Json(display::slotText(readString(m_reply, "title"), 2 * display::kNameChars + 3)),
                                   sys.fontSize30, sys.fontBold);
    title->setName("recordsTitle");
    title->setPosition(boardSize.width / 2, boardSize.height - kTitleDrop);
    area->addChild(title, 2);

    UIButtonOptions options;
    options.selectdSprite = engine::Sprite::create("uiHome/ico_close_1.png", kCloseSize);
    auto close = UIButton::newButton("uiHome/ico_close_0.png",
                                     [](UIButton&) { AppContext::get().frame().dismissModelViewCtrl(); }, options,
                                     kCloseSize);
    close->setName("closeButton");
    close->setPosition(boardSize.width - kCloseInset, boardSize.height - kCloseInset);
    area->addChild(close, 3);

    // Leaves 120 at the top for the heading and the title and 20 at the bottom. The 40 taken off
    // the width becomes a margin of 20 on each side through the x position below.
    const engine::Size tableSize{boardSize.width - kTableNarrower, boardSize.height - kTableTop - kTableBottom};
    // shared_from_this needs an object already owned by a shared_ptr, so this cannot be moved into
    // the constructor.
    m_table = engine::TableView::create(std::static_pointer_cast<GuiFightResult>(shared_from_this()), tableSize);
    m_table->setName("recordsTable");
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_table->setPosition(kTableNarrower / 2, kTableBottom);
    area->addChild(m_table, 1);
    // Comes last, once the rows, the direction and the fill order are set.
    m_table->reloadData();
}

// Modals hear the scene's enter themselves, so this runs again when a replay's fight scene pops.
void GuiFightResult::onEnter()
{
    BaseCtrl::onEnter();
    KeptFightAlert::showOnNextFrame(*this);
}

void GuiFightResult::freeCustomData()
{
    // With the rows emptied, a table that still asks is told there are none.
    m_rows = Json::array();
    m_reply = Json();
    // This value lives outside the dialog and would outlast it if it were not cleared here.
    MSG_NEW_POSITION() = Json();
    BaseCtrl::freeCustomData();
}

// The guild id comes from the reply and the player's id from the row: with atk_gid 7 in the reply
// and atk_uid 42 in the row, the request carries gid 7 and uid 42.
void GuiFightResult::replay(const Json& row)
{
    // The pipeline plays the reply's fight; nothing is left for this screen to do.
    sendRequest(kPkLog, [](const Json&) {},
                Json{{"gid", field(m_reply, "atk_gid")}, {"uid", field(row, "atk_uid")}});
}

size_t GuiFightResult::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_rows.size();
}

engine::Size GuiFightResult::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, GuiFightResultCell::kRowHeight};
}

std::shared_ptr<engine::TableViewCell> GuiFightResult::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // The cast gives null both when no cell is free for reuse and when the cell is of another
    // type; either way a new one is made.
    auto cell = std::dynamic_pointer_cast<GuiFightResultCell>(table.dequeueCell("fight"));
    if (!cell) {
        cell = GuiFightResultCell::create({table.getViewSize().width, GuiFightResultCell::kRowHeight}, m_table);
        // Without this identifier the cell would not be found by the dequeue call above.
        cell->setIdentifier("fight");
    }
    // Runs for reused cells too, as they still hold the row they showed before. An index past the
    // end gets an empty object instead of reading outside m_rows.
    cell->setData(idx < m_rows.size() ? m_rows[idx] : Json::object(), [this](const Json& row) { replay(row); });
    return cell;
}
