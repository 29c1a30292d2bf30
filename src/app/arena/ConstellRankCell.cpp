/*
 * Draws one team row: background, place, name, total score and a line of member faces that can be
 * tapped one by one. init makes the content node and the lasting labels once; setData clears the
 * content node and rebuilds the background, the place and the members for the given row. It needs
 * init to have run. A member's button passes that member's own data to the handler given with the
 * row.
 */
#include "app/arena/ConstellRankCell.h"

#include "app/arena/ArenaCell.h"
#include "app/core/state/AppGlobals.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "data/JsonRead.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {
constexpr float kContentLower = 15;
constexpr float kNameRight = 250;
constexpr float kNoAbove = 150;
}  // namespace

ConstellRankCell::ConstellRankCell(engine::Size size, std::weak_ptr<engine::Node> ableBox)
    : m_size(size), m_ableBox(std::move(ableBox))
{
}

std::shared_ptr<engine::CharMapLabel> ConstellRankCell::createArtNumLabel(int tier)
{
    auto label = ArenaCell::createArtNumLabel(tier);
    // The negative spacing draws the digits closer together than the shared maker leaves them.
    label->setLetterSpacing(-10);
    return label;
}

std::string ConstellRankCell::backgroundOf(const Json& row)
{
    const Json& bg = field(row, "bg");
    // An absent bg becomes -1, which falls outside 0 to 3 and so ends at picture 4, as 7 does; bg
    // 1 gives 4 - 1, picture 3.
    const int value = isAbsent(bg) ? -1 : toInt(bg, -1);
    const int n = value >= 0 && value <= 3 ? 4 - value : 4;
    return "uiHome/list_item_bbg_" + std::to_string(n) + ".png";
}

float ConstellRankCell::memberX(size_t i, float width)
{
    // With the content 698 wide the step is 118 + 78 / 4 = 137.5, so members start at 10, 147.5,
    // 285, 422.5 and 560. The fifth ends at 678; a sixth would start at 697.5 and run past the
    // content.
    return kMembersLeft + (kFaceWidth + (width - 620) / 4) * static_cast<float>(i);
}

void ConstellRankCell::init()
{
    engine::TableViewCell::init();
    setContentSize(m_size);
    const GameSys& sys = gameSys();
    m_content = Node::create<engine::Node>();
    m_content->setName("contentNode");
    // The content is 15 lower than the cell and stands at its bottom, which leaves a gap to the
    // row above: a cell of 306 has a content of 291.
    m_content->setContentSize({kContentWidth, m_size.height - kContentLower});
    m_content->setPosition((m_size.width - kContentWidth) / 2, 0);
    addChild(m_content);
    // The labels are children of the cell, so setData's clearing of the content node does not
    // touch them.
    m_nameLabel = display::newOutlinedLabel(Json(""), 36, sys.whiteColor, 2, sys.fontBold);
    m_nameLabel->setName("nameLabel");
    m_nameLabel->setAnchorPoint({1, 0.5f});
    m_nameLabel->setPosition(kNameRight, m_size.height - 45);
    addChild(m_nameLabel, 2);
    auto caption = display::newOutlinedLabel(Json("总积分"), 30, sys.yellowColor, 2);
    caption->setName("scoreCaption");
    // The caption ends at 170 from the right edge and the score starts at 160, so they grow away
    // from each other across a gap of 10.
    caption->setAnchorPoint({1, 0.5f});
    caption->setPosition(m_size.width - 170, m_size.height - 45);
    addChild(caption, 2);
    m_jifenLabel = display::newOutlinedLabel(Json(""), 30, sys.whiteColor, 2);
    m_jifenLabel->setName("jifenLabel");
    m_jifenLabel->setAnchorPoint({0, 0.5f});
    m_jifenLabel->setPosition(m_size.width - 160, m_size.height - 45);
    addChild(m_jifenLabel, 2);
}

void ConstellRankCell::setData(size_t /*index*/, const Json& row, MemberTap onMemberTap)
{
    // Also drops the former row's member buttons, and with them the member data they held.
    m_content->removeAllChildren();
    const engine::Size content = m_content->getContentSize();
    auto background = engine::Sprite::create(backgroundOf(row), {710, 290});
    background->setName("rowBackground");
    background->setPosition(content.width / 2, content.height / 2);
    m_content->addChild(background, -1);
    auto place = createArtNumLabel(1);            // always tier 1's digits
    place->setString(toText(field(row, "no"), "0"));
    place->setAnchorPoint({0, 1});
    place->setPosition(15, content.height - 10);
    m_content->addChild(place, 1);
    m_nameLabel->setString(display::nameText(field(row, "name")));
    m_jifenLabel->setString(readString(row, "score"));

    const GameSys& sys = gameSys();
    const Json& members = readArray(row, "member");
    for (size_t i = 0; i < members.size(); ++i) {
        const Json& member = members[i];
        auto holder = Node::create<engine::Node>();
        holder->setName("member" + std::to_string(i + 1));
        holder->setContentSize({kFaceWidth, kFaceWidth});
        holder->setPosition(memberX(i, content.width), kMembersBottom);
        auto face = display::createNameFace(member, 1, 24, sys.darkColor);
        face->setPosition(0, 0);
        holder->addChild(face);
        auto no = display::newOutlinedLabel(Json("No." + toText(field(member, "no"))), 24, sys.yellowColor, 2);
        no->setName("memberNo");
        no->setPosition(kFaceWidth / 2, kNoAbove);
        holder->addChild(no);
        UIButtonOptions options;
        options.scaleAble = 0;
        options.ableBox = m_ableBox;
        // The handler and the member are captured by copy, because the button lives on after this
        // call and its references have ended. An empty handler makes the tap do nothing.
        auto touch = UIButton::create(engine::Rect{0, 0, kFaceWidth, kFaceWidth},
                                      [onMemberTap, member](UIButton&) {
                                          if (onMemberTap)
                                              onMemberTap(member);
                                      },
                                      options);
        touch->setName("memberTouch");
        // Depth 2 puts the button over the face and the number, which have the default depth.
        holder->addChild(touch, 2);
        m_content->addChild(holder, 2);
    }
}
