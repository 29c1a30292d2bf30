/*
 * Shows one member's war buffs and sends the player's inspirations. init builds the board with
 * stand-by texts and requests the figures, which applyReply puts on the board. A press on the
 * inspire button goes through inspire to onInspired, which starts the effects and then hands its
 * reply to applyReply too. m_faces and m_buffs are kept in parallel by place and hold what the
 * last reply brought, so onInspired must read them before applyReply replaces them. Replies that
 * come after the board is freed are dropped.
 */
#include "app/guild/war/GuiFightInspireCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr const char* kOpenPath = "/guild/war_inspire";
constexpr const char* kInspirePath = "/guild/war_buff_refresh";
constexpr const char* kInfoPicture = "uiHome/guild_i.png";
constexpr const char* kTokenPicture = "uiHome/guild_guwu.png";
constexpr const char* kEffect = "animation/qianghua_ani.plist";
constexpr const char* kDefaultPrice = "20";
// The centres are 160 apart and balanced around 375, the middle of a board 750 wide; they do not
// follow the screen width.
constexpr float kPlaceX[GuiFightInspireCtrl::kPlaces]{135, 295, 455, 615};
constexpr float kPlaceDrop = 280;
constexpr float kIntroDrop = 110;
constexpr float kInfoGap = 33;
constexpr float kPanelNarrower = 100;
constexpr float kPanelHeight = 200;
constexpr float kContentWidth = 250;
constexpr float kSideInset = 50;
constexpr float kHoldingsY = 110;
constexpr float kPriceY = 80;
constexpr float kButtonY = 40;
constexpr int kSmallText = 18;
constexpr int kPlaceholderKind = 100;
constexpr int kPlaceholderPicture = 14;
constexpr float kPlaceholderScale = 0.9f;
constexpr int kTipDepth = 100;
constexpr int kEffectDepth = 30;

// A free function, because the constructor needs the size for its base class before the object's
// own members exist.
engine::Size boardSize()
{
    return {display::size().width, GuiFightInspireCtrl::kHeight};
}

std::shared_ptr<engine::Label> smallLabel(const std::string& text, const std::string& name)
{
    auto label = display::newLabel(Json(text), kSmallText);
    label->setName(name);
    label->setAnchorPoint({0, 0.5f});
    return label;
}

}  // namespace

GuiFightInspireCtrl::GuiFightInspireCtrl(Json target, BuffsCallback callback)
    : HeadBoardCtrl(boardSize(), Json(langCN("langCN10031")), [] { AppContext::get().frame().dismissModelViewCtrl(); }),
      m_callback(std::move(callback))
{
    if (target.is_object() && has(target, "uid")) {
        // Only uid and gid are taken over, so other keys of the target do not get into the
        // requests.
        m_target = Json{{"uid", field(target, "uid")}};
        if (has(target, "gid"))
            m_target["gid"] = field(target, "gid");
    } else {
        m_target = Json{{"uid", field(USER_DATA(), "uid")}};
    }
}

void GuiFightInspireCtrl::init()
{
    // Has to run first: contentNode is dereferenced on the next line.
    HeadBoardCtrl::init();
    engine::Node& board = *contentNode;
    const engine::Size size = board.getContentSize();
    const GameSys& sys = gameSys();

    auto intro = display::newLabel(Json(langCN("langCN10032")), infoLableTextSize);
    intro->setName("inspireIntro");
    intro->setColor(sys.yellowColor);
    intro->setPosition(size.width / 2, size.height - kIntroDrop);
    board.addChild(intro, 2);
    m_info = UIButton::newButton(kInfoPicture, [this](UIButton&) { showInfo(); });
    m_info->setName("infoButton");
    // Measured from the right edge of the intro text, so the button follows the length of the
    // text; the intro must have its position by now.
    m_info->setPosition(intro->getBoundingBox().maxX() + kInfoGap, intro->getPositionY());
    board.addChild(m_info, 2);

    auto panel = display::scale9Dark1Bg({size.width - kPanelNarrower, kPanelHeight});
    panel->setName("buffPanel");
    // Uses the same drop as the row of faces, so panel and faces move together when kPlaceDrop
    // changes.
    panel->setPosition(kPanelNarrower / 2, size.height - kPlaceDrop - kPanelHeight / 2);
    board.addChild(panel, 1);

    m_content = display::newLabel(Json(""), kSmallText);
    m_content->setName("inspireContent");
    m_content->setColor(sys.yellowColor);
    m_content->setDimensions({kContentWidth, 0});
    m_content->setAnchorPoint({0, 0.5f});
    m_content->setPosition(kSideInset, kHoldingsY - 15);
    board.addChild(m_content, 2);

    const float right = size.width / 2 + 60;
    m_holdings = smallLabel(langCN("langCN10033"), "holdingsLabel");
    m_holdings->setPosition(right, kHoldingsY);
    board.addChild(m_holdings, 2);
    m_tokenIcon = engine::Sprite::create(kTokenPicture, {30, 30});
    m_tokenIcon->setName("tokenIcon");
    // Icon and count stay hidden until a reply tells whether tokens or free inspirations are in
    // use.
    m_tokenIcon->setVisible(false);
    board.addChild(m_tokenIcon, 2);
    m_tokenCount = smallLabel("", "tokenCount");
    m_tokenCount->setVisible(false);
    board.addChild(m_tokenCount, 2);

    m_priceHead = smallLabel(langCN("langCN10034"), "priceHead");
    m_priceHead->setPosition(right, kPriceY);
    board.addChild(m_priceHead, 2);
    // The default price stands here until the first reply, and applyReply falls back on it when a
    // reply names no price.
    m_price = smallLabel(std::string(kDefaultPrice) + langCN("langCN10036"), "priceLabel");
    m_price->setColor(sys.redColor2);   // red, not the magenta redColor
    board.addChild(m_price, 2);
    m_priceTail = smallLabel(langCN("langCN10035"), "priceTail");
    board.addChild(m_priceTail, 2);
    // Needs the price parts, the holdings label and the token icon and count to exist, with both
    // leading labels already in position.
    layOutPriceLine();

    CaptionOptions caption;
    caption.label = langCN("langCN10035");
    m_inspire = display::createLabelButton(sys.btnMidYellow, caption, [this](UIButton&) { inspire(); });
    m_inspire->setName("inspireButton");
    m_inspire->setAnchorPoint({0.5f, 0.5f});
    m_inspire->setPosition(size.width / 2, kButtonY);
    board.addChild(m_inspire, 2);

    // Sent last, when the widgets that applyReply fills are in place. This request names only the
    // member; the guild id goes along with an inspiration.
    sendRequest(kOpenPath, &GuiFightInspireCtrl::applyReply, Json{{"to_uid", field(m_target, "uid")}});
}

void GuiFightInspireCtrl::freeCustomData()
{
    m_help = Json();
    // Releases the callback, and whatever it captured, when the board is freed instead of when it
    // is destroyed.
    m_callback = {};
    gameState().modules().replace("PropsDetialView");
    HeadBoardCtrl::freeCustomData();
}

// Each part of the price line follows the one before it; so does the token count after its icon.
void GuiFightInspireCtrl::layOutPriceLine()
{
    // The labels are anchored at their left edge, so the right edge of one is the x of the next:
    // if the head ends at 500 and the price is 60 wide, the tail starts at 560. Widths change with
    // the text, so this has to run again after the strings are set.
    m_price->setPosition(m_priceHead->getBoundingBox().maxX(), kPriceY);
    m_priceTail->setPosition(m_price->getBoundingBox().maxX(), kPriceY);
    // The icon is 30 wide and placed by its centre, so 17 leaves a gap of 2, the same as between
    // icon and count.
    m_tokenIcon->setPosition(m_holdings->getBoundingBox().maxX() + 17, kHoldingsY);
    m_tokenCount->setPosition(m_tokenIcon->getBoundingBox().maxX() + 2, kHoldingsY);
}

void GuiFightInspireCtrl::inspire()
{
    // The request says only who is inspired. Price and holdings are not sent; the board takes
    // their new values from the reply.
    Json params{{"to_uid", field(m_target, "uid")}};
    if (has(m_target, "gid"))
        params["gid"] = field(m_target, "gid");
    sendRequest(kInspirePath, &GuiFightInspireCtrl::onInspired, params);
}

void GuiFightInspireCtrl::onInspired(const Json& reply)
{
    // The board may have been closed while the request was under way.
    if (isFreed())
        return;
    for (size_t place = 0; place < kPlaces; ++place) {
        // Looks at the buffs as they were before this inspiration. Places without a face and buffs
        // with status 2 get no effect; a missing status counts as 1 and does. Faces with statuses
        // 2, 0 and 1 give effects on the second and third.
        if (!m_faces[place] || readInt(m_buffs[place], "status", 1) == 2)
            continue;
        auto effect = engine::Sprite::create();
        effect->setName("inspireEffect");
        const engine::Vec2 centre = m_faces[place]->getPosition();
        effect->setPosition(centre.x, centre.y + kEffectRise);
        // The sequence ends by removing the sprite from the board, so no pointer to it has to be
        // kept.
        effect->runAction(engine::Sequence::create({display::newAnimation(kEffect, 0.1f), engine::RemoveSelf::create()}));
        contentNode->addChild(effect, kEffectDepth);
    }
    // Comes after the loop because it replaces the faces whose positions the effects use, and the
    // stored statuses.
    applyReply(reply);
}

void GuiFightInspireCtrl::applyReply(const Json& reply)
{
    if (isFreed())
        return;
    const Json& listed = field(reply, "war_buff");
    // If the reply has no list, an empty one is used: the callback receives it and the four places
    // are cleared.
    const Json buffs = listed.is_array() ? listed : Json::array();
    // The whole reply is kept, and showInfo takes the text from it. A reply without tips leaves
    // the earlier help in use.
    if (has(reply, "tips"))
        m_help = reply;
    if (has(reply, "content"))
        m_content->setString(toText(field(reply, "content")));
    // Hands over the list as the server sent it; the name, type and picture set further down go
    // into copies.
    if (m_callback)
        m_callback(buffs);

    engine::Node& board = *contentNode;
    const float y = board.getContentSize().height - kPlaceDrop;
    for (size_t place = 0; place < kPlaces; ++place) {
        // Clearing comes before the check for a buff, so a list of two also removes old faces from
        // the third and fourth places.
        if (m_faces[place])
            m_faces[place]->removeFromParent();
        m_faces[place].reset();
        m_buffs[place] = Json();
        if (place >= buffs.size() || !buffs[place].is_object())
            continue;
        Json buff = buffs[place];
        buff["name"] = field(buff, "tips");
        // The status must be present and 0. A buff with no status at all is drawn as an ordinary
        // one.
        const bool placeholder = has(buff, "status") && readInt(buff, "status") == 0;
        if (placeholder) {
            buff["type"] = kPlaceholderKind;
            buff["ico"] = kPlaceholderPicture;
        }
        m_buffs[place] = buff;
        NameFaceItemOptions options;
        options.fontSize = 22;
        options.facescale = placeholder ? kPlaceholderScale : 1;
        // The press handler keeps its own copy of the buff, so the tip matches this face and does
        // not depend on m_buffs.
        auto face = display::createNameFaceItem(buff, options, [this, buff](UIButton& button) {
            showBuffTip(buff, button);
        }, {}, 18);
        face->setName("buff" + std::to_string(place + 1));
        face->setAnchorPoint({0.5f, 0.5f});
        face->setPosition(kPlaceX[place], y);
        board.addChild(face, 3);
        m_faces[place] = face;
    }

    m_price->setString(toText(field(reply, "need_money"), kDefaultPrice) + langCN("langCN10036"));
    const int freeInspirations = readInt(reply, "free_num");
    // With free_num 3 the label shows the free count and the token parts are hidden. With 0 the
    // icon and count appear, and num 5 reads "x5"; a missing num reads "x0".
    const bool tokens = freeInspirations < 1;
    m_holdings->setString(tokens ? langCN("langCN10037") : langCN("langCN10038") + std::to_string(freeInspirations));
    m_tokenIcon->setVisible(tokens);
    m_tokenCount->setVisible(tokens);
    m_tokenCount->setString("x" + toText(field(reply, "num"), "0"));
    // The new strings have new widths, so the parts are lined up again only after the last of them
    // is set.
    layOutPriceLine();
}

void GuiFightInspireCtrl::showInfo()
{
    if (isAbsent(m_help))
        return;                                   // no help until a reply brings it
    // The tip is sized to the whole controller and added to it, not to contentNode, at a depth of
    // its own.
    auto tip = engine::Node::create<PropsDetialView>(getContentSize());
    tip->setName("inspireTips");
    tip->placeBeside(*m_info);
    tip->setTextData(Json{{"tips", toText(field(m_help, "tips"))}});
    addChild(tip, kTipDepth);
}

void GuiFightInspireCtrl::showBuffTip(const Json& buff, const engine::Node& face)
{
    auto tip = engine::Node::create<PropsDetialView>(getContentSize());
    tip->setName("buffTips");
    tip->placeBeside(face);
    // Works on a copy because the buff is const here, and the assignment makes sure a tips key is
    // present.
    Json shown = buff;
    shown["tips"] = field(buff, "tips");
    tip->setData(shown);
    addChild(tip, kTipDepth);
}
