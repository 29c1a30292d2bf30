/*
 * Checks the hall's block list as the key-value store holds it. One test carries the list through
 * saves, removals and restarts, the other starts from stored text that is not a JSON object. Both
 * call static functions of ActivityHallCtrl and compare the raw stored string.
 */
#include "app/core/AppContext.h"
#include "app/core/support/TestApp.h"
#include "app/events/ActivityHallCtrl.h"
#include "platform/store/KvStore.h"

#include <gtest/gtest.h>

namespace {

TEST(ActivityHallBlockList, SaveAndRemoveKeepTheListOnDisk)
{
    apptest::TestApp app;
    EXPECT_FALSE(ActivityHallCtrl::getFilterUesrData());
    ActivityHallCtrl::removeFilterUser({{"uid", 9}});
    EXPECT_EQ(app.context().store().getString(ActivityHallCtrl::kFilterKey), "") << "no list: nothing written";

    ActivityHallCtrl::saveFilterUser({{"uid", 200001}});
    // One uid is saved as a number and one as text, and each is looked up in the other form. Both
    // become text keys, so 200001 and "200001" are the same entry.
    ActivityHallCtrl::saveFilterUser({{"uid", "200002"}});
    app.restart();
    EXPECT_TRUE(ActivityHallCtrl::isFiltered("200001"));
    EXPECT_TRUE(ActivityHallCtrl::isFiltered(200002));
    EXPECT_EQ(*ActivityHallCtrl::getFilterUesrData(), (Json{{"200001", true}, {"200002", true}}));

    ActivityHallCtrl::removeFilterUser({{"uid", 200001}});
    ActivityHallCtrl::removeFilterUser({{"uid", 200002}});
    app.restart();
    EXPECT_FALSE(ActivityHallCtrl::isFiltered(200001));
    EXPECT_EQ(app.context().store().getString(ActivityHallCtrl::kFilterKey), "{}") << "an emptied list stays an object";
}

TEST(ActivityHallBlockList, StoredTextThatIsNoObjectReadsAsNoListAndTheNextSaveWritesOne)
{
    for (const char* stored : {"[\"200001\"]", "garbage{", "17", "\"text\"", "null"}) {
        SCOPED_TRACE(stored);
        apptest::TestApp app;
        app.context().store().setString(ActivityHallCtrl::kFilterKey, stored);
        EXPECT_FALSE(ActivityHallCtrl::getFilterUesrData());
        EXPECT_FALSE(ActivityHallCtrl::isFiltered(200001));
        ActivityHallCtrl::removeFilterUser({{"uid", 200001}});
        // A removal leaves text it cannot read as a list untouched; the save below replaces it.
        EXPECT_EQ(app.context().store().getString(ActivityHallCtrl::kFilterKey), stored);
        ActivityHallCtrl::saveFilterUser({{"uid", 5}});
        EXPECT_EQ(app.context().store().getString(ActivityHallCtrl::kFilterKey), R"({"5":true})");
    }
}

}  // namespace
