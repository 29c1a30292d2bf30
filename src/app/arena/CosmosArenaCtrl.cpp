/*
 * Extends the arena screen with a bottom bar that shows the player's activity points and a group
 * of reward boxes. Replies pass through replyExtras, which updates title and tips and hands box
 * lists to takeBoxes; that stores the list in CosmosArenaState and redraws the group from it. A
 * tap carries just a 1-based index, looked up in the stored list. A claimable box opens a reel,
 * whose result comes back to boxOpened, which marks the box as claimed and redraws. The bar must
 * be built before replies or redraws arrive.
 */
#include "app/arena/CosmosArenaCtrl.h"

#include "app/arena/ArenaState.h"
#include "app/arena/CrossSerOpenBoxCtrl.h"
#include "app/core/AppContext.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/box/StageArt.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/clip/ScissorClip.h"
#include "engine/core/Runtime.h"
#include "engine/core/WeakBinding.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "platform/log/Log.h"
#include "quillkit/alert/AlertView.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {
constexpr engine::Size kBoxPicture{90, 80};
constexpr engine::Size kTipsArea{120, 80};
constexpr float kCaptionX = 20;
// The panel starts at 320 - 40 = 280 and is 320 narrower than the screen, so it ends 40 before the
// right edge.
constexpr float kPanelNarrower = 320;
constexpr float kPanelRight = 40;
constexpr const char* kClaimed = "您已经领取过，不能重复领取。";
constexpr const char* kNotClaimable = "您的跨服争霸活跃点不足,不能打开宝箱。";
}  // namespace

CosmosArenaCtrl::CosmosArenaCtrl(engine::Size size) : ArenaCtrl(size, kWarArena), m_size(size) {}

bool CosmosArenaCtrl::live(Live step)
{
    return ArenaCtrl::live(*this, step);
}

float CosmosArenaCtrl::buildBottomBar()
{
    m_bottomBg = engine::Sprite::create("uiHome/cardinfo_bg_down.png", {750, kBarHeight});
    m_bottomBg->setName("bottomBg");
    m_bottomBg->setAnchorPoint({0.5f, 0});
    // Stretches the picture across the screen in width alone: a screen of 900 over a picture of
    // 750 gives 1.2. A picture without width keeps scale 1 instead of dividing by zero.
    m_bottomBg->setScaleX(m_bottomBg->getContentSize().width > 0 ? m_size.width / m_bottomBg->getContentSize().width : 1);
    m_bottomBg->setPosition(m_size.width / 2, 0);
    addChild(m_bottomBg, 3);
    // The bar's own content stands in a node of the screen's width, unscaled.
    auto bar = Node::create<engine::Node>();
    // boxGroup and bottomBoardDataUpdate find the bar by this name, so it must change in all three
    // places together.
    bar->setName("bottomContent");
    bar->setContentSize({m_size.width, kBarHeight});
    addChild(bar, 4);

    auto caption = display::newLabel(Json(langCN("langCN1001060")), 28);
    caption->setName("pointCaption");
    caption->setColor(gameSys().blackColor);
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(kCaptionX + 40, kBarHeight / 2);
    bar->addChild(caption, 1);
    // Covers x 20 to 140, so a tap on the icon or on the start of the caption opens the tips.
    m_tipsArea = UIButton::create(engine::Rect{kCaptionX, kBarHeight / 2 - kTipsArea.height / 2, kTipsArea.width,
                                               kTipsArea.height},
                                  [this](UIButton&) { tipsTapped(); });
    m_tipsArea->setName("tipsArea");
    bar->addChild(m_tipsArea, 2);
    auto icon = engine::Sprite::create("uiHome/ico_sm_3.png", {36, 36});
    icon->setName("tipsIcon");
    icon->setPosition(kCaptionX + 18, kBarHeight / 2);
    bar->addChild(icon, 1);
    auto box = display::scale9DarkBg({100, 60});
    box->setName("numberBox");
    // Placed from the measured caption, so it follows the text's length: a caption 120 wide puts
    // the box at 60 + 120 - 10 = 170.
    box->setPosition(caption->getPositionX() + caption->getContentSize().width - 10, kBarHeight / 2 - 30);
    bar->addChild(box, 1);
    m_numberLabel = display::newLabel(Json("0"), 25);
    m_numberLabel->setName("numberLabel");
    m_numberLabel->setColor(gameSys().whiteColor);
    m_numberLabel->setPosition(50, 30);
    box->addChild(m_numberLabel);
    auto panel = display::scale9DarkBg({m_size.width - kPanelNarrower, kBarHeight - 20});
    panel->setName("boxPanel");
    panel->setPosition(kPanelNarrower - kPanelRight, 10);
    bar->addChild(panel, 0);
    addBoxGroup(*bar);
    return kBarHeight;
}

// The boxes' layer, clipped to the bar: a claimable box's turning light stays on the bar
// and off the list's lowest row above it.
engine::Node& CosmosArenaCtrl::addBoxGroup(engine::Node& bar)
{
    auto group = engine::ScissorClip::create({0, 0, m_size.width, kBarHeight});
    // The tag is how a redraw finds the old group to remove. The bar owns the group, so the
    // returned reference is good only while the group stays its child.
    group->setTag(kBoxGroupTag);
    group->setName("boxGroup");
    bar.addChild(group, 3);
    return *group;
}

engine::Node* CosmosArenaCtrl::boxGroup() const
{
    auto* bar = getChildByName("bottomContent");
    return bar ? bar->getChildByTag(kBoxGroupTag) : nullptr;
}

void CosmosArenaCtrl::replyExtras(Reply kind, const Json& payload)
{
    // A Foreground reply changes nothing here: title, tips and boxes stay.
    if (kind == Reply::Foreground)
        return;
    if (kind == Reply::Index || kind == Reply::IndexFollowUp)
        m_headTitle->setString(langCN("langCN1001055") + readString(payload, "sub_title"));
    // Tips are taken from the opening reply alone; a follow-up leaves the stored ones in place.
    if (kind == Reply::Index)
        moduleState<CosmosArenaState>().tips = field(payload, "tips");
    takeBoxes(payload);
    // takeBoxes refreshes the number just when the payload has a box list, so a follow-up without
    // one needs this call.
    if (kind == Reply::IndexFollowUp)
        setNumber();                              // also without boxes
}

void CosmosArenaCtrl::takeBoxes(const Json& payload)
{
    const Json& boxes = field(payload, "active_info");
    if (!boxes.is_array())
        return;                                   // no boxes: the bar stays as it was
    // Stored before drawing, because the buttons drawn next look their box up in this list when
    // tapped.
    moduleState<CosmosArenaState>().boxes = boxes;
    bottomBoardDataUpdate(moduleState<CosmosArenaState>().boxes);
}

bool CosmosArenaCtrl::followUp(const Json& reply, const std::string& path)
{
    const auto index = AppContext::get().serverApi().path("arenawar_index");
    // Accepts the path the server API gives for the index call, or the bare key. If the API knows
    // no such path, the reply is left unhandled, even under the bare key.
    if (!index || (path != *index && path != "arenawar_index"))
        return false;
    applyLadder(reply, true);                     // the tips and the player's record stay
    // The extras are read from the kept reply once applyLadder has run, not from the argument.
    replyExtras(Reply::IndexFollowUp, kept().reply);
    return true;
}

void CosmosArenaCtrl::setNumber()
{
    m_numberLabel->setString(toText(field(USER_DATA(), "war_active_point"), "0"));
}

void CosmosArenaCtrl::bottomBoardDataUpdate(const Json& boxes)
{
    setNumber();
    auto* bar = getChildByName("bottomContent");
    if (!bar)
        return;
    // The whole group is replaced rather than updated box by box. The new one is added before the
    // list is checked, so a value that is no array leaves an empty group.
    if (auto* old = bar->getChildByTag(kBoxGroupTag))
        old->removeFromParent();
    engine::Node& group = addBoxGroup(*bar);
    if (!boxes.is_array())
        return;
    const GameSys& sys = gameSys();
    // The boxes share the panel's width in equal places, so that every one of them lies
    // on the panel and on the screen (a fixed 170 step put the fourth past the edge).
    const float panelLeft = kPanelNarrower - kPanelRight;
    // On a screen 720 wide four boxes get a step of 400 / 4 = 100 and centres at 330, 430, 530 and
    // 630, inside the panel's 280 to 680. Counting at least one box avoids a division by zero for
    // an empty list.
    const float step = (m_size.width - kPanelNarrower) / static_cast<float>(std::max<size_t>(boxes.size(), 1));
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Json& box = boxes[i];
        const int status = readInt(box, "status");
        if (status < 1 || status > 3)
            continue;                             // its place stays empty
        // Sort 2 gives box_2_2.png when claimed (status 3) and box_2_1.png for status 1 or 2.
        const std::string picture = "uiStage/box_" + std::to_string(readInt(box, "sort", 1)) + "_" +
                                    (status == 3 ? "2" : "1") + ".png";
        // Counted from the position in the list, skipped boxes included, so that index - 1 finds
        // the same box in the stored list.
        const int index = static_cast<int>(i) + 1;
        auto item = UIButton::newButton(picture, [this, index](UIButton&) { boxTapped(index); }, {}, kBoxPicture);
        item->setName("box" + std::to_string(index));
        item->data = box;
        item->setTag(index);
        item->setPosition(panelLeft + step * (static_cast<float>(i) + 0.5f), kBoxY);
        const engine::Size size = item->getContentSize();
        // Makes two captions: the box's aid with its suffix at the top, and the claimed or
        // unclaimed wording on the bottom edge.
        for (const auto& [text, top] : {std::pair{toText(field(box, "aid"), "0") + langCN("langCN1001058"), true},
                                        std::pair{langCN(status == 3 ? "langCN1001057" : "langCN1001056"), false}}) {
            auto caption = display::newLabel(Json(text), 25, sys.fontBold);
            caption->setColor(sys.yellowColor);
            caption->enableOutline(2);
            caption->setLetterSpacing(-2);
            // The upper caption hangs inside the box's top edge, so it stays on the panel.
            const float y = top ? size.height - caption->getContentSize().height / 2 : 0.0f;
            caption->setPosition(size.width / 2, y);
            item->addChild(caption, 3);
        }
        // Status 2 alone gets the light, and it is also the one status for which boxTapped opens
        // the reel.
        if (status == 2)
            StageArt::addClaimableLight(*item);
        group.addChild(item);
    }
}

void CosmosArenaCtrl::toast(const std::string& text)
{
    AlertView::create({{"message", text}}, {}, AlertView::kTextToast)->show(this);
}

void CosmosArenaCtrl::boxTapped(int index)
{
    // Works on the stored list and not on the data the button was drawn with, so the status
    // checked is the present one.
    Json& boxes = moduleState<CosmosArenaState>().boxes;
    if (index < 1 || static_cast<size_t>(index) > boxes.size())
        return;
    Json& box = boxes[static_cast<size_t>(index - 1)];
    const int status = readInt(box, "status");
    if (status == 3) {
        toast(kClaimed);
        return;
    }
    if (status != 2) {
        toast(kNotClaimable);
        return;
    }
    // box is a reference, so this writes into the stored entry; it must come before the entry is
    // handed to the reel.
    box["type"] = 2;
    // The callback keeps the index and not a reference to the box, as a reply may replace the list
    // while the reel is open. The weak binding keeps it from relying on this screen still being
    // there.
    auto reel = BaseCtrl::create<CrossSerOpenBoxCtrl>(box, engine::weakly(this, [index](CosmosArenaCtrl& self, const Json& result) { self.boxOpened(index, result); }));
    addChild(reel, kReelDepth);
}

void CosmosArenaCtrl::boxOpened(int index, const Json& result)
{
    Json& boxes = moduleState<CosmosArenaState>().boxes;
    // A result without msg leaves the box as it was. The index is checked again, since the list
    // may have become shorter since the tap.
    if (!has(result, "msg") || index < 1 || static_cast<size_t>(index) > boxes.size())
        return;
    // Marks the box as claimed locally, so the redraw shows it opened without waiting for another
    // reply.
    boxes[static_cast<size_t>(index - 1)]["status"] = 3;
    bottomBoardDataUpdate(boxes);
}

void CosmosArenaCtrl::tipsTapped()
{
    Json& reply = kept().reply;
    if (!reply.is_object() || reply.empty())
        return;                                   // nothing before the first reply
    // The kept reply can lack the tips that came with the opening reply, so they are put back from
    // the state before the tooltip reads them.
    if (!has(reply, "tips"))
        reply["tips"] = moduleState<CosmosArenaState>().tips;
    const engine::Size screen = getContentSize();
    auto tip = engine::Node::create<PropsDetialView>(screen);
    tip->setName("tipsTooltip");
    tip->setTextData(reply);
    // The button sits inside the bar, so its corner goes through world coordinates to reach this
    // screen's own, in which the tooltip is placed. With the corner at x 20 the info node stands
    // at 20 + 60 + 50 = 130.
    const engine::Vec2 at = convertToNodeSpace(m_tipsArea->convertToWorldSpace({0, 0}));
    tip->setInfoNodePosition({at.x + kTipsArea.width / 2 + 50, at.y + 130}, kTipsArea);
    addChild(tip, 10);
}
