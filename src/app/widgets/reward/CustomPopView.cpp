/*
 * Builds the dialog in init() from an already parsed message, then serves the table as its data
 * source. Tapping a face ends in pick(), which stores the index and reloads the table, so the
 * check marks are rebuilt from m_picked. confirm() turns that index into a request event and hands
 * it to the owner's callback together with closeSelf(). The dialog therefore stays open until the
 * owner calls that function, while a read-only one is dismissed directly.
 */
#include "app/widgets/reward/CustomPopView.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "data/JsonRead.h"
#include "app/widgets/reward/RewardBoard.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/CellButton.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayRich.h"
#include "quillkit/display/DisplayScreen.h"

namespace {

constexpr float kTitleDrop = 30;                  // the title's top below the board's top
constexpr float kTitleHeight = 40;
constexpr float kPanelDrop = 60;                  // the panel's top below the title's top
constexpr float kPanelHeight = rewardBoard::kBoardHeight - 230;
constexpr float kConfirmRise = 80;
constexpr int kCheckTag = 0x6368;

}  // namespace

CustomPopView::CustomPopView(const Json& message, ConfirmCallback onConfirm, bool readOnly)
    : m_message(CustomPopMessage::fromJson(message)), m_onConfirm(std::move(onConfirm)), m_readOnly(readOnly)
{
}

void CustomPopView::init()
{
    BaseCtrl::init();
    const float width = display::width();
    setContentSize({width, display::height()});
    setTouchOneByOne();
    auto board = rewardBoard::addDimAndBoard(*this);
    const float boardTop = board->getBoundingBox().maxY();
    const float boardBottom = board->getBoundingBox().minY();

    auto title = display::newRichText({width - 90, kTitleHeight});
    title->setName("customPopTitle");
    const RichTextEstimate estimate = display::setRichTextString(m_message.title, *title->richText);
    title->setAnchorPoint({0, 1});
    const float titleTop = boardTop - kTitleDrop;
    // The anchor is the top left corner, so half the estimated text width centres the title: on a
    // 750 wide screen, a 300 wide estimate puts its left edge at 225.
    title->setPosition(width / 2 - estimate.width / 2, titleTop);
    addChild(title, 1);

    rewardBoard::addCloseButton(*this, *board);
    // shared_from_this() needs a shared_ptr that already owns the view, so this setup can't move
    // into the constructor.
    m_tableview = rewardBoard::addPanelTable(*this, titleTop - kPanelDrop, kPanelHeight,
                                             std::static_pointer_cast<CustomPopView>(shared_from_this()))
                      .table;
    m_tableview->reloadData();

    m_confirm = display::createCellBt(m_message.button, [this](UIButton&) { confirm(); });
    m_confirm->setName("customPopConfirm");
    m_confirm->setPosition(width / 2, boardBottom + kConfirmRise);
    addChild(m_confirm, 2);
}

void CustomPopView::pick(size_t index)
{
    // This bounds check is what lets confirm() index the list with m_picked unchecked.
    if (m_readOnly || index >= m_message.list.size())
        return;
    // Stored before the reload, because the rebuilt cells read m_picked to decide which check
    // shows.
    m_picked = index;
    if (m_tableview)
        m_tableview->reloadData(true);
}

void CustomPopView::confirm()
{
    if (m_readOnly) {
        AppContext::get().frame().dismissModelViewCtrl();
        return;
    }
    if (!m_onConfirm)
        return;
    // Works on a copy, so m_message keeps the button as received and a second confirm starts from
    // it again.
    Json event = readObject(m_message.button, "btn_event");
    if (m_picked) {
        // With no pick the event goes out as it came; with one, a missing or non-object `parm` is
        // replaced so that `item_id` can be set.
        if (!event.contains("parm") || !event["parm"].is_object())
            event["parm"] = Json::object();
        event["parm"]["item_id"] = field(m_message.list[*m_picked], "ico");
    }
    m_onConfirm(0, event, engine::weakly(this, [](CustomPopView& self) { self.closeSelf(); }));
}

void CustomPopView::closeSelf()
{
    // The request's reply may have opened a reward view above this one; that one stays.
    rewardBoard::closeDialog(*this);
}

size_t CustomPopView::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return rewardBoard::rowsFor(m_message.list.size());
}

engine::Size CustomPopView::cellSizeForTable(engine::TableView& /*table*/, size_t /*idx*/)
{
    return rewardBoard::kCellSize;
}

std::shared_ptr<engine::TableViewCell> CustomPopView::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    auto cell = rewardBoard::emptyCell(table);
    const auto faces = rewardBoard::fillRow(
        *cell, m_message.list, idx,
        [this](UIButton& button) {
            // The tag of the button's parent is taken as the entry's index in the whole list, not
            // its column in the row.
            if (auto* item = button.getParent())
                pick(static_cast<size_t>(item->getTag()));
        },
        m_tableview);
    for (const auto& face : faces) {
        auto check = engine::Sprite::create("uiHome/ico_checked.png", {60, 60});
        check->setScale(0.6f);
        check->setTag(kCheckTag);
        check->setName("customPopCheck");
        check->setPosition(face->getContentSize().width / 2, face->getContentSize().height / 2 + 20);
        // Every face carries a check, and only the one whose tag equals the pick shows it; with no
        // pick all stay hidden.
        check->setVisible(m_picked && *m_picked == static_cast<size_t>(face->getTag()));
        face->addChild(check, 5);
    }
    return cell;
}
