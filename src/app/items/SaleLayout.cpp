/*
 * Stacks a sale screen from the head down to the bottom bar and leaves the data to others. The
 * constructor adds the parts to the given screen and keeps in members those that are touched
 * later. Positions are chained: the list gets the height that the head and segment bar leave, and
 * the bottom bar runs from left to right by the widths already placed. Afterwards showTotals()
 * rewrites the three numbers, hideCount() takes the count away, and taps leave through the two
 * actions.
 */
#include "app/items/SaleLayout.h"

#include "app/core/BaseCtrl.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/items/EquipListCtrl.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr float kInfoDrop = 20;
constexpr float kEdge = 20;
constexpr float kGap = 10;
constexpr float kIconScale = 0.7f;
constexpr float kSellRight = 90;

// The label is a child of the box and centred by the box's size, so the box must have its final
// size before this is called.
std::shared_ptr<engine::Label> boxLabel(engine::Node& box, const char* name)
{
    auto label = display::newLabel(Json("0"), 24);
    label->setName(name);
    label->setPosition(box.getContentSize().width / 2, box.getContentSize().height / 2);
    box.addChild(label, 1);
    return label;
}

}  // namespace

SaleLayout::SaleLayout(BaseCtrl& screen, std::weak_ptr<engine::TableViewDataSource> source, const Json& title,
                       const Json& caption, float listNarrower, Actions actions)
{
    const engine::Size size = screen.getContentSize();
    screen.setBackgroundView();                   // "uiHome/list_bg1.png"
    const display::CommonHead head = display::addCommonHead(
        &screen, title, [onBack = actions.onBack](engine::PictureButton&) {
            // Calling an empty std::function throws, so an action that was not set makes the tap
            // do nothing.
            if (onBack)
                onBack();
        });
    const float underHead = size.height - head.size.height;

    auto bar = display::newSegementBar({Json(langCN("langCN1001270"))}, [](int) {});
    bar->setName("segmentBar");
    const float segmentHeight = bar->getContentSize().height;
    bar->setPosition(0, underHead - segmentHeight);
    screen.addChild(bar, 5);

    // The list fills what is left between the segment bar and the bottom bar. With a screen 960
    // high, a head of 80 and a segment bar of 60 it is 880 - 60 - 100 = 720 high; on a very short
    // screen the height stops at 0 instead of going negative.
    const engine::Size view{size.width - listNarrower, std::max(0.0f, underHead - segmentHeight - kBarHeight)};
    // The source is passed on as a weak pointer, so this layout adds no owning reference back to a
    // screen that owns it.
    table = engine::TableView::create(std::move(source), view);
    table->setName("saleList");
    table->setDirection(engine::ScrollView::Direction::Vertical);
    table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    table->setPosition(listNarrower / 2, kBarHeight);
    screen.addChild(table, 1);

    infoLabel = EquipListCtrl::createInfoLabel(size.width);
    infoLabel->setPosition(size.width / 2, underHead - segmentHeight - kInfoDrop);
    screen.addChild(infoLabel, 2);

    // The bottom bar, left to right.
    const float middle = kBarHeight / 2;
    countCaption = display::newLabel(caption, 24);
    countCaption->setName("countCaption");
    countCaption->setAnchorPoint({0, 0.5f});
    countCaption->setPosition(kEdge, middle);
    screen.addChild(countCaption, 3);
    // From here x is the left edge of the next part; the captions are anchored at their left
    // middle to fit that.
    float x = kEdge + countCaption->getContentSize().width + kGap;
    countBox = display::scale9DarkBg(kCountBox);
    countBox->setName("countBox");
    countBox->setPosition(x, middle - kCountBox.height / 2);
    screen.addChild(countBox, 3);
    countLabel = boxLabel(*countBox, "countLabel");
    x += kCountBox.width + kGap * 2;

    auto totalCaption = display::newLabel(Json(langCN("langCN1001120")), 24);
    totalCaption->setAnchorPoint({0, 0.5f});
    totalCaption->setPosition(x, middle);
    screen.addChild(totalCaption, 3);
    x += totalCaption->getContentSize().width + kGap;
    const char* icons[] = {"uiHome/ico_money_1.png", "uiHome/ico_money_2.png"};
    // Pointers to the members let the loop fill total1Label and total2Label in turn.
    std::shared_ptr<engine::Label>* totals[] = {&total1Label, &total2Label};
    for (int kind = 0; kind < 2; ++kind) {
        auto box = display::scale9DarkBg(kTotalBox);
        // With the bar's middle at 50 the upper box starts at 52 and the lower one at 50 - 2 - 40
        // = 8, which leaves 4 between them.
        box->setPosition(x, kind == 0 ? middle + 2 : middle - 2 - kTotalBox.height);   // kind 1 above kind 2
        screen.addChild(box, 3);
        auto icon = engine::Sprite::create(icons[kind]);
        icon->setScale(kIconScale);
        icon->setPosition(kTotalBox.height / 2, kTotalBox.height / 2);
        box->addChild(icon, 1);
        *totals[kind] = boxLabel(*box, kind == 0 ? "total1Label" : "total2Label");
    }

    CaptionOptions sell;
    sell.label = langCN("langCN1001270");
    sellButton = display::createLabelButton(gameSys().btnMidYellow, sell, [onSell = actions.onSell](UIButton&) {
        if (onSell)
            onSell();
    });
    sellButton->setName("sellButton");
    sellButton->setPosition(size.width - kSellRight, middle);
    screen.addChild(sellButton, 3);
}

// All three labels are written on each call, so a caller passes all three values even when one has
// changed.
void SaleLayout::showTotals(const Json& count, const Json& kind1, const Json& kind2)
{
    countLabel->setString(toText(count, "0"));
    total1Label->setString(toText(kind1, "0"));
    total2Label->setString(toText(kind2, "0"));
}

// Only visibility changes: the totals keep their place, and countLabel still exists, so
// showTotals() may be called afterwards.
void SaleLayout::hideCount()
{
    countCaption->setVisible(false);
    countBox->setVisible(false);
}
