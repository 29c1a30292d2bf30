/*
 * Draws one normal stage in two passes: init shows the tapped record's face and name with the
 * buttons still hidden, then a request fetches the details and onInfo stores them in m_stage and
 * redraws. m_hasStage marks that the reply is in; fights, sweeps and ticket refreshes wait for it.
 * The base class runs those requests and asks this class for parameters and reactions. The held
 * skip_fight count is kept in USER_DATA, from which the ticket label is refreshed on each entry.
 */
#include "app/stages/StageDetailCtrl.h"

#include "app/battle/result/FightSweepView.h"
#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/box/StageArt.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayStars.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {
constexpr float kFaceHalf = 112;                 // the 224 x 224 medallion
constexpr float kFaceLeft = 30;
constexpr float kFaceDrop = 30;
constexpr float kTextLeft = 280;
constexpr float kStarGap = 10;
constexpr float kArrowAbove = 80;
constexpr float kPanelTop = 300;                 // the reward panel's top, below the board's
}  // namespace

// m_stage starts as an empty object and is filled only by the reply; the tapped record stays apart
// in m_tapped for the first drawing and the request's id.
StageDetailCtrl::StageDetailCtrl(Json stage, OnFightOrClose onFightOrClose)
    : StageModalBase(Json::object()), m_tapped(std::move(stage)), m_onFightOrClose(std::move(onFightOrClose))
{
}

std::shared_ptr<StageDetailCtrl> StageDetailCtrl::create(const Json& stage, OnFightOrClose onFightOrClose)
{
    return BaseCtrl::create<StageDetailCtrl>(stage.is_object() ? stage : Json::object(), std::move(onFightOrClose));
}

std::shared_ptr<StageDetailCtrl> StageDetailCtrl::live()
{
    return AppContext::get().live().get<StageDetailCtrl>();
}

void StageDetailCtrl::resetValues()
{
    AppContext::get().live().forget<StageDetailCtrl>();
    gameState().modules().replace("FightSweepView");
    PropsDetialView::resetValues();
}

void StageDetailCtrl::init()
{
    BaseCtrl::init();
    // shared_from_this needs an owning shared_ptr, which does not exist yet in the constructor, so
    // the modal registers itself here.
    AppContext::get().live().hold(std::static_pointer_cast<StageDetailCtrl>(shared_from_this()));
    setName("StageDetailCtrl");
    // Comes before the layout because it sets the content size that the width below is read from.
    // With height and board both 727 and no drop, the board fills the modal exactly.
    buildFrame(kBoardHeight, kBoardHeight, 0);
    const float width = getContentSize().width;
    addCloseButton({width - 40, kBoardHeight - 40});

    showFace(m_tapped);
    const GameSys& sys = gameSys();
    m_title = StageArt::boldLabel(display::nameText(field(m_tapped, "name")), 32, sys.yellowColor);
    m_title->setName("stageTitle");
    m_title->setAnchorPoint({0, 0.5f});
    m_title->setPosition(kTextLeft, kBoardHeight - 70);
    addChild(m_title, 1);
    auto caption = display::newLabel(Json(langCN("langCN1001052")), 24);
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(kTextLeft, kBoardHeight - 170);
    addChild(caption, 1);
    m_cost = display::newLabel(Json(""), 24);
    m_cost->setName("costLabel");
    m_cost->setAnchorPoint({0, 0.5f});
    m_cost->setPosition(kTextLeft + caption->getContentSize().width + 10, kBoardHeight - 170);
    addChild(m_cost, 1);

    // The panel's top is at 727 - 300 = 427 and it is 234 high, so it ends at 193, above the
    // ticket row at 180 and the buttons at 110.
    buildRewardPanel({20, kBoardHeight - kPanelTop}, width - 40);
    buildFormationButton({width - 110, kBoardHeight - 170});
    buildButtons(kButtonY);
    buildTicketRow();

    // Sent last, since onInfo writes to the labels, buttons and ticket row built above. An absent
    // id goes out as an empty string.
    sendRequest("gameStageNormalInfo", &StageDetailCtrl::onInfo,
                Json{{"id", isAbsent(field(m_tapped, "id")) ? Json("") : field(m_tapped, "id")}});
}

void StageDetailCtrl::showFace(const Json& record)
{
    // Runs once for the tapped record and again for the reply, so the earlier face has to go first
    // or the two would lie on top of each other.
    if (m_face)
        m_face->removeFromParent();
    m_face = display::stageFace(
        Json{{"ico", field(record, "ico")}, {"sort", field(record, "sort")}, {"frame", readInt(record, "frame", 1)}});
    m_face->setName("stageFace");
    m_face->setPosition(kFaceLeft + kFaceHalf, kBoardHeight - kFaceDrop - kFaceHalf);
    addChild(m_face, 1);
}

void StageDetailCtrl::onEnter()
{
    StageModalBase::onEnter();
    updateData();
}

void StageDetailCtrl::onInfo(const Json& payload)
{
    // The reply can arrive after the modal has been torn down; its nodes must not be touched then.
    if (isFreed())
        return;
    m_stage = payload.is_object() ? payload : Json::object();
    // From here on canFight() lets fight and sweep through.
    m_hasStage = true;
    reloadData();
    if (readInt(m_stage, "swap_team") == 1)
        formationButton()->setVisible(true);
}

void StageDetailCtrl::reloadData()
{
    m_title->setString(display::nameText(field(m_stage, "name")));
    showFace(m_stage);
    if (m_stars)
        m_stars->removeFromParent();
    m_stars = display::createDarkStar(readInt(m_stage, "star"), readInt(m_stage, "t_star"), kStarGap);
    m_stars->setName("starRow");
    m_stars->setPosition(kTextLeft, kBoardHeight - 120);
    addChild(m_stars, 1);
    m_cost->setString(display::valueText(field(m_stage, "ap")));
    showRewards();

    // An unknown sweep state makes layoutButtons return false without moving anything, so both
    // buttons are hidden here.
    if (!layoutButtons(readInt(m_stage, "sweep"))) {
        fightButton()->setVisible(false);
        sweepButton()->setVisible(false);
    }
    // The arrow follows layoutButtons because it depends on the fight button's visibility and
    // place: a button at y 110 puts it at 190. The old one is removed first so that a reload never
    // leaves two under the same tag.
    if (auto* old = arrow())
        old->removeFromParent();
    if (!MUST_GUIDE_STATE() && readInt(GUIDE_DATA(), "newbie") == 1 && fightButton()->isVisible()) {
        auto pointer = display::createArrow(1);
        const engine::Vec2 at = fightButton()->getPosition();
        pointer->setPosition(at.x, at.y + kArrowAbove);
        addChild(pointer, 5, kArrowTag);
    }
    const Json& held = field(m_stage, "skip_fight");
    // Stored globally so that updateData can redraw the label later without a new request.
    USER_DATA()["skip_fight"] = isAbsent(held) ? Json("") : held;
    showTickets(USER_DATA()["skip_fight"]);
}

void StageDetailCtrl::updateData()
{
    // Before the reply m_stage has no needed count, so there is nothing to show beside the held
    // one.
    if (m_hasStage && has(USER_DATA(), "skip_fight"))
        showTickets(field(USER_DATA(), "skip_fight"));
}

engine::Node* StageDetailCtrl::arrow() const
{
    return getChildByTag(kArrowTag);
}

void StageDetailCtrl::closeTapped()
{
    // The callback is told before the base dismisses the modal; it may be empty, as when the
    // screen is opened by name.
    if (m_onFightOrClose)
        m_onFightOrClose(false);
    StageModalBase::closeTapped();
}

void StageDetailCtrl::beforeFight()
{
    if (m_onFightOrClose)
        m_onFightOrClose(true);
}

Json StageDetailCtrl::stageParams() const
{
    // The id comes from the reply, not from the tapped record; the canFight() check in fight and
    // sweep ensures that m_stage is filled by then.
    return Json{{"id", field(m_stage, "id")}, {"diff", 0}};
}

void StageDetailCtrl::sweepSucceeded(const Json& payload)
{
    // The sweep reply brings the new held count, while the needed count still comes from m_stage.
    showSweepBoard(payload);
    const Json& held = field(payload, "skip_fight");
    USER_DATA()["skip_fight"] = isAbsent(held) ? Json("") : held;
    showTickets(USER_DATA()["skip_fight"]);
}

bool StageDetailCtrl::restoresSweep() const
{
    // In state 1 the button is greyed on purpose, and a replacement would come back active.
    return readInt(m_stage, "sweep") != 1;
}

void StageDetailCtrl::freeCustomData()
{
    // Only the modal in the live slot clears the shared state; an older one freed late would
    // otherwise wipe its successor's entry.
    if (live().get() == this)
        resetValues();
    StageModalBase::freeCustomData();
}
