/*
 * Builds the guild war map and keeps its figures in step with the server. init lays out the head,
 * the title plate, the buttons and the bottom bar, then passes the king record and the challenger
 * list to initKing and updateTop5. Socket pushes come back to the same two methods, while a
 * refresh goes to the bar and updateTop5. The stored list m_top5 and the figures in m_places share
 * their order, so entry i belongs to figure i; lookups by guild id depend on that.
 */
#include "app/guild/war/GuiFightCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/socket/PacketType.h"
#include "app/core/socket/SocketService.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/head/HeadView.h"
#include "app/widgets/head/UserInfoView.h"
#include "app/guild/war/GuiFightBottomCtrl.h"
#include "app/guild/war/GuiFightRoleNode.h"
#include "app/guild/war/GuildWarGuild.h"
#include "app/widgets/board/RuleTipsCtrl.h"
#include "app/widgets/board/WorldGuildChannels.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <string>

namespace {

constexpr const char* kBackground = "uiStage/guildFight_bg.jpg";
constexpr const char* kTitlePlate = "welcome/serverbarbg.png";
constexpr const char* kBackButton = "uiStage/button_ico_back_0.png";
constexpr const char* kRulesButton = "uiHome/guild_i.png";
constexpr engine::Size kPlateSize{600, 80};
constexpr engine::Size kButtonSize{80, 80};
constexpr int kRulesKind = 5;
// The king stands at depth 2 and the places at 7 down to 3, so the bar at 10 and the top pieces at
// 11 and 12 stay in front of the figures.
constexpr int kFiguresZ = 2;
constexpr int kBarZ = 10;
constexpr int kTopZ = 11;

}  // namespace

// Anything but an object becomes an empty object, so the push handler can later write a state key
// into it.
GuiFightCtrl::GuiFightCtrl(Json index) : m_curData(index.is_object() ? std::move(index) : Json::object()) {}

GuiFightRoleNode* GuiFightCtrl::place(int index) const
{
    // The range is tested before the cast, since a negative int would turn into a huge size_t.
    return index >= 0 && index < kPlaces ? m_places[static_cast<size_t>(index)].get() : nullptr;
}

engine::Vec2 GuiFightCtrl::centre() const
{
    return {getContentSize().width / 2, getContentSize().height / 2};
}

void GuiFightCtrl::init()
{
    BaseCtrl::init();
    setName(className());
    const engine::Size size = display::size();
    // Has to be set before the king and the places are laid out: centre() and the short screen
    // test both read the content size.
    setContentSize(size);
    setTouchOneByOne();
    setBackgroundImage(kBackground, true);

    auto head = BaseCtrl::create<HeadView>(weak_from_this());
    head->setAnchorPoint({0.5f, 1});
    head->setPosition(size.width / 2, size.height);
    addChild(head, kTopZ);
    topBar = head;

    const float plateY = size.height - HeadView::kSize.height - kPlateSize.height / 2;
    auto plate = engine::Sprite::create(kTitlePlate, kPlateSize);
    plate->setPosition(size.width / 2, plateY);
    addChild(plate, kTopZ);
    auto title = display::newOutlinedLabel(Json(langCN("langCN10029")), gameSys().fontSize30, gameSys().whiteColor, 1,
                                           gameSys().fontBold);
    title->setName("warTitle");
    title->setPosition(kPlateSize.width / 2, kPlateSize.height / 2);
    plate->addChild(title);
    auto backButton = UIButton::newButton(kBackButton, [this](UIButton&) { back(); }, {}, kButtonSize);
    backButton->setName("warBack");
    // 600 / 2 - 80 / 2 puts this button 260 right of the middle, at the end of the plate; the
    // rules button mirrors it on the left.
    backButton->setPosition(size.width / 2 + kPlateSize.width / 2 - kButtonSize.width / 2, plateY);
    addChild(backButton, kTopZ + 1);
    auto rules = UIButton::newButton(kRulesButton, [](UIButton&) {
        AppContext::get().frame().presenModelViewCtrl(
            RuleTipsCtrl::create(gameSys().contentSize1.value_or(display::size()), kRulesKind));
    }, {}, kButtonSize);
    rules->setName("warRules");
    rules->setPosition(size.width / 2 - kPlateSize.width / 2 + kButtonSize.width / 2, plateY);
    addChild(rules, kTopZ + 1);

    // The bar only knows a guild id and an amount when a bid is raised; this controller finds the
    // figure that belongs to the id.
    guiFightBottomCtrl = BaseCtrl::create<GuiFightBottomCtrl>(
        m_curData, engine::weakly(this, [](GuiFightCtrl& self, const Json& gid, int amount) {
            self.showPriceCallBack(gid, amount);
        }));
    guiFightBottomCtrl->setPosition(0, 0);
    addChild(guiFightBottomCtrl, kBarZ);

    initKing(field(m_curData, "war_king"));
    const Json& current = field(m_curData, "current");
    if (has(current, "top5"))
        updateTop5(field(current, "top5"));
}

void GuiFightCtrl::freeCustomData()
{
    if (isFreed())
        return;                           // freed by its back button before the stack pops it
    // The pointer is reset as well as freed because the status and refresh paths test it before
    // they use the bar.
    if (guiFightBottomCtrl) {
        guiFightBottomCtrl->freeCustomData();
        guiFightBottomCtrl.reset();
    }
    if (topBar) {
        topBar->freeCustomData();
        topBar.reset();
    }
    gameState().modules().replace("UserInfoView");   // the top bar's player panel
    BaseCtrl::freeCustomData();
}

void GuiFightCtrl::addSocket()
{
    // The service is handed this very pointer, and removeSocket passes the same one to withdraw
    // it.
    AppContext::get().socket().addSocketController(this);
}

void GuiFightCtrl::removeSocket()
{
    AppContext::get().socket().removeSocketController(this);
}

void GuiFightCtrl::setDanmuData()
{
    setWorldGuildChannels();
}

// ---- the king and the places

void GuiFightCtrl::initKing(const Json& record)
{
    // A record that is not an object leaves the present king standing.
    if (!record.is_object())
        return;
    // The new record is compared with the stored one by guild. If the guild is the same, figure
    // and stored record both stay and only the status changes; otherwise the old figure is taken
    // off before a new one is made.
    if (kingNode && GuildWarGuild::read(war_king).sameGuild(field(record, "gid"))) {
        kingNode->setStatus(2);           // the king kept the title
        return;
    }
    if (kingNode)
        kingNode->removeFromParent();
    war_king = record;
    // Written before the figure is created, because the figure is built from this record.
    war_king["setType"] = GuildWarGuild::kKing;
    kingNode = BaseCtrl::create<GuiFightRoleNode>(war_king);
    kingNode->setName("warKing");
    kingNode->setPosition(centre() + kKingOffset);
    addChild(kingNode, kFiguresZ);
}

Json GuiFightCtrl::placeRecord(const Json& list, int index) const
{
    // Callers pass 0 to 4; a negative index would not survive this cast.
    const size_t at = static_cast<size_t>(index);
    if (at < list.size() && list[at].is_object()) {
        Json record = list[at];
        record["setType"] = GuildWarGuild::kChallenger;
        // The entry itself does not supply the war state: it is copied in from m_curData, so a new
        // state shows only after the records are made again.
        record["war_state"] = readInt(m_curData, "state");
        return record;
    }
    // A place with no entry still gets a record. With two entries in the list, index 2 gives an
    // empty place whose title starts with "3".
    return {{"setType", GuildWarGuild::kEmpty}, {"title", std::to_string(index + 1) + langCN("langCN10030")}};
}

void GuiFightCtrl::initTop5(const Json& list)
{
    const engine::Size size = getContentSize();
    // A 768 by 1024 screen counts as short, as 1024 is below 1.34 * 768 = 1029; 640 by 1136 does
    // not, as the limit there is 858.
    const bool shortScreen = size.height <= 1.34f * size.width;
    for (int i = 0; i < kPlaces; ++i) {
        auto figure = BaseCtrl::create<GuiFightRoleNode>(placeRecord(list, i));
        figure->setName("warPlace" + std::to_string(i + 1));
        figure->setPosition(centre() + kPlaceOffsets[static_cast<size_t>(i)]);
        // Only the last place, which has the lowest offset, is shrunk and has its face raised.
        if (i == kPlaces - 1 && shortScreen) {
            figure->setScale(kShortScreenPlaceScale);
            figure->setFaceNodeRaise(kShortScreenFaceRaise);
        }
        // Depth falls from 7 for the first place to 3 for the fifth, so an earlier place covers a
        // later one where they overlap.
        addChild(figure, kFiguresZ + kPlaces - i);
        m_places[static_cast<size_t>(i)] = figure;
    }
}

void GuiFightCtrl::updateTop5(const Json& list)
{
    if (!list.is_array())
        return;
    // After a state change the argument is m_top5 itself, and the call then serves only to redraw
    // the places.
    m_top5 = list;
    // initTop5 fills the five places in one go, so the first one tells whether they exist.
    if (!m_places[0]) {
        initTop5(list);
        return;
    }
    // Goes over the five places whatever the length of the list: after a list of three, the fourth
    // and fifth turn empty.
    for (int i = 0; i < kPlaces; ++i)
        m_places[static_cast<size_t>(i)]->setData(placeRecord(list, i));
}

GuiFightRoleNode* GuiFightCtrl::getTop5GuildRoleByGid(const Json& gid) const
{
    // m_top5 is not an array until the first list has arrived, and then there is no figure to
    // find.
    if (isAbsent(gid) || !m_top5.is_array())
        return nullptr;
    for (size_t i = 0; i < m_top5.size() && i < kPlaces; ++i)
        if (sameIdAsNumber(field(m_top5[i], "gid"), gid))
            return m_places[i].get();
    return nullptr;
}

void GuiFightCtrl::setTop5GuildStatusAndZb(const Json& pushData)
{
    // The report is shown before the attacker is looked up, so a fight by a guild outside the five
    // places still reaches the bar.
    if (guiFightBottomCtrl)
        guiFightBottomCtrl->zhibo(field(pushData, "title"), field(pushData, "txt"));
    const Json& gid = field(pushData, "atk_gid");
    GuiFightRoleNode* figure = getTop5GuildRoleByGid(gid);
    if (!figure)
        return;
    figure->setStatus(field(pushData, "atk_status"));
    // The status stays with the guild's entry, so a redraw of the places keeps it.
    for (Json& entry : m_top5)
        if (entry.is_object() && sameIdAsNumber(field(entry, "gid"), gid) && has(pushData, "atk_status")) {
            entry["atk_status"] = pushData["atk_status"];
            // Stops at the first match, the same entry that getTop5GuildRoleByGid chose for the
            // figure.
            break;
        }
}

void GuiFightCtrl::showPriceCallBack(const Json& gid, int amount)
{
    // A bid by a guild that holds no place is passed over.
    if (GuiFightRoleNode* figure = getTop5GuildRoleByGid(gid))
        figure->showPrice(amount);
}

// ---- pushes, refresh and leaving

void GuiFightCtrl::socketReceiveCallback(int packetType, const Json& body)
{
    if (isFreed())
        return;
    const Json& data = field(body, "data");
    switch (packetType) {
    case PacketType::PK_PushGuildWarAucting:
        if (data.is_object())
            updateTop5(field(data, "top5"));
        break;
    case PacketType::PK_PushGuildWarFight:
        if (!guiFightBottomCtrl || !data.is_object())
            break;
        // When the fight is over the king is settled first, then the report and the attacker's
        // status follow.
        if (readInt(data, "is_end") == 1)
            initKing(field(data, "war_king"));
        setTop5GuildStatusAndZb(data);
        if (has(data, "state")) {
            // Stored before the redraw, because placeRecord reads it from here. The redraw also
            // comes after the status was written into m_top5, or the figures would go back to the
            // old one.
            m_curData["state"] = data["state"];
            updateTop5(m_top5);
        }
        break;
    case PacketType::PK_ServerAcceptLogin:
        resetRequest();                   // back after a reconnection: what was pushed meanwhile is lost
        break;
    default:
        break;                            // the ping answer and the war logout answer among them
    }
}

void GuiFightCtrl::resetRequest()
{
    // Asks for the whole index again instead of trying to work out which pushes were missed.
    sendRequest("guild_war_index", &GuiFightCtrl::onRefresh);
}

void GuiFightCtrl::onRefresh(const Json& reply)
{
    if (guiFightBottomCtrl)
        guiFightBottomCtrl->setData(reply);
    // A reply without a list leaves the places as they were.
    const Json& current = field(reply, "current");
    if (has(current, "top5"))
        updateTop5(field(current, "top5"));
}

void GuiFightCtrl::back()
{
    // A second press finds the controller freed and does nothing. Freeing it right after the pop
    // also makes socketReceiveCallback ignore pushes that still come in.
    if (isFreed())
        return;
    AppContext::get().socket().exeSocketSendFrom(this, PacketType::PK_ClientGuildWarLogout, Json::object());
    AppContext::get().frame().popCtrl();
    freeCustomData();
}
