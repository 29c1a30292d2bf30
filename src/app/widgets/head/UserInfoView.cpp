/*
 * Builds a full-screen player panel over a screen-sized close button, then keeps its stamina lines
 * current. init() lays everything out once from the player record: face, name, level and EXP at
 * the top, the stamina line between two rules, and a grid of counters below. After that the timer
 * runs refreshAp() alone, so the level, EXP and counters keep the values they had when the panel
 * opened.
 */
#include "app/widgets/head/UserInfoView.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/clock/CountdownText.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/ProgressBar.h"
#include "quillkit/ui/UIButton.h"

#include <cmath>

namespace {

constexpr float kPanelHeight = 460;
constexpr float kPanelTopGap = 136;
constexpr float kRowGap = 60;

// The counters bottom row first, each row left to right.
const char* const kCounterFields[9] = {"v_money_p1", "v_money_p2", "v_money_p3", "v_money_s1", "v_money_s2",
                                       "v_money_s3", "v_money1",   "v_money2",   "v_money3"};
// Runs parallel to kCounterFields: one index picks both the record key and the picture, so a
// change of order must be made in both tables.
const char* const kCounterIcons[9] = {"uiHome/ico_sui_1.png", "uiHome/ico_sui_2.png", "uiHome/ico_sui_3.png",
                                      "uiHome/ico_hun_1.png", "uiHome/ico_hun_2.png", "uiHome/ico_hun_3.png",
                                      "uiHome/ico_money_1.png", "uiHome/ico_money_2.png", "uiHome/ico_money_3.png"};

}  // namespace

// Below the maximum the line gives the interval in whole minutes and the time left; at or above
// it, the interval alone. With retime 300 and remain 120, perPoint is 300 / 60 = 5 and the time
// left is 300 - 120 = 180.
std::string UserInfoView::recoverText(const Json& ap)
{
    const double retime = readNumber(ap, "retime", 0);
    const double value = readNumber(ap, "value", 0);
    // The default of 0.1 keeps an empty record below its maximum, since 0 < 0.1, so it takes the
    // countdown branch with 0 left.
    const double max = readNumber(ap, "max", 0.1);
    const Json perPoint = static_cast<std::int64_t>(std::floor(retime / 60));
    if (value < max) {
        const double remaining = retime - readNumber(ap, "remain", 0);
        return display::subStitute(Json(langCN("langCN1001281")), perPoint, CountdownText::countdownText(remaining));
    }
    return display::subStitute(Json(langCN("langCN1001282")), perPoint);
}

void UserInfoView::init()
{
    Layer::init();
    const engine::Size screen = engine::Runtime::instance()->getVisibleSize();
    setContentSize(screen);
    UIButtonOptions options;
    options.scaleAble = 0;
    options.swallowTouches = true;
    m_closeButton = UIButton::create({0, 0, screen.width, screen.height},
                                     [this](UIButton&) { removeFromParent(); }, options);
    addChild(m_closeButton);

    const Json& user = USER_DATA();
    const float width = screen.width - 70;
    // The panel hangs from its top edge. On a 750 by 1334 screen the width is 680, top is 1198 and
    // bottom is 738; left is half of the 70 taken off the width.
    const float top = screen.height - kPanelTopGap;
    auto panel = engine::NineSliceSprite::create("uiHome/msg_bg3.png", {}, {50, 50, 276, 172}, {width, kPanelHeight});
    panel->setPosition({screen.width / 2, top - kPanelHeight / 2});
    addChild(panel);
    const float left = 35;
    const float bottom = top - kPanelHeight;

    const Json& face = readObject(user, "face");
    auto faceNode = display::createFace(face, Json{{"shadow", 1}});
    faceNode->setPosition({left + 90, top - 90});
    addChild(faceNode);
    auto nick = display::newNickNameLabel(field(user, "nickname"), 30);
    nick->setAnchorPoint({0, 0.5f});
    nick->setPosition({left + 170, top - 45});
    nick->setColor(display::nickNameColor(field(face, "sort")));
    addChild(nick);
    auto lvIcon = engine::Sprite::create("uiHome/home_ico_lv.png", {40, 30});
    lvIcon->setPosition({left + 190, top - 90});
    addChild(lvIcon);
    auto level = engine::CharMapLabel::create(display::valueText(field(user, "v_level")), "uiIcon/numeric_1.png", 18,
                                            26, U'0');
    level->setAnchorPoint({0, 0.5f});
    level->setPosition({left + 215, top - 90});
    addChild(level);
    auto exp = display::newLabel(langCN("langCN1001280") + display::valueText(field(user, "this_exp")) + "/" +
                                     display::valueText(field(user, "total_exp")),
                                 24);
    exp->setAnchorPoint({0, 0.5f});
    exp->setPosition({left + 170, top - 130});
    addChild(exp);
    auto expBar = display::creaeProgress("uiHome/up_load_0.png", "uiHome/up_load_1.png");
    expBar->setAnchorPoint({0.5f, 0.5f});   // the position is the bar's middle
    expBar->setPosition({left + width / 2 + 80, top - 160});
    expBar->progress->setPercentage(static_cast<float>(readNumber(user, "i_exp", 0)));
    addChild(expBar);
    // The rules lie 185 and 255 below the panel's top, 35 above and 35 below the stamina line at
    // 220.
    for (int i = 0; i < 2; ++i) {
        auto line = engine::Sprite::create("uiHome/cardmessage_line.png", {width - 40, 2});
        line->setPosition({screen.width / 2, top - 185 - 70.0f * i});
        addChild(line);
    }

    const float column = width / 3;
    // Rows count upwards from the panel's bottom. For i = 4 and a width of 680, row and column are
    // both 1, so x is 35 + 226.7 + 40 = 301.7 and y is bottom + 110. The top row is set 5 further
    // right.
    for (int i = 0; i < 9; ++i) {
        const int row = i / 3;
        const float x = left + column * (i % 3) + 40 + (row == 2 ? 5 : 0);
        const float y = bottom + 50 + kRowGap * row;
        auto icon = engine::Sprite::create(kCounterIcons[i], {40, 40});
        icon->setPosition({x, y});
        addChild(icon);
        m_counters[i] = display::newLabel(display::valueText(field(user, kCounterFields[i])), 22);
        // An empty text becomes 0, so no icon stands without a number.
        if (m_counters[i]->getString().empty())
            m_counters[i]->setString("0");
        m_counters[i]->setAnchorPoint({0, 0.5f});
        m_counters[i]->setPosition({x + 30, y});
        addChild(m_counters[i]);
    }

    m_apLeft = display::newLabel("", 22);
    m_apLeft->setAnchorPoint({0, 0.5f});
    m_apLeft->setPosition({left + 30, top - 220});
    m_apLeft->setColor({90, 200, 255});
    addChild(m_apLeft);
    m_apRight = display::newLabel("", 22);
    m_apRight->setAnchorPoint({1, 0.5f});
    m_apRight->setPosition({left + width - 30, top - 220});
    addChild(m_apRight);
    // Both stamina labels start empty, so they are filled here at once instead of waiting for the
    // timer.
    refreshAp();
    schedule([this](float) { refreshAp(); }, 1.0f, engine::Scheduler::kForever, 0, kTimerKey);
}

// Fetches the record anew on each call, so a change to ap1 shows at the next tick. The two labels
// must exist, which is why init() calls this after making them.
void UserInfoView::refreshAp()
{
    const Json& ap = readObject(USER_DATA(), "ap1");
    m_apLeft->setString(langCN("langCN1001283") + numberText(readNumber(ap, "value", 0)) + "/" +
                        numberText(readNumber(ap, "max", 0.1)));
    m_apRight->setString(recoverText(ap));
}
