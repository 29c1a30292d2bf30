/*
 * Lays out the special draws: the player's two counts, four columns of box, price and button, and
 * the description. The loop's button number selects the picture, icon, price, parameters and tag,
 * so it has to follow the numbering that MallDrawRecord uses. The counts come from the player's
 * data, while prices, badges and description come from the record.
 */
#include "app/shops/mall/MallMingDSCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/shops/mall/MallDrawRecord.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayText.h"

namespace {

constexpr engine::Size kBoxSize{220, 280};
// The boxes appear at 165 x 210, so the layout below multiplies the height by this scale.
constexpr float kBoxScale = 0.75f;
constexpr float kIconScale = 1.4f;
constexpr engine::Size kButtonSize{168, 72};
constexpr float kDescriptionNarrower = 100;   // the height is measured at the list width less 100
constexpr int kSpecialColour = 4;

const char* const kSoulIcon = "uiHome/ico_hun_5.png";
const char* const kFragmentIcon = "uiHome/ico_sui_5.png";

}  // namespace

// A record without a description gives the bare 550, because textHeight is then 0.
float MallMingDSCell::cellHeight(const Json& record, float listWidth)
{
    return kBaseHeight + textHeight(field(record, "mw_desc"), listWidth - kDescriptionNarrower);
}

void MallMingDSCell::build(const Json& record)
{
    const float width = cellSize().width;
    const engine::Color3B colour = display::nickNameColor(Json(kSpecialColour));
    float top = addTitlePlate(Json(langCN("langCN1001359")), cellSize().height);

    // The player's special soul and fragment counts.
    const float lineY = top - 30;
    // The key both reads the player's count and names the count's node, so renaming it changes
    // both.
    const struct {
        const char* caption;
        const char* icon;
        const char* key;
        float x;
    } holdings[] = {{"langCN1001360", kSoulIcon, "v_money_s5", 30}, {"langCN1001361", kFragmentIcon, "v_money_p5", width / 2 + 10}};
    for (const auto& holding : holdings) {
        auto caption = display::newNickNameLabel(Json(langCN(holding.caption)), 28);
        caption->setAnchorPoint({0, 0.5f});
        caption->setPosition(holding.x, lineY);
        content().addChild(caption, 1);
        // Going through toInt shows a missing count as 0 instead of an empty text.
        auto count = costNode(holding.icon, display::valueText(Json(toInt(field(USER_DATA(), holding.key)))), 28, colour);
        count->setName(holding.key);
        count->setAnchorPoint({0, 0.5f});
        // Placed by the caption's measured width, so a caption of another length does not run into
        // the count.
        count->setPosition(holding.x + caption->getContentSize().width + 10, lineY);
        content().addChild(count, 1);
    }

    // Measured from the title plate's bottom, the counts lie at -30, the boxes at -175, the prices
    // at -302, the buttons at -364 and the description's top at -420. Each step uses the one
    // before, so a changed gap moves everything beneath it.
    const float boxY = lineY - 40 - kBoxSize.height * kBoxScale / 2;
    const float priceY = boxY - kBoxSize.height * kBoxScale / 2 - 22;
    const float buttonY = priceY - 26 - kButtonSize.height / 2;
    for (int button = 1; button <= 4; ++button) {
        const bool soul = button <= 2;
        // Four equal columns, centred at 1, 3, 5 and 7 eighths: 80, 240, 400 and 560 for a width
        // of 640.
        const float x = width / 8 * static_cast<float>(2 * button - 1);
        auto box = engine::Sprite::create(soul ? "uishop/syah_box_3.png" : "uishop/syah_box_4.png", kBoxSize);
        box->setScale(kBoxScale);
        box->setPosition(x, boxY);
        content().addChild(box);
        auto icon = engine::Sprite::create(soul ? kSoulIcon : kFragmentIcon, {40, 40});
        icon->setScale(kIconScale);
        icon->setPosition(x, boxY);
        content().addChild(icon, 1);

        auto price = costNode(soul ? kSoulIcon : kFragmentIcon, MallDrawRecord::specialPrice(record, button), 26, colour);
        price->setName("price" + std::to_string(button));
        price->setPosition(x, priceY);
        content().addChild(price, 1);

        const bool ten = button % 2 == 0;
        addDrawButton(ten ? "uishop/button_get_10.png" : "uishop/button_get_1.png", button,
                      MallDrawRecord::specialParams(record, button), {x, buttonY});
    }
    // Tags 2 and 4 are the ten-draws; the single draws get no badge.
    setBadge(2, MallDrawRecord::badge(record, "v_money_s5"));
    setBadge(4, MallDrawRecord::badge(record, "v_money_p5"));

    if (has(record, "mw_desc")) {
        const float textTop = buttonY - kButtonSize.height / 2 - 20;
        addDescription(readString(record, "mw_desc"), gameSys().darkColor, textTop);
    }
}
