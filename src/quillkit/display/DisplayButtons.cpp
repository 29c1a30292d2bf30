/*
 * Composes captioned pictures and turns them into buttons. A style id resolves to a picture and a
 * caption offset, createBgNodewithTitle() stretches the picture around the measured caption, and
 * UIButton wraps the result; the label, title, claim and pictured cell buttons all take that path.
 * Plain cell buttons skip it and place a caption on a button of fixed size. The segment bar is
 * built from menu items instead and keeps their selected state itself. Fonts and default colours
 * are read from the theme when a piece is built, so pieces already made keep theirs.
 */
#include "quillkit/display/DisplayButtons.h"

#include "data/JsonRead.h"
#include "engine/menu/Menu.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/Theme.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayGrey.h"
#include "quillkit/display/DisplayRich.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/display/DisplayText.h"

#include <array>
#include <cstddef>

namespace display {

namespace {

constexpr float kCaptionRoom = 30;                // 15 units of picture on each side of a caption
constexpr float kBigLongCaption = 36;

// The twelve styles by id: big long (fixed 36 caption), big short, mid, small.
constexpr std::array<ButtonStyle, 12> kStyles{{
    {1, true, {0, 7}}, {2, true, {0, 7}}, {3, true, {0, 7}},
    {4, false, {0, 5}}, {5, false, {0, 5}}, {6, false, {0, 5}},
    {7, false, {0, 0}}, {8, false, {0, 0}}, {9, false, {0, 0}},
    {10, false, {0, 5}}, {11, false, {0, 5}}, {12, false, {0, 5}},
}};

// Style ids by colour (yellow, red, green) and size (mid, big long).
constexpr std::array<std::array<int, 2>, 3> kCellStyles{{{9, 3}, {7, 1}, {8, 2}}};

// Box and caption size of a cell button. createCellBt() uses the box only for the plain kind, as a
// pictured button gets its size from its picture and caption.
struct CellSize {
    engine::Size size;
    float fontSize;
};
constexpr CellSize kCellMid{{142, 78}, 34};
constexpr CellSize kCellBig{{194, 98}, 38};

std::shared_ptr<engine::Label> captionLabel(const Json& text, float fontSize, const std::string& font,
                                            engine::Color3B color)
{
    // Outline and spacing are set before the label is returned, because createBgNodewithTitle()
    // measures it to size the picture.
    auto label = newLabel(text, fontSize, font);
    label->setColor(color);
    label->enableOutline(2, engine::Label::kBlack);
    label->setLetterSpacing(-2);
    return label;
}

// The claim button of the reward rows; no label: the claim caption.
std::shared_ptr<UIButton> claimButton(UIButton::Callback onTap, std::weak_ptr<engine::Node> ableBox, const Json& label)
{
    CaptionOptions caption;
    // Only null counts as no label; an empty string is kept and gives a button without words.
    caption.label = label.is_null() ? Json(Theme::get().text("langCN1001316")) : label;
    UIButtonOptions options;
    options.ableBox = std::move(ableBox);
    return createLabelButton(Theme::get().btnMidYellow, caption, std::move(onTap), std::move(options));
}

}  // namespace

// Ids count from 1 and sit in the table at id - 1. An id outside 1 to 12, such as 0 or 13, gets
// style 1, so the lookup stays within the table.
ButtonStyle buttonStyle(int id)
{
    return id >= 1 && id <= static_cast<int>(kStyles.size()) ? kStyles[static_cast<std::size_t>(id - 1)] : kStyles[0];
}

std::string buttonPicture(int id)
{
    // The id goes through buttonStyle() first, so an unknown one still names a picture of the
    // table: 13 gives uiHome/btn1.png.
    return "uiHome/btn" + std::to_string(buttonStyle(id).id) + ".png";
}

// Treats each axis on its own and grows it only when the caption leaves less than 30 spare. A
// picture of 142 by 78 with a caption of 130 by 40 becomes 160 by 78: 12 spare across is too
// little, 38 in height is enough.
engine::Size stretchedSize(engine::Size picture, engine::Size caption)
{
    engine::Size size = picture;
    if (picture.width - caption.width < kCaptionRoom)
        size.width = caption.width + kCaptionRoom;
    if (picture.height - caption.height < kCaptionRoom)
        size.height = caption.height + kCaptionRoom;
    return size;
}

std::shared_ptr<TitledPicture> createBgNodewithTitle(const std::string& picture, const CaptionOptions& caption,
                                                     bool bold)
{
    const Theme& sys = Theme::get();
    auto node = engine::Node::create<TitledPicture>();
    // The caption is built before the picture is sized, since its measured size decides the
    // stretch.
    node->titleLabel = captionLabel(caption.label, caption.fontSize.value_or(static_cast<float>(sys.fontSize30)),
                                    bold ? sys.fontBold : sys.fontName, caption.textColor.value_or(sys.WhiteColor));
    node->picture = engine::Sprite::create(picture);
    const engine::Size original = node->picture->getContentSize();
    const engine::Size size = stretchedSize(original, node->titleLabel->getContentSize());
    node->picture->setAnchorPoint({0, 0});
    // Scaling divides by the original size, so both sides must be above zero. The label is a
    // sibling of the picture, not its child, and so is not stretched with it.
    if (original.width > 0 && original.height > 0)
        node->picture->setScale(size.width / original.width, size.height / original.height);
    else
        node->picture->setContentSize(size);       // a missing picture: an empty node of the size
    node->setContentSize(size);
    node->setAnchorPoint({0.5f, 0.5f});
    const engine::Vec2 offset = caption.offset.value_or(engine::Vec2{});
    node->titleLabel->setPosition(size.width / 2 + offset.x, size.height / 2 + offset.y);
    node->addChild(node->picture);
    node->addChild(node->titleLabel);
    return node;
}

// A fixed-caption style replaces even a font size the caller set, while an offset is filled in
// only when missing. Both stay in the caller's record: one used first with style 1 keeps (0, 7)
// when it is passed on to style 4.
std::shared_ptr<TitledPicture> createLabelPicture(int style, CaptionOptions& caption)
{
    const ButtonStyle resolved = buttonStyle(style);
    if (resolved.fixedCaption)
        caption.fontSize = kBigLongCaption;
    if (!caption.offset)
        caption.offset = resolved.offset;
    return createBgNodewithTitle(buttonPicture(resolved.id), caption, true);
}

std::shared_ptr<UIButton> createLabelButton(int style, CaptionOptions& caption, UIButton::Callback onTap,
                                            UIButtonOptions options)
{
    return UIButton::newButtonWithNode(createLabelPicture(style, caption), std::move(onTap), std::move(options));
}

// Gives null when the button's background is not a TitledPicture, so callers must check the
// result.
TitledPicture* topNode(const UIButton& button)
{
    return dynamic_cast<TitledPicture*>(button.bgSprite.get());
}

std::pair<std::shared_ptr<UIButton>, std::shared_ptr<engine::Label>>
createBgNodeWithLabelButton(const std::string& picture, CaptionOptions& caption, UIButton::Callback onTap, bool bold,
                            UIButtonOptions options)
{
    // A missing offset becomes (0, 5) here, before createBgNodewithTitle() would take it as (0,
    // 0), and the caller's record keeps it.
    if (!caption.offset)
        caption.offset = engine::Vec2{0, 5};
    auto node = createBgNodewithTitle(picture, caption, bold);
    // Returned beside the button so that the caller can change the caption without searching the
    // node tree.
    auto label = node->titleLabel;
    return {UIButton::newButtonWithNode(node, std::move(onTap), std::move(options)), label};
}

std::shared_ptr<UIButton> createTitleBt(const Json& label, UIButton::Callback onTap, UIButtonOptions options,
                                        int style, std::optional<float> fontSize, const Json& color)
{
    // The record is local, so what createLabelButton() writes back does not reach the caller. With
    // styles 1 to 3 the given fontSize gives way to 36.
    CaptionOptions caption;
    caption.label = label;
    caption.fontSize = fontSize;
    caption.textColor = ccColor(color);
    return createLabelButton(style, caption, std::move(onTap), std::move(options));
}

// The button has no picture and keeps the given size however wide the caption is. The title sits 5
// above the middle and carries a name by which it can be found among the children.
std::shared_ptr<UIButton> createTitleBt1(const Json& label, UIButton::Callback onTap, UIButtonOptions options,
                                         engine::Size size, float fontSize, const Json& color)
{
    const Theme& sys = Theme::get();
    auto button = UIButton::create({0, 0, size.width, size.height}, std::move(onTap), std::move(options));
    button->setAnchorPoint({0.5f, 0.5f});
    auto title = captionLabel(label, fontSize, sys.fontBold, ccColor(color).value_or(sys.WhiteColor));
    title->setPosition(size.width / 2, size.height / 2 + 5);
    title->setName("titleLabel");
    button->addChild(title);
    return button;
}

// Colours outside 1 to 3 borrow the green picture, which is how greyed gets one: colour 4 with
// size 1 gives style 8 with a caption of 34, and createCellBt() darkens it afterwards. The plain
// kind also gets a style number, but its button does not use it.
CellButtonLook cellButtonLook(int color, int size)
{
    const int pictureColor = color >= 1 && color <= 3 ? color : CellButtonData::kGreen;
    const int pictureSize = size >= 1 && size <= 2 ? size : CellButtonData::kBigLong;
    const CellSize& cell = size == CellButtonData::kBigLong ? kCellBig : kCellMid;
    CellButtonLook look;
    look.style = kCellStyles[static_cast<std::size_t>(pictureColor - 1)][static_cast<std::size_t>(pictureSize - 1)];
    look.size = cell.size;
    look.plain = color == CellButtonData::kPlain;
    look.greyed = color == CellButtonData::kGreyed;
    // createLabelPicture() forces 36 on the big long styles, so the same value is reported here.
    // The plain kind draws no style and keeps 38 or 34 from its cell.
    look.fontSize = !look.plain && buttonStyle(look.style).fixedCaption ? kBigLongCaption : cell.fontSize;
    return look;
}

std::shared_ptr<CellButton> createCellBt(const Json& record, UIButton::Callback onTap,
                                         std::weak_ptr<engine::Node> ableBox)
{
    const CellButtonData data = CellButtonData::fromJson(record);
    const CellButtonLook look = cellButtonLook(data.color, data.size);
    UIButtonOptions options;
    options.ableBox = std::move(ableBox);

    std::shared_ptr<UIButton> button;
    if (look.plain) {
        button = createTitleBt1(data.btn_name, std::move(onTap), std::move(options), look.size, look.fontSize,
                                data.btn_name_color);
    } else {
        CaptionOptions caption;
        caption.label = data.btn_name;
        caption.fontSize = look.fontSize;
        caption.textColor = ccColor(data.btn_name_color);
        button = createLabelButton(look.style, caption, std::move(onTap), std::move(options));
        if (look.greyed)
            darkNode(button.get());
    }
    // Only the code 1 turns touches off; other numbers leave the button as it was built.
    if (data.disable == 1)
        button->setTouchEnabled(false);
    button->data = data.record;

    // The holder takes the button's size alone. The line is added below without enlarging it, so a
    // layout that goes by the holder's content size must leave room for the line itself.
    auto holder = engine::Node::create<CellButton>();
    const engine::Size size = button->getContentSize();
    holder->setContentSize(size);
    holder->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(size.width / 2, size.height / 2);
    holder->addChild(button);
    holder->button = button;

    if (data.btn_txt.is_array() && !data.btn_txt.empty()) {
        holder->line = newRichText({300, 40});
        // Filling the text also returns its estimated width, which centres the line in place of
        // the 300 wide box: on a button 142 wide, an estimate of 100 puts it at x 21, with its
        // origin 45 below the button's lower edge.
        const RichTextEstimate estimate =
            setRichTextString(RichTextItem::listFromJson(data.btn_txt), *holder->line->richText);
        holder->line->setAnchorPoint({0, 0});
        holder->line->setPosition(size.width / 2 - estimate.width / 2, -45);
        holder->addChild(holder->line);
    }
    return holder;
}

// An icon changes the layout: the title is then fixed at size 29 whatever options.fontSize says,
// and starts at the icon's right edge instead of being centred. An icon 40 wide with an offset of
// 5 puts the title at x 45.
std::shared_ptr<engine::MenuItemImage> menuTitleItem(const std::string& picture, const std::string& selectedPicture,
                                                     const Json& title, const MenuTitleOptions& options,
                                                     const std::string& icon)
{
    auto item = engine::MenuItemImage::create(picture, selectedPicture);
    const engine::Size size = item->getContentSize();
    auto label = newLabel(title, icon.empty() ? options.fontSize.value_or(24.f) : 29.f);
    if (options.outline > 0)
        label->enableOutline(options.outline, engine::Label::kBlack);
    if (options.shadow)
        label->enableShadow(options.shadow->first, options.shadow->second);
    label->setLetterSpacing(options.kerning);
    if (icon.empty()) {
        label->setPosition(size.width / 2 + options.offset.x, size.height / 2 + options.offset.y);
    } else {
        auto sprite = engine::Sprite::create(icon);
        sprite->setAnchorPoint({0, 0.5f});
        sprite->setPosition(0, size.height / 2);
        item->addChild(sprite);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(sprite->getContentSize().width + options.offset.x, size.height / 2 + options.offset.y);
    }
    // The tag is how newSegementBar() finds the title again to recolour it.
    item->addChild(label, 1, kMenuTitleTag);
    return item;
}

std::shared_ptr<engine::Node> newSegementBar(const std::vector<Json>& titles, std::function<void(int)> onSelect,
                                             const SegmentBarOptions& options, const std::vector<std::string>& icons)
{
    constexpr float kFirstItemX = 15;
    constexpr float kBackgroundHeight = 216;
    const Theme& sys = Theme::get();

    MenuTitleOptions titleLook;
    titleLook.outline = 1;
    titleLook.shadow = std::pair{engine::Color4B{86, 49, 13, 255}, engine::Vec2{0, -2}};
    titleLook.kerning = options.kerning;
    titleLook.offset = options.offset;
    titleLook.fontSize = options.fontSize.value_or(static_cast<float>(sys.fontSize30));

    std::vector<std::shared_ptr<engine::MenuItem>> items;
    // Each item's callback holds this list, so strong pointers in it would form a cycle and keep
    // the items alive. The list is shared because it is filled after `select` is made, and the
    // copies of `select` must see the later items.
    auto itemsShared = std::make_shared<std::vector<std::weak_ptr<engine::MenuItemImage>>>();
    // Resets every item before lighting the chosen one, so at most one is lit. An index outside 1
    // to the item count lights none but is still passed to onSelect.
    auto select = [itemsShared, onSelect = std::move(onSelect)](int index) {
        const Theme& colours = Theme::get();
        for (const auto& weak : *itemsShared)
            if (auto item = weak.lock()) {
                item->unselected();
                if (auto* title = item->getChildByTag(kMenuTitleTag))
                    title->setColor(colours.WhiteColor);
            }
        if (index >= 1 && index <= static_cast<int>(itemsShared->size()))
            if (auto item = (*itemsShared)[static_cast<std::size_t>(index - 1)].lock()) {
                item->selected();
                if (auto* title = item->getChildByTag(kMenuTitleTag))
                    title->setColor(colours.yellowColor);
            }
        if (onSelect)
            onSelect(index);
    };

    float x = kFirstItemX;
    engine::Size itemSize;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        auto item = menuTitleItem(options.image, options.selectedImage, titles[i], titleLook,
                                  i < icons.size() ? icons[i] : std::string());
        itemSize = item->getContentSize();
        const int index = static_cast<int>(i) + 1;
        // The click sound belongs to the tap and not to `select`, so the initial selection below
        // is silent.
        item->setCallback([select, index](engine::MenuItem&) {
            Sound(SOUND_PATH_CLICK);
            select(index);
        });
        // x is the item's left edge, and half the width is added to reach its middle: items 100
        // wide with padding 10 have their middles at 65 and 175.
        item->setPosition(x + itemSize.width / 2, itemSize.height / 2);
        x += itemSize.width + options.padding;
        itemsShared->push_back(item);
        items.push_back(item);
    }
    // After the loop x is one padding past the last item; two items 100 wide with padding 10 leave
    // x at 235 and a width of 210.
    const float itemsWidth = titles.empty() ? 0 : x - options.padding - kFirstItemX;   // the items start at x 15

    auto strip = engine::Node::create<engine::Node>();
    auto menu = engine::Menu::create(items);
    if (options.showBg) {
        const float width = display::width();
        strip->setContentSize({width, kBackgroundHeight});
        auto background = engine::Sprite::create("uiStage/title_bg_back.png");
        const float pictureWidth = background->getContentSize().width;
        if (pictureWidth > 0)
            background->setScaleX(width / pictureWidth);
        background->setPosition(width / 2, kBackgroundHeight / 2);
        strip->addChild(background);
        // Lowers the menu by half an item so that the row is centred on the background: items 76
        // high put it at y 70. The height is that of the last item made, so the items are taken to
        // be equally high.
        menu->setPosition(0, kBackgroundHeight / 2 - itemSize.height / 2);
    } else {
        strip->setContentSize({itemsWidth, itemSize.height});
        menu->setPosition(0, 0);
    }
    strip->addChild(menu, 1);
    // Must follow the loop, as it needs the filled list. It calls onSelect before the strip is
    // returned, so that callback cannot count on the caller having the bar yet.
    select(options.index);
    return strip;
}

// State 2 returns a bare picture and drops onTap, so callers must not take the node for a button.
// The other states return the claim button, darkened unless the state is 1; the darkened one is
// built with the same callback.
std::shared_ptr<engine::Node> createStateNode(int state, UIButton::Callback onTap, std::weak_ptr<engine::Node> ableBox,
                                              const Json& caption)
{
    if (state == 2)
        return engine::Sprite::create("chImage/yili.png");
    auto button = claimButton(std::move(onTap), std::move(ableBox), caption);
    if (state != 1)
        darkNode(button.get());
    return button;
}

}  // namespace display
