/*
 * Draws one row of a member list in two forms chosen by the mode at creation. init makes the
 * labels for that form once; setData and setOtherData both go through drawCommon, which clears the
 * previous record before it builds the background, face and name plate anew. For an own-guild row
 * setData then adds the contributions, the last login and the granted buttons. Labels are found
 * again by name in m_labels, so the names given at creation and those used when drawing have to
 * agree.
 */
#include "app/guild/members/GuiMemberCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {

constexpr const char* kBackgrounds[]{"uiHome/list_item_bg_4.png", "uiHome/list_item_bg_3.png",
                                     "uiHome/list_item_bg_2.png", "uiHome/list_item_bg_1.png"};
constexpr const char* kNamePlate = "uiHome/team_sub_title_bug.png";
constexpr float kGap = 5;                   // between rows
constexpr float kFaceLeft = 80;
constexpr float kFaceDrop = 80;
constexpr float kFaceScale = 0.9f;
constexpr float kLoginWidth = 170;
constexpr float kLoginY = 22;
constexpr float kTextLeft = 160;
constexpr float kGradeDrop = 30;
constexpr float kNameDrop = 72;
constexpr float kPowerDrop = 112;
constexpr float kMoneyDrop = 150;
constexpr float kMoneyPitch = 190;
constexpr float kPlateMargin = 20;
constexpr float kNearButton = 80;           // the buttons' distances from the right edge
constexpr float kFarButton = 200;
constexpr float kButtonRise = 30;           // above and below the middle in the three-button layout

// A row without a face shows this one: kind 2, picture 4, quality 4.
const Json& defaultFace()
{
    // Static, so the reference handed out stays valid after the call.
    static const Json face{{"type", 2}, {"ico", 4}, {"sort", 4}};
    return face;
}

}  // namespace

GuiMemberCell::GuiMemberCell(engine::Size size, int mode, std::weak_ptr<engine::Node> ableBox)
    : m_size(size), m_mode(mode), m_ableBox(std::move(ableBox))
{
}

void GuiMemberCell::init()
{
    TableViewCell::init();
    setContentSize(m_size);
    // The label set is settled here for the cell's whole life, so a cell cannot be reused for the
    // other mode.
    if (m_mode == 1)
        createOther();
    else
        createMe();
}

std::vector<engine::Vec2> GuiMemberCell::buttonPlaces(size_t count, engine::Size size)
{
    const float middle = size.height / 2;
    if (count == 0)
        return {};
    if (count == 1)
        return {{size.width - kNearButton, middle}};
    // In a row of 700 by 180 the places are (500, 120), (620, 120) and (620, 60). Two buttons take
    // the upper pair, and a count of five still gives three places.
    const std::vector<engine::Vec2> three{{size.width - kFarButton, middle + kButtonRise},
                                          {size.width - kNearButton, middle + kButtonRise},
                                          {size.width - kNearButton, middle - kButtonRise}};
    return {three.begin(), three.begin() + static_cast<std::ptrdiff_t>(std::min(count, three.size()))};
}

std::string GuiMemberCell::background(const Json& bg)
{
    if (isAbsent(bg))
        return kBackgrounds[1];
    const auto value = asNumber(bg);
    // The range is tested before the cast, since converting a double that int cannot hold is
    // undefined. The last test turns away fractions: 2 picks list_item_bg_2.png, while 2.5 and 7
    // fall back to index 0, list_item_bg_4.png.
    const bool known = value && *value >= 0 && *value <= 3 && *value == static_cast<int>(*value);
    return kBackgrounds[known ? static_cast<size_t>(*value) : 0];
}

std::shared_ptr<engine::Label> GuiMemberCell::addLabel(const std::string& name, engine::Vec2 place, float size)
{
    auto label = display::newLabel(Json(""), size);
    label->setName(name);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(place);
    addChild(label, 2);
    // Listed besides being a child, because label() and removeRecord search this list and not the
    // node's children.
    m_labels.push_back(label);
    return label;
}

engine::Label* GuiMemberCell::label(const std::string& name) const
{
    for (const auto& label : m_labels)
        if (label->getName() == name)
            return label.get();
    // A label the mode did not create gives null, such as memberTotal in another guild's row, so
    // setData must leave before asking for it there.
    return nullptr;
}

// Grade, name and power: the labels of every row.
void GuiMemberCell::createOther()
{
    const GameSys& sys = gameSys();
    const float top = m_size.height;
    auto grade = addLabel("memberGrade", {kTextLeft, top - kGradeDrop}, 24);
    grade->setFontFile(sys.fontBold);
    grade->setColor(sys.greenColor);
    auto name = addLabel("memberName", {kTextLeft + kPlateMargin / 2, top - kNameDrop}, 24);
    name->setColor(sys.yellowColor);
    auto caption = addLabel("memberPowerCaption", {kTextLeft, top - kPowerDrop}, 22);
    // The caption gets its text before its width is read; measured while empty, it would put the
    // power value on top of it.
    caption->setString(langCN("langCN10046"));
    addLabel("memberPower", {kTextLeft + caption->getContentSize().width + 10, top - kPowerDrop}, 22)
        ->setColor(sys.redYellowColor);
}

// The other row's labels, the contributions, the last login and three button places.
void GuiMemberCell::createMe()
{
    createOther();
    const float y = m_size.height - kMoneyDrop;
    auto total = addLabel("memberTotalCaption", {kTextLeft, y}, 22);
    total->setString(langCN("langCN1001203"));
    addLabel("memberTotal", {kTextLeft + total->getContentSize().width + 6, y}, 22);
    auto today = addLabel("memberTodayCaption", {kTextLeft + kMoneyPitch, y}, 22);
    today->setString(langCN("langCN1001204"));
    addLabel("memberToday", {kTextLeft + kMoneyPitch + today->getContentSize().width + 6, y}, 22);
    auto login = addLabel("memberLogin", {kFaceLeft, kLoginY}, 20);
    // Replaces the left anchor set by addLabel, so that kFaceLeft is the middle of the login line
    // and not its left edge.
    login->setAnchorPoint({0.5f, 0.5f});
    login->setDimensions({kLoginWidth, 0});
    login->setHorizontalAlignment(engine::TextHAlign::Centre);
}

void GuiMemberCell::removeRecord()
{
    // All three are null before the first draw, and the plate and face are recreated by each
    // drawCommon.
    for (auto* node : {static_cast<engine::Node*>(m_background.get()), static_cast<engine::Node*>(m_plate.get()),
                       static_cast<engine::Node*>(m_face.get())})
        if (node)
            node->removeFromParent();
    m_background.reset();
    m_plate.reset();
    m_face.reset();
    // Buttons must go with the record, since each holds the uid and code it was made with and the
    // next member may be granted fewer.
    for (auto& button : m_buttons) {
        if (button)
            button->removeFromParent();
        button.reset();
    }
    // Fixed texts are told from record texts by their name alone: a label whose name contains
    // "Caption" keeps its text. A new fixed label needs that word in its name, or the first draw
    // blanks it.
    for (const auto& label : m_labels)
        if (label->getName().find("Caption") == std::string::npos)
            label->setString("");
}

void GuiMemberCell::drawCommon(const Json& record, FaceCallback onFace, const std::string& power)
{
    // Has to come first, because it resets the very members that are filled below.
    removeRecord();
    // Kept for the face button, which passes on this copy when pressed, after the caller's record
    // may be gone.
    m_record = record;
    m_backgroundPicture = background(field(record, "bg"));
    auto backdrop = display::scale9Sprite(m_backgroundPicture, {0, 0, 710, 175}, {40, 40, 630, 95},
                                          {m_size.width, m_size.height - kGap});
    backdrop->setName("memberBackground");
    backdrop->setPosition(0, kGap);
    addChild(backdrop, 0);
    m_background = backdrop;

    const Json& face = field(record, "face");
    // Only a JSON object counts as a face, so null, text or a missing field shows the default one.
    auto card = display::createFace(face.is_object() ? face : defaultFace());
    UIButtonOptions options;
    options.swallowTouches = true;
    options.ableBox = m_ableBox;
    m_face = UIButton::newButtonWithNode(card, [onFace = std::move(onFace), this](UIButton&) {
        if (onFace)
            onFace(m_record);
    }, options);
    m_face->setName("memberFace");
    m_face->setScale(kFaceScale);
    m_face->setPosition(kFaceLeft, m_size.height - kFaceDrop);
    addChild(m_face, 1);

    // The lookups are used unchecked here: these three names come from createOther, which init
    // runs in both modes.
    label("memberGrade")->setString(display::nameText(field(record, "grade_name")));
    engine::Label* name = label("memberName");
    name->setString(display::nameText(field(record, "nickname")));
    const engine::Size nameSize = name->getContentSize();
    // Sized from the name just set, with kPlateMargin of extra width and at least 36 high. The
    // label starts half that margin after the plate, so the text sits in its middle.
    auto plate = display::scale9Sprite(kNamePlate, {0, 0, 300, 50}, {30, 10, 240, 30},
                                       {nameSize.width + kPlateMargin, std::max(nameSize.height, 36.f)});
    plate->setName("memberNamePlate");
    plate->setAnchorPoint({0, 0.5f});
    plate->setPosition(kTextLeft, name->getPositionY());
    addChild(plate, 1);
    m_plate = plate;
    label("memberPower")->setString(power);
}

void GuiMemberCell::setOtherData(const Json& record, FaceCallback onFace)
{
    // A missing power stays blank here, while setData shows "0" for it.
    drawCommon(record, std::move(onFace), has(record, "t_atk") ? toText(field(record, "t_atk")) : "");
}

void GuiMemberCell::setData(const Json& record, ActionCallback onAction, FaceCallback onFace)
{
    drawCommon(record, std::move(onFace), has(record, "t_atk") ? toText(field(record, "t_atk")) : "0");
    if (m_mode == 1)
        return;                                   // another guild's row has no more to show
    label("memberTotal")->setString(readString(record, "t_money"));
    label("memberToday")->setString(readString(record, "today_money"));
    label("memberLogin")->setString(readString(record, "nologin_day"));

    const std::vector<GuildMemberButton> granted = GuildMemberButton::listOf(record);
    // Entries without a code count too: of two entries with one lacking a code, the other still
    // stands in the upper pair and not in the middle of the row.
    const std::vector<engine::Vec2> places = buttonPlaces(granted.size(), m_size);
    const Json uid = field(record, "uid");
    // Bounded by the places, which number at most three and never more than the entries, so both
    // granted[i] and m_buttons[i] stay in range; further entries are not drawn.
    for (size_t i = 0; i < places.size(); ++i) {
        if (!granted[i].code)
            continue;                             // no code to send: its place stays empty
        CaptionOptions caption;
        caption.label = granted[i].label;
        UIButtonOptions options;
        options.ableBox = m_ableBox;
        const int code = *granted[i].code;
        // The button keeps its own copies of callback, code and uid, so a press reports the member
        // it was drawn for.
        auto button = display::createLabelButton(gameSys().btnSmallYellow, caption,
                                                 [onAction, code, uid](UIButton&) {
                                                     if (onAction)
                                                         onAction(code, uid);
                                                 }, options);
        // Numbered by place and not by buttons drawn: with the second entry skipped, the third is
        // still memberAction3.
        button->setName("memberAction" + std::to_string(i + 1));
        button->setPosition(places[i]);
        addChild(button, 3);
        m_buttons[i] = button;
    }
}
