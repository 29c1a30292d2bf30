/*
 * Drives the guild donation dialog on a modal stack against canned server replies and checks its
 * stepper, labels and requests. Both tests present a dialog from a hand-written payload, tap its
 * buttons by node name and read the labels back. The replies are chosen by the posted count, so
 * the taps made before a donation decide which answer comes. One answer is accepted and lowers
 * what is left for the day; the other is not and must leave the dialog alone.
 */
#include "app/core/state/AppGlobals.h"
#include "app/guild/hall/GuiDonateCtrl.h"
#include "app/guild/support/GuildWorld.h"
#include "engine/label/Label.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using guildtest::GuildWorld;

// Routes pick the reply by the num parameter. The reply for 0 has post_status 0 and an item_num of
// 99, a figure the dialog must not show, so a wrongly merged reply would be noticed.
fakeserver::Json donationReplies()
{
    // A donation of 4 leaves 1 for today.
    return {{"routes",
             {{{"path", "/guild/contribution"},
               {"params", {{"is_post", "1"}, {"num", "4"}}},
               {"reply",
                {{"body",
                  {{"ok", 1},
                   {"userdata", {{"v_money3", 77}}},
                   {"data", {{"post_status", 1}, {"item_num", 3}, {"post_day_max", 6}, {"my_post_day", 1}}}}}}}},
              {{"path", "/guild/contribution"},
               {"params", {{"is_post", "1"}, {"num", "0"}}},
               {"reply", {{"body", {{"ok", 1}, {"data", {{"post_status", 0}, {"item_num", 99}}}}}}}}}}};
}

class GuildDonate : public GuildWorld {
protected:
    GuildDonate() : GuildWorld(hometest::demoWith(donationReplies())) {}

    // Opens the main controller on first use and keeps the newest dialog in the fixture, which is
    // the one tap() works on.
    GuiDonateCtrl& present(const Json& payload)
    {
        if (!main)
            open();
        dialog = GuiDonateCtrl::create(payload);
        main->presenModelViewCtrl(dialog);
        app.advance(0.2);
        return *dialog;
    }
    void tap(const char* name)
    {
        app.tap(*dialog->contentNode->getChildByName(name));
        app.advance(0.2);
    }
    [[nodiscard]] fakeserver::Json lastDonation() const { return apptest::lastTo(app, "/guild/contribution"); }

    std::shared_ptr<GuiDonateCtrl> dialog;
};

// The stepper stays within 0 and both daily limits, starting at 1 even outside them.
TEST_F(GuildDonate, TheStepperKeepsTheCountWithinTheDaysLimits)
{
    struct Case {
        int myPostDay, postDayMax;
        std::vector<int> taps;
        std::vector<int> counts;
    };
    // The upper bound is the smaller of the two limits, and the count starts at 1 without being
    // clamped. With 0/5 the bound is 0: plus leaves 1 alone, minus gives 0, and a further minus
    // stays there. With 5/3 the count climbs to 2, then 3, and stops at 3.
    const Case cases[]{
        {0, 5, {1, -1, -1}, {1, 0, 0}},
        {5, 3, {1, 1, 1, -1}, {2, 3, 3, 2}},
        {2, 9, {1, 1, -1, -1, -1, -1}, {2, 2, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.myPostDay) + "/" + std::to_string(c.postDayMax));
        GuiDonateCtrl& board = present({{"my_post_day", c.myPostDay}, {"post_day_max", c.postDayMax},
                                        {"need_money_consume", 20}, {"item_num", 4}});
        EXPECT_EQ(board.countLabel()->getString(), "1");
        EXPECT_EQ(board.costLabel()->getString(), "x20");
        for (size_t i = 0; i < c.taps.size(); ++i) {
            tap(c.taps[i] > 0 ? "donatePlus" : "donateMinus");
            EXPECT_EQ(board.count(), c.counts[i]) << "tap " << i;
            EXPECT_EQ(board.countLabel()->getString(), std::to_string(c.counts[i]));
            EXPECT_EQ(board.costLabel()->getString(), "x" + std::to_string(20 * c.counts[i]));
        }
        main->dismissAllModelViewCtrl();
        app.advance(0.2);
    }

    GuiDonateCtrl& bare = present(Json::object());
    EXPECT_EQ(bare.costLabel()->getString(), "x0") << "no price: x0 whatever the count";
    EXPECT_EQ(bare.badgeLabel()->getString(), "0");
    EXPECT_NE(bare.tipsLabel()->getString().find("1.公会徽章可通过战斗掉落"), std::string::npos) << "the default help";
}

TEST_F(GuildDonate, ADonationSendsTheCountAndPaymentAndAReplyLoweringTheDayKeepsTheCount)
{
    // From 1, three plus taps give 4, at 20 apiece a cost of 80. The reply then leaves limits of 1
    // and 6, so the bound drops to 1 while the count stands at 4.
    GuiDonateCtrl& board = present({{"my_post_day", 5}, {"post_day_max", 5}, {"need_money_consume", 20}, {"item_num", 9}});
    for (int i = 0; i < 3; ++i)
        tap("donatePlus");
    ASSERT_EQ(board.count(), 4);
    tap("donateDiamond");
    ASSERT_TRUE(waitForRequests("/guild/contribution", 1));
    EXPECT_EQ(apptest::param(lastDonation(), "is_post"), "1");
    EXPECT_EQ(apptest::param(lastDonation(), "num"), "4");
    EXPECT_EQ(apptest::param(lastDonation(), "money_consume"), "1");
    EXPECT_EQ(board.badgeLabel()->getString(), "3");
    EXPECT_EQ(board.leftLabel()->getString(), "1");
    EXPECT_EQ(board.diamondsLabel()->getString(), "77") << "from the merged player record";
    EXPECT_EQ(board.countLabel()->getString(), "4") << "the count stays";
    EXPECT_EQ(board.costLabel()->getString(), "x80");
    tap("donatePlus");
    tap("donateMinus");
    EXPECT_EQ(board.count(), 4) << "above the new limit neither button moves it";

    // A reply without post_status 1 changes nothing.
    GuiDonateCtrl& zero = present({{"my_post_day", 0}, {"post_day_max", 5}, {"item_num", 2}});
    // Brings the count from 1 to the 0 that the second route expects.
    tap("donateMinus");
    tap("donateBadge");
    ASSERT_TRUE(waitForRequests("/guild/contribution", 2));
    EXPECT_EQ(apptest::param(lastDonation(), "num"), "0");
    EXPECT_EQ(apptest::param(lastDonation(), "money_consume"), "0");
    EXPECT_EQ(zero.badgeLabel()->getString(), "2");
}

}  // namespace
