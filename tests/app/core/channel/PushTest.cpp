/*
 * Checks how the push list from the server data is marked and handed to the notification service.
 * markedEntries sets "open" on each entry from the two switches, setPush schedules the marked list
 * as JSON text, and init ties that to the app going to the background until dealloc. A recording
 * service stands in for the platform's and keeps the texts it is given.
 */
#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"
#include "app/core/channel/PushManager.h"
#include "app/core/support/TestApp.h"
#include "engine/core/Runtime.h"
#include "engine/render/NullRenderer.h"
#include "platform/native/NotificationService.h"

#include <gtest/gtest.h>

namespace {

class RecordingNotifications : public platform::NotificationService {
public:
    void schedule(const std::string& entriesJson) override { scheduled.push_back(entriesJson); }
    void cancelAll() override { ++cancels; }
    std::vector<std::string> scheduled;
    int cancels = 0;
};

// Type 1 follows the first switch and type 2 the second, whether written as a number or as text.
// Other entries come out open, even one that arrived with "open" 0. With false and true, the six
// entries give 0, 0, 1, 1, 1, 1.
TEST(Push, SwitchesDecideTheWorldBossAndExamEntries)
{
    const Json entries = Json::parse(R"([{"type": 1, "t": "a"}, {"type": "1"}, {"type": 2}, {"type": "2"},
                                         {"type": 3}, {"open": 0}])");
    struct Case {
        bool wordBoss, exam;
        std::vector<int> open;
    };
    const Case cases[] = {
        {true, true, {1, 1, 1, 1, 1, 1}},
        {false, false, {0, 0, 0, 0, 1, 1}},
        {false, true, {0, 0, 1, 1, 1, 1}},
        {true, false, {1, 1, 0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        const Json marked = PushManager::markedEntries(entries, c.wordBoss, c.exam);
        ASSERT_EQ(marked.size(), c.open.size());
        // The default of -1 makes an entry without the mark fail, since neither expected value
        // equals it.
        for (std::size_t i = 0; i < c.open.size(); ++i)
            EXPECT_EQ(readInt(marked[i], "open", -1), c.open[i]) << c.wordBoss << c.exam << " entry " << i;
        EXPECT_EQ(readString(marked[0], "t"), "a");   // other fields pass unchanged
    }
}

TEST(Push, SetPushHandsOverTheMarkedList)
{
    apptest::TestApp app;
    auto notifications = std::make_shared<RecordingNotifications>();
    app.context().setNotifications(notifications);
    gameState().updateCommondData(Json::parse(R"({"push": [{"type": 2, "time": 60}]})"));
    // With this switch off, the single type 2 entry must come out with "open" 0.
    gameSys().examPush_on = false;
    PushManager::getInstance().setPush();
    ASSERT_EQ(notifications->scheduled.size(), 1u);
    EXPECT_EQ(Json::parse(notifications->scheduled[0]), Json::parse(R"([{"type": 2, "time": 60, "open": 0}])"));

    resetUserData();
    PushManager::getInstance().setPush();   // an empty list is handed over as it is
    EXPECT_EQ(notifications->scheduled.back(), "[]");
    PushManager::getInstance().cancelPush();
    EXPECT_EQ(notifications->cancels, 1);
}

// Elements that are not objects keep their place and value, while a list that is not an array
// becomes an empty one.
TEST(Push, MalformedEntriesPassUntouched)
{
    const Json marked = PushManager::markedEntries(Json::parse(R"([5, "x", null])"), false, false);
    EXPECT_EQ(marked, Json::parse(R"([5, "x", null])"));
    EXPECT_EQ(PushManager::markedEntries(Json("x"), true, true), Json::array());
}

TEST(Push, GoingToTheBackgroundSchedulesTheList)
{
    apptest::TestApp app;
    engine::Runtime runtime(std::make_unique<engine::NullRenderer>(), {750, 1334});
    auto notifications = std::make_shared<RecordingNotifications>();
    app.context().setNotifications(notifications);
    PushManager::getInstance().init();
    runtime.applicationDidEnterBackground();
    EXPECT_EQ(notifications->scheduled.size(), 1u);
    // After this the second trip to the background must add nothing, so the count stays at 1.
    PushManager::getInstance().dealloc();
    runtime.applicationDidEnterBackground();
    EXPECT_EQ(notifications->scheduled.size(), 1u);
}

}  // namespace
