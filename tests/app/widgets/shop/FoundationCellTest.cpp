// The reward row in its four forms, on the real scene graph: the state node
// of each claim state, refills that leave nothing of the previous record,
// and the daily activity's maximum.
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/support/TestApp.h"
#include "app/widgets/reward/RewardState.h"
#include "app/widgets/shop/FoundationCell.h"
#include "engine/core/NodeQuery.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "harness/EngineHarness.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

namespace {

// A grey flag on a node that the search reaches inside the button is enough, so the test does not
// depend on which node of the button carries the greying.
bool anyGrey(engine::Node& node)
{
    return !engine::NodeQuery::findAll(node, [](const engine::Node& n) { return n.isGrey(); }).empty();
}

// The constructor runs the empty scene first, attaches the app context to that runtime, and only
// then builds the row and adds it. Every test therefore starts with a fresh, undrawn row already
// in a live scene, ready for a setter and a tap.
class FoundationRow : public ::testing::Test {
protected:
    FoundationRow()
    {
        m_harness.runEmptyScene();
        m_app.context().attach(m_harness.runtime());
        row = FoundationCell::create({710, FoundationCell::kRowHeight}, {});
        m_harness.scene()->addChild(row);
    }

    // Members are destroyed in reverse order: the row handle, then the harness with its runtime,
    // then the app, so the context outlives the runtime attached to it.
    apptest::TestApp m_app;
    EngineHarness m_harness;
    std::shared_ptr<FoundationCell> row;
};

TEST_F(FoundationRow, EachClaimStateShowsItsNode)
{
    enum class Shows { None, Button, Greyed, Mark };
    struct Case {
        int state;
        Shows shows;
    };
    // 7 lies beyond the other listed states and is expected to look like 1, a greyed button.
    const Case cases[] = {{0, Shows::None}, {1, Shows::Greyed}, {2, Shows::Button}, {3, Shows::Mark}, {7, Shows::Greyed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        int taps = 0;
        // The callback keeps a reference to a counter that lives for one pass. The next pass
        // refills the row with a callback on its own counter before it taps anything.
        row->setData(Json{{"level", 5}, {"button", c.state}, {"title", "t"}}, [&taps](FoundationCell&) { ++taps; });
        engine::Node* node = row->stateNode();
        if (c.shows == Shows::None) {
            EXPECT_EQ(node, nullptr);
            continue;
        }
        ASSERT_NE(node, nullptr);
        auto* button = dynamic_cast<UIButton*>(node);
        // The mark is a node too, but not a UIButton, so the failed cast is what tells it from the
        // two button forms.
        EXPECT_EQ(button != nullptr, c.shows != Shows::Mark);
        if (!button)
            continue;
        EXPECT_EQ(anyGrey(*button), c.shows == Shows::Greyed);
        m_harness.tap(*button);
        m_harness.advance(0.3);
        EXPECT_EQ(taps, 1) << "a greyed claim button still sends";
    }
    // Claim states and node kinds are separate numberings: state 2, the live button, is kind 1,
    // and state 3, the mark, is kind 2.
    EXPECT_EQ(RewardState::nodeKind(2), 1);
    EXPECT_EQ(RewardState::nodeKind(3), 2);
}

TEST_F(FoundationRow, AStateNodeThatLeadsToAPaymentIsNotCaptionedAsAClaim)
{
    enum class Form { Fund, MonthlyCard, Offer };
    struct Case {
        Form form;
        int state;
        const char* caption;
    };
    // Only the fund row uses the claim caption, langCN1001316. The monthly card and the offer each
    // keep one caption of their own, the same for state 1 as for state 2.
    const Case cases[] = {{Form::Fund, 2, "langCN1001316"},        {Form::MonthlyCard, 2, "langCN1001505"},
                          {Form::MonthlyCard, 1, "langCN1001505"}, {Form::Offer, 2, "langCN1001507"},
                          {Form::Offer, 1, "langCN1001507"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption + std::string(" ") + std::to_string(c.state));
        const Json record{{"price", 25}, {"button", c.state}, {"title", "t"}, {"level", 5}};
        Json handed;
        int taps = 0;
        const auto hand = [&](const Json& given) {
            handed = given;
            ++taps;
        };
        // The fund's callback receives the cell and only counts. The other two forms pass the
        // record through hand, which is why handed is compared for them alone.
        if (c.form == Form::Fund)
            row->setData(record, [&taps](FoundationCell&) { ++taps; });
        else if (c.form == Form::MonthlyCard)
            row->setYuekaData(record, hand);
        else
            row->limitPayData(record, hand, {});
        auto* node = dynamic_cast<UIButton*>(row->stateNode());
        ASSERT_NE(node, nullptr);
        // The caption is looked for inside the state node, while the check for a stray claim
        // caption below covers the whole row.
        EXPECT_NE(engine::NodeQuery::findByText(*node, langCN(c.caption)), nullptr);
        if (c.form != Form::Fund) {
            EXPECT_EQ(engine::NodeQuery::findByText(*row, langCN("langCN1001316")), nullptr) << "no claim on a row that pays";
        }
        m_harness.tap(*node);
        m_harness.advance(0.3);
        EXPECT_EQ(taps, 1) << "the node wins its tap over the button beside it";
        if (c.form != Form::Fund) {
            EXPECT_EQ(handed, record) << "the purchase check gets the row with its price";
        }
    }
}

TEST_F(FoundationRow, ARefillLeavesNothingOfThePreviousRecord)
{
    // Counts by node name across the whole row, so 1 proves that a refill did not stack a second
    // copy and 0 that the old node is gone.
    const auto count = [&](const char* name) {
        return engine::NodeQuery::findAll(*row, [name](const engine::Node& n) { return n.getName() == name; }).size();
    };
    // The daily-activity form: a claimable record, then one that is not.
    row->setActivityData(Json{{"ico", 3}, {"tt", "A"}, {"status", 1}, {"light", 1}}, {});
    EXPECT_NE(row->claimButton(), nullptr);
    EXPECT_EQ(count("claimButton"), 1u);
    // Status 0 without a light must remove both the claim button and the light, and the text under
    // title.content lands in the second description label.
    row->setActivityData(Json{{"ico", 4}, {"tt", "B"}, {"status", 0}, {"title", {{"content", "done"}}}}, {});
    EXPECT_EQ(row->claimButton(), nullptr);
    EXPECT_EQ(count("claimButton"), 0u);
    EXPECT_EQ(count("iconButton"), 1u);
    EXPECT_EQ(count("badge"), 1u);
    EXPECT_EQ(count("light"), 0u);
    EXPECT_EQ(row->desLabel1()->getString(), "done");

    // The offer form: awards and a state, then none of either.
    row->limitPayData(Json{{"button", 2}, {"award", Json::array({{{"type", 9}, {"ico", 1004}}, {{"type", 9}, {"ico", 1001}}})}},
                      {}, {});
    // Wrapping the class name in a string_view compares its characters. Two awards give two face
    // buttons.
    EXPECT_EQ(engine::NodeQuery::findAll(*row, [](const engine::Node& n) {
                  return std::string_view(n.className()) == "FaceButton";
              }).size(), 2u);
    // The icon button belongs to the activity form, so switching the same row to the offer form
    // has to take it away.
    EXPECT_EQ(count("iconButton"), 0u);
    // With neither a state nor awards the strip and the extra button still exist once each, but
    // the strip's faces and the state node are gone.
    row->limitPayData(Json{{"title", "x"}}, {}, {});
    EXPECT_EQ(row->stateNode(), nullptr);
    EXPECT_EQ(count("awardStrip"), 1u);
    EXPECT_EQ(count("extraButton"), 1u);
    EXPECT_TRUE(engine::NodeQuery::findAll(*row, [](const engine::Node& n) {
                    return std::string_view(n.className()) == "FaceButton";
                }).empty());

    // An absent record keeps it and draws nothing more.
    row->setYuekaData(Json(), {});
    EXPECT_TRUE(row->curCellData().is_null());
}

TEST_F(FoundationRow, TheActivityMaximumComesFromThePlayersCountsFirst)
{
    USER_DATA()["act_list"] = {{"5", 9}};
    struct Case {
        Json record;
        std::string maximum;
    };
    // The player's counts are keyed by text, yet ico 5 and ico "5" both find 9, which beats the
    // record's max_num of 3. Ico 6 has no count and falls back to 3, or to empty text when max_num
    // is absent too.
    const Case cases[] = {{{{"ico", 5}, {"max_num", 3}}, "9"}, {{{"ico", "5"}, {"max_num", 3}}, "9"},
                          {{{"ico", 6}, {"max_num", 3}}, "3"}, {{{"ico", 6}}, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record.dump());
        EXPECT_EQ(FoundationCell::activityMaximum(c.record), c.maximum);
        row->setActivityData(c.record, {});
        // For the empty maximum this looks for the slash alone.
        EXPECT_NE(row->desLabel()->getString().find("/" + c.maximum), std::string::npos);
    }
}

}  // namespace
