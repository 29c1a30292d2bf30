// The draw ranking page: its free-draw or price line, its scroll height from
// the server list, the two lists, and a ten-draw from the home's code 109
// that rebuilds the page from the merged record.
#include "app/core/state/LangCN.h"
#include "app/shops/offers/PayActivityCtrl.h"
#include "app/widgets/rank/ArenaRankCell.h"
#include "engine/core/NodeQuery.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/views/ScrollView.h"
#include "quillkit/ui/UIButton.h"

#include "app/shops/support/PayWorld.h"

#include <gtest/gtest.h>

namespace {

using paytest::PayWorld;

// The places count up from 1 and the draws down from 50, so the rows come in ranking order. The
// difference is unsigned, so it stays valid up to 51 rows. The prefix shows which list a row came
// from.
Json rankRows(size_t count, const std::string& prefix)
{
    Json rows = Json::array();
    for (size_t i = 0; i < count; ++i)
        rows.push_back({{"no", i + 1}, {"bg", 1}, {"nickname", prefix + std::to_string(i + 1)}, {"luckly_nums", 50 - i}});
    return rows;
}

// A complete record with three server entries, five all-server entries and no today_free_nums. The
// changes must be an object, and update() replaces whole top-level values: whoever changes
// act_face has to give all of its fields, not just the name.
Json event(Json changes)
{
    Json record{{"act_face", {{"type", 1}, {"ico", 312}, {"sort", 4}, {"name", "Azure Knight"}}},
                {"act_desc", "Draw more, rank higher."},
                {"top_award", {{{"content", "1st: 2000"}}, {{"content", "2nd: 1500"}}}},
                {"all_top_award", {{{"content", "1st: 5000"}}}},
                {"top", rankRows(3, "S")},
                {"all_top", rankRows(5, "A")},
                {"my_luckly_nums", 3},
                {"need_vmoney_3", 280}};
    record.update(changes);
    return record;
}

class DrawRanking : public PayWorld {
protected:
    // Builds the page straight from a record, with no request, so each test decides what the page
    // shows. The home opens only on the first call, which lets a test show several pages in turn.
    std::shared_ptr<PayActivityCtrl> page(const Json& record)
    {
        if (!HomeCtrl::live())
            open();
        auto ctrl = BaseCtrl::create<PayActivityCtrl>(std::nullopt, record);
        main->presenModelViewCtrl(ctrl);
        app.advance(0.1);
        return ctrl;
    }
    // A child that is not a rank cell becomes a null entry instead of being skipped. The size is
    // therefore the number of all children, and a test checks an entry before using it.
    [[nodiscard]] static std::vector<ArenaRankCell*> rows(PayActivityCtrl& ctrl)
    {
        std::vector<ArenaRankCell*> cells;
        for (const auto& child : ctrl.rowsNode()->getChildren())
            cells.push_back(dynamic_cast<ArenaRankCell*>(child.get()));
        return cells;
    }
    // Items count from 0 while shownList() counts from 1, so item 1 is the all-server list, shown
    // as 2.
    void tapList(PayActivityCtrl& ctrl, size_t item)
    {
        auto items = engine::NodeQuery::findAll(*ctrl.segmentBar(), [](const engine::Node& n) {
            return std::string_view(n.className()) == "MenuItemImage";
        });
        ASSERT_GT(items.size(), item);
        app.tap(*items[item]);
        app.advance(0.2);
    }
};

TEST_F(DrawRanking, TheFreeDrawsOrThePriceShowUnderTheButtonAndTheNameFitsItsColumn)
{
    struct Case {
        Json free;
        bool freeShown;
        std::string text;
        std::string name;                         // the featured card's
        bool nameCut;
    };
    // Each of these characters takes three bytes and is wider than a Latin letter, so the name is
    // cut by the room in the column and not by a fixed number of letters.
    std::string longWide;
    for (int i = 0; i < 4000; ++i)
        longWide += "龙";
    const std::vector<Case> cases{
        {2, true, "今日免费次数：2", "Azure Knight", false},
        {0, false, " x280", std::string(8000, 'K'), true},
        {Json(), false, " x280", longWide, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.free.dump());
        // A null stands for a record without the field, which must show the price just as a count
        // of 0 does.
        Json changes = c.free.is_null() ? Json::object() : Json{{"today_free_nums", c.free}};
        changes["act_face"] = {{"type", 1}, {"ico", 312}, {"sort", 4}, {"name", c.name}};
        auto ctrl = page(event(changes));
        auto* name = dynamic_cast<engine::Label*>(engine::NodeQuery::findByName(*ctrl, "cardName"));
        ASSERT_NE(name, nullptr);
        EXPECT_LE(name->getLineCount(), 5u) << "the lines above the event text";
        if (c.nameCut) {
            EXPECT_GT(name->getLineCount(), 3u) << "the column is filled";
            // The ellipsis takes three bytes in UTF-8. What stands before it must be an unchanged
            // start of the name, however many letters fitted.
            EXPECT_EQ(name->getString(), c.name.substr(0, name->getString().size() - 3) + "\u2026");
        } else {
            EXPECT_EQ(name->getString(), c.name);
        }
        EXPECT_EQ(ctrl->freeLine()->isVisible(), c.freeShown);
        // Exactly one of the two lines shows at a time, so the button never has both a free count
        // and a price under it.
        EXPECT_EQ(ctrl->priceLine()->isVisible(), !c.freeShown);
        EXPECT_EQ(c.freeShown ? ctrl->freeLine()->getString() : ctrl->priceText()->getString(), c.text);
        EXPECT_EQ(ctrl->drawCountLabel()->getString(), langCN("langCN1001116") + "3");
        main->dismissAllModelViewCtrl();
        app.advance(0.1);
    }
}

TEST_F(DrawRanking, TheScrollHeightFollowsTheServerList)
{
    std::vector<float> heights;
    for (const size_t entries : {0u, 3u}) {
        auto ctrl = page(event({{"top", rankRows(entries, "S")}}));
        auto* container = ctrl->scrollView()->getContainer();
        // The text and award blocks are measured on the built page, since their heights depend on
        // the font. Only the fixed parts are written out as numbers.
        const float text = engine::NodeQuery::findByName(*container, "introduction")->getContentSize().height;
        const float blocks = engine::NodeQuery::findByName(*container, "serverAwards")->getContentSize().height +
                             engine::NodeQuery::findByName(*container, "allServerAwards")->getContentSize().height;
        const float height = container->getContentSize().height;
        // Each entry takes 180. Without entries the height is 660 plus the text and the award
        // blocks, with three it is 1200 plus the same.
        EXPECT_FLOAT_EQ(height, 620 + 180 * static_cast<float>(entries) + 40 + text + blocks) << entries;
        EXPECT_FLOAT_EQ(engine::NodeQuery::findByName(*container, "rankFrame")->getContentSize().height,
                        180 * static_cast<float>(entries) + 40);
        EXPECT_EQ(rows(*ctrl).size(), entries);
        // Offsets grow upwards from the bottom, so the smallest offset is the one that shows the
        // top of the content.
        EXPECT_EQ(ctrl->scrollView()->getContentOffset().y, ctrl->scrollView()->minContainerOffset().y)
            << "shown from its top";
        heights.push_back(height);
        main->dismissAllModelViewCtrl();
        app.advance(0.1);
    }
    EXPECT_FLOAT_EQ(heights[1] - heights[0], 540);
}

TEST_F(DrawRanking, TheAllServerListRunsPastTheFrameFromTheSameTop)
{
    auto ctrl = page(event(Json::object()));
    auto* container = ctrl->scrollView()->getContainer();
    const float height = container->getContentSize().height;
    auto server = rows(*ctrl);
    ASSERT_EQ(server.size(), 3u);
    ASSERT_NE(server[0], nullptr);
    EXPECT_EQ(server[0]->row()["nickname"], "S1") << "the first entry on top";
    EXPECT_GT(server[0]->getPositionY(), server[1]->getPositionY());
    // Remembered to show that the longer list starts at the same height as the shorter one.
    const float firstY = server[0]->getPositionY();

    tapList(*ctrl, 1);
    EXPECT_EQ(ctrl->shownList(), 2);
    auto all = rows(*ctrl);
    ASSERT_EQ(all.size(), 5u) << "every entry, below the frame's end too";
    EXPECT_EQ(all[0]->row()["nickname"], "A1");
    EXPECT_FLOAT_EQ(all[0]->getPositionY(), firstY);
    // Switching lists leaves the container alone, so its height is still reckoned from three
    // entries while five are shown.
    EXPECT_FLOAT_EQ(container->getContentSize().height, height) << "the height keeps the server list's";
    EXPECT_FLOAT_EQ(engine::NodeQuery::findByName(*container, "rankFrame")->getContentSize().height, 3 * 180 + 40);
}

TEST_F(DrawRanking, AnAnswerWithoutTheEventChangesNothing)
{
    auto ctrl = page(event(Json::object()));
    DrawRankingRecord record(ctrl->record().data());
    // The event is looked for under act_shenjiang. An answer without it returns false and leaves
    // the record as it was, which tells the caller that there is nothing to rebuild from.
    EXPECT_FALSE(record.takeDraw(Json{{"remind", 1}}));
    EXPECT_TRUE(record.takeDraw(Json{{"act_shenjiang", {{"my_luckly_nums", 9}, {"top", Json::array()}}}}));
    EXPECT_EQ(record.data()["my_luckly_nums"], 9);
    EXPECT_TRUE(record.top().empty());
    // The price is missing in this event, so it disappears from the record as well. The old value
    // is not kept, because a replaced field follows the answer even when the answer lacks it.
    EXPECT_FALSE(record.data().contains("need_vmoney_3")) << "the five fields are replaced as they come";
    EXPECT_EQ(record.data()["act_desc"], "Draw more, rank higher.") << "the rest stays";
}

TEST_F(DrawRanking, CodeOneHundredNineOpensThePageAndATenDrawRebuildsIt)
{
    open();
    auto icon = engine::Node::create<engine::Node>();
    // The panel is chosen by the icon's tag, so a bare node with the tag 109 is enough to open the
    // page.
    icon->setTag(109);
    HomeCtrl::openPanel(*icon, Json());   // the first answer lacks the player's count: nothing opens
    ASSERT_TRUE(waitForRequests("/activity/shenjiang", 1));
    EXPECT_EQ(main->modalCount(), 0u);
    HomeCtrl::openPanel(*icon, Json());
    ASSERT_TRUE(waitForRequests("/activity/shenjiang", 2));
    auto* ctrl = topModal<PayActivityCtrl>();
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(rows(*ctrl).size(), 5u);
    EXPECT_TRUE(ctrl->freeLine()->isVisible()) << "one free draw today";
    const std::string desc = ctrl->record().data()["act_desc"];

    // The page is moved to the other list and to its lower end first. Otherwise the final checks
    // for the server list and the top would hold even if nothing had been rebuilt.
    tapList(*ctrl, 1);
    ctrl->scrollView()->setContentOffset(ctrl->scrollView()->maxContainerOffset());
    // Both taps fall while the answer is held back, and the result is the number of requests that
    // went out for them.
    EXPECT_EQ(app.tapTwiceWhileHeld(*ctrl->drawButton(), "/shop/luckly_card"), 1u) << "one ten-draw for a double tap";
    EXPECT_EQ(lastParam("/shop/luckly_card", "gold_from"), "2");
    EXPECT_EQ(lastParam("/shop/luckly_card", "type"), "2");
    // The count in the record is what tells that the answer was merged. The drawing follows, hence
    // the short advance after it.
    ASSERT_TRUE(app.runUntil([&] { return readInt(ctrl->record().data(), "my_luckly_nums") == 13; },
                             hometest::kBound));
    app.advance(0.2);
    // The page is looked up again after the rebuild, so the checks read the modal that is on the
    // stack now and not a pointer from before the draw.
    ctrl = modalOf<PayActivityCtrl>();
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(ctrl->drawCountLabel()->getString(), langCN("langCN1001116") + "13");
    // The ten-draw used up the free draw, so the line under the button changes to the price.
    EXPECT_FALSE(ctrl->freeLine()->isVisible());
    EXPECT_EQ(ctrl->priceText()->getString(), " x280");
    EXPECT_EQ(ctrl->record().data()["act_desc"], desc) << "the event text stays";
    EXPECT_EQ(ctrl->shownList(), 1) << "back on the server list";
    auto server = rows(*ctrl);
    ASSERT_EQ(server.size(), 5u);
    EXPECT_EQ(server[0]->row()["nickname"], "Demo Player");
    // Read from the record and not from the rows, because the page is showing the server list
    // again.
    EXPECT_EQ(ctrl->record().allTop().size(), 7u);
    EXPECT_EQ(ctrl->scrollView()->getContentOffset().y, ctrl->scrollView()->minContainerOffset().y);
    EXPECT_TRUE(app.errors().empty());
}

}  // namespace
