/*
 * Opens the world raid and the guild raid in turn, feeds hand-made state records to their banner
 * and title, and lets test time run. The drawn texts, the timer handles on the raid and the state
 * requests sent show what each record did. A handle of 0 means that no count is running. Requests
 * are compared as a number before and after a count, so those sent while the raid opened don't
 * matter.
 */
#include "app/core/login/LoginWorld.h"
#include "app/raids/scene/RaidBanner.h"
#include "app/raids/scene/RaidTitle.h"
#include "app/raids/support/RaidWorld.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "harness/RecordedRequests.h"
#include "quillkit/display/DisplayText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The state goes in as text here, while other records in these tests carry it as a number.
Json bossRecord(const Json& boss, const std::string& state = "2")
{
    return {{"wbb_state", state}, {"boss", boss}};
}

class RaidCountdowns : public raidtest::RaidWorld {
protected:
    // The raid's own nodes: their timers are the raid's, one of each.
    static RaidBanner* bannerOf(RaidCtrl& raid) { return dynamic_cast<RaidBanner*>(raid.remoteNode.get()); }
    static RaidTitle* titleOf(RaidCtrl& raid) { return dynamic_cast<RaidTitle*>(raid.titleInfoNode.get()); }
    // The texts of the banner's box, in drawing order.
    static std::vector<std::string> lines(const RaidBanner& banner)
    {
        // A banner without a box gives an empty list, and children that aren't labels are passed
        // over.
        std::vector<std::string> texts;
        if (banner.box())
            for (const auto& child : banner.box()->getChildren())
                if (const auto* label = dynamic_cast<engine::Label*>(child.get()))
                    texts.push_back(label->getString());
        return texts;
    }
    std::vector<fakeserver::Json> stateRequests(const char* path) const { return apptest::requestsTo(app, path); }
    static bool asksEnd(const fakeserver::Json& request) { return apptest::param(request, "is_wbbend") == "1"; }
};

TEST_F(RaidCountdowns, TheStartCountdownRunsDownRemovesTheBannerAndOnlyTheWorldRaidAsksAgain)
{
    struct Case {
        bool guild;
        const char* statePath;
    };
    // Each pass opens its own raid and drops the main scene's data at the end, before the next one
    // opens.
    for (const auto& c : std::vector<Case>{{false, "/worldboss/index"}, {true, "/guild/boss_index"}}) {
        auto raid = openRaid(c.guild);
        app.advance(0.2);
        auto* banner = bannerOf(*raid);
        ASSERT_NE(banner, nullptr);

        banner->setData(Json{{"wbb_state", 0}}, 0);
        EXPECT_EQ(lines(*banner), (std::vector<std::string>{c.guild ? "本时段暂无活动" : "距离活动开始还有"}));

        banner->setData(Json{{"wbb_state", 1}}, 1);
        EXPECT_EQ(lines(*banner), (std::vector<std::string>{"活动即将开启", "距开战时间 "})) << "the caption alone";
        EXPECT_EQ(raid->wbb_countdownHandle, 0u) << "and no count";

        // The same state as before, now with a number: only wbb_countdown starts the count.
        banner->setData(Json{{"wbb_state", 1}, {"wbb_countdown", 5}}, 1);
        EXPECT_EQ(banner->countdownLabel()->getString(), "距开战时间 00:05");
        const size_t asked = stateRequests(c.statePath).size();
        // The extra 0.05 s puts the clock just past the fifth tick: 5 has come down to 0 and 00:00
        // is drawn, but the count still runs. It takes one more tick to end it, hence the wait of
        // up to 1.1 s.
        app.advance(5.05);
        EXPECT_EQ(banner->countdownLabel()->getString(), "距开战时间 00:00");
        EXPECT_TRUE(app.runUntil([&] { return raid->wbb_countdownHandle == 0; }, 1.1)) << "a second later";
        EXPECT_EQ(banner->box(), nullptr) << "the banner goes with the count";
        app.advance(0.5);
        EXPECT_EQ(stateRequests(c.statePath).size(), asked + (c.guild ? 0 : 1)) << c.guild;

        // Every record restarts the count from its own number.
        banner->setData(Json{{"wbb_countdown", 90}}, 1);
        // By now 90 would have come down to 88. The next record drops that remainder: 3700 is 3600
        // + 60 + 40, drawn as 01:01:40, with an hours part that the 5 above didn't get.
        app.advance(2.05);
        banner->setData(Json{{"wbb_countdown", 3700}}, 1);
        EXPECT_EQ(banner->countdownLabel()->getString(), "距开战时间 01:01:40");
        // Clearing the content stops the running count too, so no timer outlives the label it
        // writes to.
        banner->clearContentNode();
        EXPECT_EQ(raid->wbb_countdownHandle, 0u);
        MainScene::removeMainSceneData();
    }
}

TEST_F(RaidCountdowns, TheTitleKeepsItsFirstBloodPairAndDrawsOnlyLowerNumbers)
{
    auto raid = openWorld();
    app.advance(0.2);
    auto title = engine::Node::create<RaidTitle>(*raid);   // a fresh one: no first pair yet
    struct Step {
        Json blood;
        Json bloodMax;
        const char* text;   // the hit-point text after the record
        float crop;
    };
    const std::vector<Step> steps{
        {1000, 1000, "1000/1000", 1},
        {800, 1000, "800/1000", 0.8f},
        {900, 1000, "900/1000", 0.9f},         // compared with the first pair, not the last drawn
        {1200, 1000, "900/1000", 0.9f},        // above the first: not drawn
        {"lots", 1000, "900/1000", 0.9f},      // not a number: not drawn
        {500, Json(), "900/1000", 0.9f},       // half a pair: not drawn
        {500, 0, "500/0", 0},                  // a maximum of 0 draws an empty bar
        {-5, 1000, "-5/1000", 0},
    };
    // All steps run on the same title, so their order matters: the rows that are not drawn expect
    // the 900/1000 left by the third row.
    for (const auto& s : steps) {
        Json boss{{"blood", s.blood}};
        // An absent maximum leaves the key out of the record altogether instead of sending it as
        // null.
        if (!isAbsent(s.bloodMax))
            boss["blood_max"] = s.bloodMax;
        title->setData(bossRecord(boss));
        EXPECT_EQ(title->bloodLabel().getString(), s.text) << s.blood.dump();
        // The bar shows blood divided by its maximum, 800/1000 giving 0.8. It stops at 0 for -5,
        // although the text keeps the negative number.
        EXPECT_FLOAT_EQ(title->fullBar().getCropFraction().size.width, s.crop) << s.blood.dump();
    }

    title->setData(bossRecord({{"card_name", "Frost Giant"}, {"face", {{"ico", 11}}}}));
    EXPECT_EQ(title->nameLabel().getString(), "Frost Giant");
    ASSERT_NE(title->face(), nullptr);
    // A null name counts as missing. The fractional ico travels in the same record and must not
    // disturb the name.
    title->setData(bossRecord({{"face", {{"ico", 11.5}}}, {"card_name", Json()}}));
    EXPECT_EQ(title->nameLabel().getString(), "Frost Giant") << "a missing name keeps the old";
    title->setData(bossRecord({{"card_name", std::string(8000, 'F')}}));
    // The ellipsis takes one place itself, so kNameChars - 1 letters remain in front of it.
    EXPECT_EQ(title->nameLabel().getString(), std::string(display::kNameChars - 1, 'F') + "\u2026") << "cut to its slot";
    // No boss record since the last step carried blood, so the text is still the one drawn for -5.
    title->setData(Json{{"wbb_state", 2}});
    EXPECT_EQ(title->bloodLabel().getString(), "-5/1000") << "a record without boss changes nothing";
}

TEST_F(RaidCountdowns, TheFightCountdownRunsInAnyStateAndTheWorldRaidSendsTheEnd)
{
    for (const bool guild : {false, true}) {
        auto raid = openRaid(guild);
        app.advance(0.2);
        const char* path = guild ? "/guild/boss_index" : "/worldboss/index";
        auto* title = titleOf(*raid);
        ASSERT_NE(title, nullptr);
        title->disappearLabeltime();
        // State 3 is not the fight, yet the count starts and its text is written; only the label's
        // visibility follows the state.
        title->setData(bossRecord({{"countdown", 2}}, "3"));
        EXPECT_EQ(title->timeLabel().getString(), "倒计时00:02");
        EXPECT_FALSE(title->timeLabel().isVisible()) << "hidden outside the fight";
        const size_t before = stateRequests(path).size();
        app.advance(2);
        // After two seconds the count of 2 is at zero and still running. It ends on the tick that
        // would take it below zero, and the end request belongs to that moment.
        EXPECT_NE(raid->boss_countdownHandle, 0u);
        EXPECT_TRUE(app.runUntil([&] { return raid->boss_countdownHandle == 0; }, 2)) << "stopped below zero";
        app.advance(0.5);
        const auto requests = stateRequests(path);
        if (guild) {
            EXPECT_EQ(requests.size(), before);
        } else {
            // Exactly one request may follow, and it has to be the last one recorded, because that
            // is the one checked for the end flag.
            ASSERT_EQ(requests.size(), before + 1);
            EXPECT_TRUE(asksEnd(requests.back())) << "is_wbbend 1";
        }
        MainScene::removeMainSceneData();
    }
}

}  // namespace
