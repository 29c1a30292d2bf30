/*
 * Shows the rewards of one star box and sends the claim for them. init builds the dialog with an
 * empty count and list, then asks for the box's info, and onInfo fills them in and stores the
 * button state. From then on buttonTapped follows that state: it claims, or answers with a toast.
 * A claim that succeeds runs the opener's callback first and closes the dialog after it.
 */
#include "app/stages/FBAwardCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/popups/PopupPresenter.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/core/ColorLayer.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayGrey.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {
constexpr unsigned char kDimAlpha = 127;
constexpr float kCaptionSize = 30;
constexpr float kProgressDrop = 110;          // the progress line, under the board's top
constexpr float kPanelInset = 40;
constexpr float kPanelHeight = 220;
constexpr float kPanelDrop = 150;
constexpr float kButtonY = 122;               // the button's centre, over the board's bottom
constexpr int kToastStyle = 1;
}  // namespace

// The status given here decides only how the button looks in init. What a tap does depends on
// m_buttonState, which stays empty until the info reply.
FBAwardCtrl::FBAwardCtrl(Json params, OnClaimed onClaimed, int status)
    : requestParmter(std::move(params)), currentCallback(std::move(onClaimed)), m_status(status)
{
}

std::shared_ptr<FBAwardCtrl> FBAwardCtrl::create(const Json& params, OnClaimed onClaimed, int status)
{
    return BaseCtrl::create<FBAwardCtrl>(params, std::move(onClaimed), status);
}

std::shared_ptr<FBAwardCtrl> FBAwardCtrl::live()
{
    return AppContext::get().live().get<FBAwardCtrl>();
}

void FBAwardCtrl::init()
{
    BaseCtrl::init();
    AppContext::get().live().hold(std::static_pointer_cast<FBAwardCtrl>(shared_from_this()));
    const engine::Size screen = display::size();
    const engine::Size board{screen.width, kBoardHeight};
    setContentSize(board);
    setName("FBAwardCtrl");
    setTouchOneByOne();

    // The layer is twice the screen's height and centred on the board, so it reaches one full
    // screen height above and below the board's middle. On a 960 high screen it starts at 270 -
    // 960 = -690 and ends at 1230.
    auto dim = Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, kDimAlpha},
                                                engine::Size{screen.width, screen.height * 2});
    dim->setPosition(board.width / 2 - screen.width / 2, board.height / 2 - screen.height);
    addChild(dim, -1);
    display::scale9MsgBg(this, board, Json(langCN("langCN1001067")), {board.width / 2, board.height},
                         [this](engine::MenuItem&) { close(); });

    const GameSys& sys = gameSys();
    auto before = display::newLabel(Json(langCN("langCN1001068")), kCaptionSize, sys.fontBold);
    before->setColor(sys.yellowColor);
    // The first caption is anchored on its right edge 20 units before the middle and the second on
    // its left edge 20 units after it, which leaves a gap of 40 for the count whatever the
    // captions' lengths.
    before->setAnchorPoint({1, 0.5f});
    before->setPosition(board.width / 2 - 20, board.height - kProgressDrop);
    addChild(before);
    m_starCount = display::newLabel(Json(""), kCaptionSize, sys.fontBold);
    m_starCount->setPosition(board.width / 2, board.height - kProgressDrop);
    addChild(m_starCount);
    auto after = display::newLabel(Json(langCN("langCN1001069")), kCaptionSize, sys.fontBold);
    after->setColor(sys.yellowColor);
    after->setAnchorPoint({0, 0.5f});
    after->setPosition(board.width / 2 + 20, board.height - kProgressDrop);
    addChild(after);

    const engine::Size panel{board.width - 2 * kPanelInset, kPanelHeight};
    auto dark = display::scale9DarkBg(panel);
    dark->setPosition(kPanelInset, board.height - kPanelDrop - panel.height);
    addChild(dark);
    // The dialog is the table's data source. m_awardList is still empty at the first reloadData,
    // so no cells are asked for until onInfo loads the rewards.
    m_table = engine::TableView::create(std::static_pointer_cast<FBAwardCtrl>(shared_from_this()),
                                        engine::Size{panel.width - 20, kCellSize.height});
    m_table->setDirection(engine::ScrollView::Direction::Horizontal);
    // The last term centres the row in the panel: (220 - 183) / 2 leaves 18.5 units below and
    // above it.
    m_table->setPosition(kPanelInset + 10, board.height - kPanelDrop - panel.height + (panel.height - kCellSize.height) / 2);
    addChild(m_table, 1);
    m_table->reloadData();

    // Status 3 gets the picture button and the others the labelled one. Status 1 starts out grey,
    // before the server has answered.
    if (m_status == 3) {
        m_button = UIButton::newButton("chImage/yili.png", [this](UIButton&) { buttonTapped(); }, {}, {130, 60});
    } else {
        CaptionOptions caption;
        caption.label = langCN("langCN1001316");
        m_button = display::createLabelButton(sys.btnBigLongYellow, caption, [this](UIButton&) { buttonTapped(); });
    }
    m_button->setPosition(board.width / 2, kButtonY);
    addChild(m_button, 2);
    if (m_status == 1)
        display::darkNode(m_button.get());

    // Sent last, because onInfo writes to the count label, the table and the button without
    // checking that they exist.
    sendRequest("starawardinfo", &FBAwardCtrl::onInfo, requestParmter);
}

bool FBAwardCtrl::buttonGreyed() const
{
    return m_button && m_button->isGrey();
}

void FBAwardCtrl::onInfo(const Json& payload)
{
    // The reply can come after the dialog was closed, and then there is nothing left to fill.
    if (isFreed())
        return;
    m_starCount->setString(std::to_string(readInt(payload, "star")));
    // The list is replaced before the table reloads, since the table's size and its cells are read
    // from it.
    m_awardList = readArray(payload, "award_list");
    m_table->reloadData();
    currentData = payload;
    // State 1 can be claimed and state 2 has been claimed, the value a successful claim also sets.
    // With another value the button turns grey.
    m_buttonState = readInt(payload, "button_status");
    if (*m_buttonState != 1 && *m_buttonState != 2)
        display::darkNode(m_button.get());        // nothing takes the grey away again
}

void FBAwardCtrl::buttonTapped()
{
    // Before the info reply the state counts as 0, so an early tap cannot send a claim.
    const int state = m_buttonState.value_or(0);
    if (state == 2) {
        AppContext::get().popups().toast(*this, langCN("langCN1001050"), kToastStyle);
        return;
    }
    if (state == 1) {
        claim();
        return;
    }
    // With no stars in the chapter the tap shows nothing; with 7 the toast's text gets the 7
    // filled in.
    if (const int stars = readInt(currentData, "star"); stars > 0)
        AppContext::get().popups().toast(*this, display::subStitute(Json(langCN("langCN1001070")), stars), kToastStyle);
}

void FBAwardCtrl::claim()
{
    if (!m_button->isTouchEnabled())
        return;                                   // a claim is on its way
    // The touch flag doubles as the lock against a second claim. Failure releases it so that the
    // player can try again, and success leaves it off because the dialog closes.
    m_button->setTouchEnabled(false);
    std::weak_ptr<FBAwardCtrl> weak = std::static_pointer_cast<FBAwardCtrl>(shared_from_this());
    // The callback is copied into the handler and the dialog is held weakly, so the opener still
    // gets its new box list when the dialog was closed before the reply came.
    auto onSuccess = [weak, onClaimed = currentCallback](const Json& reply) {
        // The map's row is rebuilt while the map lives (on-claimed holds it weakly).
        if (onClaimed)
            onClaimed(readArray(reply, "star_award"));
        if (auto self = weak.lock(); self && !self->isFreed()) {
            self->m_buttonState = 2;
            self->close();
        }
    };
    auto onFailure = engine::weakly(this, [](FBAwardCtrl& self, const Json&) {
        if (!self.isFreed())
            self.m_button->setTouchEnabled(true);
    });
    sendThroughMainScene("getstaraward", onSuccess, requestParmter, onFailure);
}

void FBAwardCtrl::close()
{
    auto keep = shared_from_this();               // a button callback may be what removes it
    // The dialog may have been freed already by another path, and its cleanup must not run twice.
    if (!isFreed())
        freeCustomData();
    removeFromParent();
}

void FBAwardCtrl::freeCustomData()
{
    AppContext::get().live().forget(this);
    BaseCtrl::freeCustomData();
}

size_t FBAwardCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_awardList.size();
}

engine::Size FBAwardCtrl::cellSizeForTable(engine::TableView& /*table*/, size_t /*idx*/)
{
    return kCellSize;
}

std::shared_ptr<engine::TableViewCell> FBAwardCtrl::tableCellAtIndex(engine::TableView& /*table*/, size_t idx)
{
    // A new cell is made for each request instead of a recycled one, so nothing from an earlier
    // reward has to be cleared.
    auto cell = engine::TableViewCell::create();
    cell->setContentSize(kCellSize);
    NameFaceItemOptions look;
    look.fontSize = 21;
    UIButtonOptions press;
    press.scaleAble = 0;
    press.ableBox = m_table;
    auto item = display::createNameFaceItem(element(m_awardList, idx), look,
                                            [this](UIButton& face) { showTip(face); }, press);
    // The face is placed by its left edge: one 100 wide goes to 64 - 50 = 14 in the 128 wide cell.
    item->setPosition(kCellSize.width / 2 - item->getContentSize().width / 2, 10);
    cell->addChild(item);
    return cell;
}

void FBAwardCtrl::showTip(UIButton& face)
{
    auto tip = engine::Node::create<PropsDetialView>(getContentSize());
    const engine::Size size = face.getContentSize();
    // The face sits inside a cell of a scrolling table, so its centre goes through world space to
    // reach the dialog's own coordinates, where the tip is added.
    const engine::Vec2 centre = convertToNodeSpace(face.convertToWorldSpace({size.width / 2, size.height / 2}));
    // The tip is given the middle of the face's right edge: for a centre of (300, 200) and a width
    // of 100 that is (350, 200).
    tip->setInfoNodePosition({centre.x + size.width / 2, centre.y}, size);
    tip->setData(face.data);
    addChild(tip, kTipDepth);
}
