// The equipment reset modal on the real main scene's modal stack against the demo
// world: the merge of the kept skill, the choice on opening and after each roll, what
// a choice sends, the busy flag, the material counts and the events on closing.
#include "app/cards/RebornSkillView.h"
#include "engine/label/Label.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/MoneyNode.h"
#include "quillkit/ui/UIButton.h"
#include "app/cards/support/GrowthWorld.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using apptest::param;

// Tests the skill merge as a plain function first and then works the modal by taps. open()
// presents it, roll() taps the re-roll button and waits for the reply, and choose() picks a panel
// in the layer that a roll with skills brings up. pending() gives the merged record the modal
// holds, while shownSkill() and count() read what it has drawn. What it reports on closing is read
// from the fixture's `events` log.
Json skill(int id, int value = 1)
{
    return {{"skill_id", id}, {"skill_value", value}, {"ico", 1}};
}

std::vector<int> ids(const Json& record)
{
    std::vector<int> out;
    for (const Json& entry : readArray(record, "skill"))
        out.push_back(readInt(entry, "skill_id"));
    return out;
}

TEST(KeptSkillMerge, PutsTheKeptSkillFirstAndThePendingFirstSecond)
{
    const Json current{{"skill", Json::array({skill(1)})}};
    struct Case {
        Json pending;
        std::vector<int> merged;
    };
    // The kept skill takes the first place and the first pending one the second, while later
    // entries keep their index: {2, 3, 4} merged with kept 1 gives {1, 2, 4}, so 3 gives way. A
    // pending record with an empty skill list or none at all leaves the kept skill alone.
    const Case cases[]{
        {{{"skill", Json::array({skill(2)})}}, {1, 2}},
        {{{"skill", Json::array()}}, {1}},
        {Json::object(), {1}},
        {{{"skill", Json::array({skill(2), skill(3), skill(4)})}}, {1, 2, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ids(CardRebornCtrl::mergeKeptSkill(current, c.pending)), c.merged) << c.pending.dump();
    // The kept skill is the chosen one.
    Json chosenSecond{{"skill", Json::array({skill(1), skill(5)})}, {"selectedSkillIndex", 2}};
    // selectedSkillIndex counts from 1, so 2 in {1, 5} means skill 5, which then leads the merge
    // with 6.
    EXPECT_EQ(ids(CardRebornCtrl::mergeKeptSkill(chosenSecond, {{"skill", Json::array({skill(6)})}})),
              (std::vector<int>{5, 6}));
}

class Reset : public cardtest::GrowthWorld {
protected:
    explicit Reset(fakeserver::Json extra = fakeserver::Json()) : GrowthWorld(std::move(extra)) {}
    CardRebornCtrl* open(int bid, int cid = 101)
    {
        return presentReset({{"cid", cid}, {"bid", bid}, {"title", "长剑"}});
    }
    [[nodiscard]] RebornSkillView* choice() const
    {
        return dynamic_cast<RebornSkillView*>(app.findByClass("RebornSkillView"));
    }
    void choose(int index)
    {
        RebornSkillView* view = choice();
        // An ASSERT in a helper ends only the helper; the test that called it goes on.
        ASSERT_NE(view, nullptr);
        // `index` counts from 1: 1 is the kept skill and 2 the newly rolled one. at() throws when
        // there is no such panel.
        app.tap(*view->panels.at(static_cast<size_t>(index) - 1));
        app.advance(0.2);
        app.tap(*view->confirmButton);
        app.advance(0.3);
    }
    // `expected` is the total of roll requests since the test began, not an increase, so
    // successive calls pass 1, 2, 3.
    void roll(CardRebornCtrl& modal, size_t expected)
    {
        app.tap(*modal.rerollButton);
        ASSERT_TRUE(waitForRequests("/card/equip_levelup", expected));
        app.advance(0.2);
    }
    [[nodiscard]] static std::string shownSkill(CardRebornCtrl& modal)
    {
        auto* info = modal.rightInfoNode ? modal.rightInfoNode->getChildByName("skillInfo") : nullptr;
        auto* name = info ? dynamic_cast<engine::Label*>(info->getChildByName("skillName")) : nullptr;
        return name ? name->getString() : "<none>";
    }
    // Returns the "have/need" text of material n. `colour` is written only when the label exists
    // and otherwise keeps its former value.
    [[nodiscard]] static std::string count(CardRebornCtrl& modal, int n, engine::Color4B* colour)
    {
        auto* face = modal.currentMaterialNode->getChildByName("material" + std::to_string(n));
        auto* label = face ? dynamic_cast<engine::Label*>(face->getChildByName("countLabel")) : nullptr;
        if (!label)
            return "<none>";
        *colour = label->getTextColor();
        return label->getString();
    }
};

// Red marks a material that falls short, as in 2/3; yellow one that is sufficient, as in 3/3 or
// 4/3.
const engine::Color4B kRed{255, 0, 0, 255};
const engine::Color4B kYellow{255, 255, 0, 255};

TEST_F(Reset, RollsChoosesAndClosesWithTheEvents)
{
    CardRebornCtrl* modal = open(7011);
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(param(last("/card/equip_reset"), "cid"), "101");
    EXPECT_EQ(choice(), nullptr) << "no pending roll: no choice";
    EXPECT_EQ(shownSkill(*modal), "锋锐");
    auto* balance = dynamic_cast<MoneyNode*>(modal->currentMaterialNode->getChildByName("balanceNode"));
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->valueLabel->getString(), display::valueText(field(USER_DATA(), "v_money1")));
    engine::Color4B colour;
    EXPECT_EQ(count(*modal, 1, &colour), "2/3");
    EXPECT_EQ(colour, kRed);
    EXPECT_EQ(count(*modal, 2, &colour), "4/3");
    EXPECT_EQ(colour, kYellow);

    // First roll: keep the old skill, nothing is sent.
    roll(*modal, 1);
    ASSERT_NE(choice(), nullptr);
    EXPECT_EQ(choice()->panels.size(), 2u);
    app.tap(engine::Vec2{375, 60});               // outside the board: the layer stays
    app.advance(0.3);
    EXPECT_NE(choice(), nullptr) << "only confirming leaves the choice";
    choose(1);
    EXPECT_EQ(requestsTo("/card/equip_reset_opt"), 0u);
    EXPECT_EQ(choice(), nullptr);

    // Second roll: the first choice is offered beside the new roll; take the new one.
    roll(*modal, 2);
    // Skill 31 leads because the first choice kept it; the new roll's 33 stands second.
    EXPECT_EQ(ids(modal->pending()), (std::vector<int>{31, 33}));
    // The count was 2/3 when the modal opened, so the material line is redrawn from later replies.
    EXPECT_EQ(count(*modal, 1, &colour), "3/3");
    EXPECT_EQ(colour, kYellow);
    choose(2);
    ASSERT_TRUE(waitForRequests("/card/equip_reset_opt", 1));
    const auto body = last("/card/equip_reset_opt");
    EXPECT_EQ(param(body, "status"), "1");
    EXPECT_EQ(param(body, "cid"), "101");
    EXPECT_EQ(param(body, "bid"), "7011");
    EXPECT_EQ(param(body, "skill_id"), "33");
    EXPECT_EQ(shownSkill(*modal), "嗜血");
    EXPECT_TRUE(modal->changed());

    // changed() is already true here, yet nothing has been sent: the events wait for the modal to
    // close.
    EXPECT_TRUE(events.empty());
    tapCloseOf(*modal);
    // The order is part of the check: the detail refresh comes first, without data, then the
    // equipment list's with "1".
    EXPECT_EQ(events, (std::vector<std::string>{"need_refresh_detail:", "need_refresh_equipList:1"}));
    EXPECT_EQ(main->modalCount(), 0u);
}

TEST_F(Reset, APendingRollOpensTheChoiceAtOnceAndOneWithoutSkillsKeepsTheSkillAlone)
{
    CardRebornCtrl* modal = open(7012);
    ASSERT_NE(modal, nullptr);
    ASSERT_NE(choice(), nullptr);
    EXPECT_EQ(ids(modal->pending()), (std::vector<int>{31, 32}));
    choose(1);
    modal->close();
    app.advance(0.3);
    EXPECT_TRUE(events.empty()) << "keeping the old skill changes nothing";

    modal = open(7013);
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(choice(), nullptr);
    // Only the kept skill is left after the merge, so there is nothing to choose between and no
    // layer opens.
    EXPECT_EQ(ids(modal->pending()), (std::vector<int>{31}));
    EXPECT_EQ(shownSkill(*modal), "锋锐");

    // A purchase in the markets asks again.
    const size_t asked = requestsTo("/card/equip_reset");
    dispatch(MY_CUSTOM_EVENT::need_refresh_stuff);
    // Both openings above already asked this path, so the wait is set against the count taken just
    // before the event.
    EXPECT_TRUE(waitForRequests("/card/equip_reset", asked + 1));
}

TEST_F(Reset, TheTeamPanelsPictureIdGoesAsTheCid)
{
    // 555 differs from the 101 that open() uses by default, so a fixed id in any of the three
    // requests would show.
    CardRebornCtrl* modal = open(7011, 555);
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(param(last("/card/equip_reset"), "cid"), "555");
    roll(*modal, 1);
    EXPECT_EQ(param(last("/card/equip_levelup"), "cid"), "555");
    choose(2);
    ASSERT_TRUE(waitForRequests("/card/equip_reset_opt", 1));
    EXPECT_EQ(param(last("/card/equip_reset_opt"), "cid"), "555");
}

// Rolls answered, then refused with a status of the server's own, then answered again.
class RefusedReset : public Reset {
protected:
    // The replies are used in turn, one per roll. The first has a next record without skills, so
    // no choice layer comes up to cover the button for the following tap.
    RefusedReset()
        : Reset(fakeserver::Json::parse(R"({"routes": [{"path": "/card/equip_levelup", "params": {"bid": "7011"}, "replies": [
              {"body": {"ok": 1, "data": {"next": {"type": 3, "bid": 7011}}}},
              {"body": {"ok": -8, "msg": "busy"}},
              {"body": {"ok": 1, "data": {}}}]}]})"))
    {
    }
};

TEST_F(RefusedReset, ARollWhileOneIsUnderWayIsDroppedAndARefusalFreesTheButton)
{
    CardRebornCtrl* modal = open(7011);
    ASSERT_NE(modal, nullptr);
    // Calling the handler directly lets both rolls happen before any time passes, so the first
    // cannot have been answered when the second comes.
    modal->reroll();                              // the button's handler, twice within one frame
    EXPECT_TRUE(modal->busy());
    modal->reroll();
    ASSERT_TRUE(waitForRequests("/card/equip_levelup", 1));
    // Half a second gives a second request the chance to appear before the count is read.
    app.advance(0.5);
    EXPECT_EQ(requestsTo("/card/equip_levelup"), 1u) << "the second roll was dropped";
    EXPECT_FALSE(modal->busy());
    roll(*modal, 2);                              // refused with -8
    EXPECT_FALSE(modal->busy());
    // The total of 3 includes the refused roll but not the dropped one, and shows that the button
    // works again after a refusal.
    roll(*modal, 3);
}

}  // namespace
