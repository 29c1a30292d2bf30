/*
 * Builds one group's row: a panel, a title plate fitted to the title's width, and a face, a price
 * and a button for each item on the line. setMemberList throws the old contents away and builds
 * them anew, which lets a cell serve another group. One callback receives both sorts of tap, told
 * apart by the number passed with the item. priceIcon and priceText supply the parts of the price
 * and fill in defaults for missing fields.
 */
#include "app/shops/exchange/PurpleGoldSCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/CardKind.h"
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

constexpr float kPanelNarrower = 40;
constexpr float kPanelShorter = 50;
constexpr float kPlateHeight = 60;
constexpr float kPlatePadding = 20;
constexpr float kFaceY = 190;
constexpr float kPriceY = 105;
constexpr float kButtonY = 50;
constexpr int kDefaultSort = 3;
constexpr int kDefaultPrice = 20;

}  // namespace

std::shared_ptr<PurpleGoldSCell> PurpleGoldSCell::create(engine::Size size, std::weak_ptr<engine::Node> listView)
{
    auto cell = engine::Node::create<PurpleGoldSCell>(size, std::move(listView));
    cell->setContentSize(size);
    return cell;
}

std::string PurpleGoldSCell::priceIcon(const Json& item)
{
    // An Equip item with sort 4 gives uiHome/ico_sui_4.png; an item of another type without a sort
    // gives uiHome/ico_hun_3.png.
    const char* family = readInt(item, "type") == CardKind::Equip ? "uiHome/ico_sui_" : "uiHome/ico_hun_";
    const int sort = has(item, "sort") ? readInt(item, "sort", kDefaultSort) : kDefaultSort;
    return family + std::to_string(sort) + ".png";
}

std::string PurpleGoldSCell::priceText(const Json& item)
{
    return "x" + (has(item, "price") ? display::valueText(field(item, "price")) : std::to_string(kDefaultPrice));
}

void PurpleGoldSCell::setMemberList(const Json& group, Select onSelect, size_t /*index*/)
{
    // Clears what a reused cell drew for its former group.
    removeAllChildren();
    const engine::Size panelSize{m_size.width - kPanelNarrower, m_size.height - kPanelShorter};
    auto panel = display::scale9Sprite("uiHome/tip_fight_bg.png", {0, 0, 76, 76}, {30, 30, 16, 16}, panelSize);
    panel->setName("panel");
    panel->setPosition(kPanelNarrower / 2, 0);
    addChild(panel, 0);

    auto title = display::newOutlinedLabel(Json(display::nameText(field(group, "title"))), 28, display::nickNameColor(field(group, "sort")));
    title->setName("title");
    // The title is made first because the plate takes its width from it: a title 120 wide gives a
    // plate of 140, and the title's centre then lands at 20 + 70 = 90, the plate's middle.
    const float plateWidth = title->getContentSize().width + kPlatePadding;
    auto plate = display::scale9Sprite("uiHome/cardinfo_sub_title.png", {0, 0, 196, 62}, {50, 25, 96, 12},
                                       {plateWidth, kPlateHeight});
    plate->setPosition(kPanelNarrower / 2, panelSize.height - kPlateHeight);
    addChild(plate, 1);
    title->setPosition(kPanelNarrower / 2 + plateWidth / 2, panelSize.height - kPlateHeight / 2);
    addChild(title, 2);

    UIButtonOptions options;
    options.ableBox = m_listView;
    // The spacing follows the row's width: at 660 the gap is 20, so items step by 118 + 20 = 138
    // and start at 60, 198 and 336, before half a face is added to reach the centre. Below 600 the
    // gap turns negative and the items move closer together.
    const float gap = (m_size.width - 600) / 3;
    const Json& items = readArray(group, "list");
    for (size_t i = 0; i < items.size(); ++i) {
        const Json& item = items[i];
        const float x = kFirstX + static_cast<float>(i) * (kItemStep + gap) + FaceButton::kSide / 2;
        // The record and the callback are copied into the button because `item` refers into the
        // caller's data, which can be replaced while the row is on screen.
        auto face = FaceButton::create(item, [onSelect, item](UIButton&) {
            if (onSelect)
                onSelect(item, 1);
        }, options);
        face->setName("face" + std::to_string(i));
        face->setPosition(x, kFaceY);
        addChild(face, 2);

        IconTextOptions look;
        look.fontSize = 24;
        look.enableOutline = true;
        look.color = display::nickNameColor(Json(3));
        auto price = display::iconText(priceIcon(item), Json(priceText(item)), look);
        price->setName("price" + std::to_string(i));
        price->setPosition(x, kPriceY);
        addChild(price, 2);

        CaptionOptions caption;
        caption.label = Json(langCN("langCN1001314"));
        // Passes the same record as the face does, but with kind 2, the one the shop answers with
        // an exchange.
        auto [button, label] = display::createBgNodeWithLabelButton(
            "uiHome/btn_dh.png", caption, [onSelect, item](UIButton&) {
                if (onSelect)
                    onSelect(item, 2);
            }, true, options);
        button->setName("exchange" + std::to_string(i));
        button->setPosition(x, kButtonY);
        addChild(button, 2);
    }
}
