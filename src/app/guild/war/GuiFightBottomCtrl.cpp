/*
 * Draws a strip with the guild's emblem and name and a phase area that changes with the state of
 * the guild war. init builds the fixed parts and hands over to setData, which clears whatever
 * depends on the index, reads the new one and lets drawPhase fill the area from a table keyed by
 * state and standing. Button taps send requests whose replies redraw the strip, change one label
 * or open another screen. The countdowns share one timer and one count of seconds, so an earlier
 * countdown must be removed before the next is built.
 */
#include "app/guild/war/GuiFightBottomCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/guild/war/GuiBidHistoryCtrl.h"
#include "app/guild/war/GuildWarState.h"
#include "app/guild/war/UnderlinedLink.h"
#include "app/widgets/clock/CountdownText.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/core/ColorLayer.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>
#include <array>

namespace {

constexpr const char* kLine = "uiHome/guide_line.png";
constexpr const char* kDiamond = "uiHome/ico_money_3.png";
constexpr const char* kSignButton = "uiHome/guild_sbtn.png";
constexpr const char* kRaiseButton = "uiHome/guild_tjbtn.png";
constexpr engine::Size kButtonSize{150, 60};
constexpr float kEmblemX = 75;
constexpr float kEmblemY = 90;
constexpr float kEmblemScale = 0.8f;
constexpr float kLeftColumn = 160;
constexpr float kRightInset = 95;
constexpr float kReportDrop = 50;     // a report lifted over a countdown: its middle under the strip's top
constexpr float kCountdownDrop = 30;  // and the countdown lowered by this under it

// Where the guild stands in the phase, as the phase table tells them apart.
enum class Standing { Any, NeverBidding, Bidding, NotSignedUp };

// What the phase area holds.
enum class Area { Empty, SignedUp, SignUp, NotSignedUpClosed, BattleCountdown, Raise, NotSignedUpBidding,
                  ReportAndCountdown, Report };

// One line of the phase table: the state and standing it matches, what fills the phase area, and
// whether the war buttons are allowed there.
struct PhaseRow {
    int state;
    Standing standing;
    Area area;
    bool warButtons;
};

using S = GuildWarState;
// Each state has either a single Any row or one row for each of the other three standings. Keep
// that cover when adding a state, since a pair without a row leaves the phase area blank. For
// example, kBidding with an rptState of 1 finds Raise, while kBattle finds Empty whatever the
// standing.
constexpr std::array kPhases{
    PhaseRow{S::kNone, Standing::Any, Area::Empty, false},
    PhaseRow{S::kSignUp, Standing::NeverBidding, Area::SignedUp, true},
    PhaseRow{S::kSignUp, Standing::Bidding, Area::SignedUp, true},
    PhaseRow{S::kSignUp, Standing::NotSignedUp, Area::SignUp, true},
    PhaseRow{S::kSignUpClosed, Standing::NeverBidding, Area::SignedUp, true},
    PhaseRow{S::kSignUpClosed, Standing::Bidding, Area::SignedUp, true},
    PhaseRow{S::kSignUpClosed, Standing::NotSignedUp, Area::NotSignedUpClosed, false},
    PhaseRow{S::kBidding, Standing::NeverBidding, Area::BattleCountdown, true},
    PhaseRow{S::kBidding, Standing::Bidding, Area::Raise, true},
    PhaseRow{S::kBidding, Standing::NotSignedUp, Area::NotSignedUpBidding, false},
    PhaseRow{S::kBeforeBattle, Standing::Any, Area::ReportAndCountdown, false},
    PhaseRow{S::kBattle, Standing::Any, Area::Empty, false},
    PhaseRow{S::kOver, Standing::Any, Area::Report, false},
};

// Only two values of rptState are told apart, 1 and kNeverBidding; whatever else arrives counts as
// not signed up.
Standing standingOf(const GuildWarIndex& index)
{
    if (index.rptState == 1)
        return Standing::Bidding;
    return index.rptState == GuildWarIndex::kNeverBidding ? Standing::NeverBidding : Standing::NotSignedUp;
}

const PhaseRow* phaseRow(const GuildWarIndex& index)
{
    const Standing standing = standingOf(index);
    for (const PhaseRow& row : kPhases)
        if (row.state == index.state && (row.standing == Standing::Any || row.standing == standing))
            return &row;
    // A state the table does not know ends here, and drawPhase then draws neither an area nor war
    // buttons.
    return nullptr;
}

// The emblem drawn when the guild has none.
Json defaultEmblem()
{
    return {{"type", 2}, {"ico", 1}, {"sort", 4}};
}

bool hasReport(const Json& current)
{
    return has(current, "title") && has(current, "txt");
}

}  // namespace

GuiFightBottomCtrl::GuiFightBottomCtrl(Json index, PriceCallback onBidRaised)
    : showPriceCallBack(std::move(onBidRaised)), m_index(GuildWarIndex::read(index))
{
}

void GuiFightBottomCtrl::init()
{
    BaseCtrl::init();
    setName(className());
    const float width = display::size().width;
    setContentSize({width, kHeight});

    auto strip = engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, 160}, engine::Size{width, kHeight});
    strip->setName("warStrip");
    addChild(strip, -1);
    auto line = engine::Sprite::create(kLine, {width, 6});
    // The picture is stretched from its real width to the strip's; the lower bound of 1 keeps a
    // zero width from dividing.
    line->setScaleX(width / std::max(1.f, line->getContentSize().width));
    line->setPosition(width / 2, kHeight);
    addChild(line, 0);
    auto caption = display::newOutlinedLabel(Json(langCN("langCN10012")), gameSys().fontSize24, gameSys().whiteColor, 2);
    caption->setName("myGuildCaption");
    caption->setAnchorPoint({0, 0});
    caption->setPosition(10, kHeight + 6);
    addChild(caption, 1);
    myGuildLabel = display::newOutlinedLabel(Json(""), gameSys().fontSize24, gameSys().yellowColor, 2);
    myGuildLabel->setName("myGuildLabel");
    myGuildLabel->setAnchorPoint({1, 0});
    myGuildLabel->setPosition(width - 10, kHeight + 6);
    addChild(myGuildLabel, 1);

    // Everything that belongs to one phase hangs on this node, so setData can clear it in one
    // call. The emblem and the guild's name sit outside it and are taken off one by one.
    m_phaseArea = engine::Node::create<engine::Node>();
    m_phaseArea->setName("phaseArea");
    addChild(m_phaseArea, 2);
    // This has to come last, because setData empties m_phaseArea and writes to myGuildLabel
    // without testing either for null.
    setData(m_index.data);
}

void GuiFightBottomCtrl::freeCustomData()
{
    // The ticks end before the label they write to is let go. Emptying the callback also releases
    // whatever it captured.
    m_timer.stop();
    showPriceCallBack = {};
    m_cdNode.reset();
    m_cdLabel.reset();
    m_zhiboNode.reset();
    m_signMoney.reset();
    m_bidLogLink.reset();
    gameState().modules().replace("GuiBidHistoryCtrl");
    BaseCtrl::freeCustomData();
}

// ---- the common part and the phase table

void GuiFightBottomCtrl::setData(const Json& index)
{
    // The kept pointers go together with their nodes. onAuction, onAuctionLog and
    // keepReportClearOfCountdown test them for null to learn whether the present phase has that
    // part.
    removeCd(true);
    m_zhiboNode.reset();
    m_signMoney.reset();
    m_bidLogLink.reset();
    m_phaseArea->removeAllChildren(true);
    // Both pointers are still null on the first call, the one from init.
    if (m_emblem)
        m_emblem->removeFromParent();
    if (m_guildName)
        m_guildName->removeFromParent();

    // The argument can be m_index.data itself, as it is when init calls. read finishes before the
    // assignment replaces the old index, and from here on only m_index is used, so keep the
    // parameter out of the code below.
    m_index = GuildWarIndex::read(index);
    // tick counts this copy down, while m_index keeps the value it was read with.
    m_seconds = m_index.downtime;

    const Json& ico = field(m_index.myGuild, "ico");
    auto emblem = display::createFace(ico.is_object() ? ico : defaultEmblem());
    emblem->setName("guildEmblem");
    emblem->setScale(kEmblemScale);
    emblem->setAnchorPoint({0.5f, 0.5f});
    emblem->setPosition(kEmblemX, kEmblemY);
    addChild(emblem, 1);
    m_emblem = emblem;
    m_guildName = display::newOutlinedLabel(display::nameText(field(m_index.myGuild, "guild_name")), gameSys().fontSize24,
                                            gameSys().whiteColor, 2);
    m_guildName->setName("guildName");
    m_guildName->setPosition(kEmblemX, kHeight - 18);
    addChild(m_guildName, 1);
    myGuildLabel->setString(m_index.step);

    drawPhase();
}

void GuiFightBottomCtrl::drawPhase()
{
    const PhaseRow* row = phaseRow(m_index);
    if (!row)
        return;
    const float width = getContentSize().width;
    const GameSys& sys = gameSys();
    const engine::Vec2 leftLine{kLeftColumn, kHeight / 2 + 20};
    switch (row->area) {
    case Area::Empty:
        break;
    case Area::SignedUp:
        getLabel(langCN("langCN10013"), 28, sys.greenColor, {0, 0.5f}, leftLine)->setName("signedUpText");
        // Two standings share this area, but the tips are drawn only for rptState 1; a guild that
        // never bids sees just the first text.
        if (m_index.rptState == 1 && has(m_index.current, "tips"))
            getLabel(toText(field(m_index.current, "tips")), 22, sys.whiteColor, {0, 0.5f},
                     {kLeftColumn, leftLine.y - 40})->setName("signedUpTips");
        break;
    case Area::SignUp:
        setLeft(langCN("langCN10016"), field(m_index.current, "need_money"), leftLine);
        break;
    case Area::NotSignedUpClosed:
        getLabel(langCN("langCN10014"), 24, sys.whiteColor, {0, 0.5f}, leftLine)->setName("notSignedUpText");
        break;
    case Area::NotSignedUpBidding:
        getLabel(langCN("langCN10022"), 24, sys.whiteColor, {0, 0.5f}, leftLine)->setName("notSignedUpText");
        break;
    case Area::BattleCountdown:
        getCountDownNode(langCN("langCN10018"), {0.5f, 0.5f}, {width / 2, kHeight / 2});
        break;
    case Area::Raise:
        // The same row of caption, diamond and amount as in sign-up, but fed from t_money instead
        // of need_money.
        setLeft(langCN("langCN10020"), field(m_index.current, "t_money"), leftLine);
        getLabelButton();
        // The countdown node is 220 wide, so with its centre 90 right of the middle it begins 20
        // left of the middle, leaving the left side to the caption and the button.
        getCountDownNode(langCN("langCN10021"), {0.5f, 0.5f}, {width / 2 + 90, kHeight / 2});
        break;
    case Area::ReportAndCountdown:
        if (hasReport(m_index.current))
            zhibo(field(m_index.current, "title"), field(m_index.current, "txt"));
        break;
    case Area::Report:
        if (hasReport(m_index.current)) {
            // fightingNode is enough here: setData has already removed any countdown, so there is
            // none to replace or to keep clear of.
            m_zhiboNode = fightingNode(field(m_index.current, "title"), field(m_index.current, "txt"));
            m_phaseArea->addChild(m_zhiboNode, 1);
        }
        break;
    }
    // Both must agree: the table allows the buttons for the phase, and the index grants them with
    // a showBtn of at least 1.
    if (row->warButtons && m_index.showBtn >= 1)
        getRightButtons();
}

std::shared_ptr<engine::Label> GuiFightBottomCtrl::getLabel(const std::string& text, float size, engine::Color3B colour,
                                                            engine::Vec2 anchor, engine::Vec2 position)
{
    // The label becomes a child of the phase area, so the next setData removes it; it is returned
    // for the caller to name or keep.
    auto label = display::newOutlinedLabel(Json(text), size, colour, 2);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    m_phaseArea->addChild(label, 1);
    return label;
}

// ---- the countdown

void GuiFightBottomCtrl::getCountDownNode(const std::string& heading, engine::Vec2 anchor, engine::Vec2 position)
{
    // m_cdNode and m_cdLabel hold one countdown at a time, so callers remove an earlier one first:
    // setData and zhibo do it with removeCd(true).
    auto node = engine::Node::create<engine::Node>();
    node->setName("cdNode");
    // The size does more than place the two labels: keepReportClearOfCountdown measures the
    // countdown by this box.
    node->setContentSize({220, 80});
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    auto title = display::newOutlinedLabel(Json(heading), gameSys().fontSize24, gameSys().whiteColor, 2);
    title->setName("cdHeading");
    title->setPosition(110, 60);
    node->addChild(title);
    // The clock reads zero until the first tick writes the seconds left.
    m_cdLabel = display::newOutlinedLabel(Json(CountdownText::warClock(0)), 30, gameSys().yellowColor, 2);
    m_cdLabel->setName("cdLabel");
    m_cdLabel->setPosition(110, 20);
    node->addChild(m_cdLabel);
    m_phaseArea->addChild(node, 1);
    m_cdNode = node;
    cd();
}

void GuiFightBottomCtrl::cd()
{
    m_timer.start([this] { tick(); });   // the timer is a member: it ends with the bar
}

void GuiFightBottomCtrl::tick()
{
    // The text is written before the count goes down: from 2 the ticks show 2, 1 and 0, and the
    // one that shows 0 stops the timer. A start at or below zero is written once and ends at the
    // first tick.
    if (m_cdLabel)
        m_cdLabel->setString(CountdownText::warClock(m_seconds));
    if (m_seconds <= 0) {
        m_timer.stop();
        return;
    }
    --m_seconds;
}

void GuiFightBottomCtrl::removeCd(bool dropNode)
{
    // With dropNode false the clock stops but stays in view with its last text. m_seconds is left
    // alone either way, which lets a rebuilt countdown carry on.
    m_timer.stop();
    if (!dropNode)
        return;
    if (m_cdNode)
        m_cdNode->removeFromParent();
    m_cdNode.reset();
    m_cdLabel.reset();
}

// ---- sign-up and raise

void GuiFightBottomCtrl::setLeft(const std::string& caption, const Json& amount, engine::Vec2 position)
{
    auto text = getLabel(caption, 24, gameSys().whiteColor, {0, 0.5f}, position);
    text->setName("leftCaption");
    // x runs along the row by the real widths, since the caption's length depends on its text.
    // From 160, a caption 120 wide puts the diamond at 286, and a diamond 40 wide puts the amount
    // at 330.
    float x = position.x + text->getContentSize().width + 6;
    auto diamond = engine::Sprite::create(kDiamond, {40, 40});
    diamond->setAnchorPoint({0, 0.5f});
    diamond->setPosition(x, position.y);
    m_phaseArea->addChild(diamond, 1);
    x += diamond->getContentSize().width + 4;
    // Kept so that onAuction can rewrite the amount without redrawing the strip.
    m_signMoney = getLabel("x" + toText(amount, "0"), 24, gameSys().yellowColor, {0, 0.5f}, {x, position.y});
    m_signMoney->setName("signMoney");

    const char* picture = m_index.state == GuildWarState::kBidding ? kRaiseButton : kSignButton;
    auto button = UIButton::newButton(picture, [this](UIButton&) { onLeftButton(); }, {}, kButtonSize);
    button->setName("signButton");
    button->setAnchorPoint({0, 0.5f});
    button->setPosition(position.x, position.y - 55);
    m_phaseArea->addChild(button, 1);
}

void GuiFightBottomCtrl::onLeftButton()
{
    // The state is looked up at the moment of the tap, so one handler serves both pictures of the
    // button; in a state other than these two the tap sends nothing.
    if (m_index.state == GuildWarState::kSignUp)
        sendRequest("guild_war_report", &GuiFightBottomCtrl::onReport);
    else if (m_index.state == GuildWarState::kBidding)
        sendRequest("guild_war_auction", &GuiFightBottomCtrl::onAuction);
}

void GuiFightBottomCtrl::onReport(const Json& reply)
{
    const Json& current = field(reply, "current");
    if (!current.is_object())
        return;                           // nothing to patch the kept index with
    // The reply brings only the part that changed, so it is laid over a copy of the whole kept
    // index, and setData then redraws from the result as if a full index had come.
    Json index = m_index.data;
    // Keys can only be set on an object, so a current that is missing or of another kind is
    // replaced by an empty one first.
    if (!index["current"].is_object())
        index["current"] = Json::object();
    // A key absent from the reply keeps its old value: a reply with rpt_state alone leaves the
    // earlier tips in place.
    for (const char* key : {"rpt_state", "tips"})
        if (has(current, key))
            index["current"][key] = current[key];
    setData(index);
}

void GuiFightBottomCtrl::onAuction(const Json& reply)
{
    // Only the label is changed, not the whole strip, so the running countdown is not disturbed.
    // The label is null when the phase moved on, before the reply came, to one without an amount.
    if (m_signMoney)
        m_signMoney->setString("x" + toText(field(reply, "t_money"), "0"));
    // The guild's id and need_money come from the kept index, not from the reply.
    if (showPriceCallBack)
        showPriceCallBack(field(m_index.myGuild, "id"), readInt(m_index.current, "need_money"));
}

// ---- the bid log link and the war buttons

void GuiFightBottomCtrl::getLabelButton()
{
    auto link = UnderlinedLink::create(langCN("langCN10024"), 20, gameSys().yellowColor, [this](UIButton&) {
        sendRequest("guild_war_auction_log", &GuiFightBottomCtrl::onAuctionLog);
    });
    link->setName("bidLogLink");
    link->setPosition(kEmblemX, 18);
    m_phaseArea->addChild(link, 2);
    // Kept because onAuctionLog takes the panel's position from the link's size.
    m_bidLogLink = link;
}

void GuiFightBottomCtrl::onAuctionLog(const Json& reply)
{
    // The panel's point is the link's own size taken as a screen position: near the lower left, over the bar.
    const engine::Size size = m_bidLogLink ? m_bidLogLink->getContentSize() : engine::Size{};
    // Screens are made through the registry, so the point and the reply travel as the two keys of
    // one Json object.
    AppContext::get().frame().presenModelViewCtrl(AppContext::get().screens().create(
        screen::GuiBidHistoryCtrl, {std::nullopt, Json{{"point", {{"x", size.width}, {"y", size.height}}}, {"reply", reply}}}));
}

void GuiFightBottomCtrl::getRightButtons()
{
    const float x = getContentSize().width - kRightInset;
    struct WarButton {
        const char* caption;
        const char* name;
        float y;
        void (GuiFightBottomCtrl::*onTap)();
    };
    // A null onTap marks the button that must first ask the server: the formation opens from
    // onTeam once the reply is there, while inspire opens at once.
    const WarButton buttons[]{
        {"langCN10025", "inspireButton", kHeight / 2 + 40, &GuiFightBottomCtrl::openInspire},
        {"langCN10026", "formationButton", kHeight / 2 - 40, nullptr},
    };
    for (const WarButton& entry : buttons) {
        CaptionOptions caption;
        caption.label = langCN(entry.caption);
        caption.fontSize = gameSys().fontSize24;
        // The handler is copied out because entry refers to an array local to this method, which
        // is gone by the time of a tap.
        auto onTap = entry.onTap;
        auto button = display::createLabelButton(gameSys().btnMidYellow, caption, [this, onTap](UIButton&) {
            if (onTap)
                (this->*onTap)();
            else
                sendRequest("/guild/war_guild_team", &GuiFightBottomCtrl::onTeam);
        });
        button->setName(entry.name);
        button->setAnchorPoint({0.5f, 0.5f});
        button->setPosition(x, entry.y);
        m_phaseArea->addChild(button, 2);
    }
}

void GuiFightBottomCtrl::openInspire()
{
    const Json target{{"uid", field(USER_DATA(), "uid")}, {"gid", field(m_index.myGuild, "id")}};
    AppContext::get().frame().presenModelViewCtrl(
        AppContext::get().screens().create(screen::GuiFightInspireCtrl, {std::nullopt, Json{{"target", target}}}));
}

void GuiFightBottomCtrl::onTeam(const Json& reply)
{
    const bool readOnly = readInt(reply, "i_grade") != 1;   // only the leader's grade edits the formation
    AppContext::get().frame().presenModelViewCtrl(AppContext::get().screens().create(
        screen::GuiTeamPosCtrl, {std::nullopt, Json{{"reply", reply}, {"readOnly", readOnly}}}));
}

// ---- the live report

std::shared_ptr<engine::Node> GuiFightBottomCtrl::fightingNode(const Json& title, const Json& txt)
{
    // This only builds the node; the caller adds it to the phase area and keeps the pointer. No
    // content size is set and the labels are placed around the node's origin, so its extent has to
    // be measured from its children.
    auto node = engine::Node::create<engine::Node>();
    node->setName("zhiboNode");
    node->setPosition(getContentSize().width / 2 + 40, kHeight / 2);
    auto heading = display::newOutlinedLabel(Json(toText(title)), 26, gameSys().yellowColor, 2);
    heading->setName("zhiboTitle");
    heading->setPosition(0, 25);
    node->addChild(heading);
    auto body = display::newOutlinedLabel(Json(toText(txt)), 22, gameSys().whiteColor, 2);
    body->setName("zhiboText");
    body->setPosition(0, -15);
    node->addChild(body);
    return node;
}

void GuiFightBottomCtrl::zhibo(const Json& title, const Json& txt)
{
    // A report may already be on show, and the new one takes its place.
    if (m_zhiboNode)
        m_zhiboNode->removeFromParent();
    m_zhiboNode = fightingNode(title, txt);
    m_phaseArea->addChild(m_zhiboNode, 1);
    // The battle ends the countdown, and the state before it rebuilds the countdown at the right
    // edge. In other states, such as kBidding, a countdown already running stays where it is.
    if (m_index.state == GuildWarState::kBattle) {
        removeCd(true);
    } else if (m_index.state == GuildWarState::kBeforeBattle) {
        removeCd(true);                   // the new countdown goes on from the seconds left
        getCountDownNode(langCN("langCN10023"), {1, 0.5f}, {getContentSize().width - 10, kHeight / 2});
    }
    // This comes last, as it measures the report and the countdown that are finally on show.
    keepReportClearOfCountdown();
}

// A report and a countdown both on the strip's middle line would be written over each
// other (a report pushed while the bids run, or a long one beside the battle's
// countdown): the report goes to the strip's upper part and the countdown below it.
void GuiFightBottomCtrl::keepReportClearOfCountdown()
{
    if (!m_zhiboNode || !m_cdNode)
        return;
    float left = 0, right = 0;
    bool any = false;
    // These boxes are in the report node's own coordinates; adding its x below brings them into
    // the phase area's, where the countdown's box lies. The first child sets both edges and later
    // ones widen them.
    for (const auto& child : m_zhiboNode->getChildren()) {
        const engine::Rect box = child->getBoundingBox();
        left = any ? std::min(left, box.minX()) : box.minX();
        right = any ? std::max(right, box.maxX()) : box.maxX();
        any = true;
    }
    const engine::Rect countdown = m_cdNode->getBoundingBox();
    const float x = m_zhiboNode->getPositionX();
    // Take a width of 720: the report sits at x 400 and the countdown before the battle spans 490
    // to 710. A text reaching 80 to the right ends at 480 and nothing moves; one reaching 100 ends
    // at 500 and the two are parted. Edges that just touch count as clear.
    if (!any || x + right <= countdown.minX() || x + left >= countdown.maxX())
        return;
    // Both get fixed heights instead of a shift, so another report during the same countdown
    // cannot push them further apart.
    m_zhiboNode->setPositionY(kHeight - kReportDrop);
    m_cdNode->setPositionY(kHeight / 2 - kCountdownDrop);   // every countdown sits on the middle line
}
