// The built client in a window under Xvfb, against the demo world, with the
// stand-in art of the build: the title screen and the main frame draw their
// pictures where their controls are, and the server bar's two labels keep apart.
#include "ContrastProbe.h"
#include "DumpProbe.h"
#include "GLPixelProbe.h"
#include "app/frame/support/ClientRun.h"
#include "engine/render/Image.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace {

using frametest::findNode;
using nlohmann::json;

using dumpprobe::Box;
using dumpprobe::boxOf;
using dumpprobe::drawnShare;

bool disjoint(const Box& a, const Box& b)
{
    return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
}

// One run of the client in a window: the scene dump and the screenshot after `seconds` of game time.
class StandinScreens : public ::testing::Test {
protected:
    void run(double seconds, const std::string& input, const std::string& shotName)
    {
        m_shotPath = std::string(CLIENT_BINARY_DIR) + "/" + shotName;
        ASSERT_TRUE(m_client.run(m_server, seconds, input, "--screenshot-only --screenshot " + m_shotPath)) << "see " << m_client.log();
        const auto shot = engine::Image::load(m_shotPath);
        ASSERT_TRUE(shot.has_value()) << m_shotPath;
        m_shot = *shot;
    }

    // The node's box is mostly drawn over.
    void expectDrawn(const char* key, const std::string& value)
    {
        const json* node = findNode(m_client.dump(), key, value);
        ASSERT_NE(node, nullptr) << value;
        EXPECT_GT(drawnShare(m_shot, boxOf(*node)), 0.6) << value << " is not drawn in " << m_shotPath;
    }
    // The mark `name` of the comment showing `text` is mostly drawn over.
    void expectMarkDrawn(const std::string& text, const std::string& name)
    {
        const json* holder = holderOf(m_client.dump(), text);
        ASSERT_NE(holder, nullptr) << text;
        const json* mark = findNode(*holder, "name", name);
        ASSERT_NE(mark, nullptr) << name << " of " << text;
        EXPECT_GT(drawnShare(m_shot, boxOf(*mark)), 0.6) << name << " of " << text << " in " << m_shotPath;
    }
    // The node one of whose children shows `text`.
    static const json* holderOf(const json& node, const std::string& text)
    {
        for (const json& child : node["children"])
            if (child["text"] == text)
                return &node;
        for (const json& child : node["children"])
            if (const json* found = holderOf(child, text))
                return found;
        return nullptr;
    }
    [[nodiscard]] const json& dump() const { return m_client.dump(); }
    // Every shown label's text stands out from what is drawn behind it.
    void expectReadable()
    {
        std::vector<contrastprobe::Unreadable> found;
        contrastprobe::collect(dump(), m_shot, m_shot.height() * 750.0 / m_shot.width(), kLeastSpread, found);
        EXPECT_TRUE(found.empty()) << "hard to read in " << m_shotPath << ":\n" << contrastprobe::describe(found);
    }
    static constexpr int kLeastSpread = 60;   // of 255 in brightness
    // How many pixels of the box (design units, from the bottom) pass `test`.
    [[nodiscard]] int pixelsIn(const Box& box, const std::function<bool(engine::Color4B)>& test) const
    {
        const double scale = m_shot.width() / 750.0;
        int count = 0;
        for (int y = static_cast<int>(box.y * scale); y < static_cast<int>((box.y + box.h) * scale); ++y)
            for (int x = static_cast<int>(box.x * scale); x < static_cast<int>((box.x + box.w) * scale); ++x)
                if (x >= 0 && y >= 0 && x < m_shot.width() && y < m_shot.height() && test(pixelFromBottom(m_shot, x, y)))
                    ++count;
        return count;
    }
    // An input line that taps the centre of the named node of the last run at `t`; "" when it is not there.
    [[nodiscard]] std::string tapOn(const std::string& name, double t) const
    {
        const json* node = findNode(dump(), "name", name);
        EXPECT_NE(node, nullptr) << name;
        if (!node)
            return "";
        const Box box = boxOf(*node);
        return "{\"t\": " + std::to_string(t) + ", \"tap\": [" + std::to_string(box.x + box.w / 2) + ", " +
               std::to_string(box.y + box.h / 2) + "]}\n";
    }

    frametest::ServerProcess m_server{CLIENT_BINARY_DIR "/fakeserver", CLIENT_SOURCE_DIR "/tools/fakeserver/cases/demo"};
    frametest::ClientRun m_client{"standin-probe"};
    std::string m_shotPath;
    engine::Image m_shot;
};

TEST_F(StandinScreens, TheTitleScreenDrawsTheStartButtonAndTheServerBar)
{
    run(3.5, "", "standin_title.png");
    expectDrawn("name", "startMenu");
    expectDrawn("name", "serverMenu");
    const json* name = findNode(dump(), "name", "serverLabel");
    ASSERT_NE(name, nullptr);
    ASSERT_FALSE((*name)["text"].get<std::string>().empty()) << "the last server is shown";
    const json* caption = findNode(dump(), "text", "点击选区");
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(disjoint(boxOf(*name), boxOf(*caption))) << (*name)["bounds"] << " " << (*caption)["bounds"];
}

TEST_F(StandinScreens, TheMainFrameDrawsTheTopBarAndTheTabBar)
{
    // the notice board's OK, then the start button
    run(10, "{\"t\": 3.8, \"tap\": [375, 302]}\n{\"t\": 4, \"tap\": [375, 180]}\n", "standin_main.png");
    expectDrawn("class", "HomeHeadView");
    expectDrawn("class", "TabBar");
}

// The home tab after login, with the gear menu opened: the line-up, both desk
// rows with the lock and the lit dots, the top icons and the two menu buttons.
TEST_F(StandinScreens, TheHomeTabDrawsTheLineUpDeskRowsTopIconsAndTheOpenGearMenu)
{
    run(12, "{\"t\": 3.8, \"tap\": [375, 302]}\n{\"t\": 4, \"tap\": [375, 180]}\n{\"t\": 10, \"tap\": [705, 1010]}\n", "standin_home.png");
    for (const char* name : {"deskIcon1", "deskIcon6", "deskIcon12", "topIcon18", "topIcon110", "topIcon106",
                             "helpButton", "setupButton"})
        expectDrawn("name", name);
    EXPECT_NE(findNode(dump(), "class", "BigFace"), nullptr);
    const json* figure = findNode(*findNode(dump(), "name", "lineUp1"), "class", "BigFace");
    ASSERT_NE(figure, nullptr);
    EXPECT_GT(drawnShare(m_shot, boxOf(*figure)), 0.3) << "the first figure of the line-up";

    const json* locked = findNode(dump(), "name", "deskIcon11");
    ASSERT_NE(locked, nullptr);
    const json* lock = findNode(*locked, "name", "lock");
    ASSERT_NE(lock, nullptr);
    EXPECT_GT(drawnShare(m_shot, boxOf(*lock)), 0.2);
    const json* cards = findNode(dump(), "name", "deskIcon1");
    const json* dot = findNode(*cards, "name", "dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_TRUE((*dot)["visible"]) << "the cards' counter";
    EXPECT_GT(drawnShare(m_shot, boxOf(*dot)), 0.5);
    const json* help = findNode(dump(), "name", "helpButton");
    EXPECT_TRUE((*help)["visible"]) << "the gear menu is open";
}

// Tab 4 after login: the ranking, arena and cross-server entries, the two top-list
// tabs, the pedestal's five and the lobby's figures; the entries 50 apart on the middle, the
// pedestal's strip 535 above it.
TEST_F(StandinScreens, TheActivityHallDrawsItsEntriesPedestalAndLobby)
{
    run(13, "{\"t\": 3.8, \"tap\": [375, 302]}\n{\"t\": 4, \"tap\": [375, 180]}\n{\"t\": 9, \"tap\": [443, 60]}\n",
        "standin_activity_hall.png");
    ASSERT_NE(findNode(dump(), "class", "ActivityHallCtrl"), nullptr);
    for (const char* name : {"rankingEntry", "arenaEntry", "cosmosEntry", "topTab1", "topTab2", "pedestalFigure", "lobbyFigure"})
        expectDrawn("name", name);
    const Box arena = boxOf(*findNode(dump(), "name", "arenaEntry"));
    const Box cosmos = boxOf(*findNode(dump(), "name", "cosmosEntry"));
    EXPECT_NEAR(cosmos.x - (arena.x + arena.w), 50, 1) << "the two entries stand 50 apart";
    const Box pedestal = boxOf(*findNode(dump(), "name", "pedestal"));
    EXPECT_NEAR(pedestal.y + pedestal.h - (arena.y + arena.h / 2), 535, 1) << "the strip's top, above the entries' middle";
    EXPECT_NEAR(arena.y + arena.h / 2, cosmos.y + cosmos.h / 2, 1);
    // Each entry draws its caption, red and blue (the entries stand over the map's figures).
    EXPECT_GT(pixelsIn(arena, [](engine::Color4B c) { return c.r > 150 && c.g < 90 && c.b < 90; }), 200);
    EXPECT_GT(pixelsIn(cosmos, [](engine::Color4B c) { return c.b > 150 && c.r < 110 && c.g < 160; }), 200);
}

TEST_F(StandinScreens, TheChatPanelShowsItsHistoryAndCommentsFlyWithTheirMarks)
{
    // The notice board's OK, the start button, then the chat button at its first place (half its
    // width, 550 below the top, clear of the home's top icons).
    const std::string login = "{\"t\": 3.8, \"tap\": [375, 302]}\n{\"t\": 4, \"tap\": [375, 180]}\n{\"t\": 8, \"tap\": [45, 784]}\n";
    run(10, login, "standin_chat_panel.png");
    expectDrawn("name", "chatPanel");
    expectDrawn("class", "ChatCell");
    expectDrawn("name", "chatBubble");

    // A guild line sent from the panel: the own comment with its bar, and the reply's broadcast line
    // with its backing and horn.
    run(13.5,
        login + "{\"t\": 9, \"tapText\": \"公会\"}\n{\"t\": 9.5, \"tap\": [205, 830]}\n"
                "{\"t\": 10, \"type\": \"hello guild\"}\n{\"t\": 10.5, \"tapText\": \"发送\"}\n",
        "standin_chat_comments.png");
    // The pushed lines come on the server's clock, so their comments may still be entering: the
    // marks are looked up in the two comments this run made itself.
    expectMarkDrawn("hello guild", "ownBar");
    expectMarkDrawn("Mira joined the guild chat.", "sysBacking");
    expectMarkDrawn("Mira joined the guild chat.", "sysHorn");
}

TEST_F(StandinScreens, TheExchangeShopDrawsItsTabsCountAndCardGrid)
{
    const std::string login = "{\"t\": 3.8, \"tap\": [375, 302]}\n{\"t\": 4, \"tap\": [375, 180]}\n";
    run(11, login, "standin_exchange_home.png");
    const std::string tap = tapOn("deskIcon9", 11);
    ASSERT_FALSE(tap.empty());
    run(15, login + tap, "standin_exchange_shop.png");
    ASSERT_NE(findNode(dump(), "class", "PurpleGoldCtrl"), nullptr);
    ASSERT_NE(findNode(dump(), "class", "PurpleGoldCell"), nullptr);
    for (const char* name : {"tab1", "tab2", "collectButton", "money1Text", "exchange"})
        expectDrawn("name", name);
}

}  // namespace

// The settings screen and the mail list, reached by tapping where the home's
// dump puts the settings button and the mail icon.
TEST_F(StandinScreens, TheSettingsScreenAndTheMailListDrawTheirRows)
{
    const std::string login = "{\"t\": 3.8, \"tap\": [375, 302]}\n{\"t\": 4, \"tap\": [375, 180]}\n";
    run(12, login + "{\"t\": 10, \"tap\": [705, 1010]}\n", "standin_home_gear.png");
    const auto centre = [this](const char* name) {
        const json* node = findNode(dump(), "name", name);
        EXPECT_NE(node, nullptr) << name;
        const Box box = node ? boxOf(*node) : Box{};
        return "[" + std::to_string(box.x + box.w / 2) + ", " + std::to_string(box.y + box.h / 2) + "]";
    };
    const std::string setup = centre("setupButton");
    const std::string mail = centre("deskIcon5");

    run(13, login + "{\"t\": 10, \"tap\": [705, 1010]}\n{\"t\": 11, \"tap\": " + setup + "}\n",
        "standin_settings.png");
    for (const char* name : {"musicSwitch", "soundSwitch", "bossPushSwitch", "giftButton", "promoterButton"})
        expectDrawn("name", name);
    ASSERT_NE(findNode(dump(), "class", "setupCtrl"), nullptr);
    expectReadable();

    run(13, login + "{\"t\": 10, \"tap\": " + mail + "}\n", "standin_mail.png");
    ASSERT_NE(findNode(dump(), "class", "lettersCtrl"), nullptr);
    expectDrawn("name", "mailTitle");
    expectDrawn("name", "mailBody");
    expectReadable();
}

// Tab 6 after login: the mall's draw segment with its boxes, draw buttons and
// the recharge button, placed by the demo player's shop badge.
TEST_F(StandinScreens, TheMallDrawsTheDrawSegment)
{
    const std::string login = "{\"t\": 3.8, \"tap\": [375, 302]}\n{\"t\": 4, \"tap\": [375, 180]}\n";
    run(13, login + "{\"t\": 10, \"tap\": [697.5, 60]}\n", "standin_mall_draws.png");
    ASSERT_NE(findNode(dump(), "class", "MallCtrl"), nullptr);
    ASSERT_NE(findNode(dump(), "class", "MallSuiPCell"), nullptr);
    for (const char* name : {"boxButton2", "payButton", "segmentBar"})
        expectDrawn("name", name);
}

TEST_F(StandinScreens, TheRechargeScreenDrawsItsBannerAndPriceButtons)
{
    const std::string toMall = "{\"t\": 3.8, \"tap\": [375, 302]}\n{\"t\": 4, \"tap\": [375, 180]}\n"
                               "{\"t\": 10, \"tap\": [697.5, 60]}\n";
    run(12, toMall, "standin_mall_pay_button.png");
    const std::string tap = tapOn("payButton", 12);
    ASSERT_FALSE(tap.empty());
    run(15, toMall + tap, "standin_recharge.png");
    ASSERT_NE(findNode(dump(), "class", "PayCtrl"), nullptr);
    ASSERT_NE(findNode(dump(), "class", "PayGoodsCell"), nullptr);
    for (const char* name : {"vipBanner", "priceButton"})
        expectDrawn("name", name);
}
