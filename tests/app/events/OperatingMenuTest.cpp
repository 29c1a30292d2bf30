// The operating-activities menu: its filter by level and weekday, the panel
// and its dots, the icons that open the fund frame, the notice board and the
// home's handlers, and the tap outside that closes it, over the real main
// scene and modal stack against the demo world.
#include "app/core/AppContext.h"
#include "app/events/menus/ActivitiesCtrl.h"
#include "app/events/menus/OperatingActivitiesCtrl.h"
#include "app/events/menus/OperatingActivityRecord.h"
#include "app/frame/mail/AnnouncementView.h"
#include "app/shops/offers/FoundationCtrl.h"
#include "quillkit/ui/UIButton.h"

#include "app/shops/support/MallWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

// Saturday 2026-12-26 16:30 UTC, which is already Sunday 00:30 at UTC+8; a day later is Monday there.
constexpr std::int64_t kSundayAtPlusEight = 1798302600;
constexpr std::int64_t kMondayAtPlusEight = kSundayAtPlusEight + 24 * 3600;

// Runs with the device's time zone fixed, and puts the old one back.
class FixedZone {
public:
    // The old value is copied before setenv, since the pointer getenv returns may not outlive the
    // change. tzset then makes the C library's local-time functions follow the new zone.
    explicit FixedZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // A TZ that was set gets its old text back; one that was not set is removed again, because an
    // empty TZ is not the same as none. The last tzset is needed for later tests to see the
    // restored zone.
    ~FixedZone()
    {
        if (m_old)
            ::setenv("TZ", m_old->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    // A copy would restore the zone a second time, at the end of its own life, so the guard can't
    // be copied.
    FixedZone(const FixedZone&) = delete;
    FixedZone& operator=(const FixedZone&) = delete;

private:
    // Empty when TZ was not set at all, which the destructor must tell apart from a TZ set to
    // empty text.
    std::optional<std::string> m_old;
};

// Each case sends a list of one entry through the filter, so the number of codes that come back, 1
// or 0, is the whole verdict on that entry.
TEST(OperatingActivityFilter, LevelAndWeekdayRulesDecideWhichCodesPass)
{
    // Must stand before the first filter call. In UTC kSundayAtPlusEight is still a Saturday, so
    // the Sunday cases hold only in this zone.
    const FixedZone zone("UTC-8");   // POSIX: eight hours east of UTC
    struct Case {
        const char* name;
        Json entry;
        double vLevel;
        // nullopt leaves last_time out of the reply, and the filter then takes the day from `now`.
        std::optional<std::int64_t> lastTime;
        // Rows that give a lastTime set this to 0, which is a Thursday at UTC+8. No day list here
        // holds a Thursday, so a row that passes on its weekday proves that last_time was used.
        std::int64_t now;
        bool passes;
    };
    // Day lists count Sunday as 7, where tm_wday counts it as 0.
    const Json sunday = Json::array({7});
    // The text level "10" against 9 shows the numeric comparison: as text "9" sorts after "10" and
    // the entry would pass, as numbers 9 is below 10 and it stays out. An entry with both rules
    // needs both to hold.
    const std::vector<Case> cases{
        {"no rule", Json{{"ico", 1}}, 0, std::nullopt, kMondayAtPlusEight, true},
        {"level 3 at level 3", Json{{"ico", 1}, {"level", 3}}, 3, std::nullopt, kMondayAtPlusEight, true},
        {"level 3 at level 2", Json{{"ico", 1}, {"level", 3}}, 2, std::nullopt, kMondayAtPlusEight, false},
        {"level as text, compared as a number", Json{{"ico", 1}, {"level", "10"}}, 9, std::nullopt, 0, false},
        {"Sunday only, on a local Sunday", Json{{"ico", 1}, {"time_w", sunday}}, 0, kSundayAtPlusEight, 0, true},
        {"Sunday only, on a Monday", Json{{"ico", 1}, {"time_w", sunday}}, 0, kMondayAtPlusEight, 0, false},
        {"weekdays as text", Json{{"ico", 1}, {"time_w", {"1", "2"}}}, 0, kMondayAtPlusEight, 0, true},
        {"both, both hold", Json{{"ico", 1}, {"level", 3}, {"time_w", sunday}}, 3, kSundayAtPlusEight, 0, true},
        {"both, the level fails", Json{{"ico", 1}, {"level", 3}, {"time_w", sunday}}, 2, kSundayAtPlusEight, 0, false},
        {"both, the day fails", Json{{"ico", 1}, {"level", 3}, {"time_w", sunday}}, 3, kMondayAtPlusEight, 0, false},
        {"no last_time: today, a Sunday", Json{{"ico", 1}, {"time_w", sunday}}, 0, std::nullopt, kSundayAtPlusEight,
         true},
        {"no last_time: today, a Monday", Json{{"ico", 1}, {"time_w", sunday}}, 0, std::nullopt, kMondayAtPlusEight,
         false},
        {"an empty day list never shows", Json{{"ico", 1}, {"time_w", Json::array()}}, 0, kSundayAtPlusEight, 0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json reply{{"act_list", Json::array({c.entry})}};
        if (c.lastTime)
            reply["last_time"] = *c.lastTime;
        const auto codes = OperatingActivityRecord::filter(reply, c.vLevel, c.now);
        EXPECT_EQ(codes.size(), c.passes ? 1u : 0u);
    }
    // act_list is text here instead of an array; the filter gives no codes for it.
    EXPECT_TRUE(OperatingActivityRecord::filter(Json{{"act_list", "none"}}, 5, 0).empty()) << "a reply without a list";
}

// Two ways to a menu: openMenu goes through the home's icon and the server's answer, for dots,
// taps and the modal stack; buildMenu makes one straight from a given reply, for the layout alone.
class OperatingMenu : public malltest::MallWorld {
protected:
    // Taps the home's icon 110 and waits for the menu over the answer.
    OperatingActivitiesCtrl& openMenu()
    {
        // A home that is already live is used again, so a test may open the menu without opening
        // the world first.
        if (!HomeCtrl::live())
            open();
        // Counted before the tap, so that requests sent earlier can't satisfy the wait below.
        const size_t before = requestsTo("/activity/index");
        app.tap(*HomeCtrl::live()->topIcon(110));
        EXPECT_TRUE(waitForRequests("/activity/index", before + 1));
        auto* menu = malltest::modalOf<OperatingActivitiesCtrl>(*main);
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    static std::shared_ptr<OperatingActivitiesCtrl> buildMenu(const Json& reply)
    {
        // 600 and 1000 are the corner the panel hangs from: its right edge and its top edge land
        // there. The icon callback is empty, which is enough as the tests that use this menu tap
        // no icon.
        return BaseCtrl::create<OperatingActivitiesCtrl>(600.0f, 1000.0f, reply, OperatingActivitiesCtrl::IconCallback{});
    }
};

TEST_F(OperatingMenu, FiveCodesMakeTwoRowsUnderTheCorner)
{
    open();
    Json list = Json::array();
    for (int code : {107, 7, 5, 112, 111})
        list.push_back(Json{{"ico", code}});
    auto menu = buildMenu(Json{{"act_list", list}});
    engine::Node* panel = menu->panel();
    ASSERT_NE(panel, nullptr);
    // The height is 40 plus 125 for each row of three icons. Five codes need two rows, so 40 + 250
    // = 290.
    EXPECT_FLOAT_EQ(panel->getContentSize().width, 415);
    EXPECT_FLOAT_EQ(panel->getContentSize().height, 40 + 2 * 125);
    const engine::Rect box = panel->getBoundingBox();
    EXPECT_FLOAT_EQ(box.maxX(), 600);
    EXPECT_FLOAT_EQ(box.maxY(), 1000);
    // Row 1 holds three icons, row 2 the last two; each placed by its own picture's size.
    const float top = panel->getContentSize().height - 20;
    struct Place {
        int code;
        float x, y;
    };
    // With a height of 290, `top` is 270, so the first row's centres lie at 220 and the second's
    // at 95. Columns start at 70 and step by 125: 70, 195, 320.
    for (const Place& place : {Place{107, 70, top - 50}, Place{7, 195, top - 50}, Place{5, 320, top - 50},
                               Place{112, 70, top - 175}, Place{111, 195, top - 175}}) {
        SCOPED_TRACE(place.code);
        UIButton* icon = menu->icon(place.code);
        ASSERT_NE(icon, nullptr);
        EXPECT_FLOAT_EQ(icon->getPosition().x, place.x);
        EXPECT_FLOAT_EQ(icon->getPosition().y, place.y);
    }

    auto empty = buildMenu(Json::object());
    EXPECT_FLOAT_EQ(empty->panel()->getContentSize().height, 40) << "no passing entry: a bare panel";
}

TEST_F(OperatingMenu, IconOneTenShowsTheFilteredIconsAndTheirDots)
{
    OperatingActivitiesCtrl& menu = openMenu();
    // The demo's Sunday, for a player of level 25: 108 (level 30) and 109 (weekdays) stay out.
    EXPECT_EQ(menu.codes(), (std::vector<int>{107, 7, 5, 112, 111}));
    EXPECT_EQ(menu.icon(108), nullptr);
    struct Dot {
        int code;
        bool lit;
    };
    // An unlit dot is still there and only hidden, so the node is required for all five codes
    // before its visibility is compared.
    for (const Dot& dot : {Dot{7, true}, Dot{5, true}, Dot{111, true}, Dot{107, false}, Dot{112, false}}) {
        SCOPED_TRACE(dot.code);
        ASSERT_NE(menu.dot(dot.code), nullptr);
        EXPECT_EQ(menu.dot(dot.code)->isVisible(), dot.lit);
    }
    // The corner hangs from the icon's right edge at its middle.
    UIButton* grid = HomeCtrl::live()->topIcon(110);
    const engine::Rect box = menu.panel()->getBoundingBox();
    EXPECT_FLOAT_EQ(box.maxX(), grid->getPosition().x + grid->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(box.maxY(), grid->getPosition().y);
    EXPECT_TRUE(app.errors().empty());
}

TEST_F(OperatingMenu, IconFiveOpensTheFundFrameAndOneElevenTheNoticeBoardOnTheMenu)
{
    OperatingActivitiesCtrl& menu = openMenu();
    // Taken before the tap on icon 5, so that the wait needs a new request from the fund page.
    const size_t funds = requestsTo("/activity/licai");
    app.tap(*menu.icon(5));
    EXPECT_TRUE(waitForRequests("/activity/licai", funds + 1)) << "the fund page asks for its rows";
    ASSERT_EQ(main->modalCount(), 2u) << "the menu stays beneath the frame";
    // The modal stack counts from 1: the menu is at 1 and the frame opened from it at 2.
    auto* frame = dynamic_cast<ActivitiesCtrl*>(main->getViewCtrlByIndex(2).get());
    ASSERT_NE(frame, nullptr);
    const engine::Size screen = frame->getContentSize();
    EXPECT_FLOAT_EQ(frame->board()->getContentSize().height, screen.height - 260);
    EXPECT_FLOAT_EQ(frame->contentNode()->getContentSize().height, screen.height - 200);
    EXPECT_FLOAT_EQ(frame->contentNode()->getPosition().y, screen.height / 2 + 36);
    ASSERT_NE(frame->foundation(), nullptr);
    // The fund page fills the content node exactly, so its size follows the screen's height
    // through the frame.
    EXPECT_EQ(frame->foundation()->getContentSize(), frame->contentNode()->getContentSize());

    // The frame's close button takes the frame alone.
    app.tap(*frame->getChildByName("closeButton"));
    app.advance(0.3);
    ASSERT_EQ(main->modalCount(), 1u);
    EXPECT_EQ(main->getViewCtrlByIndex(1).get(), &menu);

    app.tap(*menu.icon(111));
    app.advance(0.3);
    auto* board = dynamic_cast<AnnouncementView*>(app.findByClass("AnnouncementView"));
    ASSERT_NE(board, nullptr);
    // The notice board is a child of the menu and no modal of its own, which is why the modal
    // count stays at 1, unlike with the fund frame.
    EXPECT_EQ(board->getParent(), &menu) << "added on the menu itself";
    EXPECT_EQ(main->modalCount(), 1u);
    EXPECT_TRUE(app.errors().empty());
}

TEST_F(OperatingMenu, OtherIconsGoToTheHomeAndATapOutsideClosesTheMenu)
{
    OperatingActivitiesCtrl& menu = openMenu();
    app.tap(*menu.icon(7));
    ASSERT_TRUE(waitForRequests("/activity/festival_girl", 1)) << "the home's handler sends the festival gift";
    EXPECT_EQ(main->modalCount(), 1u) << "the menu stays open";

    // The panel's own background is not an icon either.
    const engine::Rect box = menu.panel()->getBoundingBox();
    // A weak pointer, so that the test doesn't keep the menu alive itself. The `menu` reference
    // must not be used once the tap below has closed it.
    const std::weak_ptr<engine::Node> held = menu.shared_from_this();
    // 40 to the left of and 40 below the panel's lower left corner, so outside the panel on both
    // axes.
    app.tap(engine::Vec2{box.minX() - 40, box.minY() - 40});
    app.advance(0.3);
    EXPECT_EQ(main->modalCount(), 0u);
    EXPECT_TRUE(held.expired()) << "the menu and its codes go with the modal";
    EXPECT_TRUE(app.errors().empty());
}

}  // namespace
