/*
 * Draws one place of the war map from a record and opens the screen its link stands for. setData()
 * throws away the whole faceNode and rebuilds it through drawEmpty() or drawGuild(), so whatever
 * hangs under faceNode lives for one record. The drawing sets this node's content size first, and
 * the link and status marks are then placed by that size. A tap goes through openLink(), either
 * straight to a screen or through a request whose reply handler opens one.
 */
#include "app/guild/war/GuiFightRoleNode.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/guild/war/GuiEmptyNode.h"
#include "app/guild/war/UnderlinedLink.h"
#include "app/widgets/face/BigFace.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayGrey.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr engine::Size kMissingArt{300, 400};   // a missing picture still stands and takes taps
constexpr const char* kLight = "fight/fight_result_light.png";
constexpr const char* kDiamond = "uiHome/ico_money_3.png";
constexpr float kLinkTextTop = 27;   // the link's text stands from 2 to about 25 above the foot
constexpr float kMarkHalf = 14;      // half the fighting text's height
constexpr float kBidDrop = 14;       // the bid's middle under the foot
// The names setStatus() searches for when it clears old marks; a new kind of mark has to be listed
// here, or it stays beside the next one.
constexpr const char* kMarkNames[]{"turningLight", "fightingText", "statusImage"};

struct LinkKind {
    int kind;
    const char* caption;
};
constexpr std::array kLinks{LinkKind{GuiFightRoleNode::kLinkChallenger, "langCN10043"},
                            LinkKind{GuiFightRoleNode::kLinkMembers, "langCN10044"},
                            LinkKind{GuiFightRoleNode::kLinkRecords, "langCN10045"}};

}  // namespace

void GuiFightRoleNode::init()
{
    BaseCtrl::init();
    setName(className());
    setAnchorPoint({0, 0});
    setData(faceData);
}

// The height is stored as well as applied, so it may be set before the first drawing, and
// setData() can give it to each new faceNode.
void GuiFightRoleNode::setFaceNodeRaise(float y)
{
    m_faceRaise = y;
    if (faceNode)
        faceNode->setPositionY(y);
}

void GuiFightRoleNode::setData(const Json& record)
{
    if (faceNode)
        faceNode->removeFromParent();
    // The status returns to 0 before drawing; otherwise setStatus() would take an unchanged status
    // as already shown and leave the new figure unmarked.
    roleType = 0;
    m_picture.reset();
    rankLabel.reset();
    biddingMoneyText.reset();
    m_link.reset();
    // init() passes faceData itself as the record; the conditional makes a copy before the
    // assignment, so the source isn't overwritten while it is being read.
    faceData = record.is_object() ? record : Json::object();
    m_guild = GuildWarGuild::read(faceData);
    faceNode = engine::Node::create<engine::Node>();
    faceNode->setName("faceNode");
    faceNode->setPosition(0, m_faceRaise);
    addChild(faceNode, 1);
    if (m_guild.setType == GuildWarGuild::kEmpty)
        drawEmpty();
    else
        drawGuild();
}

// An empty place gets the card and a title 6 above it, with no picture, bid or link, so picture()
// and link() return null for it.
void GuiFightRoleNode::drawEmpty()
{
    auto card = engine::Node::create<GuiEmptyNode>();
    const engine::Size size = card->getContentSize();
    faceNode->addChild(card, 1);
    setContentSize(size);
    faceNode->setContentSize(size);
    rankLabel = display::newOutlinedLabel(Json(m_guild.title), gameSys().fontSize24, gameSys().whiteColor, 2);
    rankLabel->setName("rankLabel");
    rankLabel->setAnchorPoint({0.5f, 0});
    rankLabel->setPosition(size.width / 2, size.height + 6);
    faceNode->addChild(rankLabel, 2);
}

void GuiFightRoleNode::drawGuild()
{
    const bool king = m_guild.setType == GuildWarGuild::kKing;
    auto picture = display::createBigFace(m_guild.face);
    engine::Size art = picture->getContentSize();
    // A picture with no size takes 300 by 400 instead; at a scale of 0.5 the figure then measures
    // 150 by 200, and the link and labels still have somewhere to stand.
    if (art.width <= 0 || art.height <= 0)
        art = kMissingArt;
    const float scale = m_guild.scale;
    const engine::Size size{art.width * scale, art.height * scale};
    picture->setName("picture");
    picture->setAnchorPoint({0, 0});
    picture->setPosition(0, 0);
    picture->setScale(scale);
    faceNode->addChild(picture, 1);
    m_picture = picture;
    setContentSize(size);
    faceNode->setContentSize(size);
    // Breathing, after a short wait: the height dips to 98 % and back, a second a cycle.
    engine::Node* breathing = picture.get();
    // The call holds a plain pointer because the action runs on the picture itself; a shared one
    // would have the picture's own action own the picture. The endless cycle is started from
    // inside the call as a separate action, so the wait happens once and isn't part of the cycle.
    picture->runAction(engine::Sequence::create(
        {engine::Delay::create(kBreathDelay), engine::Call::create([breathing, scale] {
             breathing->runAction(engine::RepeatForever::create(
                 engine::Sequence::create({engine::ScaleTo::create(0.5f, scale, scale * 0.98f),
                                           engine::ScaleTo::create(0.5f, scale, scale)})));
         })}));

    const GameSys& sys = gameSys();
    rankLabel = display::newOutlinedLabel(Json(king ? langCN("langCN10041") : m_guild.title), 26, sys.yellowColor, 2);
    rankLabel->setName("rankLabel");
    auto name = display::newOutlinedLabel(Json(m_guild.guildName), gameSys().fontSize24, sys.whiteColor, 2);
    name->setName("guildName");
    if (king) {
        // At the figure's right side, the name under the title, both above the link's text
        // at the figure's foot (wider than a small figure).
        name->setAnchorPoint({0, 0});
        name->setPosition(size.width, kLinkTextTop);
        rankLabel->setAnchorPoint({0, 0});
        rankLabel->setPosition(size.width, kLinkTextTop + name->getContentSize().height);
    } else {
        // The title stands on the figure's top edge and the name just under it.
        rankLabel->setAnchorPoint({0.5f, 0});
        rankLabel->setPosition(size.width / 2, size.height);
        name->setAnchorPoint({0.5f, 1});
        name->setPosition(size.width / 2, size.height);
    }
    faceNode->addChild(rankLabel, 3);
    faceNode->addChild(name, 3);

    if (!king) {
        auto bid = engine::Node::create<engine::Node>();
        bid->setName("bid");
        bid->setScale(0.8f);
        bid->setPosition(size.width - 10, -kBidDrop);   // under the link, clear of the status marks
        auto icon = engine::Sprite::create("uiHome/ico_money_" + std::to_string(m_guild.moneyType) + ".png", {40, 40});
        icon->setAnchorPoint({1, 0.5f});
        biddingMoneyText = display::newOutlinedLabel(Json("x" + m_guild.vMoney3), gameSys().fontSize24, sys.yellowColor, 2);
        biddingMoneyText->setName("biddingMoneyText");
        biddingMoneyText->setAnchorPoint({1, 0.5f});
        // The text ends at the bid's origin and the icon sits 4 to the left of it: a text 60 wide
        // puts the icon's right edge at -64, before the bid's scale of 0.8.
        icon->setPosition(-biddingMoneyText->getContentSize().width - 4, 0);
        bid->addChild(icon);
        bid->addChild(biddingMoneyText);
        faceNode->addChild(bid, 3);
    }

    int kind = kLinkChallenger;
    if (king)
        kind = kLinkMembers;
    else if (m_guild.warState == 22)
        kind = kLinkRecords;
    setCheckTextBtn(kind);
    if (m_guild.atkStatus)
        setStatus(*m_guild.atkStatus);
}

void GuiFightRoleNode::setCheckTextBtn(int kind)
{
    if (m_link)
        m_link->removeFromParent();
    const char* caption = nullptr;
    for (const LinkKind& entry : kLinks)
        if (entry.kind == kind)
            caption = entry.caption;
    if (!caption)
        return;
    // The link is given the figure's size and centred on it, and hangs under faceNode so that the
    // next setData() clears it.
    const engine::Size size = getContentSize();
    m_link = UnderlinedLink::create(langCN(caption), 24, gameSys().greenColor, [this, kind](UIButton&) { openLink(kind); },
                                    size);
    m_link->setName("checkTextBtn");
    m_link->setPosition(size.width / 2, size.height / 2);
    faceNode->addChild(m_link, 4);
}

// The challenger and records links need data from the server first and open their screens in
// onTeam() and onPkList(); the members screen gets the guild's id and opens at once.
void GuiFightRoleNode::openLink(int kind)
{
    const Json params{{"gid", m_guild.gid}};
    if (kind == kLinkChallenger)
        sendRequest("/guild/war_guild_team", &GuiFightRoleNode::onTeam, params);
    else if (kind == kLinkRecords)
        sendRequest("/guild/pk_list", &GuiFightRoleNode::onPkList, params);
    else if (kind == kLinkMembers)
        AppContext::get().frame().presenModelViewCtrl(
            AppContext::get().screens().create(screen::GuiMemberCtrl, {std::nullopt, Json{{"mode", 1}, {"gid", m_guild.gid}}}));
}

void GuiFightRoleNode::onTeam(const Json& reply)
{
    AppContext::get().frame().presenModelViewCtrl(AppContext::get().screens().create(
        screen::GuiTeamPosCtrl, {std::nullopt, Json{{"reply", reply}, {"readOnly", true}}}));
}

void GuiFightRoleNode::onPkList(const Json& reply)
{
    AppContext::get().frame().presenModelViewCtrl(
        AppContext::get().screens().create(screen::GuiFightResult, {std::nullopt, Json{{"reply", reply}}}));
}

void GuiFightRoleNode::setStatus(const Json& status)
{
    if (m_guild.setType == GuildWarGuild::kEmpty)
        return;
    // readInt() looks a value up by key, so the bare status is wrapped in an object to get the
    // same conversion.
    const int value = readInt(Json{{"s", status}}, "s");   // absent or not a number: 0
    // Leaving when the value is already shown keeps the running light turning without a restart.
    if (value < 1 || value > 3 || value == roleType)
        return;
    roleType = value;
    for (const char* name : kMarkNames)
        while (auto* mark = faceNode->getChildByName(name))
            mark->removeFromParent();

    // A figure 200 high puts the mark at 70; one 120 high would give 30, so the floor of 41
    // applies.
    const engine::Size size = getContentSize();
    // Just under the middle, above the link's text at the figure's foot.
    const engine::Vec2 markPoint{size.width / 2, std::max(size.height / 2 - 30, kLinkTextTop + kMarkHalf)};
    // Status 1 gets the light and the fighting text, 2 the light and a success picture, 3 a
    // failure picture over the darkened figure.
    if (value != 3) {
        auto light = engine::Sprite::create(kLight, {400, 400});
        light->setName("turningLight");
        light->setScale(kLightScale);
        light->setPosition(size.width / 2, size.height / 2);
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(2, 270)));
        faceNode->addChild(light, 0);   // behind the picture
    }
    if (value == 1) {
        auto text = display::newOutlinedLabel(Json(langCN("langCN10042")), 26, gameSys().yellowColor, 2);
        text->setName("fightingText");
        text->setPosition(markPoint);
        faceNode->addChild(text, 5);
        return;
    }
    if (value == 3 && m_picture)
        display::darkNode(m_picture.get());
    const bool king = m_guild.setType == GuildWarGuild::kKing;
    const char* image = value == 3 ? "uiHome/guild_fail.png"
                                   : (king ? "uiHome/guild_sucessForKing.png" : "uiHome/guild_sucess.png");
    auto mark = engine::Sprite::create(image, {160, 80});
    mark->setName("statusImage");
    mark->setScale(0.8f);
    mark->setPosition(markPoint);
    faceNode->addChild(mark, 5);
}

// The float hangs under this node and not under faceNode, so a setData() while it rises doesn't
// cut it off; RemoveSelf clears both parts at the end.
void GuiFightRoleNode::showPrice(int amount)
{
    const engine::Size size = getContentSize();
    auto icon = engine::Sprite::create(kDiamond, {40, 40});
    icon->setName("priceIcon");
    auto text = display::newOutlinedLabel(Json("+" + std::to_string(amount)), 28, gameSys().yellowColor, 2);
    text->setName("priceText");
    // Icon and text are centred as one line: with widths of 40 and 60, half is 50, so their
    // centres stand 30 left and 20 right of the middle.
    const float half = (icon->getContentSize().width + text->getContentSize().width) / 2;
    icon->setPosition(size.width / 2 - half + icon->getContentSize().width / 2, 50);
    text->setPosition(size.width / 2 + half - text->getContentSize().width / 2, 50);
    // The casts give both pairs one type, which the braced list needs. The parts drift 10 outwards
    // each while they rise from 50 to 150.
    for (const auto& [node, drift] : {std::pair{std::static_pointer_cast<engine::Node>(icon), -10.f},
                                      std::pair{std::static_pointer_cast<engine::Node>(text), 10.f}}) {
        node->runAction(engine::Sequence::create({engine::MoveTo::create(0.5f, {node->getPosition().x + drift, 150}),
                                                  engine::FadeOut::create(0.1f), engine::RemoveSelf::create()}));
        addChild(node, 100);
    }
}
