/*
 * Shows a list of rewards in a full-screen dialog and asks the player to confirm or cancel. init()
 * reads the payload once and then lays the board out from the top down, each part placed from the
 * one above: title, item box, buttons. The table draws its rows from m_rewards, which therefore
 * has to be filled before the first reload. Confirm only hands the stored params to the callback
 * and doesn't dismiss the dialog itself, while cancel and the cross both go through close().
 */
#include "app/items/ResolveAwardCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "data/JsonRead.h"
#include "engine/core/ColorLayer.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr float kTitleDrop = 50;
constexpr float kTitleNarrower = 160;
constexpr float kTitleHeight = 100;
constexpr float kBoxNarrower = 60;
constexpr float kBoxGap = 20;                     // between the title's box and the item box
constexpr float kButtonGap = 60;                  // between the item box and the buttons' centres
constexpr float kButtonSpread = 130;
constexpr float kItemFirstX = 10;
constexpr float kItemStep = 133;
constexpr engine::Vec2 kCloseInset{40, 40};

}  // namespace

ResolveAwardCtrl::ResolveAwardCtrl(Json payload, Json params, ConfirmCallback onConfirm)
    : m_payload(std::move(payload)), m_params(std::move(params)), m_onConfirm(std::move(onConfirm))
{
}

// The rewards come either as a bare array or under `list` in an object. Any other shape gives an
// empty array, so callers can take its size without checking.
Json ResolveAwardCtrl::rewardsOf(const Json& payload)
{
    if (payload.is_array())
        return payload;
    const Json& list = field(payload, "list");
    return list.is_array() ? list : Json::array();
}

std::string ResolveAwardCtrl::titleOf(const Json& payload)
{
    // A bare array has no keys, so a title is looked up only in an object. Without one the fixed
    // text is used.
    if (payload.is_object() && !isAbsent(field(payload, "title")))
        return display::valueText(field(payload, "title"));
    return langCN("langCN1001142");
}

void ResolveAwardCtrl::init()
{
    setTouchOneByOne();
    BaseCtrl::init();
    setName("ResolveAwardCtrl");
    const GameSys& sys = gameSys();
    const engine::Size screen = display::size();
    setContentSize(screen);
    m_rewards = rewardsOf(m_payload);
    // Alpha 127 of 255 darkens what lies behind by about half, and layer -2 keeps the shade under
    // the board.
    addChild(engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, 127}, screen), -2);

    // The board's top edge, half its height above the middle of the screen. The title, the box,
    // the buttons and the cross are all measured down from it.
    const float top = screen.height / 2 + kBoardHeight / 2;
    auto board = display::scale9Bg({screen.width, kBoardHeight});
    board->setName("board");
    board->setPosition(screen.width / 2, top);
    addChild(board);

    m_title = display::newOutlinedLabel(titleOf(m_payload), 38, sys.yellowColor, 3, sys.fontBold);
    m_title->setName("titleLabel");
    m_title->setLetterSpacing(-3);
    m_title->enableShadow();
    m_title->setDimensions({screen.width - kTitleNarrower, kTitleHeight});
    m_title->setAlignment(engine::TextHAlign::Centre, engine::TextVAlign::Centre);
    m_title->setPosition(screen.width / 2, top - kTitleDrop);
    addChild(m_title, 2);

    const engine::Size boxSize{screen.width - kBoxNarrower, boxHeight(m_rewards.size())};
    // The title's centre lies kTitleDrop below the top, so half its height more reaches its lower
    // edge, and the gap follows. With a title 100 high this is top - 50 - 20 - 50 = top - 120.
    const float boxTop = top - kTitleDrop - kBoxGap - m_title->getContentSize().height / 2;
    m_box = display::scale9DarkBg(boxSize);
    m_box->setName("itemBox");
    // Placed by its lower left corner, so the height is taken off the top edge.
    m_box->setPosition((screen.width - boxSize.width) / 2, boxTop - boxSize.height);
    addChild(m_box, 1);
    // Has the size and position of the box, so the rows scroll within its frame. The table needs a
    // shared pointer to its data source, which is available here but not in the constructor.
    m_table = engine::TableView::create(std::static_pointer_cast<ResolveAwardCtrl>(shared_from_this()), boxSize);
    m_table->setName("itemTable");
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_table->setPosition(m_box->getPosition());
    addChild(m_table, 2);
    m_table->reloadData();

    const float buttonY = boxTop - boxSize.height - kButtonGap;
    CaptionOptions caption;
    caption.label = langCN("langCN1001033");
    m_cancel = display::createLabelButton(sys.btnBigLongYellow, caption, [this](UIButton&) { close(); });
    m_cancel->setName("cancelButton");
    // The two buttons stand 130 to either side of the middle, which puts their centres 260 apart.
    m_cancel->setPosition(screen.width / 2 - kButtonSpread, buttonY);
    addChild(m_cancel, 2);
    // Starts afresh so that nothing set for the cancel button carries over.
    caption = {};
    caption.label = langCN("langCN1001014");
    m_confirm = display::createLabelButton(sys.btnBigLongYellow, caption, [this](UIButton&) {
        // The callback is optional, and after freeCustomData() it is empty, so a tap then does
        // nothing.
        if (m_onConfirm)
            m_onConfirm(m_params);
    });
    m_confirm->setName("confirmButton");
    m_confirm->setPosition(screen.width / 2 + kButtonSpread, buttonY);
    addChild(m_confirm, 2);

    UIButtonOptions options;
    options.selectdSprite = engine::Sprite::create("uiHome/ico_close_1.png", {50, 50});
    m_close = UIButton::newButton("uiHome/ico_close_0.png", [this](UIButton&) { close(); }, options, {50, 50});
    m_close->setName("closeButton");
    m_close->setPosition(screen.width - kCloseInset.x, top - kCloseInset.y);
    addChild(m_close, 3);
}

void ResolveAwardCtrl::freeCustomData()
{
    // Lets go of whatever the callback captured, without waiting for the dialog to be destroyed.
    m_onConfirm = nullptr;
    BaseCtrl::freeCustomData();
}

void ResolveAwardCtrl::close()
{
    // Dismissing may drop the last other reference to the dialog. This one keeps it alive until
    // the call, which can come from one of its own buttons, has returned.
    const auto keep = shared_from_this();
    AppContext::get().frame().dismissModelViewCtrl(keep);
}

size_t ResolveAwardCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return getItemNumbers(m_rewards.size());
}

engine::Size ResolveAwardCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, kRowHeight};
}

// One table cell is a whole row of the grid and holds up to kPerRow rewards side by side.
std::shared_ptr<engine::TableViewCell> ResolveAwardCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    auto cell = table.dequeueCell("items");
    if (!cell)
        cell = engine::TableViewCell::create("items");
    // A reused cell still carries the items of its former row; without this the new ones would
    // pile up on them.
    cell->removeAllChildren();
    cell->setContentSize(cellSizeForTable(table, idx));
    NameFaceItemOptions options;
    options.fontSize = 21;
    for (size_t k = 0; k < static_cast<size_t>(kPerRow); ++k) {
        // Row 0 starts at reward 0, row 1 at kPerRow and row 2 at twice that.
        const size_t index = idx * kPerRow + k;
        // The last row may be only partly filled.
        if (index >= m_rewards.size())
            break;
        // The faces answer only inside the list, not where it hides them (over the buttons below it).
        UIButtonOptions faceOptions;
        faceOptions.ableBox = m_table;
        auto item = display::createNameFaceItem(m_rewards[index], options, [](UIButton&) {}, faceOptions, 4);
        // Numbered from 1 through the whole list, not afresh in each row.
        item->setName("item" + std::to_string(index + 1));
        // x runs 10, 143, 276 and on in steps of 133, and y centres the item in the row by its own
        // height.
        item->setPosition(kItemFirstX + kItemStep * static_cast<float>(k), (kRowHeight - item->getContentSize().height) / 2);
        cell->addChild(item);
    }
    return cell;
}
