/*
 * Builds a modal icon menu from one activity reply. init() filters the reply into m_codes once and
 * lays the panel out from that list, so the codes, the panel's size and the icon positions agree
 * for as long as the menu is open. An icon carries its code twice: as the tag that onIconTap()
 * reads, and as the name by which icon() and dot() find it. A tap on an icon opens the notice
 * board on the menu itself or goes to the callback with the stored reply; a tap elsewhere closes
 * the menu through the frame's modal stack.
 */
#include "app/events/menus/OperatingActivitiesCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/events/menus/ActivityIconCode.h"
#include "app/events/menus/OperatingActivityRecord.h"
#include "data/JsonRead.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/ui/UIButton.h"

#include <array>
#include <cmath>
#include <string>

namespace {

constexpr engine::Size kIconSize{100, 100};     // a missing icon picture takes this size
constexpr engine::Size kDotSize{40, 40};
constexpr int kAnnouncementZ = 100;
constexpr const char* kPanelPicture = "uiHome/tip_fight_bg.png";
constexpr engine::Rect kPanelRect{0, 0, 76, 76};
constexpr engine::Rect kPanelCentre{25, 25, 26, 26};

// The red dots: a counter of `remind` per icon code.
struct DotSource {
    int code;
    const char* counter;
};
constexpr std::array kDots{
    DotSource{activityIconCode::FestivalGirl, "goddess"},
    DotSource{activityIconCode::FundFrame, "award_licai"},
    DotSource{activityIconCode::FreeActionPoints, "free_ap"},
    DotSource{activityIconCode::LuckyDraw, "shenjiang"},
    DotSource{activityIconCode::Announcement, "news"},
};

// The first row with the code decides. A code without a row, or a counter that is missing or no
// number, leaves the dot dark. init() asks once per icon, so a counter that changes later does not
// move a dot already built.
bool dotLit(int code)
{
    const Json& remind = readObject(USER_DATA(), "remind");
    for (const DotSource& source : kDots)
        if (source.code == code)
            return asNumber(field(remind, source.counter)).value_or(0) > 0;
    return false;
}

// The modules whose state the menu's teardown clears with its own.
constexpr const char* kTeardownResets[]{"AnnouncementView", "WritePostView", "ActivitiesCtrl", "PayActivityCtrl"};

// init() names the icons and icon() looks them up through this one function, so the two must keep
// sharing it; code 111 gives "icon111".
std::string iconName(int code)
{
    return "icon" + std::to_string(code);
}

}  // namespace

OperatingActivitiesCtrl::OperatingActivitiesCtrl(float x, float y, Json reply, IconCallback onIcon)
    : m_corner{x, y}, m_reply(std::move(reply)), m_onIcon(std::move(onIcon))
{
}

void OperatingActivitiesCtrl::init()
{
    BaseCtrl::init();
    const engine::Size screen = display::size();
    setContentSize(screen);

    // A player record without a numeric `v_level` counts as level 0, which hides the entries that
    // ask for more.
    const double vLevel = asNumber(field(USER_DATA(), "v_level")).value_or(0);
    m_codes = OperatingActivityRecord::filter(m_reply, vLevel, AppContext::get().clock().unixSeconds());

    // The whole layer is the touch area behind the icons: a tap on it closes the menu.
    UIButtonOptions areaOptions;
    areaOptions.scaleAble = 0;
    areaOptions.swallowTouches = true;
    // The callbacks here and on the icons hold a bare this, so the buttons must not outlive the
    // menu.
    auto area = UIButton::create(engine::Rect{0, 0, screen.width, screen.height}, [this](UIButton&) { close(); },
                                 areaOptions);
    area->setName("closeArea");
    area->setButtonSouond(false);
    addChild(area, 0);

    // Rounds up to whole rows: 4 codes give (4 + 2) / 3 = 2 rows and a panel of 20 + 375 + 20 =
    // 415 by 20 + 250 + 20 = 290. With no codes there are 0 rows and the panel is a bare 40 high.
    const size_t rows = (m_codes.size() + kPerRow - 1) / kPerRow;
    const engine::Size size{kInset + kInnerWidth + kInset, kInset + static_cast<float>(rows) * kCell + kInset};
    auto panel = display::scale9Sprite(kPanelPicture, kPanelRect, kPanelCentre, size);
    panel->setName("panel");
    // Anchored by its top-right corner, the panel grows to the left and downwards as rows are
    // added, and the corner stays put.
    panel->setAnchorPoint({1, 1});
    panel->setPosition(m_corner);
    addChild(panel, 1);
    m_panel = panel;

    auto pointer = engine::Sprite::create("uiHome/zk.png");
    pointer->setName("pointer");
    pointer->setPosition(size.width - kPointerInset, size.height);
    panel->addChild(pointer, 1);

    for (size_t i = 0; i < m_codes.size(); ++i) {
        const int code = m_codes[i];
        UIButtonOptions iconOptions;
        iconOptions.swallowTouches = true;        // the close area beneath must not see an icon's tap
        auto icon = UIButton::newButton(activityIconCode::iconImage(code), [this](UIButton& b) { onIconTap(b); },
                                        iconOptions, kIconSize);
        const engine::Size own = icon->getContentSize();
        const float column = static_cast<float>(i % kPerRow);
        const float row = static_cast<float>(i / kPerRow);
        // Cells run left to right and then down, while y counts upwards, hence the subtraction
        // from the height. For i = 4 in a panel 290 high, with a 100 by 100 icon, column 1 and row
        // 1 give x = 20 + 125 + 50 = 195 and y = 290 - 20 - 125 - 50 = 95.
        icon->setPosition(kInset + column * kCell + own.width / 2, size.height - kInset - row * kCell - own.height / 2);
        icon->setTag(code);
        icon->setName(iconName(code));
        auto dot = engine::Sprite::create("uiHome/ico_new_msg.png", kDotSize);
        dot->setName("dot");
        dot->setScale(kDotScale);
        dot->setPosition(own.width - kDotInset, own.height - kDotInset);
        dot->setVisible(dotLit(code));
        icon->addChild(dot, 2);
        panel->addChild(icon, 2);
    }
}

void OperatingActivitiesCtrl::freeCustomData()
{
    gameState().modules().replace(kTeardownResets);
    BaseCtrl::freeCustomData();
}

// shared_from_this() needs a shared_ptr that already owns the menu, so this must not be called
// from the constructor.
void OperatingActivitiesCtrl::close()
{
    // The menu is the top modal when it is tapped; closing through the stack leaves no dead entry.
    AppContext::get().frame().dismissModelViewCtrl(shared_from_this());
}

void OperatingActivitiesCtrl::onIconTap(UIButton& icon)
{
    if (icon.getTag() == activityIconCode::Announcement) {
        auto board = AppContext::get().screens().create(screen::AnnouncementView,
                                                        {std::nullopt, Json{{"url", readString(m_reply, "affiche_url")}}});
        // Above the close area at 0 and the panel at 1, so the board covers the icons it was
        // opened from.
        addChild(board, kAnnouncementZ);
        return;
    }
    if (m_onIcon)
        m_onIcon(icon, m_reply);
}

UIButton* OperatingActivitiesCtrl::icon(int code) const
{
    // Null until init() has built the panel; dot() passes that null on.
    return m_panel ? dynamic_cast<UIButton*>(m_panel->getChildByName(iconName(code))) : nullptr;
}

engine::Node* OperatingActivitiesCtrl::dot(int code) const
{
    UIButton* button = icon(code);
    return button ? button->getChildByName("dot") : nullptr;
}
