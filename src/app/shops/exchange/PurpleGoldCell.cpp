/*
 * Rebuilds one grid row in setCellData, so a cell can serve another row later. columns limits the
 * page's count to 0 to 3, places turns that count and the row's width into centres, and
 * setCellData fills the centres with the products that belong to the row. A tap on a card's button
 * hands that card's record to the callback; the cell itself sends nothing.
 */
#include "app/shops/exchange/PurpleGoldCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/BigCard.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {

constexpr float kPlateDrop = 25;
constexpr float kCardY = 280;
constexpr float kPriceY = 95;
constexpr float kButtonY = 40;

}  // namespace

std::shared_ptr<PurpleGoldCell> PurpleGoldCell::create(const Json& /*page*/, engine::Size size)
{
    auto cell = engine::Node::create<PurpleGoldCell>(size);
    cell->setContentSize(size);
    return cell;
}

int PurpleGoldCell::columns(const Json& page)
{
    if (!has(page, "cols"))
        return 0;
    return std::clamp(toInt(field(page, "cols"), 2), 0, kMostColumns);   // a hostile count draws no more than a row holds
}

std::vector<float> PurpleGoldCell::places(int cols, float width)
{
    std::vector<float> xs;
    if (cols < 1)
        return xs;
    cols = std::min(cols, kMostColumns);
    // For two or three cards the free width is split into one more gap than there are cards, so
    // the outer margins equal the inner gaps. Three cards in 705: (705 - 645) / 4 = 15, with
    // centres at 122.5, 352.5 and 582.5.
    const float gap = (width - kCardWidth * static_cast<float>(cols)) / static_cast<float>(cols + 1);
    if (cols == 1) {
        xs.push_back(width / 2 - gap / 2 - kCardWidth / 2);
        return xs;
    }
    for (int i = 0; i < cols; ++i)
        xs.push_back(gap * static_cast<float>(i + 1) + kCardWidth * (static_cast<float>(i) + 0.5f));
    return xs;
}

void PurpleGoldCell::setCellData(size_t index, const Json& page, Exchange onExchange, const UIButtonOptions& options)
{
    // A reused cell still holds the cards of its former row; without clearing, the new ones would
    // be stacked on them.
    removeAllChildren();
    const Json& product = readArray(page, "product");
    const int cols = columns(page);
    if (cols < 1)
        return;
    const std::vector<float> xs = places(cols, m_size.width);
    // With 2 columns, row 2 starts at product 4; out of 5 products it draws one card and leaves
    // the second place empty.
    const size_t first = index * static_cast<size_t>(cols);
    for (size_t i = 0; i < xs.size() && first + i < product.size(); ++i) {
        const Json& card = product[first + i];
        auto node = engine::Node::create<engine::Node>();
        node->setName("card" + std::to_string(i));
        node->setContentSize({kCardWidth, m_size.height});
        // Anchored at its bottom centre, the node takes a place's x as it is, while its children
        // count from its left edge, hence their centre at 107.5.
        node->setAnchorPoint({0.5f, 0});
        node->setPosition(xs[i], 0);
        addChild(node);
        const float centre = kCardWidth / 2;

        auto plate = engine::Sprite::create("uiHome/team_sub_title_bug.png");
        plate->setPosition(centre, m_size.height - kPlateDrop);
        node->addChild(plate, 1);
        auto name = display::newOutlinedLabel(Json(display::nameText(field(card, "name"))), 28, display::nickNameColor(field(card, "sort")));
        name->setName("name");
        name->setPosition(centre, m_size.height - kPlateDrop);
        node->addChild(name, 2);

        auto big = display::createBigCard(card);
        big->setAnchorPoint({0.5f, 0.5f});
        big->setScale(kCardScale);
        big->setPosition(centre, kCardY);
        node->addChild(big, 1);

        auto icon = engine::Sprite::create("uiHome/ico_hun_4.png");
        // The icon ends and the price begins at the centre line, so a longer price grows to the
        // right without covering the icon.
        icon->setAnchorPoint({1, 0.5f});
        icon->setPosition(centre, kPriceY);
        node->addChild(icon, 1);
        auto price = display::newOutlinedLabel(Json("x" + display::valueText(field(card, "price"))), 28,
                                               gameSys().yellowColor);
        price->setName("price");
        price->setAnchorPoint({0, 0.5f});
        price->setPosition(centre, kPriceY);
        node->addChild(price, 1);

        CaptionOptions caption;
        caption.label = Json(langCN("langCN1001314"));
        // The button keeps its own copies of the record and the callback, since `card` refers into
        // a page that is replaced when new data arrives.
        auto [button, label] = display::createBgNodeWithLabelButton(
            "uiHome/btn_dh.png", caption, [onExchange, card](UIButton&) {
                if (onExchange)
                    onExchange(card);
            }, true, options);
        button->setName("exchange");
        button->setPosition(centre, kButtonY);
        node->addChild(button, 2);
    }
}
