/*
 * Draws one table row that can be refilled as a fund, offer, card or activity record. init builds
 * the lasting parts once: background, content node, title plates and labels. Each fill then stores
 * the record, removes the pieces made for the previous one, writes the labels and adds its own
 * faces and buttons. Offer and card rows finish by restacking their right end, while the activity
 * form moves the shared labels beside its icon. Tap handlers on the state node and extra button
 * read the stored record when tapped, so it must match what the row shows.
 */
#include "app/widgets/shop/FoundationCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceButton.h"
#include "app/widgets/face/FaceCard.h"
#include "app/widgets/reward/RewardState.h"
#include "app/widgets/shop/PayProductRow.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/actions/RepeatForever.h"
#include "engine/animation/Animate.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/ScrollView.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr const char* kBackground = "uiHome/list_item_bg.png";
constexpr float kTextSize = 24;
constexpr engine::Vec2 kCaptionPlate{20, 35};     // the plate's top-left corner from the content's top left
constexpr float kTextLeft = 30;
constexpr engine::Vec2 kFundFace{250, 100};       // from the right edge, and up
constexpr engine::Vec2 kStripOrigin{110, 24};
// Measured from the content node's bottom left, like kStripOrigin, whereas kCaptionPlate counts
// down from the top.
constexpr engine::Vec2 kCardFacesOrigin{65, 24};
constexpr engine::Size kStripSize{380, 130};
constexpr float kAwardScale = 0.7f;
constexpr float kStripGap = 5;
constexpr float kStripStep = 82.6f;               // the scrollable width per award, plus kStripExtra
constexpr float kStripExtra = 79;
constexpr float kOfferButtonY = 90;
constexpr float kCardButtonY = 100;
constexpr float kIconSide = 150;
constexpr float kIconScale = 1.2f;
constexpr float kActivityTextGap = 10;            // from the activity icon's right edge to the texts
constexpr float kGoldLineScale = 0.54f;
constexpr int kFront = 10;                        // the state node over the row's other controls
// The offer and card forms' right end, stacked: the row's text at the top, the state node
// under it and the extra button at the foot, both buttons at a smaller scale to fit the row.
constexpr float kStackScale = 0.8f;
constexpr float kStackTextDrop = 22;              // the text's middle below the content's top
constexpr float kStackStateRise = 18;             // the state node's middle above the content's middle
constexpr float kStackButtonDrop = 50;            // the extra button's middle below it

// Takes a piece off the row and clears its pointer. Both are needed: the pointer alone would keep
// a removed node alive, and stackRightEnd treats a non-null pointer as a piece that is on the row.
// An empty pointer is accepted.
template <class T>
void drop(std::shared_ptr<T>& node)
{
    if (node)
        node->removeFromParent();
    node.reset();
}

std::shared_ptr<engine::Label> textLabel(engine::Color3B color)
{
    auto label = display::newLabel(Json(""), kTextSize);
    label->setColor(color);
    label->enableOutline(2, engine::Label::kBlack);
    return label;
}

// A state node's tap for the rows whose callback takes the row's record.
FoundationCell::RowCallback handingRecord(FoundationCell::RecordCallback onTap)
{
    // The record is read from the row at tap time rather than captured here, so the wrapper needs
    // no copy of it. An empty callback makes the tap do nothing.
    return [onTap = std::move(onTap)](FoundationCell& row) {
        if (onTap)
            onTap(row.curCellData());
    };
}

}  // namespace

// Stores the size and the touch box; the child nodes are made in init().
FoundationCell::FoundationCell(engine::Size size, std::weak_ptr<engine::Node> ableBox)
    : m_size(size), m_ableBox(std::move(ableBox))
{
}

std::shared_ptr<FoundationCell> FoundationCell::create(engine::Size size, std::weak_ptr<engine::Node> ableBox,
                                                       std::string identifier)
{
    auto cell = Node::create<FoundationCell>(size, std::move(ableBox));
    cell->setIdentifier(std::move(identifier));
    return cell;
}

void FoundationCell::init()
{
    engine::TableViewCell::init();
    setContentSize(m_size);
    auto background = engine::Sprite::create(kBackground, {698, 180});
    background->setPosition(m_size.width / 2, m_size.height / 2);
    addChild(background, -1);

    // Heights below are taken from the content node, 5 shorter than the row: a 185 row gives c =
    // 180, which puts the title plate at y = 180 - 35 = 145.
    const float c = contentHeight();
    m_contentNode = engine::Node::create<engine::Node>();
    m_contentNode->setContentSize({m_size.width, c});
    addChild(m_contentNode);

    m_titleBg = engine::Sprite::create("uiHome/activity_title.png", {260, 44});
    m_titleBg->setAnchorPoint({0, 0.5f});
    m_titleBg->setPosition(kCaptionPlate.x, c - kCaptionPlate.y);
    m_contentNode->addChild(m_titleBg);
    m_title = display::newLabel(Json(""), kTextSize, gameSys().fontBold);
    m_title->setColor(gameSys().yellowColor);
    m_title->setAnchorPoint({0, 0.5f});
    m_title->setPosition(kCaptionPlate.x + 15, c - kCaptionPlate.y);
    m_contentNode->addChild(m_title, 1);

    // A second title pair shares the first one's place and starts hidden. The activity form shows
    // this pair and hides the other, and removePieces switches them back.
    m_nicknameShadow = engine::Sprite::create("uiHome/team_sub_title_bug.png", {200, 40});
    m_nicknameShadow->setAnchorPoint({0, 0.5f});
    m_nicknameShadow->setPosition(kCaptionPlate.x, c - kCaptionPlate.y);
    m_nicknameShadow->setVisible(false);
    m_contentNode->addChild(m_nicknameShadow);
    m_title1 = display::newNickNameLabel(Json(""), kTextSize + 4);
    m_title1->setColor(gameSys().redColor);
    m_title1->setAnchorPoint({0, 0.5f});
    m_title1->setPosition(kCaptionPlate.x + 20, c - kCaptionPlate.y);
    m_title1->setVisible(false);
    m_contentNode->addChild(m_title1, 1);

    m_subTitle = textLabel(gameSys().yellowColor);
    m_subTitle->setAnchorPoint({0, 0.5f});
    m_subTitle->setPosition(kTextLeft, c - 2 * kCaptionPlate.y);
    m_contentNode->addChild(m_subTitle, 1);
    m_numLabel = textLabel(gameSys().yellowColor);
    m_numLabel->setAnchorPoint({0, 0.5f});
    m_numLabel->setPosition(kTextLeft, c / 2 - kCaptionPlate.y);
    m_contentNode->addChild(m_numLabel, 1);
    m_desLabel1 = textLabel(gameSys().greenColor);
    m_desLabel1->setAnchorPoint({1, 0.5f});
    m_desLabel1->setPosition(m_size.width - kTextLeft, c / 2 + kCaptionPlate.y);
    m_contentNode->addChild(m_desLabel1, 1);
    m_desLabel = textLabel(gameSys().greenColor);
    m_desLabel->setAnchorPoint({1, 0.5f});
    m_desLabel->setPosition(m_size.width - kTextLeft, c / 2);
    m_contentNode->addChild(m_desLabel, 1);
}

// Puts a fresh state node at the content's middle, at full scale. A caller that wants it elsewhere
// has to move it afterwards, as stackRightEnd does.
void FoundationCell::createStateNode(int state, RowCallback onTap, const Json& caption)
{
    // The old node goes before the state is tested, so state 0 also clears a node left by an
    // earlier call.
    drop(m_stateNode);
    if (!RewardState::showsNode(state))
        return;
    // State 2 picks kind 1, the claim button, and state 3 picks kind 2, the claimed mark. A state
    // such as 4 still shows a node, of kind 0, the greyed button.
    m_stateNode = display::createStateNode(
        RewardState::nodeKind(state),
        [this, onTap = std::move(onTap)](UIButton&) {
            if (onTap)
                onTap(*this);
        },
        m_ableBox, caption);
    // The node is not a UIButton for every kind, so the cast decides whether the touch setting
    // applies.
    if (auto* button = dynamic_cast<UIButton*>(m_stateNode.get()))
        button->setNextResponse(true);   // in front of the extra button: the touch stops here
    m_stateNode->setName("stateNode");
    m_stateNode->setPosition(m_size.width - kStateInset, contentHeight() / 2);
    m_contentNode->addChild(m_stateNode, kFront);
}

// Undoes what a fill adds: the per-record nodes are dropped, the plain title pair is shown again
// and the right-hand labels are reset. It has to run before the new form writes its texts, since
// it blanks m_desLabel1. A new per-record piece needs its own drop here, or it would stay on the
// row under the next record.
void FoundationCell::removePieces()
{
    drop(m_stateNode);
    drop(m_face);
    drop(m_awards);
    drop(m_extraButton);
    drop(m_goldLine);
    drop(m_badge);
    drop(m_mark);
    drop(m_icon);
    drop(m_claimButton);
    m_titleBg->setVisible(true);
    m_title->setVisible(true);
    m_nicknameShadow->setVisible(false);
    m_title1->setVisible(false);
    m_desLabel1->setString("");
    // The activity form anchors this label at its left and the stacked forms move it up, so both
    // anchor and position are restored.
    m_desLabel->setAnchorPoint({1, 0.5f});
    m_desLabel->setPosition(m_size.width - kTextLeft, contentHeight() / 2);
}

// Writes all four labels, so a form that has no use for one passes an empty string to blank what
// the last record left there.
void FoundationCell::setTexts(const std::string& title, const std::string& subTitle, const std::string& num,
                              const std::string& des)
{
    m_title->setString(title);
    m_subTitle->setString(subTitle);
    m_numLabel->setString(num);
    m_desLabel->setString(des);
}

// The fund form: title, text, amount, an optional face and the state node. It keeps the state node
// where createStateNode puts it, as there is no extra button to make room for.
void FoundationCell::setData(const Json& fundRow, RowCallback onTap)
{
    m_curCellData = fundRow;
    // A value that is not an object is stored but draws nothing, and the row keeps its present
    // pieces. The other three fills do the same.
    if (!fundRow.is_object())
        return;
    removePieces();
    setTexts(readString(fundRow, "title"), readString(fundRow, "text"), toText(field(fundRow, "v_money3")), "");
    if (field(fundRow, "face").is_object()) {
        m_face = display::createFace(field(fundRow, "face"));
        m_face->setPosition(m_size.width - kFundFace.x, kFundFace.y);
        m_contentNode->addChild(m_face, 2);
    }
    createStateNode(readInt(fundRow, "button"), std::move(onTap));
}

// Adds the button that the offer and card rows carry besides the state node. It expects
// m_extraButton to be empty, which removePieces sees to, because assigning over a button still on
// the row would leave that one in the content node.
void FoundationCell::placeExtraButton(const std::string& caption, float centreY, RecordCallback onTap)
{
    CaptionOptions label;
    label.label = Json(caption);
    UIButtonOptions options;
    options.ableBox = m_ableBox;
    m_extraButton = display::createLabelButton(
        gameSys().btnMidYellow, label,
        [this, onTap](UIButton&) {
            // Hands over the row's record as it stands at the tap, the same one the state node
            // gives through handingRecord.
            if (onTap)
                onTap(m_curCellData);
        },
        options);
    m_extraButton->setName("extraButton");
    m_extraButton->setPosition(m_size.width - kButtonInset, centreY);
    m_contentNode->addChild(m_extraButton, 3);
}

void FoundationCell::limitPayData(const Json& offerRow, RecordCallback onTap, std::weak_ptr<engine::Node> tipHost)
{
    m_curCellData = offerRow;
    if (!offerRow.is_object())
        return;
    removePieces();
    const PayProductRow offer(offerRow);
    setTexts(offer.title(), langCN("langCN1001229"), "", offer.text());
    createLimitPayAwardNode(offer.award(), std::move(tipHost));
    // The callback is copied, not moved, because the state node below needs it as well.
    placeExtraButton(langCN("langCN1001231"), kOfferButtonY, onTap);
    // Every tap on an offer leads to the recharge screen, so its state node is captioned for that.
    createStateNode(offer.button(), handingRecord(onTap), Json(langCN("langCN1001507")));
    // Has to come last: it rescales and moves the nodes the calls above have just made, and would
    // skip any not yet created.
    stackRightEnd();
}

void FoundationCell::setYuekaData(const Json& cardRow, RecordCallback onTap)
{
    m_curCellData = cardRow;
    if (!cardRow.is_object())
        return;
    removePieces();
    const PayProductRow card(cardRow);
    setTexts(card.title(), langCN("langCN1001232"), "", card.text());
    createAwardNode(card.award());
    placeExtraButton(langCN("langCN1001319"), kCardButtonY, onTap);
    // The state node is the card's purchase check too, so it hands the card row (with its price)
    // and is captioned as a renewal, not as a claim.
    createStateNode(card.button(), handingRecord(onTap), Json(langCN("langCN1001505")));
    stackRightEnd();
}

// The row's text, its state node and its extra button all stand at the right end, at the
// content's middle: stacked, none covers another's text or takes another's tap.
void FoundationCell::stackRightEnd()
{
    // With c = 180 the text's middle is at 158, the state node's at 108 and the extra button's at
    // 40.
    const float c = contentHeight();
    m_desLabel->setPosition(m_size.width - kTextLeft, c - kStackTextDrop);
    // State 0 leaves no node, so there may be nothing to move here.
    if (m_stateNode) {
        m_stateNode->setScale(kStackScale);
        m_stateNode->setPosition(m_size.width - kStateInset, c / 2 + kStackStateRise);
    }
    if (m_extraButton) {
        m_extraButton->setScale(kStackScale);
        m_extraButton->setPosition(m_size.width - kButtonInset, c / 2 - kStackButtonDrop);
    }
}

// Lays the awards out in a strip that scrolls sideways, each one a button that can open a tooltip
// over tipHost. An awards value that is not an array gives an empty strip.
void FoundationCell::createLimitPayAwardNode(const Json& awards, std::weak_ptr<engine::Node> tipHost)
{
    auto strip = engine::ScrollView::create(kStripSize);
    strip->setName("awardStrip");
    strip->setDirection(engine::ScrollView::Direction::Horizontal);
    strip->setBounceable(true);
    strip->setPosition(kStripOrigin);
    const size_t count = awards.is_array() ? awards.size() : 0;
    // Three awards give 82.6 * 3 + 79 = 326.8, which fits the 380 strip; five give 492, so the
    // rest is reached by scrolling.
    strip->setContainerSize({kStripStep * static_cast<float>(count) + kStripExtra, kStripSize.height});
    float left = 0;
    for (size_t i = 0; i < count; ++i) {
        // A copy, because the tap handler below keeps the award beyond this call.
        const Json award = awards[i];
        UIButtonOptions options;
        // Touches are limited to the strip rather than to the list, so an award scrolled out of
        // the strip takes no taps.
        options.ableBox = strip;
        auto face = FaceButton::create(
            award,
            [award, tipHost](UIButton& button) {
                // The host is held weakly, so a waiting handler does not keep it alive; once it is
                // gone the tap does nothing.
                auto host = tipHost.lock();
                if (!host || !has(award, "tips"))
                    return;   // only an award with tips opens a tooltip
                auto tip = engine::Node::create<PropsDetialView>(host->getContentSize());
                const engine::Size size = button.getBoundingBox().size;
                // The point lies 60% across and 30% up the button's box. That box is in the
                // parent's coordinates, so it goes through world space to reach the host's, which
                // also accounts for how far the strip is scrolled.
                const engine::Vec2 point = host->convertToNodeSpace(button.getParent()->convertToWorldSpace(
                    {button.getBoundingBox().minX() + size.width * 0.6f,
                     button.getBoundingBox().minY() + size.height * 0.3f}));
                tip->setInfoNodePosition(point);
                tip->setData(award);
                host->addChild(tip, 1000);
            },
            options);
        face->setScale(kAwardScale);
        face->setAnchorPoint({0, 0});
        face->setPosition(left, 0);
        // The step uses the scaled side plus the gap, since a node's scale does not change its
        // content size.
        left += FaceButton::kSide * kAwardScale + kStripGap;
        strip->getContainer()->addChild(face);
    }
    m_awards = strip;
    m_contentNode->addChild(strip, 2);
}

// Lays a card's awards out as a plain row of faces, without scrolling or tooltips. It fills the
// same m_awards slot as the strip, so one drop in removePieces covers both.
void FoundationCell::createAwardNode(const Json& awards)
{
    auto faces = engine::Node::create<engine::Node>();
    faces->setName("awardFaces");
    faces->setPosition(kCardFacesOrigin);
    const size_t count = awards.is_array() ? awards.size() : 0;
    for (size_t i = 0; i < count; ++i) {
        auto face = display::createFace(awards[i]);
        face->setScale(kAwardScale);
        face->setAnchorPoint({0.5f, 0});
        // The faces are anchored at their centre and the content width is unscaled, hence the
        // factor. The first centre lies one scaled width from the origin, the second two, so faces
        // of equal width touch without a gap.
        face->setPosition(static_cast<float>(i + 1) * kAwardScale * face->getContentSize().width, 0);
        faces->addChild(face);
    }
    m_awards = faces;
    m_contentNode->addChild(faces, 2);
}

std::string FoundationCell::activityMaximum(const Json& record)
{
    const Json& counts = readObject(USER_DATA(), "act_list");
    const std::string ico = toText(field(record, "ico"));
    // The player's own count wins: with ico 3, an act_list entry "3" of 10 and a max_num of 5, the
    // result is "10".
    if (has(counts, ico))
        return toText(field(counts, ico));
    return toText(field(record, "max_num"));
}

// The activity form, laid out around a large icon at the left. Its callback gets 1 for a tap on
// the icon and 2 for the claim button, and both buttons carry the record in their data field.
void FoundationCell::setActivityData(const Json& record, ActivityCallback onTap)
{
    m_curCellData = record;
    if (!record.is_object())
        return;
    removePieces();
    const float c = contentHeight();
    m_titleBg->setVisible(false);
    m_title->setVisible(false);
    m_title1->setVisible(true);
    m_title1->setString(readString(record, "tt"));
    m_nicknameShadow->setVisible(true);
    // The width is read after the text is set. The extra 40 leaves 20 on each side of the name,
    // matching the 20 by which the title is inset from the plate below.
    m_nicknameShadow->setContentSize({m_title1->getContentSize().width + 40, m_nicknameShadow->getContentSize().height});
    auto line = engine::Sprite::create("uiHome/line_gold.png", {600, 6});
    line->setScale(kGoldLineScale);
    line->setAnchorPoint({0, 0.5f});
    line->setPosition(kCaptionPlate.x, c - 1.6f * kCaptionPlate.y);
    m_goldLine = line;
    m_contentNode->addChild(line);

    // The icon button, carrying the record.
    auto iconNode = engine::Node::create<engine::Node>();
    iconNode->setContentSize({kIconSide, kIconSide});
    // The order matters: the second picture is drawn over the first, and the activity's icon over
    // both.
    for (const char* picture : {"uiCardBg/card_face_bg_3.png", "uiCardBg/card_face_bg_3_0.png"}) {
        auto part = engine::Sprite::create(picture, {kIconSide, kIconSide});
        part->setPosition(kIconSide / 2, kIconSide / 2);
        iconNode->addChild(part);
    }
    // An ico that cannot be read as an integer falls back to 0, that is ico_act_0.png.
    auto icon = engine::Sprite::create("uiHome/ico_act_" + std::to_string(asInt64(field(record, "ico")).value_or(0)) +
                                           ".png",
                                       {118, 118});
    icon->setPosition(kIconSide / 2, kIconSide / 2);
    iconNode->addChild(icon);
    if (readInt(record, "light") == 1) {
        // The sprite starts without a picture; the repeating animation supplies its frames.
        auto glow = engine::Sprite::create();
        glow->setName("light");
        glow->setPosition(kIconSide / 2, kIconSide / 2);
        glow->runAction(engine::RepeatForever::create(display::newAnimation("animation/equiplight_ani.plist", 0.1f)));
        iconNode->addChild(glow, 1);
    }
    UIButtonOptions options;
    options.ableBox = m_ableBox;
    m_icon = UIButton::newButtonWithNode(iconNode, [onTap](UIButton& button) {
        if (onTap)
            onTap(1, button);
    }, options);
    m_icon->setName("iconButton");
    m_icon->data = record;
    m_icon->setScale(kIconScale);
    // The scaled icon is 150 * 1.2 = 180 wide, so a centre at 100 puts its left edge at 10.
    m_icon->setPosition(kIconSide * kIconScale / 2 + 10, c / 2);
    m_contentNode->addChild(m_icon, 2);

    // One flag picks the badge and later decides between claim button and title text, so the two
    // cannot disagree.
    const bool claimable = readInt(record, "status") == 1;
    auto badge = engine::Sprite::create(claimable ? "chImage/ico_tg_state4.png" : "chImage/ico_tg_state3.png",
                                        {80, 80});
    badge->setName("badge");
    badge->setAnchorPoint({1, 1});
    badge->setPosition(m_size.width, c);
    m_badge = badge;
    m_contentNode->addChild(badge, 3);

    m_subTitle->setString(readString(record, "txt"));
    m_desLabel->setString(langCN("langCN1001228") + toText(field(record, "num")) + "/" + activityMaximum(record));

    // The texts stand right of the enlarged icon, the progress under the name, and the
    // title text low on the right, under the badge: each clear of the icon, the badge and
    // the button.
    const float textLeft = m_icon->getPositionX() + kIconSide * kIconScale / 2 + kActivityTextGap;
    m_title1->setPositionX(textLeft + 20);
    m_nicknameShadow->setPositionX(textLeft);
    line->setPositionX(textLeft);
    m_subTitle->setPositionX(textLeft + kTextLeft - kCaptionPlate.x);
    m_desLabel->setAnchorPoint({0, 0.5f});
    m_desLabel->setPosition(textLeft + kTextLeft - kCaptionPlate.x, c / 2 - kCaptionPlate.y);
    m_desLabel1->setPositionY(c / 2 - kCaptionPlate.y);
    auto mark = engine::Sprite::create("uiHome/notice_tan_.png", {30, 30});
    // Follows the end of the progress text, so it is placed after that label has its string and
    // position. The mark is 30 wide and its centre lies 15 past the text, so the two just touch.
    mark->setPosition(m_desLabel->getPositionX() + m_desLabel->getContentSize().width + 15, m_desLabel->getPositionY());
    m_mark = mark;
    m_contentNode->addChild(mark, 2);

    // The claim button and the title text share the right end. Returning here leaves m_desLabel1
    // blank, as removePieces set it.
    if (claimable) {
        CaptionOptions label;
        label.label = Json(langCN("langCN1001504"));
        UIButtonOptions claimOptions;
        claimOptions.ableBox = m_ableBox;
        m_claimButton = display::createLabelButton(gameSys().btnMidYellow, label, [onTap](UIButton& button) {
            if (onTap)
                onTap(2, button);
        }, claimOptions);
        m_claimButton->setName("claimButton");
        m_claimButton->data = record;
        m_claimButton->setPosition(m_size.width - kButtonInset, c / 2);
        m_contentNode->addChild(m_claimButton, 3);
        return;
    }
    const Json& title = field(record, "title");
    m_desLabel1->setString(readString(title, "content"));
    // The colour is set on every pass through here, with green when the record gives none that can
    // be read, so a reused row does not keep the last record's colour.
    m_desLabel1->setColor(display::ccColor(field(title, "color")).value_or(gameSys().greenColor));
}
