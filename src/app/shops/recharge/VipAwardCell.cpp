/*
 * Builds the contents of one list row from a JSON record. A content node made in init carries the
 * pieces, so init has to run before setData. A record with `vip_desc` takes a short path to a
 * picture and a heading; other records get a face, a text, a line and, depending on their status,
 * a claim control.
 */
#include "app/shops/recharge/VipAwardCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/widgets/face/FaceButton.h"
#include "app/widgets/reward/RewardState.h"
#include "data/JsonRead.h"
#include "engine/core/WeakBinding.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayText.h"

namespace {

constexpr float kTextSize = 24;
constexpr float kHeaderTextSize = 22;
constexpr float kHeaderTextDrop = 54;
constexpr float kLineRaise = 3;

}  // namespace

VipAwardCell::VipAwardCell(engine::Size size) : m_size(size) {}

std::shared_ptr<VipAwardCell> VipAwardCell::create(engine::Size size, std::string identifier)
{
    auto cell = engine::Node::create<VipAwardCell>(size);
    cell->setIdentifier(std::move(identifier));
    return cell;
}

void VipAwardCell::init()
{
    engine::TableViewCell::init();
    setContentSize(m_size);
    m_contentNode = engine::Node::create<engine::Node>();
    m_contentNode->setName("content");
    m_contentNode->setContentSize(m_size);
    addChild(m_contentNode);
}

void VipAwardCell::setData(const Json& row, ClaimCallback onClaim, UIButton::Callback onFaceTap,
                           UIButtonOptions faceOptions)
{
    m_row = row;
    // Emptying the parent is not enough: the members share ownership of the old pieces, so without
    // the resets the getters would still return nodes of the previous record.
    m_contentNode->removeAllChildren();
    m_text.reset();
    m_header.reset();
    m_stateNode.reset();
    m_face.reset();
    const float width = m_size.width;
    const float height = m_size.height;

    if (has(row, "vip_desc")) {
        auto art = engine::Sprite::create("uishop/get_title.png");
        art->setName("headerArt");
        art->setAnchorPoint({0.5f, 1});
        // Art 320 wide in a row of 640 is stretched by 2; the test avoids a division by zero when
        // the picture has no width.
        if (art->getContentSize().width > 0)
            art->setScaleX(width / art->getContentSize().width);
        art->setPosition(width / 2, height);
        m_contentNode->addChild(art);
        m_header = display::newOutlinedLabel(field(row, "vip_desc"), kHeaderTextSize, gameSys().yellowColor);
        m_header->setName("header");
        m_header->setPosition(width / 2, height - kHeaderTextDrop);
        m_contentNode->addChild(m_header, 1);
        // A heading row ends here, leaving its face, text and state node null.
        return;
    }

    auto face = FaceButton::create(row, std::move(onFaceTap), std::move(faceOptions));
    face->setName("face");
    face->setScale(kFaceScale);
    face->setAnchorPoint({0.5f, 0.5f});
    face->setPosition(kFaceX, height / 2);
    m_contentNode->addChild(face, 1);
    m_face = face;

    const int kind = RewardState::nodeKind(readInt(row, "status"));
    if (kind > 0) {
        // The button sits inside this row, so its handler binds the row weakly; an owning capture
        // would let the two keep each other alive.
        m_stateNode = display::createStateNode(kind, engine::weakly(this, [onClaim](VipAwardCell& self, UIButton& button) {
            if (onClaim)
                onClaim(self, button);
        }), faceOptions.ableBox);
        m_stateNode->setName("stateNode");
        m_stateNode->setPosition(width - kStateInset, height / 2);
        m_contentNode->addChild(m_stateNode, 2);
    }

    m_text = display::newNickNameLabel(Json(readString(row, "title")), kTextSize);
    m_text->setName("text");
    m_text->setColor(gameSys().yellowColor);
    m_text->setAnchorPoint({0, 0.5f});
    m_text->setHorizontalAlignment(engine::TextHAlign::Left);
    // A row 600 wide gives the text 200 beside a state node and 600 - 140 = 460 without one.
    m_text->setDimensions({kind > 0 ? kNarrowText : width - kWideTextMargin, 0});
    m_text->setPosition(kTextX, height / 2);
    m_contentNode->addChild(m_text, 1);

    auto line = engine::Sprite::create("uiHome/line_gold.png");
    line->setPosition(width / 2, kLineRaise);
    m_contentNode->addChild(line);
}
