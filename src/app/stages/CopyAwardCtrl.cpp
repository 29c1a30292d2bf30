/*
 * Shows a reward box whose contents come from one request and whose claim goes out in another,
 * both with the same parameters. init() builds the view from the box state known on the tab, then
 * onInfo() fills in headline, rewards and the button state from the reply. That state decides what
 * a tap does: 1 claims, anything else shows a toast. A successful claim swaps in the claimed
 * picture, runs the caller's callback and closes the box.
 */
#include "app/stages/CopyAwardCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/popups/PopupPresenter.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/stages/RewardFaceList.h"
#include "data/JsonRead.h"
#include "engine/core/ColorLayer.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayGrey.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {
constexpr unsigned char kDimAlpha = 127;
constexpr float kBoardExtra = 80;
constexpr float kHeadlineDrop = 70;
constexpr float kPanelInset = 30;
constexpr float kPanelBottom = 140;
constexpr float kButtonY = 80;
constexpr int kToastStyle = 1;
constexpr const char* kClaimedPicture = "chImage/yili.png";
}  // namespace

CopyAwardCtrl::CopyAwardCtrl(Json params, OnClaimed onClaimed, int boxState)
    : requestParmter(std::move(params)), currentCallback(std::move(onClaimed)), m_boxState(boxState)
{
}

std::shared_ptr<CopyAwardCtrl> CopyAwardCtrl::create(const Json& params, OnClaimed onClaimed, int boxState)
{
    return BaseCtrl::create<CopyAwardCtrl>(params, std::move(onClaimed), boxState);
}

std::shared_ptr<CopyAwardCtrl> CopyAwardCtrl::live()
{
    return AppContext::get().live().get<CopyAwardCtrl>();
}

void CopyAwardCtrl::init()
{
    BaseCtrl::init();
    // Needs shared_from_this(), which doesn't work in the constructor yet.
    AppContext::get().live().hold(std::static_pointer_cast<CopyAwardCtrl>(shared_from_this()));
    setName("CopyAwardCtrl");
    const engine::Size screen = display::size();
    const engine::Size area{screen.width, kAreaHeight};
    setContentSize(area);
    setTouchOneByOne();
    auto dim = Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, kDimAlpha},
                                                engine::Size{screen.width, screen.height * 2});
    // Twice the screen's height and centred on the box: with a screen 1000 high it runs from -770
    // to 1230 around the middle at 230, so the dimming reaches a full screen height both ways.
    dim->setPosition(0, area.height / 2 - screen.height);
    addChild(dim, -2);
    display::scale9MsgBg(this, {area.width, area.height + kBoardExtra}, Json(langCN("langCN1001049")),
                         {area.width / 2, area.height + kBoardExtra / 2}, [this](engine::MenuItem&) { close(); });

    const GameSys& sys = gameSys();
    m_headline = display::newLabel(Json(""), 30, sys.fontBold);
    m_headline->setName("headline");
    m_headline->setColor(sys.yellowColor);
    m_headline->setPosition(area.width / 2, area.height - kHeadlineDrop);
    addChild(m_headline, 1);

    const engine::Size panel{area.width - 2 * kPanelInset, kCellSize.height};
    auto dark = display::scale9DarkBg(panel);
    dark->setPosition(kPanelInset, kPanelBottom);
    addChild(dark);
    m_rewards = std::make_shared<RewardFaceList>(*this, kCellSize);
    // The panel spans 30 to width - 30 and the table 32 to width - 32, a 2 px margin on each side.
    m_table = m_rewards->createTable(m_rewards, *this, area.width - 64, {32, kPanelBottom});
    m_table->setName("rewardList");

    if (m_boxState == 3) {
        showClaimedPicture();
    } else {
        CaptionOptions caption;
        caption.label = langCN("langCN1001316");
        m_button = display::createLabelButton(sys.btnBigLongYellow, caption, [this](UIButton&) { buttonTapped(); });
        m_button->setTag(kButtonTag);
        m_button->setPosition(area.width / 2, kButtonY);
        addChild(m_button, 2);
        if (m_boxState == 1)
            display::darkNode(m_button.get());
    }
    // Sent last, because onInfo() uses the headline, the reward list and the button without
    // checking them.
    sendRequest("copyawardonceInfo", &CopyAwardCtrl::onInfo, requestParmter);
}

// Serves both init(), where no button exists yet, and a successful claim, where the old button
// must leave the tree first. The tag stays the same, so a lookup by kButtonTag finds whichever is
// shown.
void CopyAwardCtrl::showClaimedPicture()
{
    if (m_button)
        m_button->removeFromParent();
    m_button = UIButton::newButton(kClaimedPicture, [this](UIButton&) { buttonTapped(); }, {}, {130, 60});
    m_button->setTag(kButtonTag);
    m_button->setName("claimedPicture");
    m_button->setPosition(getContentSize().width / 2, kButtonY);
    addChild(m_button, 2);
}

void CopyAwardCtrl::onInfo(const Json& payload)
{
    // The reply may arrive after the box was freed, when its views should no longer be touched.
    if (isFreed())
        return;
    m_title = field(payload, "title");
    m_headline->setString(isAbsent(m_title) ? "0" : display::valueText(m_title));
    m_rewards->setRecords(readArray(payload, "award_list"));
    m_state = readInt(payload, "button_status");
    if (m_state != 1 && m_state != 2)
        display::darkNode(m_button.get());        // nothing takes the grey away again
}

void CopyAwardCtrl::buttonTapped()
{
    // m_state is 0 until the info reply arrives, so an early tap can't send a claim.
    if (m_state == 1) {
        claim();
        return;
    }
    const std::string text = m_state == 3 ? langCN("langCN1001050") : display::valueText(m_title);
    AppContext::get().popups().toast(*this, text, kToastStyle);
}

void CopyAwardCtrl::claim()
{
    // The button's touch flag doubles as the lock against a second claim: cleared here, set again
    // on failure, and dropped with the old button on success.
    if (!m_button->isTouchEnabled())
        return;                                   // a claim is on its way
    m_button->setTouchEnabled(false);
    std::weak_ptr<CopyAwardCtrl> weak = std::static_pointer_cast<CopyAwardCtrl>(shared_from_this());
    // The callback is captured by copy, so it runs even when the box is gone; a freed box counts
    // as gone. While it runs, the locked pointer keeps the box alive. Picture and state are set
    // before it and close() comes after, so the callback still meets an open box in its claimed
    // state.
    auto onSuccess = [weak, onClaimed = currentCallback](const Json& payload) {
        auto self = weak.lock();
        if (self && self->isFreed())
            self.reset();
        if (self) {
            self->showClaimedPicture();
            self->m_state = 2;
        }
        if (onClaimed)
            onClaimed(payload);
        if (self)
            self->close();
    };
    auto onFailure = engine::weakly(this, [](CopyAwardCtrl& self, const Json&) {
        if (!self.isFreed())
            self.m_button->setTouchEnabled(true);
    });
    sendThroughMainScene("getcopyaward", onSuccess, requestParmter, onFailure);
}

void CopyAwardCtrl::close()
{
    auto keep = shared_from_this();               // a button callback may be what removes it
    AppContext::get().frame().dismissModelViewCtrl(keep);
    // isFreed() tells whether the dismissal took the box down; if not, it is freed and detached by
    // hand.
    if (!isFreed()) {                             // not on the modal stack
        freeCustomData();
        removeFromParent();
    }
}

void CopyAwardCtrl::freeCustomData()
{
    // Must come before forget(), after which live() would no longer return this box. A box that
    // has been superseded as the live one leaves the module entry alone.
    if (live().get() == this)
        gameState().modules().replace("PropsDetialView");
    AppContext::get().live().forget(this);
    BaseCtrl::freeCustomData();
}
