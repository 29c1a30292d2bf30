/*
 * Draws one reusable goods row: a background, a face with the price under it, a panel with name
 * and description, a limit text and an optional control on the right. init() builds the fixed
 * parts once under m_content; the setRightButton functions then replace the right-hand control,
 * and the setCellData functions replace face, price and texts. The two halves meet in
 * m_rightButton, into which the star market and bag setters write the record's data, so the
 * control has to be set first. Positions are computed from m_size, with contentHeight() as the top
 * edge.
 */
#include "app/widgets/shop/MallTypeCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "app/widgets/face/FaceButton.h"
#include "app/widgets/shop/ShopRow.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayGrey.h"
#include "quillkit/display/DisplayMoney.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/MoneyNode.h"

#include <algorithm>

namespace {

constexpr const char* kBackground = "uiHome/list_item_bg.png";
constexpr engine::Rect kBackgroundPicture{0, 0, 698, 180};
// The picture keeps a border of 50 on every side: 698 - 50 - 598 and 180 - 50 - 80 both leave 50.
// The part inside it stretches with the row.
constexpr engine::Rect kBackgroundCentre{50, 50, 598, 80};
constexpr float kFaceInset = 15;
constexpr float kFaceDrop = 5;
constexpr float kPanelWidth = 385;
constexpr float kPanelShorter = 72;
constexpr float kPanelGap = 10;
constexpr engine::Size kDescriptionBox{340, 90};
constexpr float kDescriptionDrop = 40;           // the box's top under the panel's top, below the name
constexpr float kDescriptionFoot = 6;            // kept clear above the panel's bottom
constexpr float kIconScale = 0.7f;
constexpr float kIconGap = 3;
constexpr engine::Size kCountBox{70, 40};
constexpr float kCountInset = 105;
constexpr float kCountRaise = 10;
constexpr float kStepGap = 30;
constexpr engine::Size kStepButtonSize{50, 50};
constexpr engine::Vec2 kSalePriceInset{45, 25};

std::shared_ptr<engine::Label> outlinedLabel(const std::string& text, float size, engine::Color3B color, int outline)
{
    auto label = display::newLabel(Json(text), size);
    label->setColor(color);
    if (outline > 0)
        label->enableOutline(outline);
    return label;
}

// Takes a node off its parent and clears the pointer to it. A null pointer is allowed, so the
// remove functions can run on a row that has drawn nothing yet.
template <class T>
void drop(std::shared_ptr<T>& node)
{
    if (node)
        node->removeFromParent();
    node.reset();
}

// Null while no runtime exists, so the callers test the result before they schedule or unschedule.
engine::Scheduler* scheduler()
{
    auto* runtime = engine::Runtime::instance();
    return runtime ? &runtime->getScheduler() : nullptr;
}

}  // namespace

MallTypeCell::MallTypeCell(engine::Size size, std::weak_ptr<engine::Node> ableBox)
    : m_size(size), m_ableBox(std::move(ableBox))
{
}

std::shared_ptr<MallTypeCell> MallTypeCell::create(engine::Size size, std::weak_ptr<engine::Node> ableBox,
                                                   std::string identifier)
{
    auto cell = Node::create<MallTypeCell>(size, std::move(ableBox));
    cell->setIdentifier(std::move(identifier));
    return cell;
}

void MallTypeCell::init()
{
    engine::TableViewCell::init();
    setContentSize(m_size);
    m_content = engine::Node::create<engine::Node>();
    m_content->setContentSize({m_size.width, contentHeight()});
    addChild(m_content);

    auto background = display::scale9Sprite(kBackground, kBackgroundPicture, kBackgroundCentre,
                                            {m_size.width, contentHeight()});
    background->setName("rowBackground");
    // The layers are fixed by z-order: background -1, panel 0, face and texts 1, right-hand
    // control 2. Data drawn after the control therefore still lies under it.
    m_content->addChild(background, -1);

    // The description panel beside the face: the light list panel, as the dark description is drawn on it.
    const float panelLeft = kFaceInset + FaceButton::kSide + kPanelGap;
    auto panel = display::scale9ListBg3({kPanelWidth, m_size.height - kPanelShorter});
    // Centring leaves the same margin for every row height: ((h - 5) - (h - 72)) / 2 = 33.5. A row
    // 180 high has a panel of 108, from 33.5 up to 141.5. placeTexts computes that top edge again,
    // so both have to change together.
    panel->setPosition(panelLeft, (contentHeight() - (m_size.height - kPanelShorter)) / 2);
    m_content->addChild(panel, 0);
}

std::string MallTypeCell::currencyIcon(std::optional<int> code)
{
    // An empty optional equals no number, so a row without a currency code falls through to the
    // last icon.
    if (code == 10)
        return "uiHome/ico_star.png";
    if (code == 8)
        return "uiHome/ico_money_8.png";
    return "uiHome/ico_money_3.png";
}

MallTypeCell* MallTypeCell::cellOf(const engine::Node& button)
{
    // Buttons sit at different depths, hence the walk: the buy button is directly in m_content,
    // the step buttons one node deeper in the sale counter.
    for (engine::Node* node = button.getParent(); node; node = node->getParent())
        if (auto* cell = dynamic_cast<MallTypeCell*>(node))
            return cell;
    return nullptr;
}

void MallTypeCell::removeRightControl()
{
    // m_rightControl is the one node attached to the row: either the button itself or the counter
    // that holds box, count and step buttons. Removing it takes the whole control off, so the
    // other pointers are just cleared. A leftover m_rightButton would make the next data setter
    // write to a button no longer shown.
    drop(m_rightControl);
    m_rightButton.reset();
    m_plus.reset();
    m_minus.reset();
    m_count.reset();
}

void MallTypeCell::removeData()
{
    // m_salePrice is not among these; setCellData_Bag replaces it itself when its price flag is 1.
    drop(m_faceButton);
    drop(m_name);
    drop(m_limit);
    drop(m_desc);
    drop(m_price);
}

void MallTypeCell::placeBuyButton(int tag, ButtonCallback onTap, int disable, const Json& caption)
{
    removeRightControl();
    CaptionOptions label;
    label.label = isAbsent(caption) ? Json(langCN("langCN1001319")) : caption;
    UIButtonOptions options;
    options.ableBox = m_ableBox;
    auto button = display::createLabelButton(gameSys().btnMidYellow, label, std::move(onTap), options);
    button->setName("buyButton");
    button->setTag(tag);
    button->tagIndex = tag;
    button->setPosition(m_size.width - kRightInset, contentHeight() / 2);
    if (disable == 1) {
        display::darkNode(button.get());
        button->setTouchEnabled(false);
    }
    m_content->addChild(button, 2);
    // The same button is kept twice: m_rightButton gives access to its data, m_rightControl is
    // what gets removed.
    m_rightButton = button;
    m_rightControl = button;
}

void MallTypeCell::setRightButton(int tag, ButtonCallback onTap, int disable, const Json& caption)
{
    placeBuyButton(tag, std::move(onTap), disable, caption);
}

void MallTypeCell::setRightButton_StartMarket(int tag, ButtonCallback onTap, int disable, const Json& caption)
{
    placeBuyButton(tag, std::move(onTap), disable, caption);
}

void MallTypeCell::placeFace(const Json& face, const Json& record, ButtonCallback onTap, UIButtonOptions options)
{
    if (!face.is_object())
        return;                                   // a row without a face draws no face button
    m_faceButton = display::FaceButton(face, std::move(onTap), std::move(options));
    m_faceButton->setName("faceButton");
    // Tap handlers find the whole record under cellData, even where just its face part was drawn.
    m_faceButton->data = Json{{"cellData", record}};
    m_faceButton->setPosition(kFaceInset + FaceButton::kSide / 2, contentHeight() - kFaceDrop - FaceButton::kSide / 2);
    m_content->addChild(m_faceButton, 1);
}

void MallTypeCell::placeTexts(const std::string& name, const std::string& description, const std::string& limit)
{
    const GameSys& sys = gameSys();
    const float panelLeft = kFaceInset + FaceButton::kSide + kPanelGap;
    const float panelTop = (contentHeight() + (m_size.height - kPanelShorter)) / 2;

    m_name = outlinedLabel(name, 28, sys.yellowColor, 2);
    m_name->setName("nameLabel");
    m_name->setAnchorPoint({0, 1});
    m_name->setPosition(panelLeft + 10, panelTop - 6);
    m_content->addChild(m_name, 1);

    m_limit = outlinedLabel(limit, 22, sys.redColor2, 0);
    m_limit->setName("limitLabel");
    // Anchored at its top right corner, so a longer limit text grows to the left and keeps its
    // distance from the row's edge.
    m_limit->setAnchorPoint({1, 1});
    m_limit->setPosition(m_size.width - kFaceInset, contentHeight() - 10);
    m_content->addChild(m_limit, 1);

    m_desc = outlinedLabel(description, 25, sys.darkColor, 0);
    m_desc->setName("descLabel");
    // The 90-high box is cut to the panel's room under the name, so the text stays on its panel.
    const float room = (m_size.height - kPanelShorter) - kDescriptionDrop - kDescriptionFoot;
    // For a row 180 high the room is 108 - 40 - 6 = 62, which is used in place of 90. The full box
    // is reached from a row height of 208 on.
    m_desc->setDimensions({kDescriptionBox.width, std::min(kDescriptionBox.height, room)});
    m_desc->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Centre);
    m_desc->setAnchorPoint({0, 1});
    m_desc->setPosition(panelLeft + 10, panelTop - kDescriptionDrop);
    m_content->addChild(m_desc, 1);
}

void MallTypeCell::placePrice(std::shared_ptr<engine::Node> price)
{
    // The slot under the face, its centre 20 below the face's bottom edge. setCellData_Bag puts
    // its count label here, so m_price does not always hold a price.
    m_price = std::move(price);
    m_price->setName("priceNode");
    m_price->setAnchorPoint({0.5f, 0.5f});
    m_price->setPosition(kFaceInset + FaceButton::kSide / 2, contentHeight() - kFaceDrop - FaceButton::kSide - 20);
    m_content->addChild(m_price, 1);
}

void MallTypeCell::setCellData(const Json& row, std::optional<int> currency)
{
    // Clearing comes before the check, so a record that is not an object leaves an emptied row and
    // not the previous record's contents.
    removeData();
    if (!row.is_object())
        return;
    placeFace(field(row, "face"), row, {}, UIButtonOptions{1, false, m_ableBox, nullptr});
    placePrice(goodsPrice(row, currency));   // centred under the face
    placeTexts(readString(row, "name"), ShopRow::description(row, true), ShopRow::limitText(row, true));
}

std::shared_ptr<engine::Node> MallTypeCell::goodsPrice(const Json& row, std::optional<int> currency)
{
    auto price = engine::Node::create<engine::Node>();
    auto icon = engine::Sprite::create(currencyIcon(currency));
    icon->setName("currencyIcon");
    icon->setScale(kIconScale);
    // The layout needs the size as drawn, so the icon's content size is scaled by hand. An icon 50
    // wide takes 35, the amount starts at 38, and with an amount 60 wide the node measures 98.
    const engine::Size iconSize{icon->getContentSize().width * kIconScale, icon->getContentSize().height * kIconScale};
    auto amount = outlinedLabel(display::valueText(field(field(row, "money"), "num")), 25, gameSys().yellowColor, 2);
    amount->setName("amountLabel");
    const engine::Size amountSize = amount->getContentSize();
    const float height = std::max(iconSize.height, amountSize.height);
    // The node is sized to icon plus text because placePrice anchors it at its middle, which
    // centres the pair as one under the face.
    price->setContentSize({iconSize.width + kIconGap + amountSize.width, height});
    icon->setPosition(iconSize.width / 2, height / 2);
    amount->setAnchorPoint({0, 0.5f});
    amount->setPosition(iconSize.width + kIconGap, height / 2);
    price->addChild(icon);
    price->addChild(amount);
    return price;
}

void MallTypeCell::setCellData_StarMarket(const Json& row, ButtonCallback onFace, UIButtonOptions faceOptions)
{
    removeData();
    if (!row.is_object())
        return;
    placeFace(field(row, "face"), row, std::move(onFace), std::move(faceOptions));
    // Star goods are priced in currency 10, which the generic money node would draw as gold:
    // they take the goods row's price with the star icon.
    if (readInt(field(row, "money"), "type") == 10) {
        placePrice(goodsPrice(row, 10));
    } else {
        auto price = display::createMoneyNode(field(row, "money"), 3, gameSys().yellowColor, 36);
        price->setScale(kIconScale);
        placePrice(price);
    }
    placeTexts(readString(row, "name"), ShopRow::description(row, false), ShopRow::limitText(row, false));
    // This needs the button to exist already: one set afterwards would carry no shop_id or type.
    if (m_rightButton)
        m_rightButton->data = Json{{"shop_id", field(row, "shop_id")}, {"type", field(row, "type")}};
}

void MallTypeCell::setCellData_Bag(const Json& row, int priceFlag, ButtonCallback onFace, UIButtonOptions faceOptions)
{
    removeData();
    // The old sale price goes before the record is tested, so a flagged record without money shows
    // none. Any other flag leaves m_salePrice untouched.
    if (priceFlag == 1) {
        drop(m_salePrice);
        if (has(row, "money")) {
            auto sale = display::createMoneyNode(field(row, "money"));
            sale->setName("salePrice");
            sale->setAnchorPoint({1, 0});
            sale->setPosition(m_size.width - kSalePriceInset.x, kSalePriceInset.y);
            m_content->addChild(sale, 1);
            m_salePrice = sale;
        }
    }
    if (!row.is_object())
        return;
    // Copied before the moves below, because moved-from values would leave updateData() nothing
    // dependable to pass.
    m_bagFace = onFace;
    m_bagFaceOptions = faceOptions;
    placeFace(row, row, std::move(onFace), std::move(faceOptions));

    auto count = outlinedLabel(readString(row, "num_format"), 21, gameSys().WhiteColor, 2);
    placePrice(count);

    placeTexts(readString(row, "name"), ShopRow::description(row, false), readString(row, "limit"));
    // Has to follow placeTexts, which creates m_name in yellow.
    m_name->setColor(display::nickNameColor(field(row, "sort")));
    if (m_rightButton)
        m_rightButton->data = row;
}

void MallTypeCell::setRightButton_Bag(const Json& row, ButtonCallback onTap)
{
    removeRightControl();
    const Json& btn = field(row, "btn");
    // By now the previous control is gone, so a record without btn shows nothing on the right.
    if (isAbsent(btn))
        return;
    CaptionOptions label;
    label.label = field(btn, "btn_name");
    UIButtonOptions options;
    options.ableBox = m_ableBox;
    auto button = display::createLabelButton(gameSys().btnMidYellow, label, std::move(onTap), options);
    button->setName("bagButton");
    button->data = row;
    button->setPosition(m_size.width - kRightInset, contentHeight() / 2);
    m_content->addChild(button, 2);
    m_rightButton = button;
    m_rightControl = button;
}

void MallTypeCell::updateData(const Json& row)
{
    // setCellData_Bag takes the callback and options by value, so it can assign the two members
    // while they are also its source. The right-hand button stays and gets the new record as its
    // data.
    setCellData_Bag(row, 0, m_bagFace, m_bagFaceOptions);
}

void MallTypeCell::updateNumberCallback(const Json& count)
{
    // Without a sale counter there is nothing to write. This changes the label alone, not the
    // record in the step buttons' cellData.
    if (m_count)
        m_count->setString(display::valueText(count));
}

// Builds one counter button with two paths to onStep: the tap callback calls it once, and
// stillPressed starts a scheduler entry that calls it every kStepInterval, about 20 times a
// second, while the button is held. The lambdas are copied, so the entry's handle and the button
// pointer live in shared objects that each copy sees.
std::shared_ptr<UIButton> MallTypeCell::stepButton(const std::string& image, int type, const Json& row,
                                                   const ButtonCallback& onStep)
{
    // The repeat entry of a held button: one per button, ended at its release
    // (also when the row leaves the scene); it holds the button weakly.
    auto repeat = std::make_shared<engine::Scheduler::Handle>(0);
    // Filled further down, as the callback has to exist before the button does. It is weak because
    // the button keeps the callback: a strong pointer would form a cycle and the button would not
    // be freed.
    auto self = std::make_shared<std::weak_ptr<UIButton>>();
    // A handle of 0 means no entry is running, so stop() may be called repeatedly.
    auto stop = [repeat] {
        if (auto* entries = scheduler(); entries && *repeat)
            entries->unschedule(*repeat);
        *repeat = 0;
    };
    auto stillPressed = [repeat, self, stop, onStep](int state) {
        // Ending the old entry first means a second report of state 1 cannot leave two entries
        // running with the handle of one lost. For any other state the work ends here.
        stop();
        auto* entries = scheduler();
        if (state != 1 || !entries)
            return;
        *repeat = entries->schedule(
            [self, stop, onStep](float) {
                // The lock keeps the button alive while onStep runs. Once the button is freed, the
                // entry ends itself at its next call.
                auto button = self->lock();
                if (!button) {
                    stop();
                    return;
                }
                if (onStep)
                    onStep(*button);
            },
            kStepInterval);
    };
    UIButtonOptions options;
    options.ableBox = m_ableBox;
    auto picture = engine::Sprite::create(image, kStepButtonSize);
    const engine::Size size = picture->getContentSize();
    auto held = UIButton::create(engine::Rect{0, 0, size.width, size.height},
                                 [onStep](UIButton& tapped) {
                                     if (onStep)
                                         onStep(tapped);
                                 },
                                 options, stillPressed);
    held->setAnchorPoint({0.5f, 0.5f});
    picture->setPosition(size.width / 2, size.height / 2);
    held->addChild(picture);
    held->bgSprite = picture;
    *self = held;
    held->data = Json{{"type", type}, {"cellData", row}};
    return held;
}

void MallTypeCell::setRightButton_BagSale(const Json& row, ButtonCallback onStep)
{
    removeRightControl();
    auto control = engine::Node::create<engine::Node>();
    control->setName("saleCounter");
    // Everything is laid out from the count's centre, with the step buttons 35 + 30 = 65 to either
    // side. In a row 700 wide the count is at 595, plus at 660 and minus at 530.
    const engine::Vec2 centre{m_size.width - kCountInset, contentHeight() / 2 + kCountRaise};

    auto box = display::scale9DarkBg(kCountBox);
    box->setPosition(centre.x - kCountBox.width / 2, centre.y - kCountBox.height / 2);
    control->addChild(box);
    m_count = outlinedLabel(display::valueText(has(row, "selectedSaleCount") ? field(row, "selectedSaleCount") : Json(0)),
                            32, gameSys().WhiteColor, 2);
    m_count->setName("countLabel");
    m_count->setPosition(centre);
    control->addChild(m_count, 1);

    m_plus = stepButton("uiHome/btn_js_1.png", 1, row, onStep);
    m_plus->setName("plusButton");
    m_plus->setPosition(centre.x + kCountBox.width / 2 + kStepGap, centre.y);
    control->addChild(m_plus, 1);
    m_minus = stepButton("uiHome/btn_js.png", 2, row, onStep);
    m_minus->setName("minusButton");
    m_minus->setPosition(centre.x - kCountBox.width / 2 - kStepGap, centre.y);
    control->addChild(m_minus, 1);

    m_content->addChild(control, 2);
    // m_rightButton stays null for the counter, so a data setter called next writes no button
    // data; the step buttons got their record from stepButton().
    m_rightControl = control;
}
