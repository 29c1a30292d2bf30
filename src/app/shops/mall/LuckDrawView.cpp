/*
 * Shows a popup for one tier of draw box, with four kinds of draw to choose from. init stacks the
 * dim, a screen-wide close button, the panel and a lit copy of the tapped box, then calls
 * udpateData to fill in what depends on the record. A tap on a kind goes to the m_draw callback
 * together with a function that brings the new record back to udpateData, which redraws the badge
 * and the count line. The tier selects the pictures and the record's cost entry throughout.
 */
#include "app/shops/mall/LuckDrawView.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/shops/mall/DrawCostEntry.h"
#include "app/shops/mall/MallDrawCell.h"
#include "app/shops/mall/MallDrawRecord.h"
#include "data/JsonRead.h"
#include "engine/clip/StencilClip.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/WeakBinding.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr std::uint8_t kDimAlpha = 180;
constexpr engine::Size kKindSize{144, 170};
constexpr float kKindRaise = 155;                 // the kind buttons' centres above the panel's bottom
constexpr float kStripHeight = 60;
constexpr float kStripDrop = 30;
constexpr engine::Size kBoxSize{212, 320};
constexpr engine::Color4B kBrownShadow{86, 49, 13, 255};
constexpr const char* kKindNames[] = {"langCN1001243", "langCN1001244", "langCN1001245", "langCN1001246"};
constexpr const char* kKindFeet[] = {"langCN1001347", "langCN1001348", "langCN1001349", "langCN1001350"};

std::shared_ptr<engine::Label> styledCaption(const Json& text, float size, const std::string& font,
                                             engine::Color3B color)
{
    auto label = display::newLabel(text, size, font);
    label->setColor(color);
    label->enableOutline(2);
    label->enableShadow(kBrownShadow, {0, -2});
    return label;
}

}  // namespace

LuckDrawView::LuckDrawView(int tier, Draw draw, Json record, engine::Vec2 boxPosition)
    : m_tier(tier), m_draw(std::move(draw)), m_record(std::move(record)), m_boxPosition(boxPosition)
{
}

float LuckDrawView::kindX(float width, int kind)
{
    // Four equal columns between margins of 20, with each button in the middle of its column: at a
    // width of 640 a column is 150 wide and the centres are 95, 245, 395 and 545.
    return 20 + (width - 40) / 4 * (static_cast<float>(kind) - 0.5f);
}

UIButton* LuckDrawView::kindButton(int kind) const
{
    // Kinds count from 1 but the array from 0; a number outside 1 to 4 gives null.
    return kind >= 1 && kind <= 4 ? m_kinds[kind - 1].get() : nullptr;
}

void LuckDrawView::init()
{
    BaseCtrl::init();
    const engine::Size screen = display::size();
    setContentSize(screen);
    // The layers rise from here: dim 0, close button 1, panel 2, box copy 3. The close button has
    // to stay below the panel, or it would take the taps meant for the kinds.
    addChild(engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, kDimAlpha}, screen), 0);

    // Anywhere outside the panel closes the popup.
    UIButtonOptions swallowing;
    swallowing.scaleAble = 0;
    swallowing.swallowTouches = true;
    m_close = UIButton::create(engine::Rect{0, 0, screen.width, screen.height},
                               [](UIButton&) { AppContext::get().frame().dismissModelViewCtrl(); }, swallowing);
    m_close->setName("closeButton");
    addChild(m_close, 1);

    buildPanel(screen);

    // The tapped box stays lit above the dim, clipped above the tab bar.
    const std::vector<engine::Vec2> visible{{0, kClipBottom}, {screen.width, kClipBottom}, {screen.width, screen.height},
                                            {0, screen.height}};
    // The four points form a rectangle from kClipBottom to the top of the screen, so the part of
    // the box copy below that height is cut off.
    auto clip = display::drawMask(visible);
    clip->setName("boxClip");
    addChild(clip, 3);
    m_boxCopy = engine::Sprite::create("uishop/sy_box_" + std::to_string(m_tier) + ".png", kBoxSize);
    m_boxCopy->setName("boxCopy");
    m_boxCopy->setPosition(m_boxPosition + kCopyShift);
    clip->addChild(m_boxCopy);

    // Comes last because the badge hangs on the box copy and the count line on the strip; both
    // steps are skipped while their parent is missing.
    udpateData(m_record);
}

void LuckDrawView::buildPanel(engine::Size screen)
{
    m_panel = engine::Node::create<engine::Node>();
    m_panel->setName("panel");
    m_panel->setContentSize({screen.width, kPanelHeight});
    // The height follows the tapped box, so the panel opens beside it and not at a fixed place on
    // the screen.
    m_panel->setPosition(0, m_boxPosition.y + kPanelRaise);
    addChild(m_panel, 2);
    m_panel->addChild(display::scale9Sprite("uishop/bg_czb.png", {0, 0, 4, 342}, {1, 170, 2, 2},
                                            {screen.width, kPanelHeight}));

    // A silent button over the panel: taps on it close nothing.
    UIButtonOptions swallowing;
    swallowing.scaleAble = 0;
    swallowing.swallowTouches = true;
    m_panelButton = UIButton::create(engine::Rect{0, 0, screen.width, kPanelHeight}, [](UIButton&) {}, swallowing);
    m_panelButton->setName("panelButton");
    m_panelButton->setButtonSouond(false);
    // Sits above the panel's background but below the strip at 2 and the kind buttons at 3, so the
    // kinds still get their own taps.
    m_panel->addChild(m_panelButton, 1);

    const engine::Size stripSize{screen.width - 20, kStripHeight};
    auto strip = display::scale9Sprite("uiHome/team_exchange_bg.png", {0, 0, 100, 60}, {20, 20, 60, 20}, stripSize);
    strip->setName("countStrip");
    // The strip is 20 narrower than the screen and starts at 10, which centres it; its top lies
    // kStripDrop below the panel's top.
    strip->setPosition(10, kPanelHeight - kStripDrop - kStripHeight);
    m_panel->addChild(strip, 2);
    m_strip = strip;

    for (int kind = 1; kind <= 4; ++kind)
        buildKindButton(kind, screen.width);
}

void LuckDrawView::buildKindButton(int kind, float panelWidth)
{
    const GameSys& sys = gameSys();
    // Tier 2 and kind 3, for example, load uishop/sy_box_2_3.png.
    auto picture = engine::Sprite::create(
        "uishop/sy_box_" + std::to_string(m_tier) + "_" + std::to_string(kind) + ".png", kKindSize);
    auto button = UIButton::newButtonWithNode(picture, [this, kind](UIButton&) { kindClicked(kind); });
    button->setName("kindButton" + std::to_string(kind));
    button->setTag(kind);
    button->tagIndex = kind;
    button->setPosition(kindX(panelWidth, kind), kKindRaise);
    const engine::Size size = button->getContentSize();

    auto name = styledCaption(Json(langCN(kKindNames[kind - 1])), 25, {}, sys.whiteColor);
    name->setPosition(size.width / 2, size.height - 20);
    button->addChild(name, 1);
    auto foot = styledCaption(Json(langCN(kKindFeet[kind - 1])), static_cast<float>(sys.fontSize30), sys.fontBold,
                              sys.yellowColor);
    foot->setPosition(size.width / 2, 24);
    button->addChild(foot, 1);

    // The key depends on the tier alone, so the four buttons show the same price. It is read while
    // the buttons are built; udpateData does not redraw it.
    const DrawCostEntry cost = DrawCostEntry::of(m_record, "v_money_p" + std::to_string(m_tier));
    auto price = MallDrawCell::costNode("uiHome/ico_sui_" + std::to_string(m_tier) + ".png",
                                        display::valueText(cost.limit), 28, display::nickNameColor(Json(m_tier)));
    price->setName("cost");
    // A negative y puts the price below the button's lower edge while it still moves with the
    // button.
    price->setPosition(size.width / 2, -18);
    button->addChild(price, 1);

    m_panel->addChild(button, 3);
    m_kinds[kind - 1] = button;
}

void LuckDrawView::kindClicked(int kind)
{
    // The draw callback may be empty; a tap then does nothing.
    if (!m_draw)
        return;
    // The answer can come after the popup has closed, so the function handed over is bound weakly
    // and also checks isFreed before it draws.
    m_draw(kind, m_tier, engine::weakly(this, [](LuckDrawView& self, const Json& record) {
        if (!self.isFreed())   // only while the popup is open
            self.udpateData(record);
    }));
}

void LuckDrawView::udpateData(const Json& record)
{
    // On the first call `record` is m_record itself, so the member must not be cleared before
    // `record` has been read.
    m_record = record;
    if (m_badge)
        m_badge->removeFromParent();
    // Dropping the pointer as well leaves no detached badge behind when the new count is zero.
    m_badge.reset();
    const int count = MallDrawRecord::badge(record, "v_money_p" + std::to_string(m_tier));
    if (count > 0 && m_boxCopy) {
        m_badge = MallDrawCell::createBadge(count);
        const engine::Size box = m_boxCopy->getContentSize();
        // Near the box's top right corner: for a box of 212 by 320 this is (192, 300).
        m_badge->setPosition(box.width - 20, box.height - 20);
        m_boxCopy->addChild(m_badge, 1);
    }
    updateMoneyNumber();
}

void LuckDrawView::updateMoneyNumber()
{
    if (!m_strip)
        return;
    // The line is built anew for each update, so the old one has to go first or the numbers would
    // overlap.
    if (m_countLine)
        m_countLine->removeFromParent();
    m_countLine = engine::Node::create<engine::Node>();
    m_countLine->setName("countLine");
    MallDrawCell::addCountLine(*m_countLine, Json(langCN("langCN1001242")), "uiHome/ico_sui_", "v_money_p",
                               {20, kStripHeight / 2});
    m_strip->addChild(m_countLine, 1);
}
