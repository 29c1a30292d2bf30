// The card screens' rules that need no screen: the detail bar's slots, the level
// cap, the level-up walk, its bar and the fullness test.
#include "app/cards/CardDetailCtrl.h"
#include "app/cards/UpgradeCtrl.h"
#include "app/core/state/AppGlobals.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The example table: level 1 up to 100, 2 up to 300, 3 up to 600.
const Json kTable{{"1", {{"exp", 100}}}, {"2", {{"exp", 300}, {"up", {"+10"}}}}, {"3", {{"exp", 600}, {"up", {"+20"}}}}};

TEST(CardDetailBar, ButtonsSitInEqualGapsOfTheirSlots)
{
    const std::pair<size_t, std::vector<float>> cases[]{
        {0, {}}, {1, {375}}, {4, {106.8f, 285.6f, 464.4f, 643.2f}}};
    for (const auto& [count, centres] : cases) {
        const auto got = CardDetailCtrl::buttonCentres(count, 750);
        ASSERT_EQ(got.size(), centres.size()) << count;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], centres[i], 0.01) << count << " buttons, #" << i;
    }
}

TEST(CardLevelCap, IsTheSmallerOfThePlayersAndTheCardsEachZeroWhenAbsent)
{
    struct Case {
        Json playerMax;
        Json card;
        int cap;
    };
    const Case cases[]{
        {45, {{"level", 30}, {"level_max", 60}}, 45},
        {Json(), {{"level", 30}, {"level_max", 60}}, 0},
        {45, {{"level", 30}}, 0},
        {"50", {{"level_max", "40"}}, 40},
    };
    for (const Case& c : cases) {
        resetUserData();
        if (!c.playerMax.is_null())
            USER_DATA()["level_max"] = c.playerMax;
        EXPECT_EQ(CardDetailCtrl::levelCap(c.card), c.cap) << c.card.dump();
    }
    resetUserData();
}

TEST(LevelWalk, FollowsTheTableUpToTheCap)
{
    struct Case {
        Json table;
        int level;
        double total;
        int cap;
        int reached;
    };
    const Case cases[]{
        {kTable, 2, 350, 3, 3},                   // passes 1 and 2, stops at the cap
        {kTable, 2, 350, 10, 3},                  // 350 is within level 3's bound
        {kTable, 2, 250, 10, 2},
        {kTable, 1, 50, 10, 1},                   // starts at 1, not 0
        {kTable, 2, 1000, 10, 4},                 // past the table's last row: no row for 4
        {Json::object(), 5, 1000, 10, 4},         // an empty table: max(l - 1, 1)
        {Json::object(), 0, 1000, 10, 1},
        {kTable, 2, 350, 0, 0},                   // cap 0: the first raise ends at 0
        {{{"1", Json::object()}}, 1, 1, 10, 2},   // a row without exp bounds at 0
        {kTable, std::numeric_limits<int>::min(), 50, 10, 1},   // the lowest level a reply can hold
        {kTable, 2, 1000, std::numeric_limits<int>::max(), 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpgradeCtrl::getCurrentLevelWithArray(c.table, c.level, c.total, c.cap), c.reached)
            << c.table.dump() << " l=" << c.level << " t=" << c.total << " c=" << c.cap;
}

TEST(LevelBar, IsThePartOfTheLevelReachedAndStaysWithin0And100)
{
    struct Case {
        Json table;
        int level;
        double total;
        int percent;
    };
    const Json same{{"4", {{"exp", 500}}}};
    const Json zero{{"4", {{"exp", 0}}}};
    const Case cases[]{
        {kTable, 3, 350, 16},                     // (350 - 300) x 100 / 300, rounded down
        {kTable, 2, 200, 50},
        {same, 4, 400, 80},                       // no row below: its own bound, t x 100 / e1
        {same, 4, 900, 100},                      // would be 180
        {kTable, 3, 100, 0},                      // a total below the lower bound
        {zero, 4, 50, 0},                         // nothing to divide by
        {Json::object(), 1, 50, 100},             // both bounds 0.1: t x 100 / 0.1, held at 100
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpgradeCtrl::barPercent(c.table, c.level, c.total), c.percent)
            << c.table.dump() << " L=" << c.level << " t=" << c.total;
}

}  // namespace
