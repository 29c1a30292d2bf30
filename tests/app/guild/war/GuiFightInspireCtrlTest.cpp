/*
 * Checks the inspire dialog: the price, holdings, buffs and help it takes from replies, and what
 * its buttons send. The dialog sends a request on opening, and present waits for that before
 * handing it to the test. Further replies come either straight through applyReply or from the fake
 * server after a tap on the inspire button; both update the same labels and buff faces. The help
 * text, once received, is kept for the information button.
 */
#include "app/guild/support/WarWorld.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/frame/support/SignedClient.h"
#include "app/guild/war/GuiFightInspireCtrl.h"
#include "app/widgets/face/FaceButton.h"
#include "app/widgets/face/NameFace.h"
#include "engine/core/NodeQuery.h"
#include "quillkit/display/DisplayScreen.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/ui/UIButton.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A null status leaves the key out, so buff(nullptr) is a record without a status rather than one
// with status 0.
Json buff(const Json& status, const std::string& tips = "tip")
{
    Json record{{"type", 9}, {"ico", 1002}, {"sort", 3}, {"tips", tips}};
    if (!status.is_null())
        record["status"] = status;
    return record;
}

// Registers no placeholders, unlike the bar and map fixtures, so the bar's inspire button opens
// the real dialog here.
class WarInspire : public wartest::WarWorld {
protected:
    explicit WarInspire(AppHarness::Options options = AppHarness::demoWorld()) : WarWorld(std::move(options)) {}
    // Returns the dialog after its opening request has been made. The wait compares against the
    // running total in m_opened, so a second call in the same test waits for a second request.
    GuiFightInspireCtrl& present(const Json& target, GuiFightInspireCtrl::BuffsCallback callback = {})
    {
        main->presenModelViewCtrl(GuiFightInspireCtrl::create(target, std::move(callback)));
        EXPECT_TRUE(waitForRequests("/guild/war_inspire", ++m_opened));
        app.advance(0.1);
        auto* shown = dynamic_cast<GuiFightInspireCtrl*>(topModal());
        EXPECT_NE(shown, nullptr);
        return *shown;
    }
    // Searches the whole scene by name, so it finds effects wherever they are attached.
    size_t effects() const
    {
        return engine::NodeQuery::findAll(*app.scene(), [](const engine::Node& n) {
                   return n.getName() == "inspireEffect";
               }).size();
    }
    size_t m_opened = 0;
};

TEST_F(WarInspire, EachReplySetsThePriceTheHoldingsAndKeepsTheHelp)
{
    GuiFightInspireCtrl& dialog = present(Json{{"uid", 7}});
    ASSERT_FALSE(isAbsent(dialog.helpReply())) << "the opening reply brings the help";
    struct Case {
        const char* name;
        Json reply;
        std::string price, holdings, count;
        bool tokens;
    };
    const std::string diamonds = langCN("langCN10036");
    // The third case follows a price of 30 and expects 20 again: a missing price falls back to 20
    // and is not kept. A positive free_num shows the free text with its count and hides the token
    // icon; zero or no free_num shows the tokens, with a missing num read as 0.
    const std::vector<Case> cases{
        {"no price", Json{{"free_num", 2}}, "20" + diamonds, langCN("langCN10038") + "2", "", false},
        {"tokens held", Json{{"free_num", 0}, {"num", 5}, {"need_money", 30}}, "30" + diamonds, langCN("langCN10037"),
         "x5", true},
        {"no tokens field", Json{{"free_num", 0}}, "20" + diamonds, langCN("langCN10037"), "x0", true},
        {"no free field", Json::object(), "20" + diamonds, langCN("langCN10037"), "x0", true},
    };
    for (const Case& c : cases) {
        dialog.applyReply(c.reply);
        EXPECT_EQ(dialog.priceLabel()->getString(), c.price) << c.name;
        EXPECT_EQ(dialog.holdingsLabel()->getString(), c.holdings) << c.name;
        EXPECT_EQ(dialog.tokenIcon()->isVisible(), c.tokens) << c.name;
        if (c.tokens)
            EXPECT_EQ(dialog.tokenCount()->getString(), c.count) << c.name;
    }
    // None of the four replies carried tips or the content text, so both must still be those of
    // the opening reply.
    EXPECT_EQ(readString(dialog.helpReply(), "tips"), "Inspiring raises your war buffs until the battle.")
        << "kept across replies without it";
    EXPECT_EQ(dialog.contentLabel()->getString(), "Inspired 3 times today") << "kept when absent";

    dialog.applyReply(Json{{"war_buff", Json::array({buff(0), buff(1, "plain"), buff(nullptr)})}});
    auto* placeholder = dynamic_cast<NameFace*>(dialog.buffFace(0));
    ASSERT_NE(placeholder, nullptr);
    EXPECT_FLOAT_EQ(placeholder->face->getScale(), 0.9f);
    EXPECT_EQ(readInt(dynamic_cast<FaceButton*>(placeholder->face.get())->data, "type"), 100);
    EXPECT_EQ(readInt(dynamic_cast<FaceButton*>(placeholder->face.get())->data, "ico"), 14);
    EXPECT_EQ(dynamic_cast<engine::Label*>(dynamic_cast<NameFace*>(dialog.buffFace(1))->nameLabel.get())->getString(),
              "plain");
    EXPECT_EQ(dialog.buffFace(3), nullptr) << "a place without an entry stays empty";

    app.tap(*dialog.infoButton());
    app.advance(0.1);
    EXPECT_NE(app.findByName("inspireTips"), nullptr);
}

TEST_F(WarInspire, FromAPostWithoutAGuildOnlyTheUidGoesAndTheCallbackGetsEveryReplysBuffs)
{
    // Stores one list size per callback, so its length counts the calls and its values the buffs
    // in each.
    std::vector<size_t> received;
    GuiFightInspireCtrl& dialog = present(Json{{"uid", 300001}}, [&](const Json& buffs) { received.push_back(buffs.size()); });
    EXPECT_EQ(apptest::param(app.requests().back(), "to_uid"), "300001");
    ASSERT_EQ(received, (std::vector<size_t>{4}));

    // The target had no gid, so the refresh must leave the parameter out entirely.
    app.tap(*dialog.inspireButton());
    ASSERT_TRUE(waitForRequests("/guild/war_buff_refresh", 1));
    EXPECT_EQ(apptest::param(app.requests().back(), "to_uid"), "300001");
    EXPECT_EQ(apptest::param(app.requests().back(), "gid"), apptest::kNotSent) << "no guild id";
    app.advance(0.05);
    EXPECT_EQ(received.size(), 2u);
    EXPECT_EQ(effects(), 4u) << "one over each buff drawn";
    EXPECT_EQ(dialog.tokenCount()->getString(), "x5");
    app.advance(2);
    EXPECT_EQ(effects(), 0u) << "each effect plays once and goes";

    // Every drawn buff at its best: the next inspiration plays nothing but redraws.
    dialog.applyReply(Json{{"war_buff", Json::array({buff(2), buff(2), buff(2), buff(2)})}, {"free_num", 0}, {"num", 9}});
    // The four buffs drawn before this tap all have status 2, so none is left to play an effect
    // over. The count falls from the x9 set by hand to the x4 of the reply.
    app.tap(*dialog.inspireButton());
    ASSERT_TRUE(waitForRequests("/guild/war_buff_refresh", 2));
    app.advance(0.05);
    EXPECT_EQ(effects(), 0u);
    EXPECT_EQ(dialog.tokenCount()->getString(), "x4") << "the reply was still applied";
    // The four calls are the opening reply, the first refresh, the direct applyReply and the
    // second refresh.
    EXPECT_EQ(received.size(), 4u);
}

TEST_F(WarInspire, TheBarsInspirationSendsTheUidAndTheGuild)
{
    // Goes through the bar to check the hand-over: its target holds uid 100001 and gid 5, and the
    // dialog must pass on both.
    GuiFightBottomCtrl& shown = openBar(wartest::warIndex(11, {{"rpt_state", 1}}));
    tapNamed(*shown.phaseArea(), "inspireButton");
    ASSERT_TRUE(waitForRequests("/guild/war_inspire", 1));
    app.advance(0.1);
    auto* dialog = dynamic_cast<GuiFightInspireCtrl*>(topModal());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getContentSize().height, display::size().height);
    app.tap(*dialog->inspireButton());
    ASSERT_TRUE(waitForRequests("/guild/war_buff_refresh", 1));
    EXPECT_EQ(apptest::param(app.requests().back(), "to_uid"), "100001");
    EXPECT_EQ(apptest::param(app.requests().back(), "gid"), "5");
    main->dismissAllModelViewCtrl();
    app.advance(0.3);
    EXPECT_EQ(main->modalCount(), 0u);
}

// The help text comes only with the first inspiration.
class WarInspireLateHelp : public WarInspire {
protected:
    WarInspireLateHelp() : WarInspire(AppHarness::demoWorldWith({document()})) {}
    // Both routes return the same single buff, but tips come just with the refresh. The opening
    // reply thus leaves the dialog without help.
    static fakeserver::Json document()
    {
        const fakeserver::Json buffs = fakeserver::Json::array({{{"type", 9}, {"ico", 1002}, {"tips", "t"}}});
        return {{"routes",
                 {{{"path", "/guild/war_inspire"}, {"reply", {{"body", {{"ok", 1}, {"data", {{"war_buff", buffs}}}}}}}},
                  {{"path", "/guild/war_buff_refresh"},
                   {"reply", {{"body", {{"ok", 1}, {"data", {{"war_buff", buffs}, {"tips", "Late help"}}}}}}}}}}};
    }
};

TEST_F(WarInspireLateHelp, TheInformationButtonDoesNothingUntilAReplyBringsTheHelp)
{
    GuiFightInspireCtrl& dialog = present(Json{{"uid", 7}});
    app.tap(*dialog.infoButton());
    app.advance(0.1);
    EXPECT_EQ(app.findByName("inspireTips"), nullptr);
    // The dialog is still on top, so the tap neither opened an empty tips box nor closed the
    // dialog.
    EXPECT_EQ(topModal(), &dialog);

    // The refresh reply brings the tips, after which the same information button opens them.
    app.tap(*dialog.inspireButton());
    ASSERT_TRUE(waitForRequests("/guild/war_buff_refresh", 1));
    app.tap(*dialog.infoButton());
    app.advance(0.1);
    engine::Node* tips = app.findByName("inspireTips");
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(wartest::text(tips, "text"), "Late help");
}

}  // namespace
