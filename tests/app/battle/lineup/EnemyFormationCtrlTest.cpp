/*
 * Drives the enemy line-up popup, created by its registered screen name, against a fake server and
 * checks its layout, its requests and the ways it closes. The fixture serves a canned profile per
 * uid and signs the app in; a test then opens a popup for a target, lets the request settle and
 * reads positions, labels and slot pictures from the node tree. The uid picks the scenario, so the
 * expected numbers in a test follow from the routes in SetUp. Popups are closed by a tap on their
 * own button, and the recording frame tells how many modals remain.
 */
#include "app/battle/lineup/EnemyFormationCtrl.h"
#include "app/battle/lineup/EnemyInfoCell.h"
#include "app/core/channel/LoggedChannelService.h"
#include "app/core/screens/ArtNumLabels.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/support/ShownPicture.h"
#include "app/core/support/RecordingFrameServices.h"
#include "app/core/support/TestApp.h"
#include "app/core/support/TestServer.h"
#include "app/widgets/face/FaceButton.h"
#include "app/widgets/face/FaceCard.h"
#include "engine/core/NodeQuery.h"
#include "engine/label/Label.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/ResourceContext.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "harness/EngineHarness.h"
#include "platform/http/HttpClient.h"
#include "quillkit/display/DisplayText.h"

#include "FakeServer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Expected positions are measured down from this height; 158 below the top, for example, is y
// 1042.
constexpr engine::Size kPopupSize{750, 1200};

// The picture number doubles as the name: ico 300 gives a card named c300, which one test later
// looks up by that text.
fakeserver::Json card(int ico)
{
    return {{"type", 1}, {"ico", ico}, {"name", "c" + std::to_string(ico)}, {"sort", 2}, {"level", 10}};
}

// Pictures count up from 300, so team(5) holds c300 to c304.
fakeserver::Json team(int n)
{
    fakeserver::Json list = fakeserver::Json::array();
    for (int i = 0; i < n; ++i)
        list.push_back(card(300 + i));
    return list;
}

// The route names the uid alone, so the sid and sname that one target adds need no route of their
// own.
fakeserver::Json profileRoute(const char* uid, fakeserver::Json info, fakeserver::Json cards)
{
    return {{"path", "/user/info"},
            {"params", {{"uid", uid}}},
            {"reply",
             {{"body", {{"ok", 1}, {"data", {{"user_info", std::move(info)}, {"team_list", std::move(cards)}}}}}}}};
}

// The popup over an empty scene, as the main frame's modal (the recording frame)
// or on a layer of its own, against the fake server's profiles.
class LineupPopup : public ::testing::Test {
protected:
    // The server must be running before the sign-in, which takes it by reference, and the frame
    // and channel go into the context before a popup is created.
    void SetUp() override
    {
        m_base = m_harness.runEmptyScene();
        m_app.context().attach(m_harness.runtime());
        m_app.context().setFrame(m_frame);
        m_app.context().setChannel(m_channel);
        // This one-card team mixes filled and empty slots: equipment under "2" alone, a stone
        // without ico under "1" and a stone with one under "3".
        fakeserver::Json single = team(1);
        single[0]["equip"] = {{"2", {{"type", 3}, {"ico", 102}, {"name", "Helm"}, {"base", "Defence +12"}}}};
        single[0]["stone"] = {{"1", {{"name", "no picture"}}}, {"3", {{"type", 4}, {"ico", 201}}}};
        single[0]["skill"] = fakeserver::Json::array({{{"type", 1}, {"ico", 300}, {"name", "Blaze"}}});
        // The uid selects the case: 1 has no guild and rank 0, 2 has a guild and rank 125, 3 has
        // no rank field at all, 4 has overlong names, and 9 answers with text that is no valid
        // reply.
        m_server = apptest::startTestServer(
            "lineup.json",
            fakeserver::Json::array({
                profileRoute("1", {{"nickname", "One"}, {"arena_rank", 0}}, team(8)),
                profileRoute("2", {{"nickname", "Two"}, {"gname", "Night Watch"}, {"arena_rank", 125}}, team(5)),
                profileRoute("3", {{"nickname", "Three"}}, single),
                profileRoute("4",
                             {{"nickname", std::string(8000, 'N')}, {"gname", std::string(8000, 'G')},
                              {"sname", std::string(8000, 'S')}, {"arena_rank", 3}},
                             [] {
                                 fakeserver::Json one = team(1);
                                 one[0]["name"] = std::string(8000, 'C');
                                 return one;
                             }()),
                {{"path", "/user/info"}, {"params", {{"uid", "9"}}}, {"reply", {{"raw", "not a reply"}}}},
            }));
        apptest::signInTo(*m_server, *m_channel);
    }
    void TearDown() override
    {
        // The maker outlives a test, and the one set by the rank test refers to a local vector of
        // that test. Clearing it here keeps a later popup from calling into a dead frame.
        ArtNumLabels::setMaker({});
        // The client goes down first, so no request is still talking to the server when that
        // stops.
        m_app.context().http().shutdown();
        m_server->stop();
    }

    // A popup for `target` made by its registered name, presented as a modal.
    std::shared_ptr<EnemyFormationCtrl> open(const Json& target, bool settle = true)
    {
        ScreenRegistry::Request request;
        request.size = kPopupSize;
        request.args = {{"target", target}};
        auto popup = std::dynamic_pointer_cast<EnemyFormationCtrl>(
            m_app.context().screens().create(screen::EnemyFormationCtrl, request));
        // An ASSERT cannot be used here, since it returns no value and this method must return the
        // popup.
        EXPECT_NE(popup, nullptr);
        m_frame->presenModelViewCtrl(popup);
        // Passing false leaves the profile request pending, which lets a test have two popups
        // waiting for their replies at once.
        if (settle)
            settleRequests();
        return popup;
    }
    void settleRequests() { apptest::settleRequests(m_harness, m_app.context()); }
    using Params = std::map<std::string, std::string>;
    // The profile fields of each profile request.
    [[nodiscard]] std::vector<Params> asked() const
    {
        // Requests for other paths are skipped, and of the parameters just the three profile
        // fields are kept. A field that was not sent has no key in the map, so comparing whole
        // maps also proves absence.
        std::vector<Params> params;
        for (const auto& entry : m_server->recorder().entries("request")) {
            if (entry["path"] != "/user/info")
                continue;
            Params sent;
            for (const auto& pair : entry["params"])
                if (pair[0] == "uid" || pair[0] == "sid" || pair[0] == "sname")
                    sent[pair[0].get<std::string>()] = pair[1].get<std::string>();
            params.push_back(sent);
        }
        return params;
    }
    void closeBy(EnemyFormationCtrl& popup)
    {
        // Takes the menu image found in the popup as its close button. The ASSERT leaves this
        // helper alone; the calling test carries on after a failure.
        engine::Node* close = engine::NodeQuery::findByClass(popup, "MenuItemImage");
        ASSERT_NE(close, nullptr);
        m_harness.tap(*close);
        // Gives the close time to finish, so that callers can check the parent and the modal count
        // right afterwards.
        m_harness.advance(0.3);
    }
    // Whether a slot's face shows the picture at `path`.
    static bool slotShows(engine::Node& panel, const std::string& slot, const std::string& path)
    {
        // A missing slot, a node of another type and a button without a face all give false, as
        // does a face with a different picture.
        auto* button = dynamic_cast<FaceButton*>(panel.getChildByName(slot));
        if (!button || !button->faceNode)
            return false;
        return apptest::showsPicture(dynamic_cast<engine::Sprite*>(button->faceNode->getChildByName("picture")), path);
    }

    // The configured path must match the one in profileRoute() and asked(), or the requests would
    // find no route. Members are destroyed in reverse order, so the server goes first and the app
    // last.
    apptest::TestApp m_app{R"({"serverApi": {"userinfo": "/user/info"}})"};
    EngineHarness m_harness;
    std::shared_ptr<engine::Scene> m_base;
    std::shared_ptr<apptest::RecordingFrameServices> m_frame = std::make_shared<apptest::RecordingFrameServices>();
    std::shared_ptr<LoggedChannelService> m_channel = std::make_shared<LoggedChannelService>();
    std::unique_ptr<fakeserver::FakeServer> m_server;
};

TEST_F(LineupPopup, AGuildMovesTheLowerProfileAndTheTableDown)
{
    // g is the height the guild line adds: 0 without a guild, 30 with one.
    struct Case {
        Json target;
        float g;
    };
    for (const Case& c : {Case{{{"uid", 1}, {"sid", 4}, {"sname", "S4"}}, 0}, Case{{{"uid", 2}}, 30}}) {
        auto popup = open(c.target);
        const float h = kPopupSize.height;
        EXPECT_FLOAT_EQ(popup->guildOffset(), c.g);
        auto* caption = popup->profile()->getChildByName("rankCaption");
        ASSERT_NE(caption, nullptr);
        // The caption's lower edge is at 1200 - 158 = 1042 without a guild and at 1012 with one.
        EXPECT_FLOAT_EQ(caption->getBoundingBox().minY(), h - 158 - c.g);
        const auto* table = popup->table();
        // The table gives up the same 30 that the profile gains: its height is 847 without a guild
        // and 817 with one.
        EXPECT_FLOAT_EQ(table->getViewSize().height, h - 353 - c.g);
        // The top edge moves from 979 to 949 while the height shrinks equally, so the lower edge
        // stays at 132 in both cases.
        EXPECT_FLOAT_EQ(table->getPositionY() + table->getViewSize().height, h - 218 - c.g - 3);
        EXPECT_FLOAT_EQ(popup->getChildByName("profilePanel")->getContentSize().height, 150 + c.g);
        EXPECT_EQ(popup->profile()->getChildByName("guildPlate") != nullptr, c.g > 0);
        EXPECT_EQ(popup->profile()->getChildByName("server"), nullptr) << "no server name in these profiles";
        closeBy(*popup);
    }
    const auto params = asked();
    ASSERT_EQ(params.size(), 2u);
    // The target holds numbers for uid and sid, but they arrive at the server as text.
    EXPECT_EQ(params[0], (Params{{"uid", "1"}, {"sid", "4"}, {"sname", "S4"}}));
    EXPECT_EQ(params[1], (Params{{"uid", "2"}})) << "absent fields are not sent";
}

TEST_F(LineupPopup, LongNamesAreCutToTheirSlotsAndTheGuildPlateFollowsTheCutName)
{
    auto popup = open({{"uid", 4}});
    // A missing label gives "(none)", so the comparison fails with a readable value instead of
    // dereferencing null.
    const auto shown = [&](const char* name) {
        auto* label = dynamic_cast<engine::Label*>(popup->profile()->getChildByName(name));
        return label ? label->getString() : std::string("(none)");
    };
    // The ellipsis counts towards the limit: kNameChars - 1 letters and one sign make exactly
    // kNameChars characters.
    const auto cut = [](char c) { return std::string(display::kNameChars - 1, c) + "\u2026"; };
    EXPECT_EQ(shown("nickname"), cut('N'));
    EXPECT_EQ(shown("guild"), cut('G'));
    EXPECT_EQ(shown("server"), cut('S'));
    const engine::Node* guild = popup->profile()->getChildByName("guild");
    const engine::Node* plate = popup->profile()->getChildByName("guildPlate");
    ASSERT_NE(plate, nullptr);
    // The plate is measured against the label after the cut, with 40 of margin in total. Sized
    // from the 8000 letters, it would be far wider.
    EXPECT_NEAR(plate->getBoundingBox().size.width, guild->getContentSize().width + 40, 0.5)
        << "the plate is as wide as the cut name";
    auto* cell = popup->table()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    auto* card = dynamic_cast<engine::Label*>(engine::NodeQuery::findByName(*cell, "cardName"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getString(), cut('C')) << "and the card's name on its plate";
    closeBy(*popup);
    EXPECT_EQ(m_frame->modalCount(), 0u);
}

TEST_F(LineupPopup, RanksShowTheUnrankedPictureOrTheDigitsInTheTargetsStyle)
{
    // Holds each style and digit string the maker is asked for. The maker keeps a reference to it,
    // so it must live as long as the maker is installed.
    std::vector<std::pair<int, std::string>> made;
    ArtNumLabels::setMaker([&](int style, const std::string& digits) {
        made.emplace_back(style, digits);
        return engine::Node::create<engine::Node>();
    });
    auto unranked = open({{"uid", 1}, {"bg", 3}});
    EXPECT_NE(unranked->profile()->getChildByName("noRank"), nullptr);
    EXPECT_EQ(unranked->profile()->getChildByName("rank"), nullptr);
    // Rank 0 takes the picture branch and must not reach the maker, although this target names a
    // style too.
    EXPECT_TRUE(made.empty());
    closeBy(*unranked);

    auto ranked = open({{"uid", 2}, {"bg", 2}});
    // The style comes from the target's bg and the digits from the profile's arena_rank; one call
    // shows the label is made once.
    EXPECT_EQ(made, (std::vector<std::pair<int, std::string>>{{2, "125"}}));
    auto* rank = ranked->profile()->getChildByName("rank");
    ASSERT_NE(rank, nullptr);
    EXPECT_FLOAT_EQ(rank->getPositionX(), 290);
    // The last 30 is the guild offset of uid 2, which puts the rank at y 1005.
    EXPECT_FLOAT_EQ(rank->getPositionY(), kPopupSize.height - 165 - 30);
    closeBy(*ranked);

    // Until the arena installs its label, a plain one stands in; no rank gives it no digits.
    ArtNumLabels::setMaker({});
    // A profile without arena_rank is not the same as rank 0: it gets a label with empty text, not
    // the unranked picture.
    auto absent = open({{"uid", 3}});
    auto* plain = dynamic_cast<engine::Label*>(absent->profile()->getChildByName("rank"));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getString(), "");
}

TEST_F(LineupPopup, TeamsFillTwoCardsARow)
{
    // Rows are half the team rounded up: 8 cards fill 4 rows, 5 cards need 3 with one card in the
    // last, and a single card takes 1.
    struct Case {
        int uid;
        size_t rows;
        size_t lastRowCards;
    };
    for (const Case& c : {Case{1, 4, 2}, Case{2, 3, 1}, Case{3, 1, 1}}) {
        auto popup = open({{"uid", c.uid}});
        auto* table = popup->table();
        ASSERT_EQ(popup->numberOfCellsInTableView(*table), c.rows) << c.uid;
        EXPECT_FLOAT_EQ(popup->cellSizeForTable(*table, 0).height, EnemyFormationCtrl::kRowHeight);
        // The last row is built directly, so it can be checked whether or not the table currently
        // shows it.
        auto row = EnemyInfoCell::create(popup->cellSizeForTable(*table, 0), popup);
        row->setData(popup->teamList(), c.rows - 1);
        const auto panels = engine::NodeQuery::findAll(*row, [](const engine::Node& n) {
            return n.getName() == "cardPanel";
        });
        // Stops here on a wrong count, because the lines below index into the result.
        ASSERT_EQ(panels.size(), c.lastRowCards) << c.uid;
        EXPECT_FLOAT_EQ(panels[0]->getPositionX(), 10) << "the first card of a row on the left";
        if (c.lastRowCards == 2) {
            EXPECT_FLOAT_EQ(panels[1]->getPositionX(), 360);
        }
        closeBy(*popup);
    }
}

TEST_F(LineupPopup, SlotsShowTheirEntriesOrTheEmptySlotFacesAndOpenTips)
{
    auto popup = open({{"uid", 3}});
    auto* cell = popup->table()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    auto* panel = engine::NodeQuery::findByName(*cell, "cardPanel");
    ASSERT_NE(panel, nullptr);
    // Equipment slots have an empty picture per position, 1 to 4, while the stone slots share
    // number 5.
    const std::string empty = "cardOther/card_default_equip_";
    EXPECT_TRUE(slotShows(*panel, "equip1", empty + "1.png"));
    EXPECT_FALSE(slotShows(*panel, "equip2", empty + "2.png")) << "the entry under \"2\"";
    EXPECT_TRUE(slotShows(*panel, "equip3", empty + "3.png"));
    EXPECT_TRUE(slotShows(*panel, "equip4", empty + "4.png"));
    EXPECT_TRUE(slotShows(*panel, "stone1", empty + "5.png")) << "a stone without ico is empty";
    EXPECT_FALSE(slotShows(*panel, "stone3", empty + "5.png"));
    EXPECT_TRUE(slotShows(*panel, "stone2", empty + "5.png"));
    EXPECT_FLOAT_EQ(panel->getChildByName("equip1")->getScale(), EnemyInfoCell::kSlotScale);
    auto* matk = dynamic_cast<engine::Label*>(panel->getChildByName("matk"));
    auto* apt = dynamic_cast<engine::Label*>(panel->getChildByName("apt"));
    ASSERT_TRUE(matk && apt);
    // The card in the reply carries neither value, yet both labels still have a text.
    EXPECT_EQ(matk->getString(), "0");
    EXPECT_EQ(apt->getString(), "120");

    // Searches the tree anew at each call, so the count reflects the state after the latest tap.
    const auto tips = [&] {
        return engine::NodeQuery::findAll(*popup, [](const engine::Node& n) { return n.getName() == "lineupTip"; })
            .size();
    };
    m_harness.tap(*panel->getChildByName("equip1"));
    m_harness.advance(0.2);
    EXPECT_EQ(tips(), 0u) << "an empty slot has no tip";
    m_harness.tap(*panel->getChildByName("equip2"));
    m_harness.advance(0.2);
    ASSERT_EQ(tips(), 1u);
    EXPECT_NE(engine::NodeQuery::findByText(*popup, "Defence +12"), nullptr) << "the tip text is the entry's base";
    m_harness.tap(engine::Vec2{20, 20});
    m_harness.advance(0.2);
    EXPECT_EQ(tips(), 0u) << "the next touch closes the tip";
    // The touch that closes the tip must not also reach the popup and dismiss it.
    EXPECT_EQ(m_frame->modalCount(), 1u) << "and leaves the popup";
    m_harness.tap(*panel->getChildByName("cardFaceButton"));
    m_harness.advance(0.2);
    EXPECT_NE(engine::NodeQuery::findByName(*popup, "fightTips"), nullptr) << "a card with skills has its fighting tip";
}

TEST_F(LineupPopup, AFailedRequestLeavesItEmptyAndClosable)
{
    auto popup = open({{"uid", 9}});
    // The profile node is built from the reply, so after an unreadable one there is none, while
    // the table exists and reports zero rows.
    EXPECT_EQ(popup->profile(), nullptr);
    EXPECT_EQ(popup->numberOfCellsInTableView(*popup->table()), 0u);
    closeBy(*popup);
    EXPECT_EQ(m_frame->modalCount(), 0u);
    // The test's own pointer keeps the popup alive after its removal, which makes its final state
    // readable.
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_TRUE(popup->isFreed());
}

TEST_F(LineupPopup, OnACallersLayerItRemovesItselfAndLeavesTheModals)
{
    // Stands for another screen's modal, which a popup on a separate layer must not dismiss when
    // it closes.
    auto modal = engine::Node::create<engine::Node>();
    m_frame->presenModelViewCtrl(modal);
    auto layer = engine::Node::create<engine::Node>();
    m_harness.scene()->addChild(layer, 300);
    ScreenRegistry::Request request;
    request.size = kPopupSize;
    // needRemove makes the close take the popup off its parent instead of asking the frame to drop
    // its modal.
    request.args = {{"target", {{"uid", 1}}}, {"needRemove", true}};
    auto popup = std::dynamic_pointer_cast<EnemyFormationCtrl>(
        m_app.context().screens().create(screen::EnemyFormationCtrl, request));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->needRemove);
    layer->addChild(popup, 221);
    settleRequests();
    closeBy(*popup);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_TRUE(popup->isFreed());
    EXPECT_EQ(m_frame->modalCount(), 1u);
    EXPECT_EQ(modal->getParent(), m_harness.scene());
}

TEST_F(LineupPopup, ASecondPopupsReplyNeverReachesTheFirst)
{
    // Neither request is settled before the other popup exists, so both replies come in while the
    // second is the current one.
    auto first = open({{"uid", 1}}, false);
    auto second = open({{"uid", 2}}, false);
    settleRequests();
    EXPECT_EQ(EnemyFormationCtrl::current(), second);
    // The row counts tell whose data arrived: 8 cards make 4 rows and 5 cards make 3. The guild
    // offsets below confirm it.
    EXPECT_EQ(first->numberOfCellsInTableView(*first->table()), 4u);
    EXPECT_EQ(second->numberOfCellsInTableView(*second->table()), 3u);
    EXPECT_FLOAT_EQ(first->guildOffset(), 0);
    EXPECT_FLOAT_EQ(second->guildOffset(), 30);
    closeBy(*second);
    // Closing the current popup leaves none current; the first, still open, does not take its
    // place.
    EXPECT_EQ(EnemyFormationCtrl::current(), nullptr);
    auto* cell = first->table()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(engine::NodeQuery::findByText(*cell, "c300"), nullptr) << "the first popup's rows stay its own";
    // Replacing the module state drops what it remembers, but the rows belong to the popup and
    // must survive.
    gameState().modules().replace("EnemyFormationCtrl");
    EXPECT_EQ(first->numberOfCellsInTableView(*first->table()), 4u) << "the reset forgets the popup alone";
}

}  // namespace
