/*
 * Feeds JSON to the world boss overlay's panels and checks which rows or lines each one keeps, how
 * it animates and when it goes away. Each test asks one shared WorldBossViews for a panel, calls
 * setData and reads the result back. The tests step the engine's time themselves, so tick counts
 * and delays are part of what is checked. The summary's timer handle sits on the shared object,
 * where it can still be read after the panel is gone.
 */
#include "app/battle/support/BattleWorld.h"
#include "app/raids/panels/CurrentHurtRankView.h"
#include "app/raids/panels/FightRecordView.h"
#include "app/raids/panels/MyHurtView.h"
#include "app/raids/panels/TotalHurtRankView.h"
#include "app/raids/panels/WorldBossViews.h"
#include "data/JsonRead.h"
#include "engine/clip/ScissorClip.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Leaves the type key out altogether when no type is given, because a typed line follows another
// duplicate rule: the fight record drops a second plain "hit 12" but keeps two equal "typed"
// lines.
Json line(const std::string& title, const Json& type = Json())
{
    Json made{{"title", title}, {"color", "00FF00"}};
    if (!type.is_null())
        made["type"] = type;
    return made;
}

class RaidPanels : public battletest::BattleWorld {
protected:
    RaidPanels()
    {
        views = WorldBossViews::create({750, 1334});
        engine().scene()->addChild(views);
    }
    // Entry 1 of a row is the name that decides whether a later row is a duplicate. The order is
    // the panel's storage order, oldest first, not the order on screen.
    std::vector<std::string> keys(const MyHurtView& panel) const
    {
        std::vector<std::string> result;
        for (const Json& row : panel.rows())
            result.push_back(toText(element(row, 1)));
        return result;
    }
    std::vector<std::string> slots(const FightRecordView& record) const
    {
        std::vector<std::string> result;
        for (size_t i = 0; i < FightRecordView::kSlots; ++i)
            result.push_back(record.slot(i).getString());
        return result;
    }
    std::shared_ptr<WorldBossViews> views;
};

TEST_F(RaidPanels, MyDamageAddsRowsOfNewOrEmptyKeysAndShowsTheNewestOnTop)
{
    auto panel = views->showMyHurtView({730, 400});
    EXPECT_EQ(panel->getPosition(), (engine::Vec2{730 - 235, 400})) << "hung by its bottom-right corner";
    panel->setData({{"t_atk", 900}, {"atk_record", {{100, "Aria", "FF0000"}, {50, "", "00FF00"}, {70, "Aria"}}}});
    EXPECT_EQ(keys(*panel), (std::vector<std::string>{"Aria", ""})) << "a key repeated inside one call is shown once";
    EXPECT_EQ(panel->value().getString(), "900");
    // Names are also compared with rows kept from earlier calls: Aria is dropped, the empty key
    // adds another row, Bran is new and the plain string is skipped, so 2 + 2 gives four rows.
    panel->setData({{"atk_record", {{120, "Aria"}, {30, ""}, {40, "Bran"}, "not a row"}}});
    EXPECT_EQ(keys(*panel), (std::vector<std::string>{"Aria", "", "", "Bran"}));
    EXPECT_EQ(panel->value().getString(), "") << "no total blanks the label";
    panel->setData(Json::array({1}));
    EXPECT_EQ(panel->rows().size(), 4u) << "not an object: unchanged";
    for (int i = 0; i < 10; ++i)
        panel->setData({{"atk_record", {{i, ""}}}});
    EXPECT_EQ(panel->rows().size(), 14u) << "never trimmed";
    EXPECT_EQ(MyHurtView::rowText(Json::array({55, "Bran"})), "Bran造成了55点伤害");
    // Rows are appended at the end, so filling from the bottom puts the last one on top, and the
    // offset must sit at its minimum for that end to be in view.
    auto& list = panel->list();
    EXPECT_EQ(list.getVerticalFillOrder(), engine::TableView::FillOrder::BottomUp);
    EXPECT_FLOAT_EQ(list.getContentOffset().y, list.minContainerOffset().y) << "the upper end, the newest rows";
}

TEST_F(RaidPanels, TheRankingPopupDrawsEveryLineAlsoWhileHiddenAndItsButtonHidesIt)
{
    auto popup = views->showTotalHurtRankView({730, 1000});
    popup->setData(Json::array({line("1. Aria 900"), line("2. Bran 500"), {{"title", 3}}}));
    EXPECT_EQ(popup->lines().getChildrenCount(), 3u);
    popup->setVisible(false);
    popup->setData(Json::array({line("1. Bran 1200")}));
    EXPECT_EQ(popup->lines().getChildrenCount(), 1u) << "redrawn while hidden";
    // An object is no list and is ignored, whereas the empty array below is a valid list and
    // clears the lines. The two must not be treated alike.
    popup->setData(Json::object());
    EXPECT_EQ(popup->lines().getChildrenCount(), 1u) << "no list: unchanged";
    popup->setData(Json::array());
    EXPECT_EQ(popup->lines().getChildrenCount(), 0u) << "an empty list leaves the caption alone";
    popup->setVisible(true);
    engine().tap(engine::Vec2{100, 100});
    engine().advance(0.2);
    EXPECT_FALSE(popup->isVisible()) << "a tap anywhere hides it";
}

TEST_F(RaidPanels, TheSummaryUnrollsTwelveTicksGoesOnMidUnrollAndStartsAgainAfter)
{
    auto panel = views->showCurrentHurtRankView({730, 1100});
    panel->setData({{"my_atk", 1}});
    EXPECT_EQ(panel->panel(), nullptr) << "no summary";
    const Json summary{{"team_atk", {{"list", {"Aria 100", "Bran 50"}}, {"total", 150}}}};
    panel->setData(summary);
    ASSERT_NE(panel->panel(), nullptr);
    ASSERT_NE(views->currentHurtRecordHandle, 0u);
    // The band grows by 32 a tick, so 11 ticks give 352. The 12th would give 384 and is cut to the
    // box's 370, and reaching that height is what ends the timer.
    for (int tick = 1; tick <= 11; ++tick)
        engine().stepFrame();
    EXPECT_FLOAT_EQ(panel->bandHeight(), 352);
    EXPECT_NE(views->currentHurtRecordHandle, 0u);
    engine().stepFrame();
    EXPECT_FLOAT_EQ(panel->bandHeight(), 370) << "the whole box on the 12th tick";
    EXPECT_EQ(views->currentHurtRecordHandle, 0u) << "and the timer stops";
    const auto first = panel->panel();
    EXPECT_FLOAT_EQ(first->getClippingRegion().size.height, 370);

    // After the unroll a summary starts again from nothing.
    panel->setData(summary);
    EXPECT_EQ(first->getParent(), nullptr) << "the waiting one goes at once";
    for (int tick = 1; tick <= 5; ++tick)
        engine().stepFrame();
    EXPECT_FLOAT_EQ(panel->bandHeight(), 160);
    // Mid-unroll the next goes on from the height reached.
    panel->setData(summary);
    EXPECT_FLOAT_EQ(panel->bandHeight(), 160);
    // Seven ticks add 224 to the 160 already reached, which makes 384 and is cut to 370. Counted
    // from zero they would stop at 224.
    for (int tick = 1; tick <= 7; ++tick)
        engine().stepFrame();
    EXPECT_FLOAT_EQ(panel->bandHeight(), 370);
    EXPECT_EQ(views->currentHurtRecordHandle, 0u);
    engine().advance(4.9);
    ASSERT_NE(panel->panel(), nullptr) << "it stays five seconds";
    engine().advance(0.4);
    EXPECT_EQ(panel->panel(), nullptr) << "then fades and goes";

    // Closing mid-unroll stops the timer.
    panel->setData(summary);
    engine().stepFrame();
    // Without this check a timer that never started would also pass the test for a zero handle
    // after the removal.
    ASSERT_NE(views->currentHurtRecordHandle, 0u);
    views->removeFromParent();
    EXPECT_EQ(views->currentHurtRecordHandle, 0u);
}

TEST_F(RaidPanels, TheFightRecordKeepsTenLinesDropsHeldTitlesAndPulsesFromTheSecondDrawing)
{
    auto record = views->showFightRecordView({40, 1184});
    Json twelve = Json::array();
    for (int i = 1; i <= 12; ++i)
        twelve.push_back(line("hit " + std::to_string(i)));
    // Of thirteen records the second "hit 12" falls out, and the ten slots keep the last ten of
    // the remaining twelve.
    twelve.push_back(line("hit 12"));
    record->setData(twelve);
    auto shown = slots(*record);
    EXPECT_EQ(shown.front(), "hit 3") << "the last ten, the oldest on top";
    EXPECT_EQ(shown.back(), "hit 12") << "the repeat inside the call is dropped";
    engine().stepFrame();
    for (size_t i = 0; i < FightRecordView::kSlots; ++i)
        EXPECT_FLOAT_EQ(record->slot(i).getScale(), 1) << "the first drawing never pulses";

    record->setData(Json::array({line("hit 11"), line("hit 12")}));
    engine().stepFrame();
    EXPECT_EQ(slots(*record), shown) << "held titles add nothing";
    for (size_t i = 0; i < FightRecordView::kSlots; ++i)
        EXPECT_FLOAT_EQ(record->slot(i).getScale(), 1) << "and pulse nothing";

    // Three lines arrive at a full record, so the held ones move up by three and the new ones take
    // slots 7, 8 and 9. Slot 6 then shows an older line and must keep its scale.
    record->setData(Json::array({line("hit 13"), line("typed", 2), line("typed", 2)}));
    engine().advance(0.15);
    EXPECT_EQ(slots(*record).back(), "typed");
    EXPECT_EQ(record->slot(7).getString(), "hit 13");
    EXPECT_NEAR(record->slot(9).getScale(), 2, 0.05) << "new lines pulse";
    EXPECT_NEAR(record->slot(6).getScale(), 1, 1e-4);
    engine().advance(0.2);
    EXPECT_NEAR(record->slot(9).getScale(), 1, 1e-4);

    record->setKillerData("1", {{"nickname", "Bran"}});
    record->setKillerData("0");
    shown = slots(*record);
    const std::string kill = "Bran" + WorldBossViews::BOSS_DEAD();
    // Four slots are compared, not three: "typed" just above the kill lines proves that the second
    // call added no further set.
    EXPECT_EQ((std::vector<std::string>(shown.end() - 4, shown.end())),
              (std::vector<std::string>{"typed", kill, kill, kill}))
        << "three kill lines, once";
    EXPECT_EQ(record->slot(9).getColor(), (engine::Color3B{255, 0, 0}));
}

TEST_F(RaidPanels, TheKillLinesOfARaidWithoutAKillerSayItEnded)
{
    auto record = views->showFightRecordView({40, 1184});
    record->setKillerData("0");
    const auto shown = slots(*record);
    EXPECT_EQ(shown[0], WorldBossViews::BOSS_NOT_DEAD());
    EXPECT_EQ(shown[2], WorldBossViews::BOSS_NOT_DEAD());
    EXPECT_EQ(shown[3], "");
    EXPECT_EQ(WorldBossViews::lineColor(Json()), (engine::Color3B{255, 255, 255})) << "no colour is white";
    EXPECT_EQ(WorldBossViews::lineColor("00FF00"), (engine::Color3B{0, 255, 0}));
}

}  // namespace
