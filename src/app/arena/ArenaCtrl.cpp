/*
 * Runs the ladder screen of either arena; a Variant supplies the requests, texts and pictures.
 * init() builds the header and the table and then asks for the index. The index and fight replies
 * pass through applyLadder(), which stores them in the variant's module state, redraws the header
 * and reloads the table; the table's data source methods read the rows back from that state. A
 * row's button sends the fight request, whose reply takes the same path. The cooldown band is
 * rebuilt from each reply's `lock_time` and counted down by a named timer. Newer screens take the
 * state over, so only the live one may reset it.
 */
#include "app/arena/ArenaCtrl.h"

#include "app/arena/ArenaAwardRuleCtrl.h"
#include "app/arena/ArenaCell.h"
#include "app/arena/ArenaState.h"
#include "app/arena/CosmosArenaCtrl.h"
#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/KeptFightAlert.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/board/LineupPopup.h"
#include "app/widgets/clock/CountdownText.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Runtime.h"
#include "engine/core/WeakBinding.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEventListener.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {

constexpr float kHeaderHeight = 230;              // the emblem, notices, face and buttons under the head bar
constexpr float kTableNarrower = 40;
constexpr float kTableBottom = 20;
constexpr float kEmblemX = 90;
constexpr float kNoticeInset = 20;   // the notices' distance from the screen's sides
constexpr float kFaceX = 230;
constexpr float kCaptionX = 300;
constexpr float kButtonsRight = 110;
constexpr unsigned char kBandAlpha = 200;
constexpr float kBandFontSize = 32;
constexpr float kNoticeFontSize = 25;
constexpr float kUnrankedScale = 0.7f;

// The modules the server arena opens, reset with it.
constexpr const char* kOpenedModules[]{"ArenaCell", "EnemyFormationCtrl", "ArenaAwardRuleCtrl", "RankingCtrl"};

// Falls back to the display's size when the app sets no content size.
engine::Size contentSize(const std::optional<engine::Size>& size)
{
    return size.value_or(display::size());
}

}  // namespace

const ArenaCtrl::Variant ArenaCtrl::kServerArena{"arena",          "arena_fight",     "arena",
                                                  "langCN1001020",  "uiHome/ico_jj.png", "award_rank_list",
                                                  "langCN1001017",  1,                 false};
const ArenaCtrl::Variant ArenaCtrl::kWarArena{"arenawar_index",      "fightwar_fight",       "war_arena",
                                              "langCN1001055",       "chImage/ico_yzzb.png", "arenawar_award_list",
                                              "langCN1001059",       3,                      true};

// init() and freeCustomData() replace the module behind this reference, so callers fetch it again
// instead of holding it across either of them.
ArenaLadder& ArenaCtrl::kept() const
{
    if (m_variant.war)
        return moduleState<CosmosArenaState>();
    return moduleState<ArenaState>();
}

std::string_view ArenaCtrl::moduleName() const
{
    return m_variant.war ? CosmosArenaState::kModule : ArenaState::kModule;
}

// Keeps the record under the class Screen, so the two arenas' screens do not push each other out.
// Hold goes through shared_from_this() and therefore works only on an object already owned by a
// shared_ptr, not in a constructor. Ask compares addresses: it is false once another screen of the
// same class has been held.
template <class Screen>
bool ArenaCtrl::live(Screen& screen, Live step)
{
    LiveInstances& shown = AppContext::get().live();
    switch (step) {
    case Live::Hold:
        shown.hold(std::static_pointer_cast<Screen>(screen.shared_from_this()));
        return true;
    case Live::Forget:
        shown.forget<Screen>(&screen);
        return true;
    case Live::Ask:
        break;
    }
    return shown.get<Screen>().get() == &screen;
}
// The template's body is in this source file, so each class that uses it from elsewhere must be
// instantiated here.
template bool ArenaCtrl::live(ArenaCtrl&, Live);
template bool ArenaCtrl::live(CosmosArenaCtrl&, Live);

// Registers the screen as a plain ArenaCtrl; a derived screen overrides this to be held under its
// own class.
bool ArenaCtrl::live(Live step)
{
    return live(*this, step);
}

// m_variant is a reference, so the variant must outlive the screen, as the two static ones do.
ArenaCtrl::ArenaCtrl(engine::Size size, const Variant& variant) : m_variant(variant), m_size(size) {}

// Covers a screen destroyed without freeCustomData(), which otherwise has removed the listener and
// cleared the pointer. The runtime may already be gone by then, hence the check.
ArenaCtrl::~ArenaCtrl()
{
    if (m_enterForeground)
        if (auto* runtime = engine::Runtime::instance())
            runtime->getEventDispatcher().removeEventListener(m_enterForeground);
}

// The order matters: the module state is replaced before the table first counts its rows, the
// bottom bar is built before the table is measured, and the request goes out when all the nodes
// its reply writes to exist.
void ArenaCtrl::init()
{
    BaseCtrl::init();
    gameState().modules().replace(moduleName());   // the newest screen of the variant owns its state
    // From here on an older screen of this class finds itself no longer live, and its
    // freeCustomData() leaves this screen's state alone.
    live(Live::Hold);
    MSG_NEW_POSITION() = Json();                  // a message of an earlier fight is not this screen's
    setName(className());
    setContentSize(m_size);

    const display::CommonHead head = display::addCommonHead(this, Json(langCN(m_variant.title)),
                                                            [](engine::PictureButton&) { AppContext::get().frame().popCtrl(); });
    m_headTitle = head.title;
    setBackgroundImage("uiHome/jjc_bg.png", true, -2);

    const float headerTop = m_size.height - head.size.height;
    auto emblem = engine::Sprite::create(m_variant.emblem, {140, 140});
    emblem->setName("arenaEmblem");
    emblem->setPosition(kEmblemX, headerTop - 85);
    addChild(emblem, 1);
    m_endtime = display::newOutlinedLabel(Json(""), kNoticeFontSize, gameSys().whiteColor, 2);
    m_endtime->setName("endtime");
    if (m_variant.war) {
        m_endtime->setAnchorPoint({0, 0.5f});    // left-aligned under the emblem
        m_endtime->setPosition(20, headerTop - 180);
    } else {
        m_endtime->setPosition(kEmblemX, headerTop - 180);
    }
    addChild(m_endtime, 1);
    m_buyTimes = m_variant.war ? display::newOutlinedLabel(Json(""), kNoticeFontSize, gameSys().yellowColor, 2)
                               : display::newLabel(Json(""), kNoticeFontSize);
    m_buyTimes->setName("buyTimes");
    m_buyTimes->setColor(gameSys().yellowColor);
    m_buyTimes->setAnchorPoint({1, 0.5f});
    m_buyTimes->setPosition(m_size.width - 20, headerTop - 180);
    addChild(m_buyTimes, 1);

    auto face = display::createFace(field(USER_DATA(), "face"));
    face->setName("arenaOwnFace");
    face->setScale(0.8f);
    // Its top just under the head's rim, which would hide the face's level corner.
    const float faceHalf = face->getContentSize().height * face->getScale() / 2;
    // The lower of two places wins. With a rim of 20 and a face 120 high, half its scaled height
    // is 48, so the second value is headerTop - 70 and is taken over headerTop - 60.
    face->setPosition(kFaceX, std::min(headerTop - 60, headerTop - head.rim - faceHalf - 2));
    addChild(face, 1);
    auto caption = display::newOutlinedLabel(Json(langCN("langCN1001021")), 35, gameSys().yellowColor, 2);
    caption->enableShadow();
    caption->setName("arenaRankCaption");
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(kCaptionX - 20, headerTop - 130);
    addChild(caption, 1);
    // A fixed point 10 right of the caption's measured end. refreshHeader() hangs the digits or
    // the picture on it and need not measure the caption again.
    m_rankAnchor = Node::create<engine::Node>();
    m_rankAnchor->setPosition(kCaptionX - 20 + caption->getContentSize().width + 10, headerTop - 130);
    addChild(m_rankAnchor, 1);

    auto* runtime = engine::Runtime::instance();
    if (runtime) {
        constexpr int kPriority = 1;
        // The listener is kept so that freeCustomData() or the destructor can remove it.
        m_enterForeground = runtime->getEventDispatcher().addCustomEventListener(
            engine::Runtime::kForegroundEvent,
            engine::weakly(this, [](ArenaCtrl& screen, const engine::NamedEvent&) { screen.onForeground(); }),
            kPriority);
    }

    CaptionOptions rankingCaption;
    rankingCaption.label = langCN("langCN1001308");
    auto ranking = display::createLabelButton(gameSys().btnMidGreen, rankingCaption, [this](UIButton&) { openRanking(); });
    ranking->setName("arenaRankingButton");
    ranking->setPosition(m_size.width - kButtonsRight, headerTop - 50);
    addChild(ranking, 2);
    CaptionOptions rulesCaption;
    rulesCaption.label = langCN("langCN1001309");
    auto rules = display::createLabelButton(gameSys().btnMidGreen, rulesCaption, [this](UIButton&) { openRules(); });
    rules->setName("arenaRulesButton");
    rules->setPosition(m_size.width - kButtonsRight, headerTop - 125);
    addChild(rules, 2);

    // buildBottomBar() is virtual and so is called from init(), where a derived class's version
    // runs. The table takes what is left between header and bar: with headerTop at 1100 and no bar
    // it starts at y 20 and is 850 high; a bar of 100 makes that y 120 and 750. drawBand() uses
    // both values later.
    m_tableBottom = kTableBottom + buildBottomBar();
    m_tableHeight = headerTop - kHeaderHeight - m_tableBottom;
    // The panel shows 10 beyond the table at each side and 5 above and below: on a screen 750 wide
    // it is 730 wide at x 10, the table 710 wide at x 20.
    auto panel = display::scale9DarkBg({m_size.width - kTableNarrower / 2, m_tableHeight + 10});
    panel->setPosition(kTableNarrower / 4, m_tableBottom - 5);
    addChild(panel, 0);
    m_table = engine::TableView::create(std::static_pointer_cast<ArenaCtrl>(shared_from_this()),
                                        {m_size.width - kTableNarrower, m_tableHeight});
    m_table->setName("arenaTable");
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_table->setPosition(kTableNarrower / 2, m_tableBottom);
    addChild(m_table, 1);
    m_table->reloadData();

    // Last, because onIndex() writes to the labels, the rank anchor and the table without creating
    // them.
    sendRequest(m_variant.indexPath, &ArenaCtrl::onIndex);
}

void ArenaCtrl::onEnter()
{
    BaseCtrl::onEnter();
    KeptFightAlert::showOnNextFrame(*this);
}

// Stops what could still call into the screen, the timer and the foreground listener, then gives
// up the module state if it is still this screen's.
void ArenaCtrl::freeCustomData()
{
    unschedule(kBandTimer);
    if (m_enterForeground) {
        if (auto* runtime = engine::Runtime::instance())
            runtime->getEventDispatcher().removeEventListener(m_enterForeground);
        // Cleared so that the destructor does not remove the listener a second time.
        m_enterForeground.reset();
    }
    MSG_NEW_POSITION() = Json();
    // When a newer screen of the class is live, the state holds that screen's rows, and replacing
    // it here would empty its ladder.
    if (live(Live::Ask)) {
        live(Live::Forget);
        gameState().modules().replace(moduleName());
        if (!m_variant.war)
            gameState().modules().replace(kOpenedModules);
    }
    BaseCtrl::freeCustomData();
}

// A reply that comes after the screen was freed is dropped, since the kept state may by then
// belong to another screen. The hooks get the kept reply rather than the payload because
// applyLadder() has made sure it is an object.
void ArenaCtrl::onIndex(const Json& payload)
{
    if (isFreed())
        return;
    applyLadder(payload, true);
    replyExtras(Reply::Index, kept().reply);
    if (m_variant.war)
        updateUserArena(kept().reply);
}

void ArenaCtrl::onFight(const Json& payload)
{
    // The fight has taken place even if the screen is gone, so the player's record still gets the
    // new wait and counts. The payload is used directly, as the kept state is no longer this
    // screen's to write.
    if (isFreed()) {
        updateUserArena(payload);
        return;
    }
    // Without the notice: the text under the emblem stays as the index reply set it.
    applyLadder(payload, false);
    replyExtras(Reply::Fight, kept().reply);
    updateUserArena(kept().reply);
}

// Anything but an object counts as an empty reply. The rows are kept apart from the reply so that
// onForegroundReply() can replace the one and leave the other.
void ArenaCtrl::applyLadder(const Json& payload, bool withNotice)
{
    ArenaLadder& state = kept();
    state.reply = payload.is_object() ? payload : Json::object();
    state.rows = readArray(state.reply, "list");
    refreshHeader(state.reply, withNotice);
    reloadTable();
}

void ArenaCtrl::onForeground()
{
    sendRequest(m_variant.indexPath, &ArenaCtrl::onForegroundReply);
}

// Takes only the wait from the new index. The header texts, the rows and the scroll position stay
// as the player left them, while the band starts again from the server's `lock_time`, whatever the
// local count had reached. The next challenge sends the rank from this newer reply.
void ArenaCtrl::onForegroundReply(const Json& payload)
{
    if (isFreed())
        return;
    kept().reply = payload.is_object() ? payload : Json::object();   // the rows stay
    drawBand(readInt(kept().reply, "lock_time"));
    replyExtras(Reply::Foreground, kept().reply);
}

void ArenaCtrl::reloadTable()
{
    if (!m_table)
        return;
    // Reload first, then the offset, so that it applies to the new rows; wherever the player had
    // scrolled to, a ladder reply puts the table back to offset zero.
    m_table->reloadData();
    m_table->setContentOffset({0, 0});
}

// Shows the rank either as digits or as the unranked picture. The former one is removed first, as
// both hang on the same anchor, so one of rankingNum() and rankingSprite() is null afterwards.
void ArenaCtrl::refreshHeader(const Json& payload, bool withNotice)
{
    if (m_rankingSprite)
        m_rankingSprite->removeFromParent();
    if (m_rankingNum)
        m_rankingNum->removeFromParent();
    m_rankingSprite.reset();
    m_rankingNum.reset();
    m_buyTimes->setString(readString(payload, "notice2"));
    if (withNotice) {
        m_endtime->setString(readString(payload, "notice"));
        // A notice 200 wide is centred at 20 + 100 = 120, so its left edge stands at 20; one 100
        // wide would need only 70 and stays at the emblem's 90.
        if (!m_variant.war)   // centred under the emblem, but never past the screen's left edge
            m_endtime->setPositionX(std::max(kEmblemX, kNoticeInset + m_endtime->getContentSize().width / 2));
    }

    const Json& list = readArray(payload, "list");
    // The digits take their tier from the last row of the list; an empty list has no last row to
    // read and gives tier 0.
    const int tier = list.empty() ? 0 : ArenaCell::tierOf(field(list.back(), "bg"));
    const Json& rank = field(payload, "my_rank");
    if (rank.is_number() && toNumber(rank) == 0) {  // the text "0" is a digit, not unranked
        m_rankingSprite = engine::Sprite::create("chImage/norank.png", {160, 60});
        m_rankingSprite->setName("rankingSprite");
        m_rankingSprite->setScale(kUnrankedScale);
        m_rankingSprite->setAnchorPoint({0, 0.5f});
        m_rankAnchor->addChild(m_rankingSprite);
    } else {
        m_rankingNum = ArenaCell::createArtNumLabel(tier);
        m_rankingNum->setName("rankingNum");
        // A reply without `my_rank` leaves the digits empty instead of claiming a rank.
        m_rankingNum->setString(isAbsent(rank) ? "" : toText(rank));
        m_rankingNum->setAnchorPoint({0, 0.5f});
        m_rankAnchor->addChild(m_rankingNum);
    }
    drawBand(readInt(payload, "lock_time"));
}

// Stops the timer before the nodes go. The label and the button are children of the layer and
// leave the screen with it; the three pointers are cleared together, so bandTick() need only test
// the layer.
void ArenaCtrl::removeBand()
{
    unschedule(kBandTimer);
    if (m_alphaLayer)
        m_alphaLayer->removeFromParent();
    m_alphaLayer.reset();
    m_bandLabel.reset();
    m_bandButton.reset();
}

// Replaces any earlier band, so there is one band and one timer at a time. The nodes are built
// even when there is nothing to wait for, but then they stay hidden and no timer starts.
void ArenaCtrl::drawBand(int seconds)
{
    removeBand();
    m_bandSeconds = seconds;
    m_alphaLayer = Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, kBandAlpha},
                                                    engine::Size{m_size.width, kBandHeight});
    m_alphaLayer->setName("alphaLayer");
    // Centres the band on the table: with the table at y 20 and 850 high, the band's lower edge is
    // at 20 + 425 - 140 = 305.
    m_alphaLayer->setPosition(0, m_tableBottom + m_tableHeight / 2 - kBandHeight / 2);
    m_bandLabel = display::newOutlinedLabel(Json(""), kBandFontSize, gameSys().whiteColor, 2);
    m_bandLabel->setName("bandLabel");
    m_bandLabel->setLetterSpacing(-5);
    m_bandLabel->setPosition(m_size.width / 2, kBandHeight / 2 + 50);
    m_alphaLayer->addChild(m_bandLabel);
    CaptionOptions caption;
    caption.label = langCN("langCN1001019");
    UIButtonOptions options;
    options.swallowTouches = true;
    m_bandButton = display::createLabelButton(
        gameSys().btnMidYellow, caption,
        [this](UIButton&) {
            // Only the cross-server arena names itself; the server arena sends the request without
            // parameters.
            std::optional<Json> params;
            if (m_variant.war)
                params = Json{{"is_war", 1}};
            // The handler is empty because this screen draws nothing from the reply here; a
            // finished purchase reaches it through requestFinishAlertCallback().
            sendRequest("show_arena_reset_time", [](const Json&) {}, params);
        },
        options);
    m_bandButton->setName("bandButton");
    m_bandButton->setTouchEnabled(false);        // taps count from the first tick on
    m_bandButton->setPosition(m_size.width / 2, kBandHeight / 2 - 50);
    m_alphaLayer->addChild(m_bandButton);
    if (m_variant.war)
        for (const float y : {kBandHeight, 0.0f}) {  // gold lines along its top and bottom
            auto line = engine::Sprite::create("uiHome/line_gold.png", {750, 6});
            line->setName("bandGoldLine");
            line->setScaleX(line->getContentSize().width > 0 ? m_size.width / line->getContentSize().width : 1);
            line->setPosition(m_size.width / 2, y);
            m_alphaLayer->addChild(line);
        }
    const bool waiting = seconds > 0;
    m_alphaLayer->setVisible(waiting);
    // Written at once, since the first tick comes only after a second and the band would stand
    // without a time until then.
    if (waiting)
        m_bandLabel->setString(langCN("langCN1001018") + CountdownText::countdownText(seconds));
    addChild(m_alphaLayer, 10);
    if (waiting)
        schedule([this](float) { bandTick(); }, 1, engine::Scheduler::kForever, 0, kBandTimer);
}

// Counts one second down. From 3 the band shows 3, then 2, then 1; the third tick reaches 0, hides
// it and ends the timer. The hidden layer stays attached until removeBand() takes it away.
void ArenaCtrl::bandTick()
{
    --m_bandSeconds;
    if (!m_alphaLayer)
        return;
    const bool waiting = m_bandSeconds > 0;
    m_alphaLayer->setVisible(waiting);
    m_bandLabel->setVisible(waiting);
    m_bandButton->setVisible(waiting);
    m_bandButton->setTouchEnabled(waiting);
    if (!waiting) {
        unschedule(kBandTimer);
        return;
    }
    m_bandLabel->setString(langCN("langCN1001018") + CountdownText::countdownText(m_bandSeconds));
}

// Merges into the player's record under the variant's key, making the record if there is none. A
// key the payload lacks keeps its former value, so a partial reply does not erase a wait or a
// count.
void ArenaCtrl::updateUserArena(const Json& payload) const
{
    Json& user = USER_DATA();
    if (!user.is_object())
        user = Json::object();
    Json& arena = user[m_variant.userKey];
    if (!arena.is_object())
        arena = Json::object();
    for (const char* key : {"lock_time", "fight_times", "buy_times"})
        if (has(payload, key))
            arena[key] = payload[key];
}

// Sorts a finished purchase by its `from`. An ended wait removes the band and updates the player's
// record; a bought fight only changes the notice about the fights; any other reply is offered to
// the variant's followUp().
void ArenaCtrl::requestFinishAlertCallback(const Json& reply, const std::string& path)
{
    if (!reply.is_object())
        return;
    const std::string from = readString(reply, "from");
    if (from == "buy_arena_reset_time") {
        removeBand();                             // no band until a reply draws it again
        updateUserArena(reply);
    } else if (from == "buy_arena_fight_once") {
        m_buyTimes->setString(readString(reply, "notice2"));
    } else {
        followUp(reply, path);
    }
}

size_t ArenaCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return kept().rows.size();
}

engine::Size ArenaCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, kRowHeight};
}

std::shared_ptr<engine::TableViewCell> ArenaCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // The cast gives null both when there is no cell to reuse and when the cell is of another
    // class; either way a new one is made.
    auto cell = std::dynamic_pointer_cast<ArenaCell>(table.dequeueCell());
    if (!cell) {
        cell = engine::Node::create<ArenaCell>(engine::Size{table.getViewSize().width, kRowHeight}, m_table);
        // Set once per cell, not per row: the callback gets the touched cell and reads the row
        // from it, so it stays right when the cell is reused.
        cell->cellSelectedCallback = [this](ArenaCell& touched) { tableCellTouched(touched); };
    }
    Json& rows = kept().rows;
    // The kept rows can be replaced after the table counted them; an index past the new end gets a
    // cell without a row.
    if (idx >= rows.size()) {
        cell->setData(nullptr);
        return cell;
    }
    // Not const, because setData() writes `type` and `ico` into the kept row itself.
    Json& row = rows[idx];
    cell->setData(&row);
    // Must follow setData(), which would remove the button again. Tags count from 1, so the row at
    // index 0 gets tag 1, and buttonClickAtIndex() takes the 1 off again.
    cell->setRightButton(field(row, "btn"), static_cast<int>(idx) + 1,
                         [this](int tag) { buttonClickAtIndex(tag); });
    return cell;
}

void ArenaCtrl::tableCellTouched(ArenaCell& cell)
{
    if (toInt(field(cell.row(), "uid")) == 0)
        return;                                   // no player behind the row
    LineupPopup::open(cell.row());
}

// Challenges the player of a row. The rows may have changed since the button was drawn, so the tag
// is checked first: with 10 rows, 1 to 10 are taken, 0 and 11 are ignored.
void ArenaCtrl::buttonClickAtIndex(int index)
{
    const Json& rows = kept().rows;
    if (index < 1 || static_cast<size_t>(index) > rows.size())
        return;
    const Json& row = rows[static_cast<size_t>(index - 1)];
    // BaseCtrl leaves out a parameter without a value, so a missing one travels as "".
    auto valueOr = [](const Json& record, const char* key) { return has(record, key) ? record[key] : Json(""); };
    // `no` is the player's own rank and `tono` the opponent's: someone ranked 57 who taps the row
    // of rank 50 sends 57 and 50, with that row's `uid` as `ruid`.
    const Json params{
        {"no", valueOr(kept().reply, "my_rank")}, {"tono", valueOr(row, "no")}, {"ruid", valueOr(row, "uid")}};
    sendRequest(m_variant.fightPath, &ArenaCtrl::onFight, params);
}

// Creates the screen through the registry by its name, so this file needs no header of it; the
// variant chooses the tab, 1 or 3.
void ArenaCtrl::openRanking()
{
    ScreenRegistry::Request request{contentSize(gameSys().contentSize3), Json(m_variant.rankingTab)};
    AppContext::get().frame().pushCtrl(AppContext::get().screens().create(screen::RankingCtrl, request));
}

// Both arenas open the same modal; the variant's path decides whose rewards it asks for.
void ArenaCtrl::openRules()
{
    auto rules = BaseCtrl::create<ArenaAwardRuleCtrl>(contentSize(gameSys().contentSize2), m_variant.rulesPath,
                                                      langCN(m_variant.rulesTitle));
    AppContext::get().frame().presenModelViewCtrl(rules);
}
