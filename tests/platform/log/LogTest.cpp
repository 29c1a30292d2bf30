/*
 * Captures what cclog prints: the formatted message and a line break, or nothing at all for a
 * message longer than kMaxLogMessage. Such a message is dropped whole, not cut short, while one of
 * exactly that length still prints.
 */
#include "platform/log/Log.h"

#include <gtest/gtest.h>

TEST(Log, PrintsFormattedLinesAndDropsOverlongOnes)
{
    struct Case {
        size_t length;
        bool printed;
    };
    const Case cases[] = {{0, true}, {10, true}, {platform::kMaxLogMessage, true}, {platform::kMaxLogMessage + 1, false}};
    for (const auto& c : cases) {
        const std::string text(c.length, 'x');
        testing::internal::CaptureStdout();
        platform::cclog("%s", text.c_str());
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out, c.printed ? text + "\n" : "") << c.length;
    }
    testing::internal::CaptureStdout();
    platform::cclog("type %d body %s", 105, "%s%n");   // server text is only an argument
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "type 105 body %s%n\n");
}
