/*
 * Builds the parts that the offer pages share, so that their header, list and modal frame line up.
 * build places the header pieces from the page's top edge and the list panel from its bottom;
 * listSize and listOrigin give the matching table area, and fillInfo writes into the board that
 * build returns. addModalFrame is a separate step for pages that open over the whole screen: its
 * returned size is the one to pass on to build and the list methods. The class keeps no state, and
 * the pieces belong to the nodes they are added to.
 */
#include "app/shops/offers/OfferPageHeader.h"

#include "app/core/AppContext.h"
#include "app/core/BaseCtrl.h"
#include "app/core/FrameServices.h"
#include "app/widgets/face/BigFace.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "data/JsonRead.h"
#include "engine/core/ColorLayer.h"
#include "engine/label/RichText.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayRich.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/RichTextHolder.h"
#include "quillkit/display/RichTextItem.h"
#include "quillkit/display/RichTextOptions.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {

constexpr const char* kInfoBoard = "uiHome/team_exchange_bg.png";
constexpr engine::Rect kInfoPicture{0, 0, 36, 36};
constexpr engine::Rect kInfoCentre{15, 6, 6, 24};   // insets 15, 15, 6, 6
constexpr float kInfoWider = 70;                     // than half the page
constexpr float kInfoLeftShift = 110;
constexpr float kInfoDrop = 160;
constexpr float kTitleArtDrop = 85;
constexpr float kPictureScale = 0.9f;
constexpr engine::Vec2 kPictureInset{130, 283};
constexpr float kListAreaNarrower = 30;
constexpr float kListAreaShorter = 366;
constexpr float kPanelBottom = 16;
constexpr float kListNarrower = 56;
constexpr float kListShorter = 371;
constexpr float kListBottom = 17;
constexpr float kInfoTextInset = 20;
constexpr int kFrameDim = 180;
constexpr float kCloseInset = 34;

}  // namespace

// Heights are taken down from h, as y grows upwards, so the header keeps its distance from the top
// on pages of different heights.
std::shared_ptr<engine::Node> OfferPageHeader::build(engine::Node& page, engine::Size size,
                                                     const std::string& titleArt, int picture)
{
    const float w = size.width;
    const float h = size.height;
    // On a page 750 wide the board is 750 / 2 + 70 = 445 wide and centred at 375 - 110 = 265,
    // which leaves the right side to the big picture. It hangs by its top edge at h - 160, the
    // line on which the banner stands.
    auto board = display::scale9Sprite(kInfoBoard, kInfoPicture, kInfoCentre, {w / 2 + kInfoWider, kInfoHeight});
    board->setName("infoBoard");
    board->setAnchorPoint({0.5f, 1});
    board->setPosition(w / 2 - kInfoLeftShift, h - kInfoDrop);
    page.addChild(board, 2);

    auto banner = engine::Sprite::create("uiHome/banners.png", {750, 80});
    banner->setAnchorPoint({0.5f, 0});
    banner->setPosition(w / 2, h - kInfoDrop);
    page.addChild(banner, 1);
    auto title = engine::Sprite::create(titleArt, {300, 60});
    title->setName("titleArt");
    title->setAnchorPoint({0.5f, 0});
    title->setPosition(w / 2, h - kTitleArtDrop);
    page.addChild(title, 2);

    auto face = display::createBigFace(Json{{"type", 1}, {"ico", picture}}, true);
    face->setName("bigPicture");
    face->setScale(kPictureScale);
    face->setPosition(w - kPictureInset.x, h - kPictureInset.y);
    page.addChild(face, 1);

    // A page lower than 366 would give a negative height, so it is held at 0. At 750 wide the area
    // is 720 and the panel 710, set at x = 20, half of the 40 left over.
    const engine::Size area{w - kListAreaNarrower, std::max(0.0f, h - kListAreaShorter)};
    auto panel = display::scale9DarkBg({area.width - 10, area.height});
    panel->setPosition((w - area.width + 10) / 2, kPanelBottom);
    page.addChild(panel, 1);
    return board;
}

engine::Size OfferPageHeader::listSize(engine::Size size)
{
    // A page of 750 x 1000 gives a list of 694 x 629; listOrigin then puts it at x = 28, half of
    // the 56 taken off, so it is centred. Small pages give 0, not a negative size.
    return {std::max(0.0f, size.width - kListNarrower), std::max(0.0f, size.height - kListShorter)};
}

engine::Vec2 OfferPageHeader::listOrigin(engine::Size /*size*/)
{
    return {kListNarrower / 2, kListBottom};
}

std::shared_ptr<RichTextHolder> OfferPageHeader::fillInfo(engine::Node& board, const Json& items, float defaultSize)
{
    if (!items.is_array())
        return nullptr;   // no list, no text
    // The items are copied because the default size is written into the entries and the caller's
    // Json must stay as it was.
    Json entries = items;
    // With a default of 0 the entries without a size are passed on as they are; entries that are
    // not objects are left alone in both cases.
    if (defaultSize > 0)
        for (auto& entry : entries)
            if (entry.is_object() && !has(entry, "size"))
                entry["size"] = defaultSize;
    const engine::Size boardSize = board.getContentSize();
    // The text is 20 smaller than the board both ways and centred on it, which leaves a margin of
    // 10 on each side.
    auto text = display::newRichText({boardSize.width - kInfoTextInset, boardSize.height - kInfoTextInset});
    text->setName("infoText");
    display::setRichTextString(RichTextItem::listFromJson(entries), *text->richText);
    text->setAnchorPoint({0.5f, 0.5f});
    text->setPosition(boardSize.width / 2, boardSize.height / 2);
    board.addChild(text, 1);
    return text;
}

engine::Size OfferPageHeader::addModalFrame(BaseCtrl& frame, float boardShorter)
{
    // Frame, dim and board are all measured from this one size, so the dim covers the screen even
    // if the frame was created smaller.
    const engine::Size screen = display::size();   // whatever size the frame was given
    frame.setContentSize(screen);
    frame.addChild(engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, kFrameDim}, screen), -1);
    frame.setTouchOneByOne();

    const engine::Size boardSize{screen.width, screen.height - boardShorter};
    auto board = display::scale9Bg(boardSize);   // hung by its top centre
    // With a screen 1334 high and 200 taken off, the board is 1134 high and its top edge is at 667
    // + 567 = 1234, 100 below the screen's top. The close button uses the same height.
    board->setPosition(screen.width / 2, screen.height / 2 + boardSize.height / 2);
    frame.addChild(board);

    UIButtonOptions options;
    options.swallowTouches = true;
    options.selectdSprite = engine::Sprite::create("uiHome/ico_close_1.png");
    auto close = UIButton::newButton(
        "uiHome/ico_close_0.png", [](UIButton&) { AppContext::get().frame().dismissModelViewCtrl(); }, options,
        {70, 70});
    close->setName("closeButton");
    close->setPosition(screen.width - kCloseInset, screen.height / 2 + boardSize.height / 2);
    frame.addChild(close, 5);
    return boardSize;
}
