/*
 * Shows one filling at a time on a board inside a layer that a touch removes. init builds the
 * hidden board, setInfoNodePosition places and reveals it, and a filling then replaces whatever
 * infoNode held. The first three fillings hang their content on the board, while createFightTips
 * builds a panel of its own, takes over the board's position and hides the board. Placing
 * therefore has to come before createFightTips.
 */
#include "app/widgets/tooltip/PropsDetialView.h"

#include "app/core/state/AppGlobals.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceButton.h"
#include "app/widgets/face/FaceCard.h"
#include "app/widgets/face/FaceFields.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/files/Files.h"
#include "engine/label/CharMapLabel.h"
#include "engine/resources/ResourceContext.h"
#include "engine/sprites/Sprite.h"
#include "engine/events/TouchCatcher.h"
#include "platform/log/Log.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayText.h"

#include <algorithm>

namespace {

constexpr const char* kBoardPicture = "uiHome/msg_bg3.png";
constexpr engine::Rect kBoardCentre{180, 130, 16, 12};
constexpr float kPictureWidth = 95;               // the face or skill picture at the top left
constexpr float kPictureInset = 20;
constexpr float kTextWrap = 340;
// The board's 272 less the 40 that setTextData adds around a text, so growth starts without a
// jump: a text 233 high makes a board 273 high.
constexpr float kTextMaxHeight = 232;              // taller texts grow the board

// The combatant tip's geometry.
constexpr float kTipWidth = 375;
constexpr float kTipMargin = 24;
constexpr float kTipFace = 66;                     // a 132 face at 0.5
constexpr float kTipFaceScale = 0.5f;
constexpr float kTipGap = 5;
constexpr float kTipDivider = 4;
constexpr float kSkillRow = 60;
// Half the tip less one margin, 375 / 2 - 24, so that two cells side by side exactly fill the
// width between the margins.
constexpr float kSkillCell = 163.5f;
constexpr float kSkillNameX = 60;

// The first present of the texts a record describes itself with.
const Json& tipText(const Json& record)
{
    // The order is the priority, and a key that holds null counts as missing, so the search goes
    // on to the next one.
    for (const char* key : {"tips", "desc", "info"})
        if (has(record, key))
            return field(record, key);
    return field(record, "tips");
}

// A face at `scale`, its top left at `topLeft`.
void placeByTopLeft(engine::Node& node, engine::Vec2 topLeft, float scale)
{
    const engine::Size size = node.getContentSize();
    const engine::Vec2 anchor = node.getAnchorPoint();
    node.setScale(scale);
    // Moves from the wanted corner to the anchor in scaled units. A 132 square anchored at its
    // middle, at scale 0.5 and with its corner at (24, 229), is positioned at (57, 196).
    node.setPosition(topLeft.x + size.width * scale * anchor.x, topLeft.y - size.height * scale * (1 - anchor.y));
}

}  // namespace

PropsDetialView::PropsDetialView(engine::Size size) : cSize(size) {}

void PropsDetialView::init()
{
    setContentSize(cSize);
    backBoard = engine::NineSliceSprite::create(kBoardPicture, {}, kBoardCentre, kBoardSize);
    backBoard->setName("backBoard");
    backBoard->setContentSize(kBoardSize);
    // With the anchor at the left middle, the position set later is the point where the board
    // touches the item, and half its height reaches up and down from there.
    backBoard->setAnchorPoint({0, 0.5f});
    // Stays hidden until setInfoNodePosition has given it a place.
    backBoard->setVisible(false);
    addChild(backBoard);

    m_touchListener = engine::TouchCatcher::attach(*this, [this](const engine::Touch&) { removeFromParent(); });
}

void PropsDetialView::setInfoNodePosition(engine::Vec2 point, std::optional<engine::Size> itemSize,
                                          std::optional<bool> keepSide)
{
    const engine::Size board = backBoard->getContentSize();
    float x = point.x;
    if (!keepSide && x + board.width > cSize.width) {
        // The point is the item's right edge, so going back by both widths puts the board's right
        // edge on the item's left one. In a view 640 wide with an item 100 wide, x = 600 becomes
        // 124; x = 400 would become -76 and ends as 640 - 376 = 264.
        x -= board.width + (itemSize ? itemSize->width : 0);
        if (x < 0)
            x = cSize.width - board.width;
    }
    // A board 272 high in a view 960 high keeps its centre between 136 and 824. The lower bound is
    // applied last, so in a view shorter than the board the bottom edge stays at 0 and the top
    // sticks out.
    const float y = std::max(board.height / 2, std::min(point.y, cSize.height - board.height / 2));
    backBoard->setPosition(x, y);
    backBoard->setVisible(true);
}

void PropsDetialView::placeBeside(const engine::Node& item)
{
    const engine::Rect box = item.getWorldBoundingBox();
    // Corners are converted rather than the world width and height, so the item's size comes out
    // in this view's units even where a parent is scaled.
    const engine::Vec2 right = convertToNodeSpace({box.maxX(), box.midY()});
    const engine::Vec2 low = convertToNodeSpace({box.minX(), box.minY()});
    const engine::Vec2 high = convertToNodeSpace({box.maxX(), box.maxY()});
    setInfoNodePosition(right, engine::Size{high.x - low.x, high.y - low.y});
}

std::shared_ptr<engine::Node> PropsDetialView::freshInfoNode()
{
    // Fillings may follow one another on the same view; the old content goes first or the two
    // would lie on top of each other. This also clears a tip left by createFightTips.
    if (infoNode)
        infoNode->removeFromParent();
    infoNode = engine::Node::create<engine::Node>();
    infoNode->setName("infoNode");
    // The size is copied once, so a filling that resizes the board has to do it before calling
    // here.
    infoNode->setContentSize(backBoard->getContentSize());
    backBoard->addChild(infoNode);
    return infoNode;
}

void PropsDetialView::addName(engine::Node& info, const Json& name, engine::Color3B color)
{
    const float h = info.getContentSize().height;
    auto label = display::newLabel(name, 28, gameSys().fontName);
    label->setName("name");
    label->setColor(color);
    label->enableOutline(2, engine::Label::kBlack);
    label->setLetterSpacing(-2);
    label->setDimensions({235, 110});
    label->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Top);
    label->setAnchorPoint({0, 1});
    // The picture ends at 20 + 95 = 115, so the name starts 2 past it, and its box ends at 352 on
    // a board 376 wide.
    label->setPosition(117, h - 30);
    info.addChild(label);
}

void PropsDetialView::addDescription(engine::Node& info, const Json& record)
{
    auto label = display::newLabel(tipText(record), 25);
    label->setName("desc");
    label->setDimensions({325, 130});
    label->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Top);
    label->setAnchorPoint({0.5f, 0});
    // Anchored at its bottom, the box spans heights 10 to 140, which keeps it below a square
    // picture ending at 272 - 20 - 95 = 157.
    label->setPosition(info.getContentSize().width / 2, 10);
    info.addChild(label);
}

void PropsDetialView::setData(const Json& record)
{
    if (!record.is_object())
        return;
    auto info = freshInfoNode();
    const float h = info->getContentSize().height;
    // A record may carry its face as a nested object or be the face itself. The name and
    // description come from the record in both cases, but the name's colour follows the face's
    // sort.
    const Json& face = field(record, "face").is_object() ? field(record, "face") : record;
    auto button = FaceButton::create(face, [](UIButton&) {});
    button->setName("face");
    button->data = record;
    // Dividing by the face's own side makes it 95 wide whatever that side is.
    placeByTopLeft(*button, {kPictureInset, h - kPictureInset}, kPictureWidth / FaceButton::kSide);
    info->addChild(button);
    addName(*info, field(record, "name"), display::nickNameColor(field(face, "sort")));
    addDescription(*info, record);
}

void PropsDetialView::setTextData(const Json& record)
{
    if (!record.is_object())
        return;
    auto text = display::newLabel(tipText(record), 25);
    text->setName("text");
    // Only the width is fixed; a height of 0 leaves the label as tall as its wrapped text, which
    // is what gets measured next.
    text->setDimensions({kTextWrap, 0});
    text->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Top);
    const float textHeight = text->getContentSize().height;
    // Must run before freshInfoNode copies the board's size. A text 300 high gives a board 340
    // high, and hanging the text 20 below the top leaves 20 under it as well.
    if (textHeight > kTextMaxHeight)
        backBoard->setPreferredSize({backBoard->getContentSize().width, textHeight + 40});
    auto info = freshInfoNode();
    const engine::Size board = info->getContentSize();
    text->setAnchorPoint({0.5f, 1});
    text->setPosition(board.width / 2 + 5, board.height - 20);
    info->addChild(text);
}

void PropsDetialView::setData_RebornSkillView(const Json& record)
{
    if (!record.is_object())
        return;
    auto info = freshInfoNode();
    const float h = info->getContentSize().height;
    // The record's own picture id wins over the one in its nested face. Without either, the board
    // shows the name and description alone.
    auto id = FaceFields::id(record, "ico");
    if (!id)
        id = FaceFields::id(field(record, "face"), "ico");
    if (id) {
        const std::string path = "equipSkill/card_10_" + std::to_string(*id) + ".png";
        // The file name is built from record data, so the picture may not exist; then the path is
        // logged and the rest of the board is still filled.
        if (engine::ResourceContext::current().files().isFileExist(path)) {
            auto picture = engine::Sprite::create(path);
            picture->setName("picture");
            const float width = picture->getContentSize().width;
            // The width is checked because it is the divisor; a picture without width keeps scale
            // 1.
            placeByTopLeft(*picture, {kPictureInset, h - kPictureInset}, width > 0 ? kPictureWidth / width : 1);
            info->addChild(picture);
        } else {
            platform::cclog("%s", path.c_str());
        }
    }
    const Json& name = has(record, "name") ? field(record, "name") : field(record, "title");
    addName(*info, name, gameSys().yellowColor);
    addDescription(*info, record);
}

void PropsDetialView::createFightTips(const Json& fighter)
{
    // A missing or mistyped list reads as an empty one, which gives a tip with the head and
    // divider and no rows.
    const Json& skills = readArray(fighter, "skill");
    // Two skills share a row and an odd last one gets its own: 3 skills make 2 rows.
    const size_t rows = (skills.size() + 1) / 2;
    const float listHeight = static_cast<float>(rows) * (kSkillRow + kTipGap) + kTipMargin;
    // The tip is measured before anything is placed, since all positions count down from its top.
    // Two rows give a list of 2 * 65 + 24 = 154 and a tip of 24 + 66 + 5 + 4 + 154 = 253.
    const float height = kTipMargin + kTipFace + kTipGap + kTipDivider + listHeight;

    auto tip = engine::NineSliceSprite::create("uiHome/tip_fight_bg.png", {}, {35, 35, 6, 6}, {kTipWidth, height});
    tip->setName("fightTips");
    tip->setContentSize({kTipWidth, height});
    const float faceTop = height - kTipMargin;

    auto face = display::createFace(fighter);
    face->setName("face");
    placeByTopLeft(*face, {kTipMargin, faceTop}, kTipFaceScale);
    tip->addChild(face);
    const float nameX = kTipMargin + kTipFace + 2;
    auto name = display::newNickNameLabel(field(fighter, "name"), 24);
    name->setName("name");
    name->setColor(display::nickNameColor(field(fighter, "sort")));
    name->setAnchorPoint({0, 1});
    name->setPosition(nameX, faceTop - kTipGap);
    tip->addChild(name);
    auto lv = engine::Sprite::create("uiHome/home_ico_lv.png");
    lv->setName("lv");
    lv->setAnchorPoint({0, 1});
    lv->setPosition(nameX, faceTop - 38);
    tip->addChild(lv);
    const auto level = asNumber(field(fighter, "level"));
    // A level that is no number leaves the digits empty instead of showing 0.
    auto digits = engine::CharMapLabel::create(level ? numberText(*level) : "", "uiIcon/numeric_1.png", 18, 26, U'0');
    digits->setName("level");
    digits->setAnchorPoint({0, 1});
    digits->setPosition(nameX + 40, faceTop - 38);
    tip->addChild(digits);

    const float dividerTop = faceTop - kTipFace - kTipGap;
    auto divider = engine::NineSliceSprite::create("uiHome/tip_fight_line.png", {}, {1.5f, 1.5f, 1, 1},
                                                {kTipWidth - 2 * kTipMargin, kTipDivider});
    divider->setName("divider");
    divider->setContentSize({kTipWidth - 2 * kTipMargin, kTipDivider});
    divider->setPosition(kTipWidth / 2, dividerTop - kTipDivider / 2);
    tip->addChild(divider);

    const float listTop = dividerTop - kTipDivider - kTipGap;
    for (size_t i = 0; i < skills.size(); ++i) {
        const Json& skill = skills[i];
        const float cellX = i % 2 == 0 ? kTipMargin : kTipWidth / 2;
        // Rows step down by 65, the row and its gap. In a tip 253 high listTop is 149, so the row
        // middles are 119 and 54, and the second row ends at 24, the bottom margin.
        const float rowMiddle = listTop - static_cast<float>(i / 2) * (kSkillRow + kTipGap) - kSkillRow / 2;
        auto cell = engine::Node::create<engine::Node>();
        cell->setName("skill");
        cell->setContentSize({kSkillCell, kSkillRow});
        cell->setPosition(cellX, rowMiddle - kSkillRow / 2);
        // An entry that is no object still takes its cell, drawn from an empty record, so the
        // entries after it keep their places.
        auto skillFace = display::createFace(skill.is_object() ? skill : Json::object());
        const engine::Size faceSize = skillFace->getContentSize();
        skillFace->setScale(kTipFaceScale);
        skillFace->setPosition(faceSize.width * kTipFaceScale / 2, kSkillRow / 2);
        cell->addChild(skillFace);
        auto skillName = display::newNickNameLabel(field(skill, "name"), 17);
        skillName->setColor(display::nickNameColor(field(skill, "sort")));
        skillName->setDimensions({kSkillCell - kSkillNameX, kSkillRow});
        skillName->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Centre);
        skillName->setAnchorPoint({0, 0.5f});
        skillName->setPosition(kSkillNameX, kSkillRow / 2);
        cell->addChild(skillName);
        tip->addChild(cell);
    }

    if (infoNode)
        infoNode->removeFromParent();
    tip->setAnchorPoint({0, 0});
    // The tip's lower left corner goes to the board's left middle. The position is copied once, so
    // moving the board later does not move the tip.
    tip->setPosition(backBoard->getPosition());
    infoNode = tip;
    // Added to the view and not to the board, because hiding the board would hide its children
    // too.
    addChild(tip);
    backBoard->setVisible(false);
}
