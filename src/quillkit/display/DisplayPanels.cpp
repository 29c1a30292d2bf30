/*
 * Builds the toolkit's boards, heads, buttons and small widgets from fixed pictures, sized and
 * placed by the parent or by the size passed in. The board functions run through scale9Sprite, and
 * addCommonBoard adds the centring and the close item. Heads and boards share addCloseItem and
 * take an optional callback that replaces the default reaction to a tap; for heads that default
 * pops the scene, for a board it removes the parent. Pieces are attached as children, so the node
 * tree keeps them alive.
 */
#include "quillkit/display/DisplayPanels.h"

#include "data/JsonRead.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/shapes/ShapeNode.h"
#include "quillkit/QuillKit.h"
#include "quillkit/Theme.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayLabelStyle.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/IndicatorHost.h"


namespace display {

namespace {

constexpr const char* kCloseNormal = "uiHome/ico_close_0.png";
constexpr const char* kClosePressed = "uiHome/ico_close_1.png";

// One nine-slice board of the toolkit: picture, its size and its centre rectangle.
struct PanelPicture {
    const char* file;
    // One number is enough because the pictures are square; panel uses it for both width and
    // height.
    float side;
    // The part that stretches, as x, y, width and height inside the picture. For kBoard, 16 + 21
    // leaves 16 of 53 as the right border. A new picture needs its centre to fit within its side.
    engine::Rect centre;
};

constexpr PanelPicture kBoard{"uiHome/list_bg_1.png", 53, {16, 15, 21, 22}};
constexpr PanelPicture kDark{"uiHome/stage_bg.png", 24, {10, 9, 3, 2}};
constexpr PanelPicture kDark1{"uiHome/item_sub_sbg.png", 38, {10, 15, 18, 8}};
constexpr PanelPicture kDark2{"uiHome/cardmessage_bg.png", 40, {10, 10, 20, 20}};
constexpr PanelPicture kListFrame{"uiHome/list_bg_3.png", 30, {13, 12, 3, 3}};

std::shared_ptr<engine::NineSliceSprite> panel(const PanelPicture& picture, engine::Size size)
{
    return scale9Sprite(picture.file, {0, 0, picture.side, picture.side}, picture.centre, size);
}

// A menu at `position` of `owner` holding the close item at `itemPosition`.
std::shared_ptr<engine::MenuItemImage> addCloseItem(engine::Node& owner, engine::Vec2 position,
                                                    engine::Vec2 itemPosition, int z,
                                                    engine::MenuItem::Callback callback)
{
    // The callback is moved into the item, which lives as long as the menu holding it.
    auto item = engine::MenuItemImage::create(kCloseNormal, kClosePressed, {}, std::move(callback));
    // Relative to the menu, not to the owner: the item ends up at the menu's position plus its
    // own.
    item->setPosition(itemPosition);
    auto menu = engine::Menu::create({item});
    menu->setPosition(position);
    owner.addChild(menu, z);
    return item;
}

// The default of back and close: the scene goes, and the one then running stops its indicator.
void popSceneAndStopIndicator()
{
    auto* runtime = engine::Runtime::instance();
    if (!runtime)
        return;
    runtime->popScene();
    // A scene that is not an IndicatorHost, or no scene at all, makes the cast null and is
    // skipped.
    if (auto* host = dynamic_cast<IndicatorHost*>(runtime->getRunningScene()))
        host->stopIndicator();
}

// Goes with the anchor (0.5, 1) of the heads, which then hang from the parent's top edge: a parent
// of 640 x 960 gives (320, 960).
engine::Vec2 topCentreOf(const engine::Node& parent)
{
    const engine::Size size = parent.getContentSize();
    return {size.width / 2, size.height};
}

}  // namespace

std::shared_ptr<engine::NineSliceSprite> scale9Sprite(const std::string& picture, const engine::Rect& rect,
                                                   const engine::Rect& centre, engine::Size size)
{
    auto sprite = engine::NineSliceSprite::create(picture, rect, centre, size);
    // The bottom left corner is the common anchor of the boards; scale9Bg and addCommonBoard
    // override it, so their positions mean another point of the board.
    sprite->setAnchorPoint({0, 0});
    return sprite;
}

std::shared_ptr<engine::NineSliceSprite> scale9Bg(engine::Size size)
{
    auto board = panel(kBoard, size);
    board->setAnchorPoint({0.5f, 1});
    return board;
}

std::shared_ptr<engine::NineSliceSprite> scale9DarkBg(engine::Size size) { return panel(kDark, size); }
std::shared_ptr<engine::NineSliceSprite> scale9Dark1Bg(engine::Size size) { return panel(kDark1, size); }
std::shared_ptr<engine::NineSliceSprite> scale9Dark2Bg(engine::Size size) { return panel(kDark2, size); }
std::shared_ptr<engine::NineSliceSprite> scale9ListBg3(engine::Size size) { return panel(kListFrame, size); }

std::shared_ptr<engine::NineSliceSprite> addCommonBoard(engine::Node* parent, std::optional<engine::Size> size,
                                                     std::optional<engine::Vec2> position, bool showClose,
                                                     CloseCallback onClose)
{
    if (!parent)
        return nullptr;
    const engine::Size parentSize = parent->getContentSize();
    const engine::Size boardSize = size.value_or(parentSize);
    auto board = scale9Bg(boardSize);
    // Replaces the top centre anchor set by scale9Bg, because the position here is the board's
    // middle.
    board->setAnchorPoint({0.5f, 0.5f});
    board->setPosition(position.value_or(engine::Vec2{parentSize.width / 2, parentSize.height / 2}));
    parent->addChild(board);
    if (showClose) {
        // The callback is stored in an item below the parent, so a strong reference would form a
        // cycle and keep the whole tree alive. The parent has to be owned by a shared_ptr;
        // otherwise this stays empty and the default close does nothing.
        std::weak_ptr<engine::Node> weakParent = parent->weak_from_this();
        // The close item pokes 5 past the board's right edge, unless the board is as wide as
        // the screen: then it keeps to the edge, so that it stays on the screen.
        const float closeX = boardSize.width + (boardSize.width >= QuillKit::visibleSize().width ? 0 : 5);
        auto item = addCloseItem(*board, {0, 0}, {closeX, boardSize.height}, 100,
                                 [onClose = std::move(onClose), weakParent](engine::MenuItem& tapped) {
                                     // A given callback replaces the removal, so it has to take
                                     // the parent down itself if the board is to go.
                                     if (onClose)
                                         onClose(tapped);
                                     else if (auto owner = weakParent.lock())
                                         owner->removeFromParent();
                                 });
        // Puts the item's right edge at closeX and 0.6 of its height below the board's top edge:
        // of an item 50 high, 20 stick out above.
        item->setAnchorPoint({1, 0.6f});
    }
    return board;
}

void scale9MsgBg(engine::Node* parent, engine::Size size, const Json& title, engine::Vec2 position,
                 CloseCallback onClose)
{
    auto board = engine::NineSliceSprite::create("uiHome/msg_bg2.png", {0, 0, 750, 447}, {369, 230, 33, 48}, size);
    board->setAnchorPoint({0.5f, 1});
    board->setPosition(position);
    if (parent)
        parent->addChild(board);

    auto label = newLabel(title, static_cast<float>(Theme::get().fontSize30), Theme::get().fontBold);
    label->setColor(Theme::get().whiteColor);
    styleTitle(*label);
    label->setAnchorPoint({0.5f, 1});
    label->setPosition(size.width / 2, size.height - 15);
    board->addChild(label);

    // There is no default close here: without a callback the board gets no close item, unlike
    // addCommonBoard.
    if (onClose)
        addCloseItem(*board, {0, 1}, {size.width - 35, size.height - 35}, 10, std::move(onClose));
}

CommonHead addCommonHead(engine::Node* parent, const Json& title, BackCallback onBack,
                         std::optional<engine::Vec2> position, bool showBack, int z, const Json& style)
{
    // Only the presence of a style counts; its content is not read, so any value that is not
    // absent picks the small bar.
    const bool small = !isAbsent(style);
    const float margin = small ? 14.f : 44.f;
    auto bar = engine::Sprite::create(small ? "uiHome/title_bg_0.png" : "uiHome/title_bg_1.png");
    bar->setAnchorPoint({0.5f, 1});
    // Without a parent the bar is still built and measured, so the returned size holds, but it is
    // neither placed nor attached.
    if (parent) {
        bar->setPosition(position.value_or(topCentreOf(*parent)));
        parent->addChild(bar, z);
    }
    const engine::Size barSize = bar->getContentSize();

    auto label = newLabel(title, static_cast<float>(Theme::get().fontSize30));
    label->setColor(Theme::get().whiteColor);
    styleTitle(*label);
    label->setPosition(barSize.width / 2, barSize.height - 25);
    // Lets other code find the title by name; renaming it breaks such a lookup.
    label->setName("headTitleLabel");
    bar->addChild(label);

    if (showBack) {
        auto back = createControButton("uiStage/button_ico_back_0.png");
        const float backWidth = back->getContentSize().width;
        // Centres the button in the part of the bar above the margin, then lowers it by 5. For a
        // bar 100 high with a margin of 44 that is 72 - 5 = 67.
        back->setPosition(barSize.width - backWidth / 2, (barSize.height + margin) / 2 - 5);
        back->addTouchUpInsideHandler([onBack = std::move(onBack)](engine::PictureButton& button) {
            if (onBack)
                onBack(button);
            else
                popSceneAndStopIndicator();
        });
        bar->addChild(back);
    }
    // The height handed back leaves out the margin at the bottom of the bar: 100 high with a
    // margin of 44 gives 56.
    return {{barSize.width, barSize.height - margin}, label, margin};
}

engine::Size addNewCommonHead(engine::Node* parent, const Json& title, CloseCallback onClose,
                              std::optional<engine::Vec2> position, bool showClose, int z)
{
    auto plate = engine::Sprite::create("uiStage/act_tit.png");
    plate->setAnchorPoint({0.5f, 1});
    if (parent) {
        plate->setPosition(position.value_or(topCentreOf(*parent)));
        parent->addChild(plate, z);
    }
    const engine::Size size = plate->getContentSize();

    auto label = newLabel(title, 37, Theme::get().fontBold);
    label->setColor(Theme::get().yellowColor);
    styleTitle(*label);
    label->setPosition(size.width / 2, size.height / 2 - 10);
    plate->addChild(label);

    if (showClose)
        addCloseItem(*plate, {0, 0}, {size.width - 25, size.height / 2 + 15}, 0,
                     [onClose = std::move(onClose)](engine::MenuItem& item) {
                         if (onClose)
                             onClose(item);
                         else
                             popSceneAndStopIndicator();
                     });
    // The full size of the plate; unlike addCommonHead, no margin is taken off.
    return size;
}

std::shared_ptr<engine::PictureButton> createControButton(const std::string& picture)
{
    return engine::PictureButton::create(picture);
}

std::shared_ptr<engine::Sprite> createArrow(int direction)
{
    // Directions outside 1 to 4 become 1 before the arithmetic below, which relies on that range.
    if (direction < 1 || direction > 4)
        direction = 1;
    auto arrow = engine::Sprite::create("uiHome/guide_arrow.png");
    // A quarter turn for each direction: 1 is unrotated, 2 is 90, 3 is 180 and 4 is 270 degrees.
    arrow->setRotation(90.f * static_cast<float>(direction - 1));
    // Odd directions swing vertically and even ones horizontally, along the axis the quarter turns
    // give.
    const engine::Vec2 step = direction % 2 == 1 ? engine::Vec2{0, 40} : engine::Vec2{40, 0};
    // The second move undoes the first, so the arrow is back at its start after each lap of 1.2
    // and does not drift, wherever the caller places it.
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveBy::create(0.6f, step), engine::MoveBy::create(0.6f, -step)})));
    return arrow;
}

std::shared_ptr<engine::StencilClip> drawMask(const std::vector<engine::Vec2>& points)
{
    auto stencil = engine::Node::create<engine::ShapeNode>();
    // Fewer than three points enclose no area, so the stencil then stays empty.
    if (points.size() >= 3)
        stencil->drawPolygon(points, {1, 1, 1, 1}, 0, {1, 1, 1, 1});
    return engine::StencilClip::create(stencil);
}

void presentView(const std::shared_ptr<engine::Node>& view, engine::Node* parent)
{
    if (!view || !parent)
        return;
    parent->addChild(view);
    // Cancels the parent's own offset: with the parent's origin at (100, 50) and no scaling, the
    // view is put at (-100, -50).
    view->setPosition(parent->convertToNodeSpace({0, 0}));
}

std::shared_ptr<ProgressBar> creaeProgress(const std::string& background, const std::string& bar)
{
    auto node = engine::Node::create<ProgressBar>();
    auto back = engine::Sprite::create(background);
    back->setAnchorPoint({0, 0});
    // The node takes the size of the background; the bar picture does not affect it.
    node->setContentSize(back->getContentSize());
    node->addChild(back);

    node->progress = engine::ProgressTimer::create(engine::Sprite::create(bar));
    node->progress->setType(engine::ProgressTimer::Type::Bar);
    // The midpoint at the left edge and a change rate of (1, 0) make the bar fill from left to
    // right at full height. A rate in y would make the height change as well.
    node->progress->setMidpoint({0, 0.5f});
    node->progress->setBarChangeRate({1, 0});
    node->progress->setAnchorPoint({0, 0});
    node->addChild(node->progress, 1);
    return node;
}

std::shared_ptr<engine::Label> createLabelColor(int kind)
{
    const Theme& sys = Theme::get();
    // Starts empty: the caller sets the text, and the size is known only after that.
    auto label = newLabel("", 28);
    label->enableOutline(2, engine::Label::kBlack);
    switch (kind) {
    case 1: label->setColor(sys.blueColor); break;
    // WhiteColor and whiteColor are two separate names in Theme, and both are used in these
    // functions, so mind the capital.
    case 2: label->setColor(sys.WhiteColor); break;
    case 3: label->setColor(sys.yellowColor); break;
    case 4: label->setColor(sys.purpleColor); break;
    default: label->setColor(sys.redColor); break;
    }
    return label;
}

}  // namespace display
