/*
 * Draws one reusable list row from a JSON record. init() makes the parts that stay: the content
 * node, the background and the aptitude, position and count labels. setData() and setSoulData()
 * then share drawCommon() and placeTitle(), which drop and rebuild the face, title and plate for
 * each record. The button hangs on the row itself, not on the content node, so a new record leaves
 * it alone. Taps on face and button read getIdx() when they happen, so they report the row's index
 * at that moment.
 */
#include "app/widgets/item/EquipCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "app/widgets/face/FaceButton.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayText.h"

#include <array>
#include <string_view>

namespace {

constexpr const char* kBackground = "uiHome/list_item_bg1.png";
constexpr const char* kTitlePlate = "uiHome/team_sub_title_bug.png";
constexpr float kFaceLeft = 15;
// Drops count downwards from the top of the content. In a row 160 high the content is 155 high, so
// an ordinary title has its upper edge at 155 - 23 = 132 and a fragment's at 155 - 55 = 100.
constexpr float kFaceDrop = 12;
constexpr float kSoulFaceDrop = 25;
constexpr float kTextLeft = 156;
constexpr float kPlateLeft = 142;
constexpr float kPlateExtra = 20;
constexpr float kTitleDrop = 23, kPlateDrop = 34;
constexpr float kSoulTitleDrop = 55, kSoulPlateDrop = 60;
constexpr engine::Vec2 kAptCentre{79, 18};
constexpr float kPositionInset = 30;
constexpr engine::Size kBlock{300, 90};
constexpr float kBlockDrop = 55;
constexpr float kCountDrop = 60;
constexpr float kEntryGap = 12;               // from an entry's title to its content
constexpr float kFirstLineDrop = 32;
constexpr float kLineStep = 42;
constexpr float kSecondEntryGap = 100;        // from the first entry's content to the second entry

struct ButtonKind {
    int kind;
    std::string_view caption;
};
// The table holds language keys, not texts; buttonCaption() resolves them on each call.
constexpr std::array kButtonKinds{
    ButtonKind{1, "langCN1001302"}, ButtonKind{2, "langCN1001040"}, ButtonKind{3, "langCN1001187"},
    ButtonKind{4, "langCN1001305"}, ButtonKind{5, "langCN1001306"}, ButtonKind{6, "langCN1001307"},
    ButtonKind{7, "langCN1001220"},
};

// Takes the node off its parent before letting go of it, since a reset alone would leave it among
// the parent's children and on screen. Null is accepted, so the first draw needs no special case.
template <class T>
void drop(std::shared_ptr<T>& node)
{
    if (node)
        node->removeFromParent();
    node.reset();
}

// The anchor at the left middle makes a label's x the start of its text, which the column sums in
// drawAttributes() rely on.
std::shared_ptr<engine::Label> plainLabel(const std::string& text, float size, engine::Color3B color)
{
    auto label = display::newLabel(Json(text), size);
    label->setColor(color);
    label->setAnchorPoint({0, 0.5f});
    return label;
}

}  // namespace

EquipCell::EquipCell(engine::Size size, std::weak_ptr<engine::Node> ableBox)
    : m_size(size), m_ableBox(std::move(ableBox))
{
}

std::shared_ptr<EquipCell> EquipCell::create(engine::Size size, std::weak_ptr<engine::Node> ableBox,
                                             std::string identifier)
{
    auto cell = Node::create<EquipCell>(size, std::move(ableBox));
    cell->setIdentifier(std::move(identifier));
    return cell;
}

std::string EquipCell::buttonCaption(int kind)
{
    for (const auto& row : kButtonKinds)
        if (row.kind == kind)
            return langCN(row.caption);
    return {};
}

void EquipCell::init()
{
    engine::TableViewCell::init();
    setContentSize(m_size);
    const float h = contentHeight();
    m_content = engine::Node::create<engine::Node>();
    m_content->setContentSize({m_size.width, h});
    addChild(m_content);

    auto background = engine::Sprite::create(kBackground);
    background->setName("rowBackground");
    background->setAnchorPoint({0.5f, 0});
    background->setPosition(m_size.width / 2, 0);
    // Depths inside the content: background -1, title plate 1, title, attributes, position and
    // count 2, face and aptitude 3.
    m_content->addChild(background, -1);

    const GameSys& sys = gameSys();
    m_apt = display::newOutlinedLabel(Json(""), 20, sys.blueColor, 2);
    m_apt->setName("aptLabel");
    m_apt->setPosition(kAptCentre.x, kAptCentre.y);
    m_content->addChild(m_apt, 3);

    m_position = display::newOutlinedLabel(Json(""), 22, sys.greenColor, 2);
    m_position->setName("positionLabel");
    m_position->setAnchorPoint({1, 1});
    m_position->setAlignment(engine::TextHAlign::Right, engine::TextVAlign::Top);
    m_position->setPosition(m_size.width - kPositionInset, h - kPositionInset);
    m_content->addChild(m_position, 2);

    m_count = display::newLabel(Json(""), 28);
    m_count->setName("countLabel");
    m_count->setColor(sys.darkColor);
    m_count->setDimensions(kBlock);
    m_count->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Centre);
    m_count->setAnchorPoint({0, 1});
    m_count->setPosition(kTextLeft, h - kCountDrop);
    // Hidden at first; each data setter then decides whether it shows.
    m_count->setVisible(false);
    m_content->addChild(m_count, 2);
}

// Replaces the earlier button, so a reused row can change its kind. The kind is fixed in the
// closure and kept as the tag too. With an empty onTap the button is still drawn but a tap calls
// nothing. The returned pointer is borrowed: the row drops its button at the next call.
UIButton* EquipCell::setRightButtonType(int kind, ButtonTap onTap)
{
    drop(m_button);
    CaptionOptions caption;
    caption.label = buttonCaption(kind);
    UIButtonOptions options;
    options.ableBox = m_ableBox;
    auto button = display::createLabelButton(
        gameSys().btnMidYellow, caption,
        [this, kind, onTap = std::move(onTap)](UIButton&) {
            if (onTap)
                onTap(getIdx(), kind);
        },
        options);
    button->setName("rightButton");
    button->setTag(kind);
    // Measured on the full row, not on the lower content: in a row of 750 by 160 this is (650,
    // 68).
    button->setPosition(m_size.width - kButtonInset, m_size.height / 2 - kButtonDrop);
    addChild(button, 4);
    m_button = button;
    return m_button.get();
}

// Draws what both record forms share. It drops the attributes as well, because setSoulData() draws
// none and would otherwise keep those of the record shown before.
void EquipCell::drawCommon(const Json& record, FaceTap onFaceTap, float faceDrop)
{
    drop(m_face);
    drop(m_attributes);
    // Tested before the move below, as a moved-from std::function is left in an unspecified state.
    const bool tappable = static_cast<bool>(onFaceTap);
    UIButton::Callback tap;
    if (tappable)
        tap = [this, onFaceTap = std::move(onFaceTap)](UIButton&) { onFaceTap(getIdx()); };
    UIButtonOptions options;
    options.ableBox = m_ableBox;
    m_face = display::FaceButton(record, std::move(tap), options);
    m_face->setName("faceButton");
    m_face->setTouchEnabled(tappable);
    m_face->setPosition(kFaceLeft + FaceButton::kSide / 2, contentHeight() - faceDrop - FaceButton::kSide / 2);
    m_content->addChild(m_face, 3);
    m_position->setString(readString(record, "position_name"));
}

// Rebuilds the title first, because the plate is stretched to the title's measured width. A record
// without a sort is coloured as sort 1.
void EquipCell::placeTitle(const Json& record, float titleDrop, float plateDrop)
{
    drop(m_title);
    drop(m_plate);
    const float h = contentHeight();
    m_title = display::newNickNameLabel(Json(readString(record, "name")), 28);
    m_title->setName("titleLabel");
    m_title->setColor(display::nickNameColor(has(record, "sort") ? field(record, "sort") : Json(1)));
    m_title->setAnchorPoint({0, 1});
    m_title->setPosition(kTextLeft, h - titleDrop);
    m_content->addChild(m_title, 2);

    auto plate = engine::Sprite::create(kTitlePlate);
    plate->setName("titlePlate");
    plate->setAnchorPoint({0, 1});
    plate->setPosition(kPlateLeft, h - plateDrop);
    // A title 180 wide on a plate picture 100 wide gives a scale of (180 + 20) / 100 = 2. The test
    // avoids a division by zero when the picture has no width.
    if (const float width = plate->getContentSize().width; width > 0)
        plate->setScaleX((m_title->getContentSize().width + kPlateExtra) / width);
    m_content->addChild(plate, 1);
    m_plate = plate;
}

void EquipCell::drawAttributes(const Json& base)
{
    auto block = engine::Node::create<engine::Node>();
    block->setName("attributeBlock");
    block->setContentSize(kBlock);
    block->setAnchorPoint({0, 1});
    block->setPosition(kTextLeft, contentHeight() - kBlockDrop);
    m_content->addChild(block, 2);
    m_attributes = block;

    // Anything but an array counts as no entries, and the block then stays empty. The reference
    // keeps the temporary alive until the method ends.
    const Json& entries = base.is_array() ? base : Json::array();
    const size_t count = entries.size();
    if (count == 0)
        return;
    const GameSys& sys = gameSys();
    const size_t perLine = count >= 3 ? 2 : 1;
    for (size_t i = 0; i < count; ++i) {
        const size_t line = i / perLine;
        const float y = count == 1 ? kBlock.height / 2 : kBlock.height - kFirstLineDrop - kLineStep * float(line);
        float x = 0;
        // With one entry per line i % 1 is 0, so this applies to the two-column form alone. It
        // finds its neighbour by the name set below: after a title 60 wide, the first content
        // starts at 72 and the second title at 172.
        if (i % perLine == 1) {
            // The second entry of a line starts 100 after the start of the first entry's content.
            const auto* first = block->getChildByName("content" + std::to_string(i - 1));
            x = first ? first->getPositionX() + kSecondEntryGap : 0;
        }
        const Json& entry = element(entries, i);
        auto title = plainLabel(readString(entry, "title"), 28, sys.red1Color);
        title->setName("title" + std::to_string(i));
        title->setPosition(x, y);
        block->addChild(title);
        auto content = plainLabel(readString(entry, "content"), 28, sys.blackColor);
        content->setName("content" + std::to_string(i));
        content->setPosition(x + title->getContentSize().width + kEntryGap, y);
        block->addChild(content);
    }
}

void EquipCell::setData(const Json& record, FaceTap onFaceTap)
{
    drawCommon(record, std::move(onFaceTap), kFaceDrop);
    placeTitle(record, kTitleDrop, kPlateDrop);
    drawAttributes(field(record, "base"));
    const std::string apt = toText(field(record, "apt"));
    m_apt->setString(langCN("langCN1003") + apt);
    // Set on each draw, since the row may have shown another record's aptitude; an empty or zero
    // value hides the label.
    m_apt->setVisible(!apt.empty() && apt != "0");
    m_count->setVisible(has(record, "combin_num") && has(record, "sutff_num"));
}

// The count label stands where setData() has its attribute block. With sutff_num 3 and combin_num
// 10 it ends in 3/10. The aptitude is hidden, not cleared, and setData() writes it anew.
void EquipCell::setSoulData(const Json& record, FaceTap onFaceTap)
{
    drawCommon(record, std::move(onFaceTap), kSoulFaceDrop);
    placeTitle(record, kSoulTitleDrop, kSoulPlateDrop);
    m_apt->setVisible(false);
    m_count->setString(langCN("langCN1001221") + toText(field(record, "sutff_num")) + "/" +
                       toText(field(record, "combin_num")));
    m_count->setVisible(true);
}
