/*
 * Checks how numbered attack pushes are put back in order. A push carries its number and a step,
 * and it follows on when number minus step equals the last applied number. Pushes that come too
 * early are held, and a flush skips one gap to release them. Each case plays receives and flushes
 * on a fresh object, then compares the applied pushes, the held ones and the last number.
 */
#include "app/raids/scene/AttackPushOrder.h"
#include "app/raids/support/RaidWorld.h"
#include "data/JsonRead.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using raidtest::attackPush;

// A step of a case: a push arriving, or a flush tick (a null push).
struct Step {
    Json push;
};
Step flushTick()
{
    return {Json()};
}

struct Case {
    const char* name;
    std::int64_t prev;
    std::vector<Step> steps;
    std::vector<std::string> applied;   // atk_num of the applied pushes, in order
    std::vector<std::string> held;      // atk_num of the held pushes, list order
    std::int64_t prevAfter;
};

// Applied entries are the bare data records, so atk_num is read at their top level. Held entries
// are whole frames and are read through their data key further down.
std::vector<std::string> numbers(const std::vector<Json>& records)
{
    std::vector<std::string> out;
    for (const Json& record : records)
        out.push_back(toText(field(record, "atk_num")));
    return out;
}

TEST(AttackPushOrder, AppliesAlongTheChainHoldsWhatComesAheadAndFlushesOneGapATick)
{
    // A previous number of -1 means nothing was applied yet, so 57 with step 3 is accepted. After
    // 10, push 13 with step 1 expects 12 and waits, 12 expects 11 and waits, and 11 fits; it then
    // releases 12 and 13 in the same call.
    const std::vector<Case> cases{
        {"the first push is applied whatever its number", -1, {{attackPush(57, 3)}}, {"57"}, {}, 57},
        {"13, 12, 11 after 10 come out as 11, 12, 13", 10,
         {{attackPush(13, 1)}, {attackPush(12, 1)}, {attackPush(11, 1)}}, {"11", "12", "13"}, {}, 13},
        {"13 and 12 wait for 11, newest first", 10, {{attackPush(13, 1)}, {attackPush(12, 1)}}, {}, {"13", "12"}, 10},
        {"with 11 lost a tick applies 12 and 13; a late 11 is dropped", 10,
         {{attackPush(12, 1)}, {attackPush(13, 1)}, flushTick(), {attackPush(11, 1)}}, {"12", "13"}, {}, 13},
        {"one tick closes one gap", 10,
         {{attackPush(12, 1)}, {attackPush(15, 1)}, flushTick()}, {"12"}, {"15"}, 12},
        {"a tick with nothing held does nothing", 10, {flushTick()}, {}, {}, 10},
        {"a repeat of the last applied push is dropped", 10, {{attackPush(10, 1)}, flushTick()}, {}, {}, 10},
        {"a second copy of a held push is dropped", 10,
         {{attackPush(12, 1)}, {attackPush(12, 1)}}, {}, {"12"}, 10},
        {"numbers may come as text", 10, {{attackPush("12", "2")}}, {"12"}, {}, 12},
        {"a step other than 1", 10, {{attackPush(13, 3)}}, {"13"}, {}, 13},
        {"a push without atk_len is ignored", 10, {{Json{{"ok", 1}, {"data", {{"atk_num", 11}}}}}}, {}, {}, 10},
        {"a push whose number is not one is ignored", 10, {{attackPush("x", 1)}, {attackPush(11.5, 1)}}, {}, {}, 10},
        {"a push without data is ignored", -1, {{Json{{"ok", 1}}}}, {}, {}, -1},
        {"a step past the numbers' range follows nothing", 10,
         {{attackPush(11, std::numeric_limits<std::int64_t>::max())}, flushTick()}, {"11"}, {}, 11},
    };
    for (const auto& c : cases) {
        AttackPushOrder order;
        order.atkPreviousNumber = c.prev;
        std::vector<Json> applied;
        for (const auto& step : c.steps) {
            // One receive can apply several pushes or none, so its results are appended in the
            // order they come out.
            const auto more = step.push.is_null() ? order.flush() : order.receive(step.push).applied;
            applied.insert(applied.end(), more.begin(), more.end());
        }
        std::vector<std::string> held;
        for (const Json& frame : order.atkDataArray)
            held.push_back(toText(field(field(frame, "data"), "atk_num")));
        EXPECT_EQ(numbers(applied), c.applied) << c.name;
        EXPECT_EQ(held, c.held) << c.name;
        EXPECT_EQ(order.atkPreviousNumber, c.prevAfter) << c.name;
    }
}

TEST(AttackPushOrder, SaysWhenAPushIsHeld)
{
    AttackPushOrder order;
    EXPECT_FALSE(order.receive(attackPush(10, 1)).held);
    EXPECT_TRUE(order.receive(attackPush(12, 1)).held);
    // A false result does not mean the push was applied: copies and outdated numbers are discarded
    // and give false as well.
    EXPECT_FALSE(order.receive(attackPush(12, 1)).held) << "a copy is not held again";
    EXPECT_FALSE(order.receive(attackPush(9, 1)).held) << "dropped";
}

}  // namespace
