/*
 * Builds the common part of a leaderboard row in two stages. init makes the lasting nodes: the
 * touch area, the content node and the name label. drawRow then empties the content node and
 * refills it from a record, so a reused cell never keeps the last player's pictures. Subclasses
 * call init before drawRow or columnX, since both use the content node.
 */
#include "app/widgets/rank/RankRowCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "app/widgets/rank/RankTier.h"
#include "data/JsonRead.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {
constexpr float kRankX = 75;
constexpr float kFaceX = 200;
constexpr float kFaceScale = 0.8f;
constexpr float kUnrankedScale = 0.8f;
constexpr float kNameDrop = 28;
}  // namespace

RankRowCell::RankRowCell(engine::Size size, std::weak_ptr<engine::Node> ableBox, Tapped onTap)
    : m_size(size), m_ableBox(std::move(ableBox)), m_onTap(std::move(onTap))
{
}

// Gives x in the cell's space, not the content node's, because the labels placed with it are
// children of the cell. In a row 750 wide the content starts at (750 - 698) / 2 = 26, so the
// column is at 306.
float RankRowCell::columnX() const
{
    return m_content->getPositionX() + kColumnX;
}

void RankRowCell::init()
{
    engine::TableViewCell::init();
    setContentSize(m_size);
    UIButtonOptions options;
    options.scaleAble = 0;
    options.ableBox = m_ableBox;
    auto touch = UIButton::create(engine::Rect{0, 0, m_size.width, m_size.height},
                                  [this](UIButton&) {
                                      // The index is read at the moment of the tap, so a reused
                                      // cell reports the row it shows now.
                                      if (m_onTap)
                                          m_onTap(getIdx());
                                  },
                                  options);
    touch->setName("rowTouch");
    // The negative order keeps the touch area behind the row's content.
    addChild(touch, -1);
    m_content = Node::create<engine::Node>();
    m_content->setName("contentNode");
    m_content->setContentSize({kContentWidth, m_size.height});
    m_content->setPosition((m_size.width - kContentWidth) / 2, 0);
    addChild(m_content);
    m_name = display::newOutlinedLabel(Json(""), 28, gameSys().whiteColor, 2);
    m_name->setName("name");
    m_name->setAnchorPoint({0, 0.5f});
    m_name->setPosition(columnX(), m_size.height / 2 - kNameDrop);
    // Added to the cell and not to m_content, so the removeAllChildren in drawRow leaves the label
    // alive.
    addChild(m_name, 2);
}

bool RankRowCell::isUnranked(const Json& rank)
{
    // A value that gives no number counts as ranked; ownPlace then draws it as digits, or as an
    // empty text when it is absent.
    const auto number = asNumber(rank);
    return number && *number == 0;
}

std::shared_ptr<engine::Node> RankRowCell::ownPlace(const Json& rank, float unrankedScale, float digitsScale)
{
    std::shared_ptr<engine::Node> place;
    if (isUnranked(rank)) {
        place = engine::Sprite::create("chImage/norank.png", {160, 60});
        place->setName("rankingSprite");
        place->setScale(unrankedScale);
    } else {
        auto digits = RankTier::createArtNumLabel(0);
        digits->setName("rankingNum");
        digits->setString(isAbsent(rank) ? "" : toText(rank));
        digits->setScale(digitsScale);
        place = digits;
    }
    place->setAnchorPoint({0, 0.5f});
    return place;
}

void RankRowCell::drawRow(const Json& row, int tier, bool unrankedPicture)
{
    m_content->removeAllChildren();
    auto background = RankTier::CreateBgSprite(tier);
    background->setTag(tier);
    // The sprite is anchored at its bottom centre, so x 349 centres it. Being 710 wide against
    // 698, it overhangs the content by 6 on each side.
    background->setPosition(kContentWidth / 2, 0);
    m_content->addChild(background, -1);

    const Json& no = field(row, "no");
    // The type is tested before the value is converted, so a text or a missing place goes to the
    // digits branch.
    if (unrankedPicture && no.is_number() && toNumber(no) == 0) {   // the text "0" is drawn as a digit
        auto unranked = engine::Sprite::create("chImage/norank.png", {160, 60});
        unranked->setName("rankingSprite");
        unranked->setScale(kUnrankedScale);
        unranked->setPosition(kRankX, m_size.height / 2);
        m_content->addChild(unranked, 1);
    } else {
        auto digits = RankTier::createArtNumLabel(tier);
        digits->setString(isAbsent(no) ? "" : toText(no));
        digits->setAnchorPoint({0.5f, 0.5f});
        digits->setPosition(kRankX, m_size.height / 2);
        m_content->addChild(digits, 1);
    }

    const Json& face = field(row, "face");
    // A missing or malformed face is replaced by an empty object, so createFace is given an object
    // in either case.
    auto faceNode = display::createFace(face.is_object() ? face : Json::object());
    faceNode->setName("rowFace");
    faceNode->setScale(kFaceScale);
    faceNode->setPosition(kFaceX, m_size.height / 2);
    m_content->addChild(faceNode, 1);
    m_name->setString(display::slotText(readString(row, "nickname"), display::kNameChars));
    m_name->setColor(display::nickNameColor(field(face, "sort")));
    display::setWarKingLabel(row, m_name.get());
}
