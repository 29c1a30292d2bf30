/*
 * Exercises the guild upgrade dialog as it is shown over the main scene, using payloads written by
 * hand. The fixture builds the dialog from one JSON payload, presents it and lets 0.2 s pass; the
 * tests then compare the texts of its two level panels and its owned and needed money labels.
 * Later data reaches the same dialog in two ways, through a direct update and through the callback
 * of a finished request, and the tests pin down which fields each may change.
 */
#include "app/core/AppContext.h"
#include "app/guild/hall/GuiUpgradeCtrl.h"
#include "app/guild/support/GuildWorld.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using guildtest::GuildWorld;

const Json kCurr{{"v_lev", 3}, {"skill_limit", 30}, {"max_member", 20}, {"daily_money", 300}};
// Has no daily_money, so a panel filled from it shows the default "0" as its fourth text.
const Json kNext{{"v_lev", 4}, {"skill_limit", 40}, {"max_member", 25}};

// Lists the level first and then the value labels in panel order, so one comparison covers a whole
// panel: kCurr gives "3", "30", "20", "300".
std::vector<std::string> values(const GuiUpgradeCtrl::LevelPanel& panel)
{
    std::vector<std::string> texts{panel.level->getString()};
    for (const auto& label : panel.values)
        texts.push_back(label->getString());
    return texts;
}

class GuildUpgrade : public GuildWorld {
protected:
    GuiUpgradeCtrl& present(const Json& payload)
    {
        open();
        dialog = GuiUpgradeCtrl::create(payload);
        main->presenModelViewCtrl(dialog);
        app.advance(0.2);
        return *dialog;
    }
    // Counts direct children of the content node by name, each match adding 1. It reads the stored
    // dialog, so present() has to run first.
    [[nodiscard]] size_t emblems() const
    {
        size_t count = 0;
        for (const auto& child : dialog->contentNode->getChildren())
            count += child->getName() == "upgradeEmblem";
        return count;
    }

    std::shared_ptr<GuiUpgradeCtrl> dialog;
};

TEST_F(GuildUpgrade, FillsThePanelsThatArePresentAndShowsAHundredForAbsentFunds)
{
    GuiUpgradeCtrl& board = present({{"curr", kCurr}, {"next", kNext}, {"need_g_money", 5000}});
    EXPECT_EQ(values(board.panel(0)), (std::vector<std::string>{"3", "30", "20", "300"}));
    EXPECT_EQ(values(board.panel(1)), (std::vector<std::string>{"4", "40", "25", "0"})) << "absent shows 0";
    EXPECT_EQ(board.ownedLabel()->getString(), "100");
    EXPECT_EQ(board.neededLabel()->getString(), "5000");
    EXPECT_EQ(emblems(), 0u) << "no ico, no emblems";

    board.update({{"ico", {{"ico", 3}}}, {"g_money", 7}});
    EXPECT_EQ(emblems(), 0u) << "an update adds none";
    EXPECT_EQ(values(board.panel(0)), (std::vector<std::string>{"3", "30", "20", "300"})) << "no curr keeps it";
    EXPECT_EQ(board.ownedLabel()->getString(), "7");
    EXPECT_EQ(board.neededLabel()->getString(), "0");
}

TEST_F(GuildUpgrade, OnlyTheLevelUpPathRedrawsAfterAConfirmation)
{
    GuiUpgradeCtrl& board = present({{"curr", kCurr}, {"ico", {{"type", 5}, {"ico", 3}}}});
    EXPECT_EQ(emblems(), 2u);
    EXPECT_EQ(values(board.panel(1)), (std::vector<std::string>{"", "", "", ""})) << "no next: empty";

    // The first call carries usable data under another path and the second carries no data at all.
    // Had either been drawn, the level would no longer read "3" or the funds "100".
    board.requestFinishAlertCallback({{"curr", kNext}, {"g_money", 1}}, "/guild/other");
    board.requestFinishAlertCallback(Json(), "");
    EXPECT_EQ(values(board.panel(0))[0], "3") << "a foreign path or a failure does nothing";
    EXPECT_EQ(board.ownedLabel()->getString(), "100");

    // The reply holds next but no curr, so panel 0 keeps its level 3 while panel 1 is filled from
    // kCurr, whose level is also 3.
    board.requestFinishAlertCallback({{"next", kCurr}, {"g_money", 1}}, "/guild/levelup");
    EXPECT_EQ(values(board.panel(0))[0], "3");
    EXPECT_EQ(values(board.panel(1))[0], "3");
    EXPECT_EQ(board.ownedLabel()->getString(), "1");

    // Counted before the tap, so the wait is met by one new request however many went out earlier.
    const size_t before = requestsTo("/guild/levelup");
    app.tap(*board.contentNode->getChildByName("upgradeButton"));
    ASSERT_TRUE(waitForRequests("/guild/levelup", before + 1));
    EXPECT_EQ(apptest::param(app.requests().back(), "is_post"), "1");
}

}  // namespace
