/*
 * Turns activity records into list cells. A record's `type` is mapped to a kind, and the kind
 * picks both the height and the drawer, so getCellHeight() and createCell() must go on sharing
 * kindOf(). The list needs the height first and passes it back in the size; the drawers then lay
 * everything out from the cell's content size. Taps on faces and buttons reach the one onEvent
 * callback with the record's type, the pressed button and a code for what was pressed, and the
 * button's data holds the record behind it.
 */
#include "app/events/promotions/ActivityCellMager.h"

#include "app/core/state/AppGlobals.h"
#include "app/widgets/face/BigFace.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "app/widgets/face/FaceButton.h"
#include "app/widgets/rank/ArenaRankCell.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/CellButton.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayRich.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/RichTextHolder.h"
#include "quillkit/display/RichTextItem.h"
#include "quillkit/display/RichTextOptions.h"

#include <algorithm>

namespace {

constexpr const char* kRowBackground = "uiHome/list_item_bg.png";
constexpr engine::Rect kRowPicture{0, 0, 698, 180};
constexpr engine::Rect kRowCentre{50, 50, 598, 80};
constexpr const char* kTextBox = "uiHome/tip_fight_bg.png";
constexpr engine::Rect kTextBoxPicture{0, 0, 76, 76};
constexpr engine::Rect kTextBoxCentre{25, 25, 26, 26};
constexpr const char* kTitleShadow = "uiHome/team_sub_title_bug.png";
constexpr const char* kExchangeArrow = "uiStage/arrow_evo.png";
constexpr float kTextFont = 28;
constexpr float kTextSpacing = -2;
constexpr float kTextOutline = 2;
constexpr float kTextMargin = 60;
constexpr float kButtonInset = 50;
constexpr float kFaceGap = 5;

// The kinds by `type`: 1 banner ... 8 single reward; 0 for a type the table does not list.
int kindOf(int type)
{
    switch (type) {
    case 10: return 1;
    case 4: return 2;
    case 5:
    case 8: return 3;
    case 3: return 4;
    case 7: return 5;
    case 1: return 6;
    case 2: return 7;
    case 6: return 8;
    default: return 0;
    }
}

// Used both to measure in cell6Height() and to draw in drawTextBox(), so a change of font, spacing
// or margin reaches both and the text keeps fitting its cell. Both callers must pass the same
// width.
std::shared_ptr<engine::Label> textBoxLabel(const Json& text, float width)
{
    auto label = display::newOutlinedLabel(text, kTextFont, gameSys().whiteColor, static_cast<int>(kTextOutline));
    label->setLetterSpacing(kTextSpacing);
    // Only the width is fixed, so the text wraps and its height follows from the content: a cell
    // 680 wide wraps at 620. The floor of 1 keeps the width positive in a cell no wider than the
    // margin.
    label->setDimensions({std::max(1.f, width - kTextMargin), 0});
    label->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Top);
    return label;
}

std::shared_ptr<RichTextHolder> richText(const Json& items, engine::Size size)
{
    auto holder = display::newRichText(size);
    RichTextOptions options;
    display::setRichTextString(RichTextItem::listFromJson(items), *holder->richText, options);
    return holder;
}

void addRowBackground(PromotionCell& cell)
{
    const engine::Size size = cell.getContentSize();
    // The 5 left out of the height keeps the backgrounds of neighbouring rows apart.
    auto background = display::scale9Sprite(kRowBackground, kRowPicture, kRowCentre, {size.width, size.height - 5});
    background->setName("rowBg");
    cell.content()->addChild(background);
}

// A face button reporting what 2; its data is the face's record.
std::shared_ptr<FaceButton> faceButton(PromotionCell& cell, const Json& record, const ActivityCellMager::OnEvent& onEvent)
{
    UIButtonOptions options;
    options.ableBox = cell.touchBox();
    // The callback copies the type and onEvent and keeps no reference to the cell, so it does not
    // depend on the cell or on the caller's onEvent staying alive. An empty onEvent is checked at
    // the tap, and the face is still shown.
    const int type = cell.type();
    auto face = display::FaceButton(
        record,
        [onEvent, type](UIButton& button) {
            if (onEvent)
                onEvent(type, button, ActivityCellMager::kFacePressed);
        },
        options);
    // The handler receives only the button, so the record travels on it.
    face->data = record;
    return face;
}

// A row of faces on the cursor: advance by the scaled width, centre, then 5 more.
float layFaces(PromotionCell& cell, const Json& faces, float scale, float cursor, float bottom,
               const ActivityCellMager::OnEvent& onEvent, const std::string& prefix)
{
    // Anything but a list lays no faces and returns the cursor unchanged. The conditional makes a
    // temporary copy, which the reference keeps alive until the function ends.
    const Json& list = faces.is_array() ? faces : Json::array();
    for (size_t i = 0; i < list.size(); ++i) {
        auto face = faceButton(cell, list[i], onEvent);
        face->setName(prefix + std::to_string(i + 1));
        face->setScale(scale);
        const engine::Size size = face->getContentSize();
        // From a cursor of 8, a face 100 wide at scale 0.7 moves it to 78 and is centred at 78 -
        // 35 = 43; the gap then starts the next face at 83. The returned cursor therefore includes
        // the gap after the last face.
        cursor += size.width * scale;
        face->setPosition(cursor - size.width * scale / 2, bottom + size.height * scale / 2);
        cell.content()->addChild(face, 1);
        cursor += kFaceGap;
    }
    return cursor;
}

// A cell button's tap, reported as what 1.
UIButton::Callback buttonTap(const PromotionCell& cell, const ActivityCellMager::OnEvent& onEvent)
{
    return [onEvent, type = cell.type()](UIButton& pressed) {
        if (onEvent)
            onEvent(type, pressed, ActivityCellMager::kButtonPressed);
    };
}

void addTitleLine(PromotionCell& cell, const Json& title)
{
    const engine::Size size = cell.getContentSize();
    auto text = richText(title, {size.width - 200, 40});
    text->setName("rowTitle");
    // Hung by its top-left corner, so the line keeps its distance from the top whatever height the
    // text takes.
    text->setAnchorPoint({0, 1});
    text->setPosition(20, size.height - 15);
    cell.content()->addChild(text, 1);
}

void addRightButton(PromotionCell& cell, const Json& buttonData, const ActivityCellMager::OnEvent& onEvent)
{
    // A row without a button record simply has no button; the rest of the row does not move.
    if (!buttonData.is_object())
        return;
    auto button = ActivityCellMager::createCellBt(buttonData, buttonTap(cell, onEvent), cell.touchBox());
    button->setName("cellButton");
    const engine::Size size = cell.getContentSize();
    // The button's right edge stays 50 from the cell's, whatever its width: in a cell 680 wide, a
    // button of 160 is centred at 680 - 50 - 80 = 550 and ends at 630.
    button->setPosition(size.width - kButtonInset - button->getContentSize().width / 2, size.height / 2);
    cell.content()->addChild(button, 2);
}

// The text-box background, 20 narrower than the cell, from its bottom.
void addTextBox(PromotionCell& cell, float height)
{
    // The floor of 1 matters to drawRankingBox(), which passes what is left under its title bar.
    auto box = display::scale9Sprite(kTextBox, kTextBoxPicture, kTextBoxCentre,
                                     {cell.getContentSize().width - 20, std::max(1.f, height)});
    box->setName("textBox");
    box->setPosition(10, 0);
    cell.content()->addChild(box);
}

void drawBanner(PromotionCell& cell, const Json& record)
{
    const engine::Size size = cell.getContentSize();
    // Must come before the title is made, since the label takes its colour on creation. When
    // `title_color` gives no colour, the one already in the cell stays.
    if (const auto color = display::ccColor(field(record, "title_color")); color)
        cell.titleColor = *color;
    auto title = display::newOutlinedLabel(Json(display::nameText(field(record, "title"))), 44, cell.titleColor);
    title->setName("bannerTitle");
    title->setAnchorPoint({0, 1});
    title->setPosition(60, size.height - 60);
    cell.content()->addChild(title, 2);
    const float titleWidth = title->getContentSize().width;
    auto shadow = engine::Sprite::create(kTitleShadow);
    shadow->setName("bannerShadow");
    shadow->setAnchorPoint({0, 1});
    // A picture without a width would mean a division by zero, so it keeps its scale. Otherwise it
    // is stretched to 100 more than the title: a title 300 wide runs from 60 to 360 and the shadow
    // from 10 to 410, 50 over on either side.
    if (shadow->getContentSize().width > 0)
        shadow->setScaleX((titleWidth + 100) / shadow->getContentSize().width);
    shadow->setPosition(10, size.height - 60 - 70);
    cell.content()->addChild(shadow, 1);
    if (const Json& face = field(record, "face"); face.is_object()) {
        auto big = display::createBigFace(face, true);
        big->setName("bannerFace");
        big->setPosition(size.width * 0.7f, size.height / 2);
        // Added without an order of its own, unlike the shadow at 1 and the texts at 2, which must
        // stay readable over the face.
        cell.content()->addChild(big);
    }
    // The time line is optional: without a list of rich-text items the banner has none.
    if (const Json& time = field(record, "time_state"); time.is_array()) {
        auto text = richText(time, {size.width - 90, 60});
        text->setName("bannerTime");
        text->setAnchorPoint({0, 0});
        text->setPosition(30, 10);
        cell.content()->addChild(text, 2);
    }
}

void drawRewardRow(PromotionCell& cell, const Json& record, const ActivityCellMager::OnEvent& onEvent)
{
    const Json& content = field(record, "content");
    addRowBackground(cell);
    addTitleLine(cell, field(content, "title"));
    addRightButton(cell, field(content, "btn"), onEvent);
    // The faces stand at the bottom left, under the title line, and share the cell's width with
    // the button on the right; nothing here limits their number.
    layFaces(cell, field(content, "award"), 0.7f, 8, 24, onEvent, "award");
}

void drawExchangeRow(PromotionCell& cell, const Json& record, const ActivityCellMager::OnEvent& onEvent)
{
    const Json& content = field(record, "content");
    addRowBackground(cell);
    addTitleLine(cell, field(content, "title"));
    addRightButton(cell, field(content, "btn"), onEvent);
    // The returned cursor places the rest of the row, so the materials have to be laid before the
    // arrow and the goods.
    float cursor = layFaces(cell, field(content, "stuff"), 0.64f, 13, 30, onEvent, "stuff");
    auto arrow = engine::Sprite::create(kExchangeArrow);
    arrow->setName("exchangeArrow");
    arrow->setScale(0.6f);
    // The offset uses the picture's unscaled width, while the goods start a fixed 68 after the
    // materials. With one material 100 wide the cursor is 13 + 64 + 5 = 82; an arrow picture 40
    // wide is centred at 82 + 22 + 20 = 124 and covers 112 to 136, and the goods begin at 150. A
    // wider picture would need a larger step.
    arrow->setPosition(cursor + 22 + arrow->getContentSize().width / 2, 70);
    cell.content()->addChild(arrow, 1);
    cursor += 68;
    layFaces(cell, field(content, "exchange"), 0.64f, cursor, 30, onEvent, "exchange");
}

void drawButtonRow(PromotionCell& cell, const Json& record, const ActivityCellMager::OnEvent& onEvent)
{
    const engine::Size size = cell.getContentSize();
    // Here `content` is itself the list of buttons, not an object with a `btn` as in the reward
    // rows.
    const Json& list = readArray(record, "content");
    std::vector<std::shared_ptr<CellButton>> buttons;
    // All buttons are made before any is placed, because the gap depends on their total width.
    for (const Json& data : list)
        buttons.push_back(ActivityCellMager::createCellBt(data, buttonTap(cell, onEvent), cell.touchBox()));
    // A single button is centred on its own; the spread below divides by the number of buttons
    // less one, which would be zero.
    if (buttons.size() == 1) {
        buttons[0]->setPosition(size.width / 2, size.height / 2);
    } else if (buttons.size() > 1) {
        constexpr float kMargin = 40;
        float total = 0;
        for (const auto& button : buttons)
            total += button->getContentSize().width;
        // Equal gaps put the outer buttons 40 from the edges. Three buttons of 160 in a cell 680
        // wide leave (680 - 80 - 480) / 2 = 60 between them, with centres at 120, 340 and 560.
        const float gap = (size.width - 2 * kMargin - total) / static_cast<float>(buttons.size() - 1);
        float x = kMargin;
        for (const auto& button : buttons) {
            const float width = button->getContentSize().width;
            button->setPosition(x + width / 2, size.height / 2);
            x += width + gap;
        }
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setName("rowButton" + std::to_string(i + 1));
        cell.content()->addChild(buttons[i], 1);
    }
}

void drawRankingBox(PromotionCell& cell, const Json& record)
{
    const engine::Size size = cell.getContentSize();
    display::SegmentBarOptions options;
    options.kerning = -2;
    // The bar serves only as a heading: it has one segment and its callback does nothing.
    auto bar = display::newSegementBar({field(record, "title")}, [](int) {}, options);
    bar->setName("rankTitleBar");
    // The height is measured, not assumed, because both the box and the rows hang below the bar.
    const float barHeight = bar->getContentSize().height;
    bar->setPosition(10, size.height - barHeight);
    cell.content()->addChild(bar, 2);
    addTextBox(cell, size.height - barHeight);
    const Json& rows = readArray(record, "content");
    for (size_t i = 0; i < rows.size(); ++i) {
        // The rows get an empty Tapped and this drawer has no onEvent, so a tap on a row is not
        // reported to the list's handler.
        auto row = engine::Node::create<ArenaRankCell>(engine::Size{size.width - 60, ActivityCellMager::kRankRowHeight},
                                                       cell.touchBox(), ArenaRankCell::Tapped{}, 4);
        row->setName("rankRow" + std::to_string(i + 1));
        row->setData(i, rows[i], 4);
        // Rows stack downwards from the bar, the first directly under it. In a cell sized by
        // getCell5Height(), what remains below the last row is kRankBoxExtra less the bar's
        // height.
        row->setPosition(30, size.height - barHeight - ActivityCellMager::kRankRowHeight * static_cast<float>(i + 1));
        cell.content()->addChild(row, 1);
    }
}

void drawTextBox(PromotionCell& cell, const Json& record)
{
    const engine::Size size = cell.getContentSize();
    addTextBox(cell, size.height);
    auto text = textBoxLabel(field(record, "content"), size.width);
    text->setName("boxText");
    text->setAnchorPoint({0, 0});
    // Placed from the bottom left, 20 up. cell6Height() adds 40 to the text's height, so a text
    // 100 high gets a cell of 140 and has 20 free above it as well.
    text->setPosition(35, 20);
    cell.content()->addChild(text, 1);
}

void drawRichBox(PromotionCell& cell, const Json& record)
{
    const engine::Size size = cell.getContentSize();
    addTextBox(cell, size.height);
    // The cell's height is fixed for this kind, so the text gets the room that is left and a long
    // text does not make the cell grow, unlike the plain text box.
    auto text = richText(field(record, "content"), {size.width - 90, size.height - 20});
    text->setName("boxRichText");
    text->setAnchorPoint({0, 1});
    text->setPosition(40, size.height - 30);
    cell.content()->addChild(text, 1);
}

void drawSingleReward(PromotionCell& cell, const Json& record, const ActivityCellMager::OnEvent& onEvent)
{
    const engine::Size size = cell.getContentSize();
    const Json& content = field(record, "content");
    addRowBackground(cell);
    // Here `award` is one face record, not the list that the reward row lays out, and the face is
    // drawn at full size.
    if (const Json& award = field(content, "award"); award.is_object()) {
        auto face = faceButton(cell, award, onEvent);
        face->setName("award1");
        face->setPosition(120, size.height / 2);
        cell.content()->addChild(face, 1);
    }
    if (const Json& title = field(content, "title"); title.is_array()) {
        // The 400 left out make room for the face and the button: in a cell 680 wide the title
        // runs from 190 to 470, which is where a button 160 wide begins.
        auto text = richText(title, {size.width - 400, 40});
        text->setName("rowTitle");
        text->setAnchorPoint({0, 0.5f});
        text->setPosition(190, size.height / 2);
        cell.content()->addChild(text, 1);
    }
    addRightButton(cell, field(content, "btn"), onEvent);
}

// A drawer that reports to onEvent, bound to it.
PromotionCell::Drawer bound(void (*draw)(PromotionCell&, const Json&, const ActivityCellMager::OnEvent&),
                            const ActivityCellMager::OnEvent& onEvent)
{
    // The drawer is handed to the cell and may run after createCell() has returned, so onEvent is
    // copied in and not held by reference.
    return [draw, onEvent](PromotionCell& cell, const Json& record) { draw(cell, record, onEvent); };
}

}  // namespace

float ActivityCellMager::cell6Height(const Json& record, float width)
{
    // Builds a label only to measure it, so this costs a full text layout per call. Short texts
    // still get kTextBoxLeast.
    const float text = textBoxLabel(field(record, "content"), width)->getContentSize().height;
    return std::max(text + 40, kTextBoxLeast);
}

float ActivityCellMager::getCell5Height(const Json& record)
{
    // Must agree with drawRankingBox(), which places one row of kRankRowHeight for each entry of
    // `content`.
    return kRankRowHeight * static_cast<float>(readArray(record, "content").size()) + kRankBoxExtra;
}

float ActivityCellMager::getCellHeight(const Json& record, float width)
{
    // A record without a type reads as -1, which has no kind and so takes no height.
    switch (kindOf(readInt(record, "type", -1))) {
    case 1:
    case 7: return kBannerHeight;
    case 2:
    case 3:
    case 8: return kRowHeight;
    case 4: return kButtonRowHeight;
    case 5: return getCell5Height(record);
    case 6: return cell6Height(record, width);
    default: return 0;
    }
}

std::shared_ptr<PromotionCell> ActivityCellMager::createCell(const TouchBox& list, engine::Size size,
                                                             const OnEvent& onEvent, const Json& record)
{
    switch (kindOf(readInt(record, "type", -1))) {
    case 1: return createCell1(size, record, list, onEvent);
    case 2: return createCell2(size, record, list, onEvent);
    case 3: return createCell3(size, record, list, onEvent);
    case 4: return createCell4(size, record, list, onEvent);
    case 5: return createCell5(size, record, list, onEvent);
    case 6: return createCell6(size, record, list, onEvent);
    case 7: return createCell7(size, record, list, onEvent);
    case 8: return createCell8(size, record, list, onEvent);
    // An unlisted type still gives a cell, with an empty drawer, so the caller has one cell for
    // each record and no null to handle.
    default: return PromotionCell::create(size, readInt(record, "type", -1), {}, list);
    }
}

std::shared_ptr<PromotionCell> ActivityCellMager::createCell1(engine::Size size, const Json& record,
                                                              const TouchBox& touchBox, const OnEvent& /*onEvent*/)
{
    // The default of 10 is the banner's own type and matters only to a direct call: createCell()
    // comes here for type 10 alone.
    return PromotionCell::create(size, readInt(record, "type", 10), &drawBanner, touchBox);
}

std::shared_ptr<PromotionCell> ActivityCellMager::createCell2(engine::Size size, const Json& record,
                                                              const TouchBox& touchBox, const OnEvent& onEvent)
{
    return PromotionCell::create(size, readInt(record, "type"), bound(&drawRewardRow, onEvent), touchBox);
}

std::shared_ptr<PromotionCell> ActivityCellMager::createCell3(engine::Size size, const Json& record,
                                                              const TouchBox& touchBox, const OnEvent& onEvent)
{
    // Types 5 and 8 both end here; the cell keeps the type it came with, so the handler can still
    // tell them apart.
    return PromotionCell::create(size, readInt(record, "type"), bound(&drawExchangeRow, onEvent), touchBox);
}

std::shared_ptr<PromotionCell> ActivityCellMager::createCell4(engine::Size size, const Json& record,
                                                              const TouchBox& touchBox, const OnEvent& onEvent)
{
    return PromotionCell::create(size, readInt(record, "type"), bound(&drawButtonRow, onEvent), touchBox);
}

std::shared_ptr<PromotionCell> ActivityCellMager::createCell5(engine::Size size, const Json& record,
                                                              const TouchBox& touchBox, const OnEvent& /*onEvent*/)
{
    return PromotionCell::create(size, readInt(record, "type"), &drawRankingBox, touchBox);
}

std::shared_ptr<PromotionCell> ActivityCellMager::createCell6(engine::Size size, const Json& record,
                                                              const TouchBox& touchBox, const OnEvent& /*onEvent*/)
{
    return PromotionCell::create(size, readInt(record, "type"), &drawTextBox, touchBox);
}

std::shared_ptr<PromotionCell> ActivityCellMager::createCell7(engine::Size size, const Json& record,
                                                              const TouchBox& touchBox, const OnEvent& /*onEvent*/)
{
    return PromotionCell::create(size, readInt(record, "type"), &drawRichBox, touchBox);
}

std::shared_ptr<PromotionCell> ActivityCellMager::createCell8(engine::Size size, const Json& record,
                                                              const TouchBox& touchBox, const OnEvent& onEvent)
{
    return PromotionCell::create(size, readInt(record, "type"), bound(&drawSingleReward, onEvent), touchBox);
}

std::shared_ptr<CellButton> ActivityCellMager::createCellBt(const Json& buttonData, UIButton::Callback callback,
                                                            const TouchBox& touchBox)
{
    auto holder = display::createCellBt(buttonData, std::move(callback), touchBox);
    // Lets a tap handler read the button's record from the pressed button. The data goes on the
    // inner button, not on the holder that is returned for layout, and a holder without a button
    // is returned as it is.
    if (holder->button)
        holder->button->data = buttonData;
    return holder;
}
