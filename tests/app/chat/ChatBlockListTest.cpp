/*
 * Checks that the block list survives a restart and copes with unusable stored text. Users are
 * saved as keys of a JSON object, with a numeric uid turned into text, so either form finds the
 * same entry.
 */
#include "app/chat/ChatBlockList.h"
#include "app/core/AppContext.h"
#include "app/core/support/TestApp.h"
#include "platform/store/KvStore.h"

#include <gtest/gtest.h>

namespace {

TEST(ChatBlockList, SaveAndRemoveKeepTheListOnDisk)
{
    apptest::TestApp app;
    EXPECT_FALSE(ChatBlockList::getFilterUesrData());
    ChatBlockList::removeFilterUser({{"uid", 9}});
    EXPECT_EQ(app.context().store().getString(ChatBlockList::kFilterKey), "") << "no list: nothing written";

    ChatBlockList::saveFilterUser({{"uid", 200001}});
    ChatBlockList::saveFilterUser({{"uid", "200002"}});
    // Restarting makes the checks below read the stored list rather than anything held in memory.
    app.restart();
    EXPECT_TRUE(ChatBlockList::isFiltered("200001"));
    EXPECT_TRUE(ChatBlockList::isFiltered(200002));
    EXPECT_EQ(*ChatBlockList::getFilterUesrData(), (Json{{"200001", true}, {"200002", true}}));

    ChatBlockList::removeFilterUser({{"uid", 200001}});
    ChatBlockList::removeFilterUser({{"uid", 200002}});
    app.restart();
    EXPECT_FALSE(ChatBlockList::isFiltered(200001));
    EXPECT_EQ(app.context().store().getString(ChatBlockList::kFilterKey), "{}") << "an emptied list stays an object";
}

TEST(ChatBlockList, StoredTextThatIsNoObjectReadsAsNoListAndTheNextSaveWritesOne)
{
    for (const char* stored : {"[\"200001\"]", "garbage{", "17", "\"text\"", "null"}) {
        SCOPED_TRACE(stored);
        apptest::TestApp app;
        app.context().store().setString(ChatBlockList::kFilterKey, stored);
        EXPECT_FALSE(ChatBlockList::getFilterUesrData());
        EXPECT_FALSE(ChatBlockList::isFiltered(200001));
        // Removing a user when there is no usable list leaves the stored text exactly as it was.
        // Only the save that follows replaces it, with an object holding just the new user.
        ChatBlockList::removeFilterUser({{"uid", 200001}});
        EXPECT_EQ(app.context().store().getString(ChatBlockList::kFilterKey), stored);
        ChatBlockList::saveFilterUser({{"uid", 5}});
        EXPECT_EQ(app.context().store().getString(ChatBlockList::kFilterKey), R"({"5":true})");
    }
}

}  // namespace
