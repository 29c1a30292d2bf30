/*
 * Lays out the diamond draws from the top down: advert, title plate, two boxes with price and
 * button, then the description. The two count lines are placed from the cell's bottom instead.
 * cellHeight and build have to agree, because the first reserves the room that the second fills;
 * both test the same advert and description keys.
 */
#include "app/shops/mall/MallLucklyCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/shops/mall/MallDrawRecord.h"
#include "data/JsonRead.h"
#include "engine/files/ResourcePath.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "platform/log/Log.h"
#include "quillkit/display/DisplayText.h"

namespace {

// With kLinesBlock this makes 710 + 160 = 870, the header's kBaseHeight, so the three must change
// together.
constexpr float kUpperBlock = 710;               // title, boxes, prices and buttons
constexpr float kLinesBlock = 160;               // the two count lines at the bottom
constexpr float kDescriptionNarrower = 100;      // the height is measured at the list width less 100
constexpr engine::Size kBoxSize{300, 330};
constexpr engine::Size kButtonSize{168, 72};
constexpr float kBoxGap = 30;

}  // namespace

// An advert and 90 of description give 870 + 112 + 90 = 1072.
float MallLucklyCell::cellHeight(const Json& record, float listWidth)
{
    float height = kBaseHeight;
    if (has(record, "luckly_ad"))
        height += kAdvertHeight;
    return height + textHeight(field(record, "luckly_desc"), listWidth - kDescriptionNarrower);
}

void MallLucklyCell::build(const Json& record)
{
    const GameSys& sys = gameSys();
    const float width = cellSize().width;
    float top = cellSize().height;
    if (has(record, "luckly_ad")) {
        const std::string advert = readString(record, "luckly_ad");
        // The path comes from the record, so it is checked before a sprite is made from it; a
        // refused path is logged and the rest of the cell is still built.
        if (engine::ResourcePath::isSafeRelative(advert)) {
            auto banner = engine::Sprite::create(advert, {width, kAdvertHeight});
            banner->setName("advert");
            banner->setAnchorPoint({0.5f, 1});
            banner->setPosition(width / 2, top);
            content().addChild(banner);
        } else {
            platform::cclog("mall: advert path \"%s\" refused: not a relative resource path", advert.c_str());
        }
        // Taken off for a refused path too, since cellHeight counts the advert by the key's
        // presence alone.
        top -= kAdvertHeight;
    }
    // Kept because top moves on with the title plate, while the description is measured from here.
    const float blockTop = top;
    top = addTitlePlate(Json(langCN("langCN1001248")), top);

    const float boxY = top - kBoxGap - kBoxSize.height / 2;
    const float priceY = boxY - kBoxSize.height / 2 - 24;
    const float buttonY = priceY - 30 - kButtonSize.height / 2;
    for (int box = 1; box <= 2; ++box) {
        // The centres lie at one and three quarters of the width: 160 and 480 for a width of 640.
        const float x = width / 4 * static_cast<float>(2 * box - 1);
        auto picture = engine::Sprite::create("uishop/luck_box_" + std::to_string(box) + ".png", kBoxSize);
        picture->setPosition(x, boxY);
        content().addChild(picture);

        const Json& entry = element(field(record, "product_luckly"), static_cast<std::size_t>(box - 1));
        // A missing price becomes blanks, so the cost node is still built and can be found by its
        // name.
        const std::string price = has(entry, "price") ? "x" + display::valueText(field(entry, "price")) + " " : "   ";
        IconTextOptions look;
        look.fontSize = 28;
        look.color = sys.yellowColor;
        look.padding = 5;
        look.enableOutline = true;
        auto cost = display::iconText("uiHome/ico_money_3.png", Json(price), look);
        cost->setName("price" + std::to_string(box));
        cost->setPosition(x, priceY);
        content().addChild(cost, 1);

        addDrawButton(box == 1 ? "uishop/button_get_1.png" : "uishop/button_get_10.png", box,
                      MallDrawRecord::diamondParams(record, box), {x, buttonY});
    }
    setBadge(2, MallDrawRecord::badge(record, "v_money3_10"));

    // The guaranteed count over the ten-draw box.
    const int guaranteed = readInt(record, "gold_luckled_nums");
    // Counts of 10 and more take another caption than 1 to 9; at 0 or below neither label is made.
    if (guaranteed > 0) {
        auto caption = display::newLabel(Json(langCN(guaranteed > 9 ? "langCN1001249" : "langCN1001250")), 16,
                                         sys.fontBold);
        caption->setName("guaranteedCaption");
        caption->setColor(sys.yellowColor);
        caption->enableOutline(2);
        const engine::Vec2 at{width * 3 / 4 + 20, boxY + kBoxSize.height / 2 - 40};
        caption->setPosition(at);
        content().addChild(caption, 2);
        auto count = display::newLabel(Json(guaranteed), 25, sys.fontBold);
        count->setName("guaranteedCount");
        count->setColor(sys.greenColor);
        count->setAnchorPoint({1, 0.5f});
        // Anchored at its right edge, 4 before the caption, so a longer number grows to the left.
        count->setPosition(at.x - caption->getContentSize().width / 2 - 4, at.y);
        content().addChild(count, 2);
    }

    // Without an advert, 90 of text makes the cell 960 high; the text starts at 960 - 710 + 40 =
    // 290 and ends near 200, clear of the upper count line at 110.
    if (has(record, "luckly_desc"))
        addDescription(readString(record, "luckly_desc"), sys.whiteColor, blockTop - kUpperBlock + 40);

    addCountLine(content(), Json(langCN("langCN1001251")), "uiHome/ico_hun_", "v_money_s", {30, kLinesBlock - 50});
    addCountLine(content(), Json(langCN("langCN1001242")), "uiHome/ico_sui_", "v_money_p", {30, kLinesBlock - 110});
}
