/*
 * Runs a waiting room from a script. Each tap on the step button plays one row, which seats, marks
 * or removes a member found by its uid. Seating and marking ready lead to `startCd`, removal to
 * `stopCd`, and a one-second timer calls `cd` until it reaches `timeOver`. `teams` is the state
 * they share: a place is taken exactly when its `roleData` is an object, so that record must
 * change before the counts, the number label or the countdown are worked out.
 */
#include "app/team/AutoTeamCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/board/TeamModalFrame.h"
#include "app/widgets/face/BigFace.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "app/widgets/face/NameFace.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "platform/log/Log.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"


namespace {

// Names the timer so that `stopCd` and `freeCustomData` can cancel what `startCd` scheduled.
constexpr const char* kTimerKey = "teamCountdown";
constexpr const char* kWaitingText = "正在等待其他玩家...";

// `member` counts from 1. A member carries the same uid at every step, which is how a later ready
// or remove row finds the place it was seated in.
Json scripted(int member, int status)
{
    static const char* const names[]{"aaa", "cc", "dd", "ee"};
    static const int uids[]{22, 33, 43, 53};
    return {{"name", names[member - 1]}, {"ico", member}, {"uid", uids[member - 1]},
            {"sort", 4}, {"type", 2}, {"status", status}};
}

// The step button's script: what each tap does, and to which member.
enum class Step { Add, Ready, NotReady, Remove };
struct ScriptRow {
    Step step;
    int member;
};
constexpr ScriptRow kScript[]{
    {Step::Add, 1},      {Step::Add, 2},      {Step::Add, 3},      {Step::Add, 4},
    {Step::Ready, 1},    {Step::Ready, 2},    {Step::Ready, 3},    {Step::Ready, 4},
    {Step::NotReady, 1}, {Step::NotReady, 2}, {Step::NotReady, 3},
    {Step::Remove, 1},   {Step::Remove, 2},   {Step::Remove, 4},   {Step::Remove, 3},
};
// Members 1 to 3 enter ready and member 4 does not, so the full team starts at 25 seconds. The
// ready rows for 1 to 3 set it back to 25, and the one for 4 cuts it to 2.
constexpr int kStartStatus[]{1, 1, 1, 0};

// Gives x 100, 280, 460 and 640 for places 0 to 3, whatever the screen width.
float placeX(int place)
{
    return 100 + 180 * static_cast<float>(place);
}

}  // namespace

// The closing `updateTeamNum` and `showEmpty` calls write to `teamnumText` and `contentNode`, so
// they come after both are built. Without a runtime the layout falls back to 750 by 1334.
void AutoTeamCtrl::init()
{
    BaseCtrl::init();
    auto* runtime = engine::Runtime::instance();
    const engine::Size screen = runtime ? runtime->getVisibleSize() : engine::Size{750, 1334};
    setContentSize(screen);
    const float W = screen.width;
    contentNode = engine::Node::create<engine::Node>();
    contentNode->setName("contentNode");
    contentNode->setContentSize({W, kPanelHeight});
    contentNode->setAnchorPoint({0.5f, 0.5f});
    contentNode->setPosition(W / 2, screen.height / 2);
    addChild(contentNode);
    auto board = display::scale9Bg({W, kPanelHeight});
    board->setPosition(W / 2, kPanelHeight);
    contentNode->addChild(board, 0);
    setTouchOneByOne();
    TeamModalFrame::addCloseIcon(*contentNode, 34, 10, [](UIButton&) { AppContext::get().frame().popCtrl(); });

    const GameSys& sys = gameSys();
    auto art = display::createBigFace(Json{{"ico", 301}, {"sort", 3}, {"type", 1}}, true);
    art->setAnchorPoint({0.5f, 0.5f});
    art->setPosition(150, kPanelHeight - 100);
    contentNode->addChild(art, 1);
    auto artName = display::newOutlinedLabel("经验宝宝", 28, sys.yellowColor, 2, sys.fontBold);
    artName->setAnchorPoint({0, 0.5f});
    artName->setPosition(300, kPanelHeight - 100);
    contentNode->addChild(artName, 1);

    wpBg = display::scale9DarkBg({W - 60, 234});
    wpBg->setName("wpBg");
    wpBg->setPosition(30, 220);
    contentNode->addChild(wpBg, 1);
    auto gold = engine::Sprite::create("uiHome/line_gold.png");
    gold->setScaleX(0.8f);
    gold->setPosition(W / 2, 220 + 180);
    contentNode->addChild(gold, 2);
    for (int i = 0; i < 2; ++i) {
        auto ornament = engine::Sprite::create("uiHome/hw.png");
        ornament->setPosition(i == 0 ? 60 : W - 60, 220 + 180);
        if (i == 1)
            ornament->setRotation(180);
        contentNode->addChild(ornament, 2);
    }

    CaptionOptions caption;
    caption.label = langCN("langCN1001338");
    sdConbt = display::createLabelButton(sys.btnBigLongGreen, caption, [this](UIButton&) { step(); });
    sdConbt->setName("stepButton");
    sdConbt->setPosition(W / 2, 120);
    contentNode->addChild(sdConbt, 3);

    // Comes to 409: 45 below the top edge of the dark panel, which stands at y 220 and is 234
    // high.
    const float textY = 220 + 234 - 45;
    teamnumText = display::newOutlinedLabel("", 18, sys.yellowColor);
    teamnumText->setName("teamnumText");
    teamnumText->setAnchorPoint({1, 0.5f});
    teamnumText->setPosition(W / 2 - 200, textY);
    contentNode->addChild(teamnumText, 3);
    timeText = display::newOutlinedLabel(kWaitingText, 18, sys.WhiteColor);
    timeText->setName("timeText");
    timeText->setAnchorPoint({1, 0.5f});
    timeText->setPosition(W - 50, textY);
    contentNode->addChild(timeText, 3);
    updateTeamNum();
    for (int i = 0; i < kTeamSize; ++i)
        showEmpty(i);
}

// Cancels the timer directly, because `stopCd` would also write to `timeText`. The timer's
// callback holds a bare `this`, so it must not outlast the controller.
void AutoTeamCtrl::freeCustomData()
{
    unschedule(kTimerKey);
    timerRunning = false;
    BaseCtrl::freeCustomData();
}

// Swaps the face and clears the record; a ready mark is left to the caller. The null record is
// what frees the place for `addTeammember`.
void AutoTeamCtrl::showEmpty(int place)
{
    Place& p = teams[static_cast<size_t>(place)];
    if (p.face)
        p.face->removeFromParent();
    p.face = engine::Sprite::create("cardRole/card_1_0_face.png");
    p.face->setName("emptyPlace");
    p.face->setPosition(placeX(place), m_placeHeight + 11);
    contentNode->addChild(p.face, 2);
    p.roleData = Json();
}

int AutoTeamCtrl::placeOf(const Json& record) const
{
    const std::string uid = readString(record, "uid");
    for (int i = 0; i < kTeamSize; ++i) {
        const Json& member = teams[static_cast<size_t>(i)].roleData;
        if (member.is_object() && readString(member, "uid") == uid)
            return i;
    }
    return -1;
}

// `index` counts from 0 and is there only when the member was found; the log line counts from 1.
Json AutoTeamCtrl::isAdd(const Json& record) const
{
    const int place = placeOf(record);
    if (place < 0)
        return {{"isAdd", false}};
    platform::cclog("member %s is already in place %d", readString(record, "uid").c_str(), place + 1);
    return {{"isAdd", true}, {"index", place}};
}

// Takes the first free place, so a gap left by a removal is filled before later ones. A uid that
// is already seated is ignored, and with four places taken the loop ends without a change. The
// ready mark is not drawn here, even for a record with status 1.
void AutoTeamCtrl::addTeammember(const Json& record)
{
    if (readBool(isAdd(record), "isAdd"))
        return;
    for (int i = 0; i < kTeamSize; ++i) {
        Place& p = teams[static_cast<size_t>(i)];
        if (p.roleData.is_object())
            continue;
        if (p.face)
            p.face->removeFromParent();
        p.face = display::createNameFace(record, 1, 18, gameSys().yellowColor);
        p.face->setName("memberFace");
        p.face->setPosition(placeX(i), m_placeHeight);
        contentNode->addChild(p.face, 2);
        // Stored before the next two calls, as both count the records: only with the fourth one in
        // does `startCd` see a full team.
        p.roleData = record;
        startCd();
        updateTeamNum();
        return;
    }
}

void AutoTeamCtrl::removeTemmmber(const Json& record)
{
    const int place = placeOf(record);
    if (place < 0)
        return;
    Place& p = teams[static_cast<size_t>(place)];
    // `showEmpty` leaves the mark alone, so it goes here. Resetting the pointer matters too: while
    // it is set, `updateRedayStatus` draws no mark for the next member in this place.
    if (p.check)
        p.check->removeFromParent();
    p.check.reset();
    showEmpty(place);
    stopCd();
    updateTeamNum();
}

int AutoTeamCtrl::teamNum() const
{
    int count = 0;
    for (const Place& p : teams)
        count += p.roleData.is_object();
    return count;
}

int AutoTeamCtrl::readyNum() const
{
    int count = 0;
    for (const Place& p : teams)
        count += p.roleData.is_object() && readInt(p.roleData, "status") == 1;
    return count;
}

// Needs four ready members, not just everyone present: three ready out of three gives false.
bool AutoTeamCtrl::isAllReady() const
{
    return readyNum() >= kTeamSize;
}

// The record replaces the old one whole, so it must carry the uid that later lookups need. A uid
// that is not seated is ignored.
void AutoTeamCtrl::updateRedayStatus(const Json& record)
{
    const int place = placeOf(record);
    if (place < 0)
        return;
    Place& p = teams[static_cast<size_t>(place)];
    p.roleData = record;
    if (readInt(record, "status") == 1) {
        // A repeated ready report ends here, so it cannot set the countdown back.
        if (p.check)
            return;
        p.check = engine::Sprite::create("uiHome/checked.png");
        p.check->setName("readyMark");
        p.check->setPosition(130 + 180 * static_cast<float>(place), 292);
        contentNode->addChild(p.check, 3);
        startCd();
        return;
    }
    if (p.check)
        p.check->removeFromParent();
    p.check.reset();
}

void AutoTeamCtrl::startCd()
{
    if (teamNum() < kTeamSize) {
        m_countdown = kWaiting;
        stopCd();
        return;
    }
    // Set before the timer check, so a countdown that is already running jumps to the new value
    // without a second timer being scheduled.
    m_countdown = isAllReady() ? 2 : 25;
    if (timerRunning)
        return;
    timerRunning = true;
    schedule([this](float) { cd(); }, 1, engine::Scheduler::kForever, 0, kTimerKey);
}

void AutoTeamCtrl::stopCd()
{
    if (!timerRunning)
        return;
    unschedule(kTimerKey);
    timerRunning = false;
    // Must precede `cd`, which then takes its last branch and shows the waiting text. With 0 still
    // in place it would reach `timeOver` instead.
    m_countdown = kWaiting;
    cd();
}

// Shows the count first and lowers it afterwards. From 25, the ticks show 25 down to 3, then two
// ticks announce the start, and the 26th starts the battle. From 2, the third tick does.
void AutoTeamCtrl::cd()
{
    if (m_countdown > 2) {
        timeText->setString(std::to_string(m_countdown) + "秒后开始战斗");
        --m_countdown;
    } else if (m_countdown == 1 || m_countdown == 2) {
        timeText->setString("即将开始战斗");
        --m_countdown;
    } else if (m_countdown == 0) {
        // Puts the count back to `kWaiting` and ends the timer before the battle starts, so one
        // countdown gives one start.
        stopCd();
        timeOver();
    } else {
        timeText->setString(kWaitingText);
    }
}

void AutoTeamCtrl::timeOver()
{
    ++battleStarts;
    platform::cclog("the team-up battle starts");
}

void AutoTeamCtrl::updateTeamNum()
{
    teamnumText->setString("队员（" + std::to_string(teamNum()) + "／" + std::to_string(kTeamSize) + "）");
}

// `m_step` is not wound back, so once the fifteen rows are played further taps do nothing.
void AutoTeamCtrl::step()
{
    if (m_step >= static_cast<int>(std::size(kScript)))
        return;
    const ScriptRow row = kScript[m_step++];
    switch (row.step) {
    case Step::Add:
        addTeammember(scripted(row.member, kStartStatus[row.member - 1]));
        break;
    case Step::Ready:
        updateRedayStatus(scripted(row.member, 1));
        break;
    case Step::NotReady:
        updateRedayStatus(scripted(row.member, 0));
        break;
    case Step::Remove:
        // The status passed here has no effect, since removal reads the uid alone.
        removeTemmmber(scripted(row.member, 0));
        break;
    }
}
