/*
 * Builds the shared parts of a stage modal and runs its fight and sweep requests. A subclass calls
 * buildFrame first, because later steps read the content size, then the other build methods; once
 * m_stage is filled it calls showRewards, layoutButtons and showTickets. Taps reach fight or sweep
 * through buttonTapped; these take the path and parameters from the subclass's overrides and pass
 * the replies to fightSucceeded and sweepSucceeded. m_fighting and m_sweeping hold off repeated
 * taps until a request has ended.
 */
#include "app/stages/StageModalBase.h"

#include "app/battle/result/FightSweepView.h"
#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/stages/RewardFaceList.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/core/ColorLayer.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "engine/core/WeakBinding.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayGrey.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {
constexpr unsigned char kDimAlpha = 127;
constexpr float kPanelHeight = 234;
constexpr unsigned char kPanelOpacity = 178;     // 70 %
constexpr float kListInset = 32;
constexpr float kSideShift = 30;                 // the two buttons, off the quarter lines
constexpr float kTicketAbove = 70;
constexpr float kLabelSize = 24;
}  // namespace

StageModalBase::StageModalBase(Json stage) : m_stage(std::move(stage)) {}

StageModalBase::~StageModalBase() = default;

void StageModalBase::buildFrame(float height, float board, float drop)
{
    const engine::Size screen = display::size();
    setContentSize({screen.width, height});
    setTouchOneByOne();
    auto dim = Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, kDimAlpha},
                                                engine::Size{screen.width, screen.height * 2});
    // The dim is two screens high and centred on the modal's middle, so it reaches a full screen
    // height above and below it and covers the screen wherever that middle lies on it.
    dim->setPosition(0, height / 2 - screen.height);
    addChild(dim, -2);
    auto bg = display::scale9Bg({screen.width, board});
    // This y is the board's top edge: the modal's middle, less the drop, plus half the board.
    bg->setPosition(screen.width / 2, height / 2 - drop + board / 2);   // anchored at its top centre
    addChild(bg, -1);
}

void StageModalBase::addCloseButton(engine::Vec2 at)
{
    UIButtonOptions options;
    options.selectdSprite = engine::Sprite::create("uiHome/ico_close_1.png");
    // Goes through the virtual closeTapped, so a subclass can act before the modal is dismissed.
    auto close = UIButton::newButton("uiHome/ico_close_0.png", [this](UIButton&) { closeTapped(); }, options);
    close->setName("closeButton");
    close->setPosition(at);
    addChild(close, 3);
}

void StageModalBase::closeTapped()
{
    AppContext::get().frame().dismissModelViewCtrl(shared_from_this());
}

void StageModalBase::buildRewardPanel(engine::Vec2 topLeft, float width)
{
    const GameSys& sys = gameSys();
    auto panel = display::scale9DarkBg({width, kPanelHeight});
    panel->setPosition(topLeft.x, topLeft.y - kPanelHeight);
    panel->setOpacity(kPanelOpacity);
    addChild(panel);
    auto caption = display::newLabel(Json(langCN("langCN1001053")), kLabelSize, sys.fontBold);
    caption->setColor(sys.yellowColor);
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(topLeft.x + 20, topLeft.y - 22);
    addChild(caption, 1);
    auto rule = engine::Sprite::create("uiHome/line_gold.png", {600, 4});
    // Stretches the line to 80 % of the panel, whatever the picture's own width: a panel 710 wide
    // gets a line of 568.
    rule->setScaleX(width * 0.8f / rule->getContentSize().width);
    rule->setPosition(topLeft.x + width / 2, topLeft.y - 44);
    addChild(rule, 1);

    // The header's right side is measured back from this edge. The values are anchored on their
    // right, so longer numbers grow to the left, towards the caption or coin before them.
    const float right = topLeft.x + width - 20;
    m_expLabel = display::newLabel(Json(""), kLabelSize);
    m_expLabel->setName("expLabel");
    m_expLabel->setAnchorPoint({1, 0.5f});
    m_expLabel->setPosition(right, topLeft.y - 22);
    addChild(m_expLabel, 1);
    auto exp = display::newLabel(Json("EXP"), kLabelSize, sys.fontBold);
    exp->setColor(engine::Color3B{0, 160, 255});
    exp->setAnchorPoint({1, 0.5f});
    exp->setPosition(right - 80, topLeft.y - 22);
    addChild(exp, 1);
    m_moneyLabel = display::newLabel(Json(""), kLabelSize);
    m_moneyLabel->setName("moneyLabel");
    m_moneyLabel->setAnchorPoint({1, 0.5f});
    m_moneyLabel->setPosition(right - 150, topLeft.y - 22);
    addChild(m_moneyLabel, 1);
    auto coin = engine::Sprite::create("uiHome/ico_money_1.png", {40, 40});
    coin->setScale(0.8f);
    coin->setPosition(right - 250, topLeft.y - 22);
    addChild(coin, 1);

    m_rewards = std::make_shared<RewardFaceList>(*this, kCellSize);
    // The list's width and left edge follow the modal, not the panel: a modal 750 wide gives a
    // list of 750 - 64 = 686.
    m_table = m_rewards->createTable(m_rewards, *this, getContentSize().width - kListInset * 2,
                                     {kListInset, topLeft.y - kPanelHeight + 10});
    m_table->setName("rewardList");
}

void StageModalBase::showRewards()
{
    // Needs buildRewardPanel to have run, since the list and both labels are null until then.
    m_rewards->setRecords(readArray(m_stage, "award"));
    m_expLabel->setString(display::valueText(field(m_stage, "v_exp")));
    m_moneyLabel->setString(display::valueText(field(m_stage, "v_money1")));
}

void StageModalBase::buildButtons(float y)
{
    const GameSys& sys = gameSys();
    // Kept because layoutButtons places both buttons and the ticket row anew from this height.
    m_buttonY = y;
    CaptionOptions caption;
    caption.label = langCN("langCN1001321");
    m_fightButton =
        display::createLabelButton(sys.btnBigLongRed, caption, [this](UIButton& button) { buttonTapped(button); });
    // buttonTapped tells the two buttons apart by tag alone, so each must carry its own.
    m_fightButton->setTag(kFightTag);
    m_fightButton->setName("fightButton");
    m_fightButton->setPosition(getContentSize().width / 2, y);
    m_fightButton->setVisible(false);
    addChild(m_fightButton, 2);
    m_sweepButton = newSweepButton();
    m_sweepButton->setPosition(getContentSize().width / 2, y);
    m_sweepButton->setVisible(false);
    addChild(m_sweepButton, 2);
}

// Used for the first button and for each replacement, so that both have the same tag, name and
// handler.
std::shared_ptr<UIButton> StageModalBase::newSweepButton()
{
    CaptionOptions caption;
    caption.label = langCN("langCN1001355");
    auto button = display::createLabelButton(gameSys().btnBigLongYellow, caption,
                                             [this](UIButton& tapped) { buttonTapped(tapped); });
    button->setTag(kSweepTag);
    button->setName("sweepButton");
    return button;
}

void StageModalBase::buildTicketRow()
{
    m_ticketRow = Node::create<engine::Node>();
    m_ticketRow->setName("ticketRow");
    auto caption = display::newLabel(Json(langCN("langCN1001054")), kLabelSize);
    // The caption ends and the count begins at the row's origin, so placing the row places the
    // seam between them, and a longer count grows to the right.
    caption->setAnchorPoint({1, 0.5f});
    m_ticketRow->addChild(caption);
    m_ticketLabel = display::newLabel(Json(""), kLabelSize);
    m_ticketLabel->setName("ticketLabel");
    m_ticketLabel->setAnchorPoint({0, 0.5f});
    m_ticketRow->addChild(m_ticketLabel);
    m_ticketRow->setVisible(false);
    addChild(m_ticketRow, 2);
}

void StageModalBase::buildFormationButton(engine::Vec2 at)
{
    CaptionOptions caption;
    caption.label = langCN("langCN1001312");
    m_formationButton = display::createLabelButton(gameSys().btnSmallYellow, caption, [](UIButton&) {
        // When the registry gives no editor, the tap does nothing.
        if (auto editor = AppContext::get().screens().create(screen::TeamPositionCtrl))
            AppContext::get().frame().presenModelViewCtrl(editor);
    });
    m_formationButton->setName("formationButton");
    m_formationButton->setPosition(at);
    m_formationButton->setVisible(false);
    addChild(m_formationButton, 2);
}

bool StageModalBase::layoutButtons(int sweep)
{
    const float width = getContentSize().width;
    // State 0 shows the fight button alone in the middle; 1 and 2 show both. On a width of 750 the
    // fight button then stands at 562.5 - 30 = 532.5 and the sweep button at 187.5 + 30 = 217.5.
    // Any other state changes nothing and leaves the choice to the caller.
    switch (sweep) {
    case 0:
        m_sweepButton->setVisible(false);
        m_ticketRow->setVisible(false);
        m_fightButton->setVisible(true);
        m_fightButton->setPosition(width / 2, m_buttonY);
        return true;
    case 1:
    case 2:
        m_fightButton->setVisible(true);
        m_fightButton->setPosition(width * 3 / 4 - kSideShift, m_buttonY);
        m_sweepButton->setVisible(true);
        m_sweepButton->setPosition(width / 4 + kSideShift, m_buttonY);
        // State 1 shows the sweep button but greys it and takes away its touches; state 2 leaves
        // it active.
        if (sweep == 1) {
            display::darkNode(m_sweepButton.get());
            m_sweepButton->setTouchEnabled(false);
        }
        m_ticketRow->setVisible(true);
        m_ticketRow->setPosition(width / 4 + kSideShift, m_buttonY + kTicketAbove);
        return true;
    default:
        return false;
    }
}

void StageModalBase::showTickets(const Json& held)
{
    // A need of 1 with 5 held reads "1/5".
    m_ticketLabel->setString(display::valueText(field(m_stage, "skip_fight_need")) + "/" + display::valueText(held));
}

void StageModalBase::restoreSweepButton()
{
    // The grey is lifted by swapping in a new button, not by recolouring the old one. Place and
    // visibility are copied before the old button goes; a pointer taken earlier from sweepButton()
    // no longer refers to the one on display.
    if (!restoresSweep() || !m_sweepButton)
        return;
    auto fresh = newSweepButton();
    fresh->setPosition(m_sweepButton->getPosition());
    fresh->setVisible(m_sweepButton->isVisible());
    m_sweepButton->removeFromParent();
    m_sweepButton = fresh;
    addChild(m_sweepButton, 2);
}

void StageModalBase::showSweepBoard(const Json& payload)
{
    display::Sound(display::SOUND_PATH_GETCARD);
    const engine::Size size = gameSys().contentSize3.value_or(display::size());
    AppContext::get().frame().presenModelViewCtrl(engine::Node::create<FightSweepView>(payload, size));
}

void StageModalBase::runAfter(float seconds, std::function<void()> step)
{
    runAction(engine::Sequence::create({engine::Delay::create(seconds), engine::Call::create(std::move(step))}));
}

void StageModalBase::buttonTapped(UIButton& button)
{
    if (button.getTag() == kFightTag)
        fight();
    else if (button.getTag() == kSweepTag)
        sweep();
}

void StageModalBase::fight()
{
    // A second tap while the request is out, or a tap before the subclass is ready, ends here
    // without calling beforeFight.
    if (m_fighting || !canFight())
        return;
    beforeFight();
    m_fighting = true;
    // Serves both the failure and the end of the request, so the mark falls even when neither
    // success nor failure is reported. Clearing it twice does no harm. The modal is bound weakly
    // because a reply can come after it has gone.
    auto clear = engine::weakly(this, [](StageModalBase& self) { self.m_fighting = false; });
    sendRequest(
        fightPath(),
        engine::weakly(this,
                       [](StageModalBase& self, const Json& payload) {
                           // The mark falls before the handler runs, so an override already sees
                           // the fight as over.
                           self.m_fighting = false;
                           self.fightSucceeded(payload);
                       }),
        stageParams(), [clear](const Json&) { clear(); }, clear);
}

void StageModalBase::fightSucceeded(const Json& payload)
{
    // Leaves the progress record in global state, where it outlives this modal.
    NEED_UPDATE_STAGE() = field(payload, "stage");
    AppContext::get().frame().resetGuideState();
}

void StageModalBase::sweep()
{
    // A sweep also waits for a fight on its way, not just for an earlier sweep.
    if (m_fighting || m_sweeping || !canFight())
        return;
    m_sweeping = true;
    // Only the look changes here; it is m_sweeping that turns further taps away.
    display::darkNode(m_sweepButton.get());
    // Whichever comes first of the reply and the failure answers the sweep; the end of a
    // request that neither answered gives the button back.
    auto answered = std::make_shared<bool>(false);
    // After a success the button must stay dead for kSweepHold. The shared flag keeps the end
    // callback from calling endSweep at once and cutting that 0.5 s short.
    sendRequest(
        sweepPath(),
        [answered, succeeded = engine::weakly(this, [](StageModalBase& self, const Json& payload) {
             self.sweepSucceeded(payload);
             // Bound weakly again, because the modal can be closed during the hold.
             self.runAfter(kSweepHold, engine::weakly(&self, [](StageModalBase& modal) { modal.endSweep(); }));
         })](const Json& payload) {
            *answered = true;
            succeeded(payload);
        },
        stageParams(),
        [answered, end = engine::weakly(this, [](StageModalBase& self) { self.endSweep(); })](const Json&) {
            *answered = true;
            // A failure gives the button back at once, without the hold.
            end();
        },
        [answered, end = engine::weakly(this, [](StageModalBase& self) { self.endSweep(); })] {
            if (!*answered)
                end();
        });
}

void StageModalBase::endSweep()
{
    // The mark falls in every case; whether the button also becomes active again is up to
    // restoresSweep().
    m_sweeping = false;
    restoreSweepButton();
}
