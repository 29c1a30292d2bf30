/*
 * Draws one set of the collections table: a heading with title, amount and claim button, and below
 * it the members in a grid. Cells are reused, so setMemberList throws away the old children and
 * builds the row again from the cell's current size, which must be set beforehand. The claim
 * button and the faces report through one callback and are told apart by the kind they pass, 2 for
 * the set and 1 for a member.
 */
#include "app/shops/exchange/GetPurpleCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/shops/exchange/GetCollectCtrl.h"
#include "app/widgets/face/FaceButton.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"

namespace {

constexpr float kPanelNarrower = 20;
constexpr float kPanelShorter = 50;
constexpr float kTitleX = 30;
constexpr float kTitleDrop = 35;
constexpr float kLineDrop = 70;
constexpr float kLineScale = 0.9f;
constexpr float kClaimRight = 110;
constexpr float kMembersDrop = 145;
constexpr int kDefaultSort = 3;
constexpr int kDefaultPrice = 20;

}  // namespace

// The list arrives as a weak pointer: the table holds its cells, and an owning pointer back to it
// would form a cycle.
std::shared_ptr<GetPurpleCell> GetPurpleCell::create(engine::Size size, std::weak_ptr<engine::Node> listView)
{
    auto cell = engine::Node::create<GetPurpleCell>(size, std::move(listView));
    cell->setContentSize(size);
    return cell;
}

void GetPurpleCell::setMemberList(const Json& set, Tapped onTap, int segment)
{
    removeAllChildren();
    m_size = getContentSize();
    const float width = m_size.width;
    // The panel's upper edge, from which all the rows of content are measured downwards; a cell
    // 460 high has it at 410.
    const float top = m_size.height - kPanelShorter;
    auto panel = display::scale9ListBg3({width - kPanelNarrower, top});
    panel->setPosition(kPanelNarrower / 2, 0);
    addChild(panel, 0);

    // A set without a sort is coloured as sort 3, and one without a price shows x20. The colour
    // serves both the title and the amount.
    const Json sort = has(set, "sort") ? field(set, "sort") : Json(kDefaultSort);
    const engine::Color3B colour = display::nickNameColor(sort);
    auto title = display::newOutlinedLabel(Json(display::nameText(field(set, "title"))), 30, colour, 3);
    title->setName("title");
    title->setAnchorPoint({0, 0.5f});
    title->setPosition(kTitleX, top - kTitleDrop);
    addChild(title, 2);
    IconTextOptions look;
    look.fontSize = 26;
    look.enableOutline = true;
    look.color = colour;
    const std::string price = has(set, "price") ? display::valueText(field(set, "price")) : std::to_string(kDefaultPrice);
    auto amount = display::iconText(segment == 2 ? "uiHome/ico_sui_4.png" : "uiHome/ico_hun_4.png",
                                    Json("x" + price), look);
    amount->setName("amount");
    amount->setAnchorPoint({0, 0.5f});
    // The amount starts 10 after the title's end, so the title needs its text before this position
    // can be worked out.
    amount->setPosition(kTitleX + title->getContentSize().width + 10, top - kTitleDrop);
    addChild(amount, 2);
    auto line = engine::Sprite::create("uiHome/line_gold.png");
    line->setScale(kLineScale);
    line->setPosition(width / 2, top - kLineDrop);
    addChild(line, 1);

    UIButtonOptions options;
    options.ableBox = m_listView;
    CaptionOptions caption;
    caption.label = Json(langCN("langCN1001316"));
    // The callback and the set are captured by value, since a tap comes after this method has
    // returned and its reference parameters may be gone.
    auto claim = display::createLabelButton(gameSys().btnBigLongYellow, caption, [onTap, set](UIButton& button) {
        if (onTap)
            onTap(button, set, 2);
    }, options);
    claim->setName("claim");
    claim->setPosition(width - kClaimRight, top - kTitleDrop);
    addChild(claim, 2);

    const int perLine = GetCollectCtrl::membersPerLine(segment);
    const float step = width / static_cast<float>(perLine);
    const Json& members = readArray(set, "list");
    for (size_t i = 0; i < members.size(); ++i) {
        const Json& member = members[i];
        const auto column = static_cast<float>(i % static_cast<size_t>(perLine));
        const auto lineIndex = static_cast<float>(i / static_cast<size_t>(perLine));
        const engine::Vec2 at{step * (column + 0.5f), top - kMembersDrop - GetCollectCtrl::kMemberLineHeight * lineIndex};
        auto face = FaceButton::create(member, [onTap, member](UIButton& button) {
            if (onTap)
                onTap(button, member, 1);
        }, options);
        face->setName("member" + std::to_string(i));
        face->setPosition(at);
        addChild(face, 2);
        // Any status other than 1 darkens the member. The overlay sits one layer above the face at
        // the same point, and the face keeps its tap handler.
        if (readInt(member, "status") != 1) {
            auto dark = engine::Sprite::create("uiCardBg/card_face_bg_black.png");
            dark->setName("dark" + std::to_string(i));
            dark->setPosition(at);
            addChild(dark, 3);
        }
    }
}
