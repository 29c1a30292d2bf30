/*
 * Fills and runs the modal of one stage from the record in m_stage. init builds the widgets and
 * then calls reloadData, which writes the record into them, so nothing may call reloadData before
 * init. A sweep reply updates the counters, the opener and the stored sweep state, in that order.
 * The modal registers itself as the live instance, and freeCustomData gives that place up only if
 * the modal still holds it.
 */
#include "app/stages/CopyDetailCtrl.h"

#include "app/battle/result/FightSweepView.h"
#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/box/StageArt.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/clip/StencilClip.h"
#include "engine/label/Label.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {
constexpr engine::Size kArtWindow{440, 360};
constexpr float kTextLeft = 460;
constexpr float kPanelTop = 365;
constexpr float kLabelSize = 24;
constexpr int kCopyLimit = 5;
constexpr int kActLimit = 2;

std::shared_ptr<engine::Label> leftLabel(const std::string& text, engine::Vec2 at)
{
    auto label = display::newLabel(Json(text), kLabelSize);
    // With the anchor at the left edge and half height, `at` is where the text begins, so a longer
    // text grows to the right only.
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(at);
    return label;
}
}  // namespace

// Two flags tell an activity stage apart: m_actFlag picks the fight request, while the public
// isAct picks the sweep request and the counters. An opener of an activity stage has to set both.
CopyDetailCtrl::CopyDetailCtrl(Json stage, bool actFlag, OnSwept onSwept)
    : StageModalBase(std::move(stage)), m_actFlag(actFlag), m_onSwept(std::move(onSwept))
{
    m_hasStage = true;
}

std::shared_ptr<CopyDetailCtrl> CopyDetailCtrl::create(const Json& stage, bool actFlag, OnSwept onSwept)
{
    // A record that is not an object becomes an empty one, so the field reads in init and
    // reloadData have an object to look in.
    return BaseCtrl::create<CopyDetailCtrl>(stage.is_object() ? stage : Json::object(), actFlag, std::move(onSwept));
}

std::shared_ptr<CopyDetailCtrl> CopyDetailCtrl::live()
{
    return AppContext::get().live().get<CopyDetailCtrl>();
}

void CopyDetailCtrl::resetValues()
{
    AppContext::get().live().forget<CopyDetailCtrl>();
    gameState().modules().replace("FightSweepView");
    PropsDetialView::resetValues();
}

std::pair<int, int> CopyDetailCtrl::fightCounters(bool act, const std::string& stageId)
{
    const Json& stages = STAGEDATA();
    // The stage type picks both keys. For a copy with no `copy_times_limit` and a `copy_times` of
    // 2 for this id, the result is {5, 2}, which sweepSucceeded shows as "3/5".
    const int allowed = readInt(stages, act ? "act_times_limit" : "copy_times_limit", act ? kActLimit : kCopyLimit);
    const int used = readInt(readObject(stages, act ? "act_times" : "copy_times"), stageId);
    return {allowed, used};
}

void CopyDetailCtrl::init()
{
    BaseCtrl::init();
    // shared_from_this needs a shared owner, so this cannot move into the constructor.
    AppContext::get().live().hold(std::static_pointer_cast<CopyDetailCtrl>(shared_from_this()));
    setName("CopyDetailCtrl");
    buildFrame(kAreaHeight, kAreaHeight, kBoardDrop);
    const float width = getContentSize().width;
    const float boardTop = kAreaHeight - kBoardDrop;
    addCloseButton({width - 40, kAreaHeight - 40});

    // The board's top is 570 - 25 = 545, so the window runs from y 185 to 545 and x 0 to 440, and
    // the boss is centred in it at (220, 365).
    const std::vector<engine::Vec2> window{{0, boardTop - kArtWindow.height}, {kArtWindow.width, boardTop - kArtWindow.height},
                                           {kArtWindow.width, boardTop}, {0, boardTop}};
    auto clip = display::drawMask(window);
    clip->setName("bossClip");
    addChild(clip, 0);
    auto boss = display::createBigFace(Json{{"type", 1}, {"ico", field(m_stage, "ico")}}, true);
    boss->setPosition(kArtWindow.width / 2, boardTop - kArtWindow.height / 2);
    clip->addChild(boss);

    const GameSys& sys = gameSys();
    m_title = StageArt::boldLabel("", 32, sys.yellowColor);
    m_title->setName("stageTitle");
    m_title->setAnchorPoint({0, 0.5f});
    m_title->setPosition(kTextLeft, boardTop - 45);
    addChild(m_title, 1);
    auto timesCaption = leftLabel(langCN("langCN1001051"), {kTextLeft, boardTop - 95});
    addChild(timesCaption, 1);
    // The value starts 8 units after the measured caption, so a caption of another length doesn't
    // overlap it.
    m_times = leftLabel("", {kTextLeft + timesCaption->getContentSize().width + 8, boardTop - 95});
    m_times->setName("timesLabel");
    addChild(m_times, 1);
    m_costCaption = leftLabel(langCN("langCN1001052"), {kTextLeft, boardTop - 140});
    addChild(m_costCaption, 1);
    m_cost = leftLabel("", {kTextLeft + m_costCaption->getContentSize().width + 8, boardTop - 140});
    m_cost->setName("costLabel");
    addChild(m_cost, 1);

    buildRewardPanel({20, kPanelTop}, width - 40);
    buildFormationButton({width - 90, boardTop - 95});
    buildButtons(kButtonY);
    fightButton()->setVisible(true);
    buildTicketRow();
    reloadData();
    AppContext::get().frame().netDataRequestFinish("chuangguanselected");
}

void CopyDetailCtrl::reloadData()
{
    m_title->setString(display::nameText(field(m_stage, "name")));
    m_times->setString(std::to_string(readInt(m_stage, "times")) + "/" + std::to_string(readInt(m_stage, "t_times")));
    m_cost->setString(display::valueText(field(m_stage, "ap")));
    // A stage whose `ap` is 0 shows neither the caption nor the value.
    const bool cost = readInt(m_stage, "ap") != 0;
    m_costCaption->setVisible(cost);
    m_cost->setVisible(cost);
    showRewards();
    formationButton()->setVisible(readInt(m_stage, "swap_team") == 1);
    showTickets(field(m_stage, "skip_fight"));
    setSweapButtonState();
}

void CopyDetailCtrl::setSweapButtonState(std::optional<int> state)
{
    layoutButtons(state.value_or(readInt(m_stage, "sweep")));
}

Json CopyDetailCtrl::stageParams() const
{
    return Json{{"stage_id", field(m_stage, "id")}};
}

void CopyDetailCtrl::fightSucceeded(const Json& payload)
{
    StageModalBase::fightSucceeded(payload);
    // By identity: a reward the reply carried stands above this modal.
    AppContext::get().frame().dismissModelViewCtrl(shared_from_this());
}

void CopyDetailCtrl::sweepSucceeded(const Json& payload)
{
    showSweepBoard(payload);
    showTickets(field(payload, "skip_fight"));
    // The fights left come from STAGEDATA and not from the payload, so STAGEDATA must already
    // count this sweep for the label to be right.
    const auto [allowed, used] = fightCounters(isAct, toText(field(m_stage, "id"), ""));
    m_times->setString(std::to_string(allowed - used) + "/" + std::to_string(allowed));
    if (m_onSwept)
        m_onSwept();
    // The new state is kept in the record as well, because restoresSweep and a later reloadData
    // read it from there. A reply without `sweep` leaves the buttons as they are.
    if (has(payload, "sweep")) {
        m_stage["sweep"] = field(payload, "sweep");
        setSweapButtonState(readInt(payload, "sweep"));
    }
}

bool CopyDetailCtrl::restoresSweep() const
{
    const int sweep = readInt(m_stage, "sweep");
    return sweep != 0 && sweep != 1;
}

void CopyDetailCtrl::freeCustomData()
{
    // When a newer modal has taken the live place, freeing the older one must not clear it.
    if (live().get() == this)
        resetValues();
    StageModalBase::freeCustomData();
}
