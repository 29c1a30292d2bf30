/*
 * Shared base of the draw cells. setCellData discards the old content node, makes a new one and
 * calls the subclass's build, which fills it through the helpers here. Helpers that stack
 * downwards return the y of their lower edge, to be passed on as the next top. Buttons are kept by
 * tag so that badges can find them, and their taps leave through the callback member with a flag
 * telling fragment boxes from direct draws.
 */
#include "app/shops/mall/MallDrawCell.h"

#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButtonOptions.h"

#include <algorithm>

namespace {

constexpr const char* kTitlePlate = "uishop/get_title.png";
constexpr engine::Size kTitlePlateSize{480, 70};
constexpr const char* kBadge = "uiHome/ico_new_msg.png";
constexpr engine::Size kBadgeSize{40, 40};
constexpr float kTitleTopGap = 10;
constexpr float kCountPitch = 160;
constexpr float kCaptionGap = 10;
constexpr float kTextInset = 30;                 // the descriptions are the cell width less 60

}  // namespace

MallDrawCell::MallDrawCell(engine::Size size, std::weak_ptr<engine::Node> list) : m_size(size), m_list(std::move(list))
{
}

void MallDrawCell::init()
{
    engine::TableViewCell::init();
    setContentSize(m_size);
}

// Rebuilds the whole cell rather than updating it. Data that is no object leaves the present
// content untouched. The maps are cleared with the old node because their buttons and badges
// belong to it, and m_content has to be in place before build, since the helpers add to it.
void MallDrawCell::setCellData(const Json& record)
{
    if (!record.is_object())
        return;
    if (m_content)
        m_content->removeFromParent();
    m_buttons.clear();
    m_badges.clear();
    m_content = engine::Node::create<engine::Node>();
    m_content->setContentSize(m_size);
    addChild(m_content);
    build(record);
}

UIButton* MallDrawCell::drawButton(int tag) const
{
    const auto found = m_buttons.find(tag);
    return found == m_buttons.end() ? nullptr : found->second.get();
}

engine::Node* MallDrawCell::badge(int tag) const
{
    const auto found = m_badges.find(tag);
    return found == m_badges.end() ? nullptr : found->second.get();
}

std::shared_ptr<engine::Node> MallDrawCell::createBadge(int count)
{
    auto badge = engine::Sprite::create(kBadge, kBadgeSize);
    badge->setName("badge");
    auto number = display::newLabel(Json(count), 26);
    number->setName("badgeCount");
    number->setPosition(badge->getContentSize().width / 2, badge->getContentSize().height / 2);
    badge->addChild(number);
    return badge;
}

std::shared_ptr<engine::Node> MallDrawCell::costNode(const std::string& icon, const std::string& text, float fontSize,
                                                     engine::Color3B color, float iconScale)
{
    IconTextOptions options;
    options.fontSize = fontSize;
    options.color = color;
    options.padding = 5;
    options.imageScale = iconScale;
    options.enableOutline = true;
    return display::iconText(icon, Json("x" + text), options);
}

// Reads the counts from the player data, not from the cell's record. Their spacing is fixed, so a
// long count doesn't push the next one along: from start x 30 with a caption 120 wide, the counts
// begin at x 160, 320 and 480.
void MallDrawCell::addCountLine(engine::Node& parent, const Json& caption, const std::string& iconStem,
                                const std::string& userKeyStem, engine::Vec2 start)
{
    auto label = display::newNickNameLabel(caption, 28);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(start);
    parent.addChild(label, 1);
    const float left = start.x + label->getContentSize().width + kCaptionGap;
    for (int tier = 1; tier <= 3; ++tier) {
        const std::string count = display::valueText(Json(toInt(field(USER_DATA(), userKeyStem + std::to_string(tier)))));
        auto node = costNode(iconStem + std::to_string(tier) + ".png", count, 28, display::nickNameColor(Json(tier)));
        node->setName(userKeyStem + std::to_string(tier));
        node->setAnchorPoint({0, 0.5f});
        node->setPosition(left + kCountPitch * static_cast<float>(tier - 1), start.y);
        parent.addChild(node, 1);
    }
}

// Returns the y of the plate's lower edge: from a top of 650 and a plate 70 high, the plate is
// centred at 605 and 570 is returned.
float MallDrawCell::addTitlePlate(const Json& caption, float top)
{
    auto plate = engine::Sprite::create(kTitlePlate, kTitlePlateSize);
    plate->setName("titlePlate");
    const float height = plate->getContentSize().height;
    plate->setPosition(m_size.width / 2, top - kTitleTopGap - height / 2);
    auto title = display::newLabel(caption, 36, gameSys().fontBold);
    title->setColor(gameSys().yellowColor);
    title->enableOutline(2);
    title->setPosition(plate->getContentSize().width / 2, height / 2);
    plate->addChild(title);
    m_content->addChild(plate, 1);
    return top - kTitleTopGap - height;
}

std::shared_ptr<UIButton> MallDrawCell::addDrawButton(const std::string& image, int tag, const Json& params,
                                                      engine::Vec2 position, bool fromFragmentBox)
{
    UIButtonOptions options;
    options.ableBox = m_list;
    auto button = UIButton::newButton(
        image,
        [this, fromFragmentBox](UIButton& tapped) {
            // The callback is looked up at tap time, so one assigned after the button was built
            // still takes effect.
            if (callback)
                callback(tapped, fromFragmentBox);
        },
        options, {168, 72});
    button->setName("drawButton" + std::to_string(tag));
    button->setTag(tag);
    button->tagIndex = tag;
    // MallCtrl::buttonClickAtIndex reads the parameters under this same key, so the two spellings
    // have to change together.
    button->data = Json{{"parmter", params}};
    button->setPosition(position);
    m_content->addChild(button, 2);
    // Direct and box buttons share this map. A second button with the same tag in one cell takes
    // over the entry, and drawButton and setBadge then find the later one.
    m_buttons[tag] = button;
    return button;
}

// Makes a tap area with no picture of its own, centred on the given position. It stores no request
// parameters and reports itself as a fragment box, so a tap opens the popup.
std::shared_ptr<UIButton> MallDrawCell::addBoxButton(engine::Size size, int tag, engine::Vec2 position)
{
    UIButtonOptions options;
    options.ableBox = m_list;
    auto button = UIButton::create(
        engine::Rect{0, 0, size.width, size.height},
        [this](UIButton& tapped) {
            if (callback)
                callback(tapped, true);
        },
        options);
    button->setAnchorPoint({0.5f, 0.5f});
    button->setName("boxButton" + std::to_string(tag));
    button->setTag(tag);
    button->tagIndex = tag;
    button->setPosition(position);
    m_content->addChild(button, 2);
    m_buttons[tag] = button;
    return button;
}

// The tag's button has to be added first; without it, or with a count of zero or less, no badge
// appears. The badge sits 10 inside the button's top right corner: a right edge of 184 and a top
// edge of 200 put its centre at (174, 190). It is added to the content node at a higher z than the
// buttons, so it draws over them.
void MallDrawCell::setBadge(int tag, int count)
{
    auto* button = drawButton(tag);
    if (!button || count <= 0)
        return;
    auto badge = createBadge(count);
    const engine::Rect box = button->getBoundingBox();
    badge->setPosition(box.maxX() - 10, box.maxY() - 10);
    m_content->addChild(badge, 3);
    m_badges[tag] = badge;
}

float MallDrawCell::addDescription(const std::string& text, engine::Color3B color, float top)
{
    auto label = display::newLabel(Json(text), 28);
    label->setName("description");
    label->setColor(color);
    // The width wraps the text and a height of 0 leaves it free to grow, so the content size read
    // below is the wrapped height.
    label->setDimensions({std::max(0.0f, m_size.width - 2 * kTextInset), 0});
    label->setAnchorPoint({0, 1});
    label->setPosition(kTextInset, top);
    m_content->addChild(label, 1);
    return top - label->getContentSize().height;
}

// Measures with a temporary label that is never added to a node. The font size has to match
// addDescription's, and the width should be the cell width less 60, or the measured height won't
// fit the text as drawn. Absent text takes no height.
float MallDrawCell::textHeight(const Json& text, float width)
{
    if (isAbsent(text))
        return 0;
    auto label = display::newLabel(text, 28);
    label->setDimensions({std::max(0.0f, width), 0});
    return label->getContentSize().height;
}
